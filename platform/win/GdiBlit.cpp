// Block transfers: PatBlt, BitBlt, StretchBlt, TransparentBlt.
//
// The source pixels are copied out before the destination is touched, so a DC can blit onto itself
// with overlapping rectangles (scrolling). The source DC's clip does not matter, only the
// destination's, as on the platform.
#include <algorithm>
#include <cmath>

#include "platform/win/GdiRaster.h"

namespace {

// A rectangle given by a corner and signed extents: negative extents run to the left or up.
RECT Extent(int X, int Y, int W, int H)
{
    // Negative extents keep the corner pixel inside: X = 10, W = -3 gives left 8 and right 11, so
    // pixels 8, 9 and 10. The rectangle comes out ordered, and a caller that wants mirroring must
    // work it out from the signs.
    RECT r{X, Y, X + W, Y + H};
    if (W < 0)
        r = RECT{X + W + 1, r.top, X + 1, r.bottom};
    if (H < 0)
        r = RECT{r.left, Y + H + 1, r.right, Y + 1};
    return r;
}

TPaintSource Pattern(TGdiDC* D)
{
    return ZQBrushSource(D, D->S.Brush);
}

// The source scaled to the destination size by nearest pixels (mirrored when MirrorX/Y), row-major.
void Resample(cairo_surface_t* Src, const RECT& From, int W, int H, bool MirrorX, bool MirrorY,
              std::vector<uint32_t>& Out)
{
    std::vector<uint32_t> src;
    // got is the part of From that could be read; src holds only that part, in rows of gw pixels.
    RECT got = ZQReadPixels(Src, From, src);
    Out.assign(size_t(W) * H, 0);
    if (TRegionData::IsEmptyRect(got))
        return;
    int sw = From.right - From.left, sh = From.bottom - From.top;
    int gw = got.right - got.left, gh = got.bottom - got.top;
    for (int j = 0; j < H; ++j) {
        // Samples at the centre of each destination row: scaling 2 rows to 4 picks 0, 0, 1, 1, and
        // 4 rows to 2 picks 1 and 3. The 64-bit product keeps large sizes from overflowing.
        int v = int((int64_t(j) * 2 + 1) * sh / (int64_t(H) * 2));
        if (MirrorY)
            v = sh - 1 - v;
        // v counts from From.top but src starts at got.top. Clamping repeats the nearest readable
        // row where From reaches past the source.
        int sy = std::clamp(int(From.top + v - got.top), 0, gh - 1);
        for (int i = 0; i < W; ++i) {
            int u = int((int64_t(i) * 2 + 1) * sw / (int64_t(W) * 2));
            if (MirrorX)
                u = sw - 1 - u;
            int sx = std::clamp(int(From.left + u - got.left), 0, gw - 1);
            Out[size_t(j) * W + i] = src[size_t(sy) * gw + sx];
        }
    }
}

// Smooth scaling for HALFTONE, through cairo's bilinear filter.
void ResampleSmooth(cairo_surface_t* Src, const RECT& From, int W, int H, bool MirrorX, bool MirrorY,
                    std::vector<uint32_t>& Out)
{
    cairo_surface_t* tmp = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    cairo_t* cr = cairo_create(tmp);
    // A mirrored axis starts at the far edge and runs back through the negative scale, so the
    // image still lands within 0..W and 0..H.
    cairo_translate(cr, MirrorX ? W : 0, MirrorY ? H : 0);
    cairo_scale(cr, (MirrorX ? -1.0 : 1.0) * W / (From.right - From.left),
                (MirrorY ? -1.0 : 1.0) * H / (From.bottom - From.top));
    cairo_set_source_surface(cr, Src, -From.left, -From.top);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    // Without padding, the filter would blend the surface's border pixels with transparent black.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    ZQReadPixels(tmp, RECT{0, 0, W, H}, Out);
    cairo_surface_destroy(tmp);
}

// Shared path of the copying calls: it reads the source into px at the destination size, then
// combines it with the brush and destination through Rop. Key, when given, is the pixel value to
// leave undrawn.
BOOL Stretch(HDC Dst, int X, int Y, int W, int H, HDC Src, int SrcX, int SrcY, int SrcW, int SrcH,
             uint8_t Rop, const uint32_t* Key)
{
    TGdiDC* d = ZQDCOf(Dst);
    if (!d)
        return FALSE;
    // Such an operation needs no source, so Src may be null here.
    if (!ZQRopUsesSource(Rop)) {
        TRaster r(d);
        r.Rect(d->ToSurface(Extent(X, Y, W, H)), Pattern(d), Rop);
        return TRUE;
    }
    TGdiDC* s = ZQDCOf(Src);
    // A zero extent draws nothing yet succeeds; only a bad source DC fails.
    if (!s || W == 0 || H == 0 || SrcW == 0 || SrcH == 0)
        return s != nullptr;
    RECT to = d->ToSurface(Extent(X, Y, W, H));
    RECT from = s->ToSurface(Extent(SrcX, SrcY, SrcW, SrcH));
    int w = to.right - to.left, h = to.bottom - to.top;
    // Two negative extents on one axis cancel out, so only differing signs mirror.
    bool mirrorX = (W < 0) != (SrcW < 0), mirrorY = (H < 0) != (SrcH < 0);
    std::vector<uint32_t> px;
    if (!mirrorX && !mirrorY && w == from.right - from.left && h == from.bottom - from.top) {
        // A plain copy: only the part of the source that exists is transferred.
        RECT got = ZQReadPixels(s->Surface, from, px);
        if (TRegionData::IsEmptyRect(got))
            return TRUE;
        // Moves the target by whatever was cut off the source: from.left = -5 and got.left = 0
        // turn to.left = 20 into 25.
        to = RECT{to.left + got.left - from.left, to.top + got.top - from.top,
                  to.left + got.right - from.left, to.top + got.bottom - from.top};
        // w is also the row length of px passed to Blit, so it must follow the trimmed width.
        w = got.right - got.left;
    } else if (d->S.StretchMode == HALFTONE && !Key) {
        ResampleSmooth(s->Surface, from, w, h, mirrorX, mirrorY, px);
    } else {
        Resample(s->Surface, from, w, h, mirrorX, mirrorY, px);
    }
    TRaster r(d);
    r.Blit(to, px.data(), w, Pattern(d), Rop, Key);
    return TRUE;
}

} // namespace

