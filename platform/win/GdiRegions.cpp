// Rectangle regions: creation, combination and queries.
#include <algorithm>

#include "platform/win/GdiObjects.h"

namespace {

// Implements the region calls on top of TRegionData, which holds the rectangles and does the set
// arithmetic. Each call resolves its handles first and answers a failure value when one is stale
// or of another kind. Corners may come in any order, since creation, resetting and the rectangle
// test sort them here.
RECT Normalized(int Left, int Top, int Right, int Bottom)
{
    return RECT{std::min(Left, Right), std::min(Top, Bottom), std::max(Left, Right), std::max(Top, Bottom)};
}

} // namespace

HRGN CreateRectRgn(int Left, int Top, int Right, int Bottom)
{
    auto r = std::make_unique<TGdiRegion>();
    r->Data.Add(Normalized(Left, Top, Right, Bottom));
    return ZQGdiRegister(std::move(r));
}

HRGN CreateRectRgnIndirect(const RECT* Rect)
{
    return Rect ? CreateRectRgn(Rect->left, Rect->top, Rect->right, Rect->bottom) : nullptr;
}

BOOL SetRectRgn(HRGN Rgn, int Left, int Top, int Right, int Bottom)
{
    TGdiRegion* r = ZQRegionOf(Rgn);
    if (!r)
        return FALSE;
    r->Data.Clear();
    r->Data.Add(Normalized(Left, Top, Right, Bottom));
    return TRUE;
}

int CombineRgn(HRGN Dst, HRGN Src1, HRGN Src2, int Mode)
{
    TGdiRegion* d = ZQRegionOf(Dst);
    TGdiRegion* a = ZQRegionOf(Src1);
    TGdiRegion* b = ZQRegionOf(Src2);
    // Src2 is looked at only when the mode needs it, so RGN_COPY works with a null second region.
    if (!d || !a || (Mode != RGN_COPY && !b))
        return ERROR;
    // The result is built in a copy because Dst may be the same region as Src1 or Src2. An unknown
    // mode therefore also leaves Dst unchanged.
    TRegionData result = a->Data;
    switch (Mode) {
    case RGN_AND: result.Intersect(b->Data); break;
    case RGN_OR: result.Add(b->Data); break;
    case RGN_DIFF: result.Subtract(b->Data); break;
    case RGN_COPY: break;
    // Union minus the common part: columns 0 to 10 and 5 to 15 join to 0 to 15, and removing 5 to
    // 10 leaves 0 to 5 and 10 to 15.
    case RGN_XOR: {
        TRegionData both = a->Data;
        both.Intersect(b->Data);
        result.Add(b->Data);
        result.Subtract(both);
        break;
    }
    default: return ERROR;
    }
    d->Data = std::move(result);
    return ZQRegionKind(d->Data);
}

int OffsetRgn(HRGN Rgn, int Dx, int Dy)
{
    TGdiRegion* r = ZQRegionOf(Rgn);
    if (!r)
        return ERROR;
    r->Data.Offset(Dx, Dy);
    return ZQRegionKind(r->Data);
}

BOOL PtInRegion(HRGN Rgn, int X, int Y)
{
    TGdiRegion* r = ZQRegionOf(Rgn);
    return r && r->Data.Contains(POINT{X, Y});
}

BOOL RectInRegion(HRGN Rgn, const RECT* Rect)
{
    TGdiRegion* r = ZQRegionOf(Rgn);
    if (!r || !Rect)
        return FALSE;
    return r->Data.Intersects(Normalized(Rect->left, Rect->top, Rect->right, Rect->bottom));
}

BOOL EqualRgn(HRGN A, HRGN B)
{
    TGdiRegion* a = ZQRegionOf(A);
    TGdiRegion* b = ZQRegionOf(B);
    if (!a || !b)
        return FALSE;
    // Equal when neither has a part outside the other.
    TRegionData x = a->Data, y = b->Data;
    // Each copy loses the other region's original data, not the reduced copy. Comparing areas this
    // way makes regions equal even if they are cut into different rectangles.
    x.Subtract(b->Data);
    y.Subtract(a->Data);
    return x.Empty() && y.Empty();
}

int GetRgnBox(HRGN Rgn, RECT* Rect)
{
    TGdiRegion* r = ZQRegionOf(Rgn);
    if (!r || !Rect)
        return ERROR;
    *Rect = r->Data.Bounds();
    return ZQRegionKind(r->Data);
}
