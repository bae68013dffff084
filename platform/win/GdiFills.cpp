// Rectangle and region fills, the focus rectangle, single pixels.
//
// These are blits with the pattern, not figures: they ignore the pen and the ROP2 mode.
#include <algorithm>

#include "platform/win/GdiRaster.h"

namespace {

RECT Normalized(const RECT& R)
{
    return RECT{std::min(R.left, R.right), std::min(R.top, R.bottom), std::max(R.left, R.right),
                std::max(R.top, R.bottom)};
}

// Paints the rectangles of a region (logical units) with a source and a raster operation.
BOOL PaintRegion(HDC Dc, HRGN Rgn, TGdiBrush* Brush, uint8_t Rop)
{
    TGdiDC* d = ZQDCOf(Dc);
    TGdiRegion* rgn = ZQRegionOf(Rgn);
    if (!d || !rgn)
        return FALSE;
    // The source is prepared once and shared by the region's rectangles. Brush is null when
    // InvertRgn calls, whose operation reads only the destination.
    TPaintSource src = ZQBrushSource(d, Brush);
    TRaster r(d);
    for (const RECT& q : rgn->Data.Rects())
        r.Rect(d->ToSurface(q), src, Rop);
    return TRUE;
}

} // namespace

int FillRect(HDC Dc, const RECT* Rect, HBRUSH Brush)
{
    TGdiDC* d = ZQDCOf(Dc);
    TGdiBrush* b = ZQBrushFromHandle(Brush);
    if (!d || !Rect || !b)
        return 0;
    TRaster r(d);
    r.Rect(d->ToSurface(*Rect), ZQBrushSource(d, b), kRopPatCopy);
    return 1;
}

int FrameRect(HDC Dc, const RECT* Rect, HBRUSH Brush)
{
    TGdiDC* d = ZQDCOf(Dc);
    TGdiBrush* b = ZQBrushFromHandle(Brush);
    if (!d || !Rect || !b)
        return 0;
    RECT s = d->ToSurface(*Rect);
    // An empty or reversed rectangle has no frame to paint, which counts as success.
    if (s.right <= s.left || s.bottom <= s.top)
        return 1;
    TPaintSource src = ZQBrushSource(d, b);
    TRaster r(d);
    // The top and bottom rows span the full width and the side columns run only between them, so
    // no corner is painted twice. For (10, 10, 14, 13) the rows are y 10 and 12, and the sides
    // cover y 11.
    r.Rect(RECT{s.left, s.top, s.right, s.top + 1}, src, kRopPatCopy);
    if (s.bottom - s.top > 1)
        r.Rect(RECT{s.left, s.bottom - 1, s.right, s.bottom}, src, kRopPatCopy);
    r.Rect(RECT{s.left, s.top + 1, s.left + 1, s.bottom - 1}, src, kRopPatCopy);
    if (s.right - s.left > 1)
        r.Rect(RECT{s.right - 1, s.top + 1, s.right, s.bottom - 1}, src, kRopPatCopy);
    return 1;
}

BOOL InvertRect(HDC Dc, const RECT* Rect)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d || !Rect)
        return FALSE;
    TRaster r(d);
    // Inversion uses only the destination, so an empty source will do, and a second call with the
    // same rectangle restores the pixels.
    r.Rect(d->ToSurface(*Rect), TPaintSource{}, kRopDstInvert);
    return TRUE;
}

BOOL FillRgn(HDC Dc, HRGN Rgn, HBRUSH Brush)
{
    TGdiBrush* b = ZQBrushFromHandle(Brush);
    return b && PaintRegion(Dc, Rgn, b, kRopPatCopy);
}

BOOL PaintRgn(HDC Dc, HRGN Rgn)
{
    TGdiDC* d = ZQDCOf(Dc);
    // Unlike the other fills here, this one takes the DC's selected brush and follows its ROP2
    // mode, translated to the matching ternary operation.
    return d && PaintRegion(Dc, Rgn, d->S.Brush, ZQRop3OfRop2(d->S.Rop2));
}

BOOL InvertRgn(HDC Dc, HRGN Rgn)
{
    return PaintRegion(Dc, Rgn, nullptr, kRopDstInvert);
}

