# Unit Controls: controls, windowed, windowless and custom-painted controls, their canvas, size
# constraints, the one bevel painter, and dragging and docking.
list(APPEND ZQ_SOURCES
  Control.cpp WinControl.cpp GraphicControl.cpp CustomControl.cpp ControlCanvas.cpp SizeConstraints.cpp
  BevelPainter.cpp DragDock.cpp DragLoop.cpp)
