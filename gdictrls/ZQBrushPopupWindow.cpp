/*
 * Maps square indexes to brush styles for the picker that owns the popup: an index in range is
 * cast straight to TBrushStyle, to paint a sample or to set the picker's style. With an owner of
 * another type both do nothing.
 */
#include "gdictrls/ZQBrushPopupWindow.h"

#include "gdictrls/ZQBrushStylePicker.h"
#include "gdictrls/ZQGdiDrawing.h"

ZQ_IMPLEMENT_CLASS(TZQBrushPopupWindow, TZQColorBrushPopupWindow, ZQ_NO_PROPERTIES)

TZQBrushStylePicker* TZQBrushPopupWindow::BrushPicker() const
{
    return dynamic_cast<TZQBrushStylePicker*>(GetOwner());
}

void TZQBrushPopupWindow::FillSquare(const TRect& Rect, int32_t Index)
{
    TZQBrushStylePicker* picker = BrushPicker();
    // Index 8 or -1 fails here before the cast.
    if (picker && Index >= 0 && Index < CBrushStyleCount)
        FillBrushRect(GetCanvas(), Rect, TBrushStyle(Index), picker->GetBrushColor(), GetColor());
}

void TZQBrushPopupWindow::SelectIndex(int32_t Index)
{
    TZQBrushStylePicker* picker = BrushPicker();
    if (!picker || Index < 0 || Index >= CBrushStyleCount)
        return;
    // The picker's event may free the picker, and this popup with it.
    TFreedWatch alive(this);
    picker->SetBrushStyle(TBrushStyle(Index));
    if (!alive.Freed())
        Close();
}
