# The framed edit and memo.
list(APPEND ZQ_SOURCES framed_edit_test.cpp memo_test.cpp)
