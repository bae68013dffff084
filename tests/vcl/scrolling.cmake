list(APPEND ZQ_SOURCES scrolling_test.cpp)
