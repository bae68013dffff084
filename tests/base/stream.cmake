list(APPEND ZQ_SOURCES stream_test.cpp)
