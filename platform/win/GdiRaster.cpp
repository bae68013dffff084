// The pixel engine: paint sources, raster operations and clipped spans.
#include "platform/win/GdiRaster.h"

#include <pixman.h>

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace {

// Paints spans, rectangles, masks and pixel blocks straight into the memory of a DC's cairo
// surface, clipped to the DC's visible region. A brush or colour first becomes a TPaintSource,
// which gives the pattern colour for a surface pixel. A TRaster then combines that colour with
// source and destination through a ternary raster operation. Its constructor flushes cairo and
// takes the pixel pointer, and its destructor reports changes back, so direct access belongs
// between the two. Colours are computed in the low 24 bits, and each pixel stored gets a top byte
// of 0xFF.
constexpr uint32_t kOpaque = 0xFF000000u;

// Hatches repeat every 8 pixels.
bool HatchOn(int Style, int U, int V)
{
    switch (Style) {
    case HS_HORIZONTAL: return V == 0;
    case HS_VERTICAL: return U == 0;
    case HS_FDIAGONAL: return U == V;
    case HS_BDIAGONAL: return U + V == 7;
    case HS_CROSS: return U == 0 || V == 0;
    case HS_DIAGCROSS: return U == V || U + V == 7;
    default: return false;
    }
}

// The % operator keeps the sign of A, so pixels left of or above the pattern origin would get a
// negative index. Mod(-1, 8) turns -1 into 7, the last column of the tile before.
int Mod(int A, int N)
{
    int m = A % N;
    return m < 0 ? m + N : m;
}

// One raster operation on 24-bit colours: bit i of Rop is the result for the P/S/D bits (i>>2, i>>1, i)&1.
inline uint32_t Apply(uint8_t Rop, uint32_t P, uint32_t S, uint32_t D)
{
    switch (Rop) {
    case 0x00: return 0;
    case 0xFF: return 0xFFFFFF;
    case 0xF0: return P;
    case 0xCC: return S;
    case 0xAA: return D;
    case 0x55: return ~D;
    case 0x33: return ~S;
    case 0x0F: return ~P;
    case 0x5A: return P ^ D;
    case 0xA5: return ~(P ^ D);
    case 0x66: return S ^ D;
    case 0x88: return S & D;
    case 0xEE: return S | D;
    case 0xA0: return P & D;
    case 0xFA: return P | D;
    default: break;
    }
    // The remaining codes are built as a sum of minterms, each set bit adding the pixels whose P,
    // S and D match its index. For 0xC0, bits 6 and 7 give P & S & ~D and P & S & D, together P &
    // S. The complements also set bits above the colour, which callers mask off.
    uint32_t r = 0;
    for (int i = 0; i < 8; ++i)
        if (Rop & (1 << i))
            r |= ((i & 4) ? P : ~P) & ((i & 2) ? S : ~S) & ((i & 1) ? D : ~D);
    return r;
}

// Count pixels of one colour from Row on. The C library's fill of wide characters, which are 32-bit
// words here, is a vectorised loop.
static_assert(sizeof(wchar_t) == sizeof(uint32_t));
void FillWords(uint32_t* Row, int Count, uint32_t Pixel)
{
    std::wmemset(reinterpret_cast<wchar_t*>(Row), static_cast<wchar_t>(Pixel), size_t(Count));
}

// Pixels [X0, X1) of one row, already clipped.
void PaintRow(uint32_t* Row, int Y, int X0, int X1, const TPaintSource& P, uint8_t Rop, bool UsesP)
{
    if (Rop == kRopPatCopy && P.Kind == TPaintSource::Solid) {
        FillWords(Row + X0, X1 - X0, P.Color | kOpaque);
        return;
    }
    for (int x = X0; x < X1; ++x) {
        uint32_t pat = 0;
        // At answers false for a transparent hatch gap, and the destination pixel then stays as it
        // is. An operation that ignores P skips the question, so a destination invert covers the
        // gaps too.
        if (UsesP && !P.At(x, Y, pat))
            continue;
        Row[x] = (Apply(Rop, pat, 0, Row[x]) & 0xFFFFFF) | kOpaque;
    }
}

} // namespace

