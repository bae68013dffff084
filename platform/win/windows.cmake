# Windows and their classes, the message queue, painting and update regions, input routing,
# the non-client area, the default window procedure, rectangles and the clipboard.
list(APPEND ZQ_SOURCES
  Window.cpp WindowPos.cpp StandardClasses.cpp Messages.cpp DefWindowProc.cpp NonClient.cpp
  Paint.cpp Region.cpp Rects.cpp Input.cpp Clipboard.cpp)
