list(APPEND ZQ_SOURCES pagecontrol_test.cpp pagecontrol_dock_test.cpp)
