# Unit Dialogs: message dialogs.
list(APPEND ZQ_SOURCES Dialogs.cpp)
