# Unit ZQCtlBase: the base classes of the package's controls, their frame objects, the control
# helpers and the shared drawing helpers (the drop arrow and the text layout among them).
list(APPEND ZQ_SOURCES ZQCtlBase.cpp ZQFrameProperties.cpp ZQCtlUtils.cpp ZQDrawing.cpp ZQDropArrow.cpp ZQTextLayout.cpp)
