# The binary editor: model, layout, control, input and painting.
list(APPEND ZQ_SOURCES
  ZQBinaryEditModel.cpp ZQBinaryEditLayout.cpp ZQBinaryEdit.cpp ZQBinaryEditInput.cpp ZQBinaryEditPaint.cpp)
