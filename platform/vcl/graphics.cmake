# Unit Graphics: colours, fonts, pens, brushes, canvases and bitmaps.
list(APPEND ZQ_SOURCES Color.cpp GraphicsObject.cpp Font.cpp Pen.cpp Brush.cpp Canvas.cpp Graphic.cpp Bitmap.cpp)
