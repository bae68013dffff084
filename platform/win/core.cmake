list(APPEND ZQ_SOURCES Region.cpp)
