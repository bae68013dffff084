# Unit Controls: controls, windowed, windowless and custom-painted controls, their canvas, size
# constraints, and the one bevel painter.
list(APPEND ZQ_SOURCES
  Control.cpp WinControl.cpp GraphicControl.cpp CustomControl.cpp ControlCanvas.cpp SizeConstraints.cpp
  BevelPainter.cpp)
