# Unit ActnList: actions, action lists and the links that clients follow their actions by.
list(APPEND ZQ_SOURCES ActnList.cpp ActionLink.cpp)
