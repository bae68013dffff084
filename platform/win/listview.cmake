list(APPEND ZQ_SOURCES ListView.cpp ListViewItems.cpp ListViewPaint.cpp ListViewInput.cpp)
