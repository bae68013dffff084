/*
 * Keeps a brush style and colour, repaints at once when either changes, and opens the popup that
 * sets the style. The popup calls SetBrushStyle, which raises the event after the repaint.
 */
#include "gdictrls/ZQBrushStylePicker.h"

#include "gdictrls/ZQBrushPopupWindow.h"
#include "gdictrls/ZQGdiDrawing.h"
#include "gdictrls/ZQImmediateDraw.h"

namespace {
const std::vector<String> BrushStyleNames = {"bsSolid",     "bsClear",     "bsHorizontal", "bsVertical",
                                             "bsFDiagonal", "bsBDiagonal", "bsCross",      "bsDiagCross"};
}

ZQ_IMPLEMENT_CLASS(TZQBrushStylePicker, TZQColorBrushPicker, [](TClassBuilder<TZQBrushStylePicker>& B) {
    using T = TZQBrushStylePicker;
    // Style and colour have no default: they are always written.
    B.Enum("BrushStyle", &T::GetBrushStyle, &T::SetBrushStyle, BrushStyleNames).NoDefault();
    B.Integer("BrushColor", &T::GetBrushColor, &T::SetBrushColor).NoDefault().Idents(&ColorIdents);
    B.Event("OnBrushStyleChanged", &T::OnBrushStyleChanged);
    // These defaults must match the constructor's 2 columns and size 30, since a stored form omits
    // values equal to their default.
    PublishColorBrushPicker(B, 2, 30);
})

TZQBrushStylePicker::TZQBrushStylePicker(TComponent* AOwner) : TZQColorBrushPicker(AOwner)
{
    SetSquareSize(30);
    SetColumnCount(2);
    SetWidth(60);
    SetHeight(30);
}

void TZQBrushStylePicker::SetBrushStyle(TBrushStyle Value)
{
    // Picking the current style again raises no event, though the popup still closes.
    if (Value == FBrushStyle)
        return;
    FBrushStyle = Value;
    ZQRepaintNow(this);
    // The event comes last because its handler may free the picker.
    if (OnBrushStyleChanged)
        OnBrushStyleChanged(this);
}

void TZQBrushStylePicker::SetBrushColor(TColor Value)
{
    if (Value == FBrushColor)
        return;
    FBrushColor = Value;
    ZQRepaintNow(this);
}

TClass TZQBrushStylePicker::PopupWindowCreateclass() const
{
    return TZQBrushPopupWindow::StaticClass();
}

void TZQBrushStylePicker::DrawPanel(const TRect& Rect)
{
    FillBrushRect(GetCanvas(), Rect, FBrushStyle, FBrushColor, GetColor());
}

void TZQBrushStylePicker::Click()
{
    // The inherited click can run a handler that frees the picker.
    TFreedWatch alive(this);
    TZQColorBrushPicker::Click();
    if (!alive.Freed())
        OpenPopupWindow();
}
