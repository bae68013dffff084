list(APPEND ZQ_SOURCES CustomEdit.cpp MemoStrings.cpp CustomMemo.cpp)