bool TPaintSource::At(int X, int Y, uint32_t& C) const
{
    switch (Kind) {
    case Solid: C = Color; return true;
    case Hatch:
        if (HatchOn(HatchStyle, Mod(X - OrgX, 8), Mod(Y - OrgY, 8))) {
            C = Color;
            return true;
        }
        if (OpaqueGaps) {
            C = Gap;
            return true;
        }
        return false;
    case Pattern: {
        const uint8_t* row = PatData + size_t(Mod(Y - OrgY, PatH)) * PatStride;
        C = reinterpret_cast<const uint32_t*>(row)[Mod(X - OrgX, PatW)] & 0xFFFFFF;
        return true;
    }
    case None: return false;
    }
    return false;
}

TPaintSource ZQSolidSource(COLORREF C)
{
    TPaintSource s;
    s.Kind = TPaintSource::Solid;
    s.Color = ZQPixelOf(C);
    return s;
}

TGdiBrush* ZQBrushFromHandle(HBRUSH Brush)
{
    uintptr_t v = reinterpret_cast<uintptr_t>(Brush);
    // Small values are a system colour index plus one rather than a handle, the offset keeping
    // colour 0 apart from a null brush. The value 6 thus asks for system colour 5.
    if (v >= 1 && v <= uintptr_t(COLOR_MENUBAR) + 1)
        return ZQBrushOf(GetSysColorBrush(int(v - 1)));
    return ZQBrushOf(Brush);
}

TPaintSource ZQBrushSource(TGdiDC* D, TGdiBrush* B)
{
    TPaintSource s;
    // Without a brush the kind stays None, and operations that use the pattern then paint nothing.
    if (!B)
        return s;
    s.OrgX = D->Origin.x + D->S.BrushOrg.x;
    s.OrgY = D->Origin.y + D->S.BrushOrg.y;
    switch (B->Style) {
    case BS_SOLID: s = ZQSolidSource(B->Color); break;
    case BS_HATCHED:
        s.Kind = TPaintSource::Hatch;
        s.Color = ZQPixelOf(B->Color);
        s.HatchStyle = B->Hatch;
        s.OpaqueGaps = D->S.BkMode == OPAQUE;
        s.Gap = ZQPixelOf(D->S.BkColor);
        break;
    case BS_PATTERN:
        s.Kind = TPaintSource::Pattern;
        // The pixels are borrowed from the brush's own surface, so the source must not be used
        // after the brush is freed.
        s.PatData = cairo_image_surface_get_data(B->Pattern);
        s.PatStride = cairo_image_surface_get_stride(B->Pattern);
        s.PatW = cairo_image_surface_get_width(B->Pattern);
        s.PatH = cairo_image_surface_get_height(B->Pattern);
        break;
    default: break;
    }
    return s;
}

// Spreads the four-entry table over eight entries by ignoring the S bit, so indices that differ
// just in S get the same result. R2_XORPEN is 7, its table 6 (binary 0110), which sets bits 1, 3,
// 4 and 6 and gives 0x5A, P ^ D.
uint8_t ZQRop3OfRop2(int Rop2)
{
    // A ROP2 code minus one is its truth table over (P, D): bit (p << 1 | d).
    unsigned table = unsigned(std::clamp(Rop2, R2_BLACK, R2_WHITE) - 1);
    uint8_t rop = 0;
    for (int i = 0; i < 8; ++i) {
        int p = (i >> 2) & 1, d = i & 1;
        if ((table >> ((p << 1) | d)) & 1)
            rop |= uint8_t(1 << i);
    }
    return rop;
}

