list(APPEND ZQ_SOURCES pagecontrol_test.cpp)