BOOL PatBlt(HDC Dc, int X, int Y, int Width, int Height, DWORD Rop)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d)
        return FALSE;
    uint8_t rop = ZQRop3(Rop);
    // There is no source DC to read from here, so these operations are refused.
    if (ZQRopUsesSource(rop))
        return FALSE;
    TRaster r(d);
    r.Rect(d->ToSurface(Extent(X, Y, Width, Height)), Pattern(d), rop);
    return TRUE;
}

BOOL BitBlt(HDC Dst, int X, int Y, int Width, int Height, HDC Src, int SrcX, int SrcY, DWORD Rop)
{
    // Unlike StretchBlt, negative extents do not mirror: they draw nothing and still report
    // success for a valid destination.
    if (Width <= 0 || Height <= 0)
        return ZQDCOf(Dst) != nullptr;
    return Stretch(Dst, X, Y, Width, Height, Src, SrcX, SrcY, Width, Height, ZQRop3(Rop), nullptr);
}

BOOL StretchBlt(HDC Dst, int X, int Y, int Width, int Height, HDC Src, int SrcX, int SrcY, int SrcWidth,
                int SrcHeight, DWORD Rop)
{
    return Stretch(Dst, X, Y, Width, Height, Src, SrcX, SrcY, SrcWidth, SrcHeight, ZQRop3(Rop), nullptr);
}

BOOL TransparentBlt(HDC Dst, int X, int Y, int Width, int Height, HDC Src, int SrcX, int SrcY, int SrcWidth,
                    int SrcHeight, UINT Transparent)
{
    if (Width <= 0 || Height <= 0 || SrcWidth <= 0 || SrcHeight <= 0 || !ZQDCOf(Src))
        return FALSE;
    // Converted to the surface's pixel form so it can be compared with the source pixels.
    uint32_t key = ZQPixelOf(Transparent);
    return Stretch(Dst, X, Y, Width, Height, Src, SrcX, SrcY, SrcWidth, SrcHeight, kRopSrcCopy, &key);
}
