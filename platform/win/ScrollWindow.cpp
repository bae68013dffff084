// ScrollWindow: moves the content of a window. Without a rectangle the child windows move too,
// each hearing WM_MOVE, as on the platform. What was drawn is repainted rather than moved:
// simpler, and every window here paints quickly.
#include "platform/win/WindowObject.h"

BOOL ScrollWindow(HWND Wnd, int Dx, int Dy, const RECT* R, const RECT* ClipRect)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return FALSE;
    if (!R && (Dx != 0 || Dy != 0)) {
        std::vector<HWND> kids;
        kids.reserve(w->Children.size());
        for (TWindow* c : w->Children)
            kids.push_back(c->Handle);
        for (HWND k : kids) {
            TWindow* c = ZQWindowOf(k);
            if (!c)
                continue;
            OffsetRect(&c->Rect, Dx, Dy);
            SendMessage(k, WM_MOVE, 0,
                        MAKELPARAM(c->Rect.left + c->ClientRect.left, c->Rect.top + c->ClientRect.top));
        }
    }
    w = ZQWindowOf(Wnd);
    if (!w)
        return TRUE;
    RECT area = R ? *R : Rect(0, 0, w->ClientRect.Width(), w->ClientRect.Height());
    if (ClipRect)
        area = TRegionData::IntersectRects(area, *ClipRect);
    InvalidateRect(Wnd, &area, TRUE);
    // The children now in view show at their new place.
    for (TWindow* c : w->Children)
        if (c->IsVisibleFlag() && !TRegionData::IsEmptyRect(TRegionData::IntersectRects(c->Rect, area)))
            ZQInvalidateWhole(c, true);
    return TRUE;
}
