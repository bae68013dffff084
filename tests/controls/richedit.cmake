list(APPEND ZQ_SOURCES richedit_test.cpp)
