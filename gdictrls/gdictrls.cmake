# Unit ZQGdiCtrls: the unit, the colour storage, the drawing routines, the popups and the grid,
# the pickers and the preview, the colour dialog routine and the colour storage edit dialog.
list(APPEND ZQ_SOURCES ZQGdiCtrlsUnit.cpp ZQColorStorage.cpp ZQGdiDrawing.cpp
  ZQColorBrushPopupWindow.cpp ZQBrushPopupWindow.cpp ZQColorPopupWindow.cpp ZQColorGrid.cpp
  ZQDownClickGraphicBtn.cpp ZQColorBrushPicker.cpp ZQBrushStylePicker.cpp ZQColorPicker.cpp
  ZQPenBrushPreview.cpp ZQExecuteColorDialog.cpp ZQColorStorageEditDlg.cpp)
