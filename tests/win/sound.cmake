list(APPEND ZQ_SOURCES sound_test.cpp)
