list(APPEND ZQ_SOURCES ZQBitmaps.cpp)
