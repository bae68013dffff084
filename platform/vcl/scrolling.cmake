list(APPEND ZQ_SOURCES ControlScrollBar.cpp ScrollBox.cpp)
