// Rectangle arithmetic and screen metrics.
#include <algorithm>

#include "platform/win/WindowObject.h"

BOOL SetRect(RECT* R, int Left, int Top, int Right, int Bottom)
{
    if (!R)
        return FALSE;
    *R = RECT{Left, Top, Right, Bottom};
    return TRUE;
}
// A null R passes through to SetRect, which answers FALSE.
BOOL SetRectEmpty(RECT* R)
{
    return SetRect(R, 0, 0, 0, 0);
}
BOOL CopyRect(RECT* Dst, const RECT* Src)
{
    if (!Dst || !Src)
        return FALSE;
    *Dst = *Src;
    return TRUE;
}
BOOL InflateRect(RECT* R, int Dx, int Dy)
{
    if (!R)
        return FALSE;
    R->left = ZQSatSub(R->left, Dx);
    R->right = ZQSatAdd(R->right, Dx);
    R->top = ZQSatSub(R->top, Dy);
    R->bottom = ZQSatAdd(R->bottom, Dy);
    return TRUE;
}
BOOL OffsetRect(RECT* R, int Dx, int Dy)
{
    if (!R)
        return FALSE;
    R->left = ZQSatAdd(R->left, Dx);
    R->right = ZQSatAdd(R->right, Dx);
    R->top = ZQSatAdd(R->top, Dy);
    R->bottom = ZQSatAdd(R->bottom, Dy);
    return TRUE;
}
// Null counts as empty, and so does a rectangle whose edges meet or have crossed.
BOOL IsRectEmpty(const RECT* R)
{
    return !R || R->right <= R->left || R->bottom <= R->top;
}
// The result is built in a local first, so Dst may be the same rectangle as A or B. Inputs that
// merely touch, such as 0..10 and 10..20, give the all-zero rectangle and FALSE.
BOOL IntersectRect(RECT* Dst, const RECT* A, const RECT* B)
{
    RECT r = TRegionData::IntersectRects(*A, *B);
    *Dst = r;
    return !IsRectEmpty(&r);
}
BOOL UnionRect(RECT* Dst, const RECT* A, const RECT* B)
{
    // An empty input is left out altogether; otherwise a zero rectangle would stretch the union to
    // the origin.
    if (IsRectEmpty(A))
        *Dst = IsRectEmpty(B) ? RECT{} : *B;
    else if (IsRectEmpty(B))
        *Dst = *A;
    else
        *Dst = RECT{std::min(A->left, B->left), std::min(A->top, B->top), std::max(A->right, B->right),
                    std::max(A->bottom, B->bottom)};
    return !IsRectEmpty(Dst);
}
BOOL SubtractRect(RECT* Dst, const RECT* A, const RECT* B)
{
    // Only a B that covers A completely along one side shrinks it, as on the platform.
    RECT r = *A;
    // B spans the full height here, so it can cut from the left or the right. With A at 0..100 and
    // B at 60..200 the right edge becomes 60; with B at 40..60 neither test holds and A stays
    // whole. The min and max stop at A's far edge, so a B that covers all of A leaves an empty
    // rectangle.
    if (B->top <= r.top && B->bottom >= r.bottom) {
        if (B->left <= r.left && B->right > r.left)
            r.left = std::min(B->right, r.right);
        else if (B->right >= r.right && B->left < r.right)
            r.right = std::max(B->left, r.left);
    } else if (B->left <= r.left && B->right >= r.right) {
        if (B->top <= r.top && B->bottom > r.top)
            r.top = std::min(B->bottom, r.bottom);
        else if (B->bottom >= r.bottom && B->top < r.bottom)
            r.bottom = std::max(B->top, r.top);
    }
    *Dst = r;
    return !IsRectEmpty(&r);
}
// Left and top belong to the rectangle, right and bottom do not, so two rectangles side by side
// never both claim a point.
BOOL PtInRect(const RECT* R, POINT Pt)
{
    return R && Pt.x >= R->left && Pt.x < R->right && Pt.y >= R->top && Pt.y < R->bottom;
}
BOOL EqualRect(const RECT* A, const RECT* B)
{
    return A && B && *A == *B;
}

namespace {
// The metrics of the 96-dpi design; they grow with the screen's resolution.
int DesignMetric(int Index)
{
    switch (Index) {
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return 17;
    case SM_CYCAPTION: return 22;
    case SM_CYSMCAPTION: return 17;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CYMENU: return 20;
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_CXSIZE:
    case SM_CYSIZE: return 18;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG: return 4;
    }
    return 0;
}
} // namespace

// The full-screen metrics equal the screen itself, with nothing taken off for a caption. Other
// known metrics come from the 96-dpi table and are scaled.
int GetSystemMetrics(int Index)
{
    SIZE s = WM().ScreenSize;
    switch (Index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN: return s.cx;
    case SM_CYSCREEN:
    case SM_CYFULLSCREEN: return s.cy;
    // Single lines stay one pixel: a border of two at twice the size would be a different look.
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    }
    return ZQScaleToScreen(DesignMetric(Index));
}

// The work area is the whole screen; no strip is held back.
BOOL SystemParametersInfoWorkArea(RECT* WorkArea)
{
    if (!WorkArea)
        return FALSE;
    *WorkArea = Rect(0, 0, WM().ScreenSize.cx, WM().ScreenSize.cy);
    return TRUE;
}
