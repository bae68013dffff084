# The binary editor (model, layout, control) and the scroll-arrow table it shares with the scroll bar.
list(APPEND ZQ_SOURCES
  ZQScrollArrowStates.cpp ZQBinaryEditLayout.cpp ZQBinaryEditModel.cpp
  ZQBinaryEdit.cpp ZQBinaryEditInput.cpp ZQBinaryEditPaint.cpp)
