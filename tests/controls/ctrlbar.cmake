list(APPEND ZQ_SOURCES ctrlbar_test.cpp)
