# The framed memo.
list(APPEND ZQ_SOURCES ZQCustomMemo.cpp ZQMemo.cpp)
