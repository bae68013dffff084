list(APPEND ZQ_SOURCES ScrollBar.cpp ScrollBarState.cpp ScrollBarGeometry.cpp ScrollBarPaint.cpp ScrollBarTrack.cpp
     ScrollBarControl.cpp ScrollBarWindow.cpp)
