list(APPEND ZQ_SOURCES scrollbar_test.cpp)
