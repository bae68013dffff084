list(APPEND ZQ_SOURCES ZQStreamValues.cpp)
