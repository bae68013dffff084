list(APPEND ZQ_SOURCES menu_test.cpp)
