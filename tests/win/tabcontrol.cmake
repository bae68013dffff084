list(APPEND ZQ_SOURCES tabcontrol_test.cpp)
