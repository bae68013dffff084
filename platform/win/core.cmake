list(APPEND ZQ_SOURCES Region.cpp Window.cpp WindowPos.cpp Messages.cpp Paint.cpp Input.cpp NonClient.cpp
     DefWindowProc.cpp Rects.cpp Clipboard.cpp StandardClasses.cpp ScrollWindow.cpp
     TopLevelObserver.cpp ScreenResolution.cpp Ime.cpp DragFrame.cpp)
