# The SCROLLBAR window class and the scroll bars of ordinary windows: state, geometry, painting
# and tracking.
list(APPEND ZQ_SOURCES ScrollBar.cpp ScrollBarState.cpp ScrollBarGeometry.cpp ScrollBarPaint.cpp ScrollBarTrack.cpp
     ScrollBarControl.cpp ScrollBarWindow.cpp)