// The result depends on S when swapping the S bit of the index changes some result bit.
bool ZQRopUsesSource(uint8_t Rop)
{
    // Compares the entries with S set against those with S clear. For 0xCC the sides are 0x33 and
    // 0, so S matters; for 0xF0 both are 0x30, so it does not.
    return ((Rop >> 2) & 0x33) != (Rop & 0x33);
}
bool ZQRopUsesPattern(uint8_t Rop)
{
    // P is the top index bit, so the upper four entries are compared with the lower four.
    return ((Rop >> 4) & 0x0F) != (Rop & 0x0F);
}

// ---- TRaster -------------------------------------------------------------------------------------

TRaster::TRaster(TGdiDC* D) : FDC(D), FClip(D->Visible()), FBounds(D->VisibleBounds())
{
    // Drawing that cairo still holds back must reach the memory before the pixels are read or
    // written directly.
    cairo_surface_flush(D->Surface);
    FData = cairo_image_surface_get_data(D->Surface);
    FStride = cairo_image_surface_get_stride(D->Surface);
    // With no pixel memory, empty bounds make Span and Rect return before they touch a row.
    if (!FData)
        FBounds = RECT{};
}

TRaster::~TRaster()
{
    // Cairo cannot see direct writes, so it is told to drop what it has cached about the surface.
    // A raster that wrote nothing skips this.
    if (FDirty)
        cairo_surface_mark_dirty(FDC->Surface);
}

bool TRaster::Visible(int X, int Y) const
{
    if (X < FBounds.left || X >= FBounds.right || Y < FBounds.top || Y >= FBounds.bottom)
        return false;
    return FClip.Contains(POINT{X, Y});
}

uint32_t TRaster::Get(int X, int Y) const
{
    return Row(Y)[X] & 0xFFFFFF;
}

void TRaster::Span(int Y, int X0, int X1, const TPaintSource& P, uint8_t Rop)
{
    if (Y < FBounds.top || Y >= FBounds.bottom || X1 <= FBounds.left || X0 >= FBounds.right || X0 >= X1)
        return;
    bool usesP = ZQRopUsesPattern(Rop);
    if (usesP && P.Kind == TPaintSource::None)
        return;
    uint32_t* row = Row(Y);
    // Each clip rectangle paints its own part of the span, so an XOR comes out right only where
    // those rectangles do not overlap.
    for (const RECT& c : FClip.Rects()) {
        if (Y < c.top || Y >= c.bottom)
            continue;
        int a = std::max(X0, int(c.left)), b = std::min(X1, int(c.right));
        if (a >= b)
            continue;
        FDirty = true;
        PaintRow(row, Y, a, b, P, Rop, usesP);
    }
}

void TRaster::Rect(const RECT& R, const TPaintSource& P, uint8_t Rop)
{
    RECT r = TRegionData::IntersectRects(R, FBounds);
    if (TRegionData::IsEmptyRect(r))
        return;
    bool usesP = ZQRopUsesPattern(Rop);
    if (usesP && P.Kind == TPaintSource::None)
        return;
    // Each rectangle of the clip is met once, as a band of rows, however many rows R has.
    for (const RECT& c : FClip.Rects()) {
        RECT i = TRegionData::IntersectRects(c, r);
        if (TRegionData::IsEmptyRect(i))
            continue;
        FDirty = true;
        if (Rop == kRopPatCopy && P.Kind == TPaintSource::Solid) {
            int w = i.right - i.left, h = i.bottom - i.top;
            // A 32 by 32 area has 1024 pixels and goes to pixman, while a 200 by 1 line is filled
            // row by row. The stride is divided by 4 because pixman counts it in 32-bit words.
            if (w >= 16 && w * h >= 1024) {
                // pixman's fill is the fastest for an area; for a line of a frame its setup costs
                // more than the pixels, which a fill of 32-bit words per row does at once.
                pixman_fill(reinterpret_cast<uint32_t*>(FData), FStride / 4, 32, i.left, i.top, w, h,
                            P.Color | kOpaque);
            } else {
                for (int y = i.top; y < i.bottom; ++y)
                    FillWords(Row(y) + i.left, w, P.Color | kOpaque);
            }
            continue;
        }
        for (int y = i.top; y < i.bottom; ++y)
            PaintRow(Row(y), y, i.left, i.right, P, Rop, usesP);
    }
}

