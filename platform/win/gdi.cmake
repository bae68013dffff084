list(APPEND ZQ_SOURCES
  GdiObjects.cpp GdiRegions.cpp GdiDC.cpp GdiRaster.cpp GdiLines.cpp GdiShapes.cpp GdiFills.cpp
  GdiArcs.cpp GdiBlit.cpp GdiFont.cpp GdiText.cpp GdiDrawText.cpp DrawEdge.cpp GdiFrameControl.cpp DisabledText.cpp
  SysColors.cpp Palette.cpp)
