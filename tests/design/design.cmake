list(APPEND ZQ_SOURCES ctrlsreg_test.cpp)
