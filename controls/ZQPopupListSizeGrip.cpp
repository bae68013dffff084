#include "controls/ZQPopupListSizeGrip.h"

#include "base/ZQCtlUtils.h"
#include "base/ZQRangeUtils.h"
#include "controls/ZQPopupListWindow.h"
#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TPopupListSizeGrip, TCustomControl, [](TClassBuilder<TPopupListSizeGrip>& B) {
    B.Bool("TabStop", &TPopupListSizeGrip::GetTabStop, &TPopupListSizeGrip::SetTabStop).Default(false);
})

TPopupListSizeGrip::TPopupListSizeGrip(TComponent* AOwner, TSizeDirection ADirection)
    : TCustomControl(AOwner), FDirection(ADirection)
{
    SetBounds(0, 0, 15, 15);
    SetTabStop(false);
    SetCursor(ADirection == sdSWNE ? crSizeNESW : crSizeNWSE);
}

// The list never activates, so the press itself does not reach a window that would start the
// drag: it starts here, when the window system asks whether to activate.
void TPopupListSizeGrip::WMMouseActivate(TMessage& Message)
{
    TCustomControl::Dispatch(Message);
    Message.Result = MA_NOACTIVATE;
    if (!FPopupWindow)
        return;
    FClickPoint = ZQMousePosition();
    FStartBounds = FPopupWindow->GetBoundsRect();
    SetMouseCapture(true);
}

void TPopupListSizeGrip::MouseMove(TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseMove(Shift, X, Y);
    if (!FPopupWindow || FClickPoint == CInvalidClickPoint)
        return;
    TPoint p = ZQMousePosition();
    int dx = p.x - FClickPoint.x, dy = p.y - FClickPoint.y;
    int l = FStartBounds.left, t = FStartBounds.top, w = FStartBounds.Width(), h = FStartBounds.Height();
    if (FDirection == sdNWSE) {
        // The list's constraints limit the size.
        FPopupWindow->SetBounds(l, t, w + dx, h + dy);
        return;
    }
    // The top edge follows the pointer and the bottom edge stays: the height limits are applied
    // here, to the edge's move, since limiting the size alone would move the bottom.
    TSizeConstraints* c = FPopupWindow->GetConstraints();
    dy = ZQBoundedInt(dy, h - c->GetMaxHeight(), h - c->GetMinHeight(), true);
    FPopupWindow->SetBounds(l, t + dy, w + dx, h - dy);
}

void TPopupListSizeGrip::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    FClickPoint = CInvalidClickPoint;
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

// Three by three dots in the bottom-right corner, each a highlight with a shadow above-left.
void TPopupListSizeGrip::Paint()
{
    TCanvas* c = GetCanvas();
    TRect r = GetClientRect();
    c->GetBrush()->SetStyle(bsSolid);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            int x = r.right - 4 * i, y = r.bottom - 4 * j;
            if (x < r.left || y < r.top)
                continue;
            c->GetBrush()->SetColor(clBtnHighlight);
            c->FillRect(Rect(x + 1, y + 1, x + 3, y + 3));
            c->GetBrush()->SetColor(clBtnShadow);
            c->FillRect(Rect(x, y, x + 2, y + 2));
        }
}

void TPopupListSizeGrip::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_MOUSEACTIVATE: WMMouseActivate(Message); break;
    default: TCustomControl::Dispatch(Message);
    }
}
