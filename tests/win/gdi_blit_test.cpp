// Memory DCs and block transfers: raster operations, stretching, transparency, pixels.
#include <functional>

#include "gdi_canvas.h"
#include "tests/support/NamedCases.h"

namespace {

// A memory DC with a bitmap of its own.
class TMemoryDC
{
public:
    TMemoryDC(int W, int H) : Dc(CreateCompatibleDC(nullptr)), Bitmap(CreateCompatibleBitmap(nullptr, W, H))
    {
        // The bitmap displaced here is the DC's initial one. It is kept because the destructor
        // must have something to put in place of Bitmap.
        FOld = SelectObject(Dc, Bitmap);
    }
    ~TMemoryDC()
    {
        // Order matters: a bitmap cannot be deleted while it is selected into a DC, so the old one
        // goes back first, then the DC goes, then Bitmap.
        SelectObject(Dc, FOld);
        DeleteDC(Dc);
        DeleteObject(Bitmap);
    }
    // The right and bottom edges of R are excluded: {2, 2, 5, 4} paints 3 x 2 = 6 pixels.
    void Fill(RECT R, COLORREF C)
    {
        HBRUSH b = CreateSolidBrush(C);
        FillRect(Dc, &R, b);
        DeleteObject(b);
    }
    HDC Dc;
    HBITMAP Bitmap;

private:
    HGDIOBJ FOld;
};

class GdiBlit : public ::testing::Test
{
protected:
    TGdiCanvas C{40, 30};
};

TEST_F(GdiBlit, BitBltCopiesBetweenMemoryDCs)
{
    TMemoryDC a(10, 10), b(10, 10);
    EXPECT_EQ(GetPixel(a.Dc, 3, 3), kBlack); // new bitmaps are black
    a.Fill(RECT{2, 2, 5, 4}, kRed);
    // Source (1, 1) lands on (4, 5), a shift of (+3, +4). The red block at x 2..4, y 2..3
    // therefore arrives at x 5..7, y 6..7, which makes (7, 7) its last pixel and (8, 7) the first
    // black one after it.
    EXPECT_TRUE(BitBlt(b.Dc, 4, 5, 6, 5, a.Dc, 1, 1, SRCCOPY));
    EXPECT_EQ(GetPixel(b.Dc, 5, 6), kRed);
    EXPECT_EQ(GetPixel(b.Dc, 7, 7), kRed);
    EXPECT_EQ(GetPixel(b.Dc, 8, 7), kBlack);
    EXPECT_EQ(GetPixel(b.Dc, 4, 5), kBlack);
    EXPECT_EQ(GetPixel(b.Dc, 10, 5), CLR_INVALID); // outside the bitmap

    // The second copy shifts by (+20, +10), so the six red pixels end up at x 25..27, y 16..17 on
    // the canvas, and (25, 16) is their top left corner.
    BitBlt(C.Dc, 20, 10, 10, 10, b.Dc, 0, 0, SRCCOPY);
    EXPECT_EQ(C.Count(kRed), 6);
    EXPECT_EQ(C.At(25, 16), kRed);
}

// A ternary raster operation and what it should make of pattern, source and destination bits.
struct TRopCase
{
    const char* Name;
    DWORD Rop;
    // Works on whole COLORREF words. The operations are purely bitwise, so the channel order does
    // not matter; bits above the low 24 are masked off by the test.
    std::function<uint32_t(uint32_t P, uint32_t S, uint32_t D)> Expect;
};
ZQ_PRINTS_CASE_NAME(TRopCase)

class GdiRop : public GdiBlit, public ::testing::WithParamInterface<TRopCase>
{
};

TEST_P(GdiRop, CombinesPatternSourceAndDestination)
{
    // The three colours together contain all eight combinations of a pattern, source and
    // destination bit. Red covers 000, 001, 010, 011, 100 and 111, and blue (FF, 55, AA) adds 101
    // and 110. A wrong entry in an operation's truth table thus changes the result. Keep this
    // property when changing the values.
    const COLORREF p = RGB(0x81, 0x18, 0xFF), s = RGB(0x0F, 0xF0, 0x55), d = RGB(0x33, 0x3C, 0xAA);
    TMemoryDC src(4, 4), dst(4, 4);
    src.Fill(RECT{0, 0, 4, 4}, s);
    dst.Fill(RECT{0, 0, 4, 4}, d);
    HBRUSH brush = CreateSolidBrush(p);
    // BitBlt takes the pattern from the brush selected into the destination DC, not the source DC.
    // The old brush must go back before this one is deleted.
    HGDIOBJ old = SelectObject(dst.Dc, brush);
    EXPECT_TRUE(BitBlt(dst.Dc, 0, 0, 4, 4, src.Dc, 0, 0, GetParam().Rop));
    SelectObject(dst.Dc, old);
    DeleteObject(brush);
    // The mask drops the top byte that a complement sets: for NOTSRCCOPY, ~0x0055F00F is
    // 0xFFAA0FF0, while GetPixel returns 0x00AA0FF0.
    EXPECT_EQ(GetPixel(dst.Dc, 1, 1), GetParam().Expect(p, s, d) & 0xFFFFFF) << GetParam().Name;
}

// Each lambda spells out the operation's Boolean formula, and its unnamed parameters are the
// inputs that must have no influence. SRCERASE, for example, turns the red channel into 0x0F &
// ~0x33 = 0x0C.
INSTANTIATE_TEST_SUITE_P(
    Rops, GdiRop,
    ::testing::Values(
        TRopCase{"SRCCOPY", SRCCOPY, [](uint32_t, uint32_t S, uint32_t) { return S; }},
        TRopCase{"SRCPAINT", SRCPAINT, [](uint32_t, uint32_t S, uint32_t D) { return S | D; }},
        TRopCase{"SRCAND", SRCAND, [](uint32_t, uint32_t S, uint32_t D) { return S & D; }},
        TRopCase{"SRCINVERT", SRCINVERT, [](uint32_t, uint32_t S, uint32_t D) { return S ^ D; }},
        TRopCase{"SRCERASE", SRCERASE, [](uint32_t, uint32_t S, uint32_t D) { return S & ~D; }},
        TRopCase{"NOTSRCCOPY", NOTSRCCOPY, [](uint32_t, uint32_t S, uint32_t) { return ~S; }},
        TRopCase{"NOTSRCERASE", NOTSRCERASE, [](uint32_t, uint32_t S, uint32_t D) { return ~(S | D); }},
        TRopCase{"MERGECOPY", MERGECOPY, [](uint32_t P, uint32_t S, uint32_t) { return P & S; }},
        TRopCase{"MERGEPAINT", MERGEPAINT, [](uint32_t, uint32_t S, uint32_t D) { return ~S | D; }},
        TRopCase{"PATCOPY", PATCOPY, [](uint32_t P, uint32_t, uint32_t) { return P; }},
        TRopCase{"PATPAINT", PATPAINT, [](uint32_t P, uint32_t S, uint32_t D) { return P | ~S | D; }},
        TRopCase{"PATINVERT", PATINVERT, [](uint32_t P, uint32_t, uint32_t D) { return P ^ D; }},
        TRopCase{"DSTINVERT", DSTINVERT, [](uint32_t, uint32_t, uint32_t D) { return ~D; }},
        TRopCase{"BLACKNESS", BLACKNESS, [](uint32_t, uint32_t, uint32_t) { return 0u; }},
        TRopCase{"WHITENESS", WHITENESS, [](uint32_t, uint32_t, uint32_t) { return ~0u; }}));

TEST_F(GdiBlit, OverlappingBlitOntoItselfScrolls)
{
    for (int x = 0; x < 10; ++x)
        SetPixel(C.Dc, x, 0, RGB(x * 20, 0, 0));
    // Source x 0..8 and destination x 1..9 share eight pixels. A plain left-to-right copy in place
    // would read pixels it had just written and spread the black of x = 0 over the whole row; the
    // expected result needs the source as it was before the call.
    BitBlt(C.Dc, 1, 0, 9, 1, C.Dc, 0, 0, SRCCOPY);
    for (int x = 1; x < 10; ++x)
        EXPECT_EQ(C.At(x, 0), RGB((x - 1) * 20, 0, 0)) << x;
}

TEST_F(GdiBlit, StretchBltScalesByWholePixelsAndMirrors)
{
    TMemoryDC src(2, 2);
    SetPixel(src.Dc, 0, 0, kRed);
    SetPixel(src.Dc, 1, 0, kGreen);
    SetPixel(src.Dc, 0, 1, kBlue);
    SetPixel(src.Dc, 1, 1, kWhite);
    // Scaling by two turns each source pixel into a 2 x 2 block. The counts of exactly 4 also rule
    // out blending at block edges. The white block is not counted, since it looks like the
    // untouched canvas; (4, 0) lies just past the target.
    StretchBlt(C.Dc, 0, 0, 4, 4, src.Dc, 0, 0, 2, 2, SRCCOPY);
    EXPECT_EQ(C.Count(kRed, RECT{0, 0, 2, 2}), 4);
    EXPECT_EQ(C.Count(kGreen, RECT{2, 0, 4, 2}), 4);
    EXPECT_EQ(C.Count(kBlue, RECT{0, 2, 2, 4}), 4);
    EXPECT_EQ(C.At(4, 0), kWhite);

    // A negative destination width mirrors: it runs leftwards from x = 19.
    StretchBlt(C.Dc, 19, 0, -2, 1, src.Dc, 0, 0, 2, 1, SRCCOPY);
    // Source column 0 is red and lands on the starting column 19; column 1 is green and lands on
    // 18. The starting column itself belongs to the target.
    EXPECT_EQ(C.At(18, 0), kGreen);
    EXPECT_EQ(C.At(19, 0), kRed);
}

TEST_F(GdiBlit, TransparentBltLeavesTheKeyColourOut)
{
    C.Clear(kBlue);
    TMemoryDC src(4, 4);
    src.Fill(RECT{0, 0, 4, 4}, kGreen);
    // Leaves a 2 x 2 red core inside a green border one pixel wide, so only 4 of the 16 pixels
    // differ from the key.
    src.Fill(RECT{1, 1, 3, 3}, kRed);
    EXPECT_TRUE(TransparentBlt(C.Dc, 10, 10, 4, 4, src.Dc, 0, 0, 4, 4, kGreen));
    EXPECT_EQ(C.Count(kRed), 4);
    EXPECT_EQ(C.Count(kGreen), 0);
    EXPECT_EQ(C.At(10, 10), kBlue);
    // At double size the core covers 4 x 4 = 16 pixels, added to the 4 from the first call. An
    // exact count means that no red pixel was mixed with the key colour while stretching.
    EXPECT_TRUE(TransparentBlt(C.Dc, 20, 10, 8, 8, src.Dc, 0, 0, 4, 4, kGreen));
    EXPECT_EQ(C.Count(kRed), 4 + 16);
}

TEST_F(GdiBlit, PatBltUsesTheSelectedBrush)
{
    HBRUSH b = CreateSolidBrush(kRed);
    HGDIOBJ old = SelectObject(C.Dc, b);
    PatBlt(C.Dc, 2, 2, 3, 3, PATCOPY);
    // The start pixel is included, so this inverts x and y 3..5, while the red square covers 2..4.
    // Hence (2, 2) stays red, (3, 3) turns from red to cyan, (5, 5) from white to black, and (6,
    // 6) is untouched.
    PatBlt(C.Dc, 5, 5, -3, -3, DSTINVERT); // negative extents run back from (5, 5)
    SelectObject(C.Dc, old);
    DeleteObject(b);
    EXPECT_EQ(C.At(2, 2), kRed);
    EXPECT_EQ(C.At(3, 3), RGB(0, 255, 255));
    EXPECT_EQ(C.At(5, 5), kBlack);
    EXPECT_EQ(C.At(6, 6), kWhite);
    EXPECT_FALSE(PatBlt(C.Dc, 0, 0, 2, 2, SRCCOPY)); // needs a source
}

TEST_F(GdiBlit, SetPixelAndGetPixelSpeakColorref)
{
    EXPECT_EQ(SetPixel(C.Dc, 3, 4, RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(C.Dc, 3, 4), RGB(1, 2, 3));
    EXPECT_EQ(C.At(3, 4), RGB(1, 2, 3));
    // Pixel (3, 4) is now outside the clip. Reading and writing both report CLR_INVALID, and the
    // canvas keeps the earlier colour.
    IntersectClipRect(C.Dc, 0, 0, 2, 2);
    EXPECT_EQ(GetPixel(C.Dc, 3, 4), CLR_INVALID);
    EXPECT_EQ(SetPixel(C.Dc, 3, 4, kRed), CLR_INVALID);
    EXPECT_EQ(C.At(3, 4), RGB(1, 2, 3));
}

TEST_F(GdiBlit, PatternBrushesTileFromTheBrushOrigin)
{
    // These words are 0xAARRGGBB, with red and blue in the opposite places to a COLORREF, so kRed
    // and kBlue cannot be used here.
    uint32_t bits[4] = {0xFFFF0000u, 0xFF0000FFu, 0xFF0000FFu, 0xFFFF0000u}; // red blue / blue red
    HBITMAP bmp = CreateBitmap(2, 2, 1, 32, bits);
    HBRUSH b = CreatePatternBrush(bmp);
    DeleteObject(bmp); // the brush keeps its own copy
    RECT r{0, 0, 6, 6};
    FillRect(C.Dc, &r, b);
    EXPECT_EQ(C.At(0, 0), kRed);
    EXPECT_EQ(C.At(1, 0), kBlue);
    EXPECT_EQ(C.At(5, 5), kRed);
    // The tile is a checkerboard, so half of the 36 pixels are red.
    EXPECT_EQ(C.Count(kRed), 18);
    // With the origin at x = 1, pixel (0, 0) takes tile column (0 - 1) mod 2 = 1 of row 0, which
    // is blue.
    SetBrushOrgEx(C.Dc, 1, 0, nullptr);
    FillRect(C.Dc, &r, b);
    EXPECT_EQ(C.At(0, 0), kBlue);
    DeleteObject(b);
}

TEST(GdiSurfaceDC, DrawsOnArgbImagesAndKeepsThemOpaque)
{
    // A new ARGB image starts fully transparent, so every opaque pixel counted below got its alpha
    // from drawing through the DC.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 30, 20);
    HDC dc = ZQCreateSurfaceDC(s, POINT{0, 0}, TRegionData(RECT{0, 0, 30, 20}));
    RECT r{0, 0, 30, 20};
    FillRect(dc, &r, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    TextOut(dc, 2, 2, "Ab", 2);
    // Inverts white to black; the alpha byte must not be inverted along with the colour.
    PatBlt(dc, 20, 0, 5, 5, DSTINVERT);
    EXPECT_EQ(GetPixel(dc, 22, 2), kBlack);
    DeleteDC(dc);
    // Pending drawing must reach the image memory before it is read directly.
    cairo_surface_flush(s);
    const uint8_t* data = cairo_image_surface_get_data(s);
    // The stride is in bytes and may exceed 30 * 4, so rows are stepped in bytes and only then
    // indexed as 32-bit pixels, whose top byte is alpha.
    int stride = cairo_image_surface_get_stride(s), opaque = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            opaque += (reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24) == 0xFF;
    EXPECT_EQ(opaque, 30 * 20);
    cairo_surface_destroy(s); // the DC let go of its reference
}

} // namespace
