# The history edit and the string history it keeps in the value storage.
list(APPEND ZQ_SOURCES ZQStringHistory.cpp ZQStringHistoryFill.cpp ZQHistoryPopupWindow.cpp ZQHistoryEdit.cpp)
