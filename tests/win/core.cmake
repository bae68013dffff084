list(APPEND ZQ_SOURCES window_test.cpp)
