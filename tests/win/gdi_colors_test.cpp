// The fixed system colour scheme and the stock default palette.
#include "gdi_canvas.h"

namespace {

TEST(GdiColors, TheDefaultPaletteHasTheTwentyStaticColoursInOrder)
{
    // The position is part of the contract: palette lookups use the index, as with entry 13 (pure
    // red) and entry 9 in the tests below.
    const COLORREF expect[20] = {
        RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128),
        RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192), RGB(192, 220, 192), RGB(166, 202, 240),
        RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),
        RGB(255, 255, 0),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
    };
    HPALETTE pal = GetStockObject(DEFAULT_PALETTE);
    EXPECT_EQ(GetObjectType(pal), OBJ_PAL);
    // Without a buffer and with a count of 0, the call reports the palette size instead of
    // copying.
    EXPECT_EQ(GetPaletteEntries(pal, 0, 0, nullptr), 20u);
    PALETTEENTRY e[20];
    ASSERT_EQ(GetPaletteEntries(pal, 0, 20, e), 20u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(RGB(e[i].peRed, e[i].peGreen, e[i].peBlue), expect[i]) << "entry " << i;

    PALETTEENTRY tail[5];
    EXPECT_EQ(GetPaletteEntries(pal, 18, 5, tail), 2u); // only what exists
    EXPECT_EQ(RGB(tail[0].peRed, tail[0].peGreen, tail[0].peBlue), RGB(0, 255, 255));
    // Index 20 is one past the last entry, so nothing is copied; a handle that is not a palette
    // also yields 0.
    EXPECT_EQ(GetPaletteEntries(pal, 20, 1, tail), 0u);
    EXPECT_EQ(GetPaletteEntries(GetStockObject(BLACK_BRUSH), 0, 1, tail), 0u);
    // The colour is not in the table. Entry 13, (255, 0, 0), is only 5 away in each channel.
    EXPECT_EQ(GetNearestPaletteIndex(pal, RGB(250, 5, 5)), 13u);
}

TEST(GdiColors, PaletteIndexColoursResolveThroughTheDefaultPalette)
{
    TGdiCanvas c(4, 4);
    // PALETTEINDEX marks the value as an index rather than an RGB colour, so the stored pixel must
    // be the colour of entry 9.
    SetPixel(c.Dc, 1, 1, PALETTEINDEX(9));
    EXPECT_EQ(c.At(1, 1), RGB(166, 202, 240));
}

TEST(GdiColors, SystemColoursComeFromOneFixedLightScheme)
{
    const std::pair<int, COLORREF> expect[] = {
        {COLOR_WINDOW, RGB(255, 255, 255)},        {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
        {COLOR_BTNFACE, RGB(240, 240, 240)},       {COLOR_BTNSHADOW, RGB(160, 160, 160)},
        {COLOR_3DDKSHADOW, RGB(105, 105, 105)},    {COLOR_3DLIGHT, RGB(227, 227, 227)},
        {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},  {COLOR_HIGHLIGHT, RGB(0, 120, 215)},
        {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)}, {COLOR_INFOBK, RGB(255, 255, 225)},
        {COLOR_GRAYTEXT, RGB(109, 109, 109)},      {COLOR_ACTIVECAPTION, RGB(153, 180, 209)},
    };
    for (auto [index, color] : expect)
        EXPECT_EQ(GetSysColor(index), color) << "index " << index;
    // These pairs are two names for the same colour and must stay equal.
    EXPECT_EQ(GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(GetSysColor(COLOR_DESKTOP), GetSysColor(COLOR_BACKGROUND));
    // For an unknown index the colour is 0, which is also valid black; only the null brush tells
    // the failure apart.
    EXPECT_EQ(GetSysColor(99), 0u);
    EXPECT_EQ(GetSysColorBrush(99), nullptr);
}

TEST(GdiColors, SystemColourBrushesAreSharedAndPaintTheirColour)
{
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    // Asking twice must return the same handle. The brush belongs to the system, so the test does
    // not delete it.
    EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), face);
    LOGBRUSH lb;
    GetObject(face, sizeof lb, &lb);
    EXPECT_EQ(lb.lbStyle, BS_SOLID);
    EXPECT_EQ(lb.lbColor, GetSysColor(COLOR_BTNFACE));
}

} // namespace
