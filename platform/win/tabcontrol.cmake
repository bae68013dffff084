list(APPEND ZQ_SOURCES TabControl.cpp TabControlGeometry.cpp TabControlPaint.cpp)
