list(APPEND ZQ_SOURCES Control.cpp WinControl.cpp GraphicControl.cpp CustomControl.cpp ControlCanvas.cpp
     SizeConstraints.cpp
     BevelPainter.cpp
     DragDock.cpp DragLoop.cpp)