BOOL FrameRgn(HDC Dc, HRGN Rgn, HBRUSH Brush, int Width, int Height)
{
    TGdiDC* d = ZQDCOf(Dc);
    TGdiRegion* rgn = ZQRegionOf(Rgn);
    TGdiBrush* b = ZQBrushFromHandle(Brush);
    if (!d || !rgn || !b || Width < 1 || Height < 1)
        return FALSE;
    // The frame is what erosion by the frame size takes away from the region.
    TRegionData eroded = rgn->Data;
    // A pixel survives erosion only if the pixels Width to its left and right and Height above and
    // below it are in the region too. A 10 by 10 region with Width 2 and Height 1 keeps x 2 to 7
    // and y 1 to 8; the rest is the frame.
    const POINT shifts[4] = {{Width, 0}, {-Width, 0}, {0, Height}, {0, -Height}};
    for (POINT s : shifts) {
        // Each shift starts from the original region, not from the partly eroded one, or the
        // offsets would add up.
        TRegionData moved = rgn->Data;
        moved.Offset(s.x, s.y);
        eroded.Intersect(moved);
    }
    TRegionData frame = rgn->Data;
    frame.Subtract(eroded);
    TPaintSource src = ZQBrushSource(d, b);
    TRaster r(d);
    for (const RECT& q : frame.Rects())
        r.Rect(d->ToSurface(q), src, kRopPatCopy);
    return TRUE;
}

BOOL DrawFocusRect(HDC Dc, const RECT* Rect)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d || !Rect)
        return FALSE;
    RECT s = Normalized(d->ToSurface(*Rect));
    if (s.right <= s.left || s.bottom <= s.top)
        return TRUE;
    // Every other pixel of the one-pixel frame is inverted, counted from the top-left corner, so a
    // second call puts every pixel back.
    TRaster r(d);
    auto dot = [&](int X, int Y) {
        // Parity is counted from the rectangle's own corner, so the pattern moves with it. In a 4
        // by 3 rectangle, x 0 and 2 are inverted in the top and bottom rows, and in the middle row
        // only x 3.
        if (((X - s.left) + (Y - s.top)) % 2 == 0)
            r.Pixel(X, Y, TPaintSource{}, kRopDstInvert);
    };
    for (int x = s.left; x < s.right; ++x) {
        dot(x, s.top);
        // In a rectangle one pixel high both rows are the same, and a second inversion would undo
        // the first. The test on the right column guards a width of one in the same way.
        if (s.bottom - 1 > s.top)
            dot(x, s.bottom - 1);
    }
    // The first and last rows are left out because the loop above has already done the corners.
    for (int y = s.top + 1; y < s.bottom - 1; ++y) {
        dot(s.left, y);
        if (s.right - 1 > s.left)
            dot(s.right - 1, y);
    }
    return TRUE;
}

COLORREF SetPixel(HDC Dc, int X, int Y, COLORREF Color)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d)
        return CLR_INVALID;
    TRaster r(d);
    int sx = d->SX(X), sy = d->SY(Y);
    // A pixel outside the visible region is not written, and the caller learns of it through
    // CLR_INVALID, which SetPixelV turns into FALSE.
    if (!r.Visible(sx, sy))
        return CLR_INVALID;
    r.Pixel(sx, sy, ZQSolidSource(Color), kRopPatCopy);
    // The colour goes through the surface's pixel format and back, so the answer is the colour as
    // stored.
    return ZQColorOfPixel(ZQPixelOf(Color));
}

BOOL SetPixelV(HDC Dc, int X, int Y, COLORREF Color)
{
    return SetPixel(Dc, X, Y, Color) != CLR_INVALID;
}

COLORREF GetPixel(HDC Dc, int X, int Y)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d)
        return CLR_INVALID;
    TRaster r(d);
    int sx = d->SX(X), sy = d->SY(Y);
    // Reading obeys the clip as well: a pixel that is clipped away gives CLR_INVALID even if it
    // lies within the image.
    if (!r.Visible(sx, sy))
        return CLR_INVALID;
    return ZQColorOfPixel(r.Get(sx, sy));
}
