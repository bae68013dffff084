list(APPEND ZQ_SOURCES splitter_test.cpp)