void TRaster::Mask(int Left, int Top, cairo_surface_t* A8, const TPaintSource& P, uint8_t Rop)
{
    cairo_surface_flush(A8);
    const uint8_t* data = cairo_image_surface_get_data(A8);
    int stride = cairo_image_surface_get_stride(A8);
    int w = cairo_image_surface_get_width(A8), h = cairo_image_surface_get_height(A8);
    for (int y = 0; y < h; ++y) {
        const uint8_t* m = data + size_t(y) * stride;
        int x = 0;
        // Gathers neighbouring mask pixels of 128 or more into one span instead of painting them
        // singly. A row of 0, 200, 255, 90 gives the span from Left + 1 up to, not including, Left
        // + 3.
        while (x < w) {
            while (x < w && m[x] < 128)
                ++x;
            int start = x;
            while (x < w && m[x] >= 128)
                ++x;
            if (x > start)
                Span(Top + y, Left + start, Left + x, P, Rop);
        }
    }
}

void TRaster::Blit(const RECT& R, const uint32_t* Src, int SrcStride, const TPaintSource& P, uint8_t Rop,
                   const uint32_t* Key)
{
    bool usesP = ZQRopUsesPattern(Rop);
    for (const RECT& c : FClip.Rects()) {
        RECT i = TRegionData::IntersectRects(c, R);
        if (TRegionData::IsEmptyRect(i))
            continue;
        FDirty = true;
        for (int y = i.top; y < i.bottom; ++y) {
            uint32_t* row = Row(y);
            // Src belongs to the top-left corner of R, not of the clipped part. If R starts at
            // column 10 and the clip at 15, reading begins five words into the row.
            const uint32_t* src = Src + size_t(y - R.top) * SrcStride + (i.left - R.left);
            if (Rop == kRopSrcCopy && !Key) {
                for (int x = i.left; x < i.right; ++x)
                    row[x] = src[x - i.left] | kOpaque;
                continue;
            }
            for (int x = i.left; x < i.right; ++x) {
                uint32_t s = src[x - i.left] & 0xFFFFFF;
                // The top byte of the source is already masked off, so a key with any bit set
                // there would match no pixel.
                if (Key && s == *Key)
                    continue;
                uint32_t pat = 0;
                if (usesP && !P.At(x, y, pat))
                    continue;
                row[x] = (Apply(Rop, pat, s, row[x]) & 0xFFFFFF) | kOpaque;
            }
        }
    }
}

// Out is packed to the width of the returned rectangle, not of R, so callers must index it from
// the returned corner. Asking for columns -5 to 10 yields rows of 10 pixels starting at column 0.
// The words are copied unmasked, top byte included.
RECT ZQReadPixels(cairo_surface_t* S, const RECT& R, std::vector<uint32_t>& Out)
{
    RECT bounds{0, 0, cairo_image_surface_get_width(S), cairo_image_surface_get_height(S)};
    RECT r = TRegionData::IntersectRects(R, bounds);
    Out.clear();
    if (TRegionData::IsEmptyRect(r))
        return RECT{};
    cairo_surface_flush(S);
    const uint8_t* data = cairo_image_surface_get_data(S);
    int stride = cairo_image_surface_get_stride(S);
    int w = r.right - r.left;
    Out.resize(size_t(w) * (r.bottom - r.top));
    for (int y = r.top; y < r.bottom; ++y)
        std::memcpy(&Out[size_t(y - r.top) * w], data + size_t(y) * stride + size_t(r.left) * 4,
                    size_t(w) * 4);
    return r;
}
