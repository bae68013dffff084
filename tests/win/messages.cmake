list(APPEND ZQ_SOURCES messages_test.cpp)
