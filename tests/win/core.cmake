list(APPEND ZQ_SOURCES window_test.cpp window_destroyed_test.cpp)
