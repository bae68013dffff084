// Unit ZQGdiCtrls: the colour and brush controls.
#pragma once

#include "gdictrls/ZQBrushPopupWindow.h"
#include "gdictrls/ZQBrushStylePicker.h"
#include "gdictrls/ZQColorBrushPicker.h"
#include "gdictrls/ZQColorBrushPopupWindow.h"
#include "gdictrls/ZQColorGrid.h"
#include "gdictrls/ZQColorPicker.h"
#include "gdictrls/ZQColorPopupWindow.h"
#include "gdictrls/ZQColorStorage.h"
#include "gdictrls/ZQColorStorageEditDlg.h"
#include "gdictrls/ZQDownClickGraphicBtn.h"
#include "gdictrls/ZQExecuteColorDialog.h"
#include "gdictrls/ZQGdiCtrlsUnit.h"
#include "gdictrls/ZQGdiDrawing.h"
#include "gdictrls/ZQPenBrushPreview.h"
