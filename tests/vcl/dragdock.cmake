list(APPEND ZQ_SOURCES dragdock_test.cpp)
