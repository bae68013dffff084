list(APPEND ZQ_SOURCES Locale.cpp)
