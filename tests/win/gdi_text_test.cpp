// Fonts, metrics, measuring and its cache, and text output.
#include <algorithm>
#include <cstring>

#include "gdi_canvas.h"
#include "platform/win/DisabledText.h"

namespace {

// Checks fonts, metrics, measuring and text output by calling GDI functions on a 120 by 40 canvas
// and comparing either returned numbers or the coloured pixels left behind. Extent and
// GetTextMetrics supply the expected cell sizes, so the drawing tests compare output with
// measurements from the same device context and need the same font selected for both. Fonts from
// MakeFont are handed to a TSelected object, whose scope matters when two fonts are compared.
// Background, text and ink get distinct colours, so a count or bounding box of one colour shows
// where that part landed.
HFONT MakeFont(LONG Height, const char* Face = "MS Shell Dlg", LONG Weight = FW_NORMAL, BYTE Underline = 0)
{
    LOGFONT lf;
    lf.lfHeight = Height;
    lf.lfWeight = Weight;
    lf.lfUnderline = Underline;
    std::strncpy(lf.lfFaceName, Face, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

SIZE Extent(HDC Dc, const char* S)
{
    SIZE sz;
    GetTextExtentPoint32(Dc, S, int(std::strlen(S)), &sz);
    return sz;
}

class GdiText : public ::testing::Test
{
protected:
    // Selects the font before each test, so Extent works with known metrics unless a test selects
    // another one.
    void SetUp() override { SelectObject(C.Dc, GetStockObject(DEFAULT_GUI_FONT)); }
    TGdiCanvas C{120, 40};
};

TEST_F(GdiText, TheDefaultGuiFontIsMsShellDlgElevenPixelsHigh)
{
    LOGFONT lf;
    GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    EXPECT_EQ(lf.lfHeight, -11);
    char face[LF_FACESIZE];
    // The expected count is 12, the characters of the name without the terminating zero.
    EXPECT_EQ(GetTextFace(C.Dc, sizeof face, face), int(std::strlen("MS Shell Dlg")));
    EXPECT_STREQ(face, "MS Shell Dlg");
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetrics(C.Dc, &tm));
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    // A height of -11 asks for an 11 pixel em, which is the cell height less the internal leading.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 11);
    EXPECT_GT(tm.tmAveCharWidth, 3);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    EXPECT_EQ(tm.tmWeight, FW_NORMAL);
    EXPECT_EQ(Extent(C.Dc, "x").cy, tm.tmHeight);
}

TEST_F(GdiText, NegativeHeightsAreEmsAndPositiveHeightsAreCells)
{
    for (LONG h : {9L, 13L, 20L, 32L}) {
        TEXTMETRIC em, cell;
        {
            // The block ends this selection before the positive-height font is selected and
            // measured.
            TSelected f(C.Dc, MakeFont(-h));
            GetTextMetrics(C.Dc, &em);
        }
        {
            TSelected f(C.Dc, MakeFont(h));
            GetTextMetrics(C.Dc, &cell);
        }
        EXPECT_EQ(em.tmHeight - em.tmInternalLeading, h);
        EXPECT_EQ(cell.tmHeight, h);
        // The em-sized font's cell is h plus its internal leading, the other's is exactly h, so
        // the strict comparison needs a leading above zero at all four sizes.
        EXPECT_LT(cell.tmHeight, em.tmHeight);
    }
}

TEST_F(GdiText, ExtentsGrowWithTheTextAndTheWeight)
{
    SIZE narrow = Extent(C.Dc, "iiii"), wide = Extent(C.Dc, "WWWW");
    EXPECT_GT(wide.cx, narrow.cx);
    EXPECT_EQ(Extent(C.Dc, "").cx, 0);
    int joined = Extent(C.Dc, "Hello world").cx;
    // One pixel of tolerance covers rounding or spacing where the two separately measured parts
    // meet.
    EXPECT_NEAR(joined, Extent(C.Dc, "Hello").cx + Extent(C.Dc, " world").cx, 1);
    SIZE counted;
    GetTextExtentPoint32(C.Dc, "Hello world", 5, &counted); // the count is in bytes
    EXPECT_EQ(counted.cx, Extent(C.Dc, "Hello").cx);
    // Selected last because it stays in force to the end of the test; joined was measured with the
    // normal weight.
    TSelected bold(C.Dc, MakeFont(-11, "MS Shell Dlg", FW_BOLD));
    EXPECT_GT(Extent(C.Dc, "Hello world").cx, joined);
}

TEST_F(GdiText, MeasurementsAreCachedAndTheCacheCanBeEmptied)
{
    // The cache is not tied to this canvas, so earlier measurements could turn the first lookup
    // below into a hit.
    ZQClearTextMeasureCache();
    TZQTextCacheStats before = ZQTextMeasureCacheStats();
    SIZE cold = Extent(C.Dc, "A string to measure");
    TZQTextCacheStats afterCold = ZQTextMeasureCacheStats();
    // The counters are compared as differences from a snapshot, so they need not start at zero.
    EXPECT_GT(afterCold.Misses, before.Misses);
    SIZE warm = Extent(C.Dc, "A string to measure");
    TZQTextCacheStats afterWarm = ZQTextMeasureCacheStats();
    EXPECT_EQ(warm, cold);
    EXPECT_EQ(afterWarm.Hits, afterCold.Hits + 1);
    EXPECT_EQ(afterWarm.Misses, afterCold.Misses);

    ZQClearTextMeasureCache();
    EXPECT_EQ(ZQTextMeasureCacheStats().Entries, 0u);
    EXPECT_EQ(Extent(C.Dc, "A string to measure"), cold);
    // Misses must exceed the count from before the clear, so emptying the cache drops the entries
    // but must not restart this counter.
    EXPECT_GT(ZQTextMeasureCacheStats().Misses, afterWarm.Misses);
}

TEST_F(GdiText, CharacterOffsetsAreRightEdgesPerCodePoint)
{
    // The literal is split before b because b is a hex digit and would otherwise be read as part
    // of the \xAC escape.
    const char* s = "a\xC3\xA9\xE2\x82\xAC"
                    "b"; // a, e-acute, euro sign, b: 1 + 2 + 3 + 1 bytes
    std::vector<int> edges;
    // Takes a length of 7 bytes but yields 4 edges, one for each code point.
    EXPECT_EQ(ZQTextCharOffsets(C.Dc, s, 7, edges), 4);
    // Stops the test here on a wrong count, since edges[0] and edges[2] are read further down.
    ASSERT_EQ(edges.size(), 4u);
    for (size_t i = 1; i < edges.size(); ++i)
        EXPECT_GT(edges[i], edges[i - 1]);
    EXPECT_EQ(edges.back(), Extent(C.Dc, s).cx);
    EXPECT_EQ(edges[0], Extent(C.Dc, "a").cx);

    int fit = 0;
    int dx[4] = {};
    SIZE size;
    // The limit is exactly the right edge of the euro sign, so that character must still fit: 3
    // characters, although they take 6 bytes. The size returned covers the whole string whatever
    // the limit is.
    GetTextExtentExPoint(C.Dc, s, 7, edges[2], &fit, dx, &size);
    EXPECT_EQ(fit, 3);
    EXPECT_EQ(dx[2], edges[2]);
    EXPECT_EQ(size.cx, edges.back());
}

TEST_F(GdiText, TextOutInksInsideItsCellAndOpaqueFillsTheCell)
{
    C.Clear(kRed);
    // The background mode is still the default, opaque, so this colour fills the text cell until
    // the mode is changed below.
    SetBkColor(C.Dc, kGreen);
    SetTextColor(C.Dc, kBlack);
    SIZE sz = Extent(C.Dc, "Hgj");
    TextOut(C.Dc, 10, 5, "Hgj", 3);
    RECT cell{10, 5, 10 + sz.cx, 5 + sz.cy};
    // Equality needs green on all four sides of the cell and none outside it.
    EXPECT_EQ(C.Bounds(kGreen), cell);
    EXPECT_GT(C.CountDark(cell), 0);

    C.Clear(kRed);
    SetBkMode(C.Dc, TRANSPARENT);
    TextOut(C.Dc, 10, 5, "Hgj", 3);
    EXPECT_EQ(C.Count(kGreen), 0);
    RECT ink = C.InkBounds(kRed);
    EXPECT_GE(ink.left, cell.left);
    EXPECT_LE(ink.right, cell.right);
    EXPECT_GE(ink.top, cell.top);
    EXPECT_LE(ink.bottom, cell.bottom);
    // H rises above the lowercase letters while g and j go below the baseline, so the ink has to
    // span more than half the cell.
    EXPECT_GT(ink.bottom - ink.top, sz.cy / 2);
}

TEST_F(GdiText, TextAlignMovesTheCellAroundThePoint)
{
    SetBkColor(C.Dc, kGreen);
    SIZE sz = Extent(C.Dc, "Text");
    TEXTMETRIC tm;
    GetTextMetrics(C.Dc, &tm);
    // Expected cells for text placed at (60, 20). The centred case adds the full width to the
    // rounded left edge, so an odd width is kept: 25 pixels give 60 - 12 = 48 to 73.
    struct
    {
        UINT Align;
        RECT Cell;
    } cases[] = {
        {TA_LEFT | TA_TOP, {60, 20, 60 + sz.cx, 20 + sz.cy}},
        {TA_RIGHT | TA_TOP, {60 - sz.cx, 20, 60, 20 + sz.cy}},
        {TA_CENTER | TA_BOTTOM, {60 - sz.cx / 2, 20 - sz.cy, 60 - sz.cx / 2 + sz.cx, 20}},
        {TA_LEFT | TA_BASELINE, {60, 20 - tm.tmAscent, 60 + sz.cx, 20 - tm.tmAscent + sz.cy}},
    };
    for (const auto& c : cases) {
        C.Clear(kWhite);
        SetTextAlign(C.Dc, c.Align);
        TextOut(C.Dc, 60, 20, "Text", 4);
        EXPECT_EQ(C.Bounds(kGreen), c.Cell) << "align " << c.Align;
    }
    // With this flag TextOut ignores its own coordinates and starts at the current position, then
    // moves that position right by the text width. The flag alone also means left and top
    // alignment, replacing the last case's baseline.
    SetTextAlign(C.Dc, TA_UPDATECP);
    MoveToEx(C.Dc, 5, 5, nullptr);
    TextOut(C.Dc, 0, 0, "Text", 4);
    POINT p;
    GetCurrentPositionEx(C.Dc, &p);
    EXPECT_EQ(p, (POINT{5 + sz.cx, 5}));
}

TEST_F(GdiText, ExtTextOutClipsAndFillsItsRectangle)
{
    SetBkMode(C.Dc, TRANSPARENT);
    SetBkColor(C.Dc, kGreen);
    RECT r{10, 5, 30, 15};
    // The text starts at x = 5, left of the rectangle, and is clipped at 10. ETO_OPAQUE fills the
    // rectangle even though the background mode is transparent.
    ExtTextOut(C.Dc, 5, 5, ETO_CLIPPED | ETO_OPAQUE, &r, "WWWWWWWW", 8, nullptr);
    EXPECT_EQ(C.InkBounds(kWhite), r);
    EXPECT_GT(C.CountDark(r), 0);

    C.Clear(kWhite);
    int dx[3] = {20, 20, 20};
    // The advances put the three letters at x = 0, 20 and 40, so the ink spans 40 pixels plus the
    // width of the last stroke.
    ExtTextOut(C.Dc, 0, 0, 0, nullptr, "iii", 3, dx);
    RECT ink = C.InkBounds(kWhite);
    EXPECT_GT(ink.right - ink.left, 40); // spread out by the advances given
}

TEST_F(GdiText, UnderlinedFontsDrawALineUnderTheWholeText)
{
    TSelected f(C.Dc, MakeFont(-11, "MS Shell Dlg", FW_NORMAL, 1));
    SetBkMode(C.Dc, TRANSPARENT);
    SetTextColor(C.Dc, kBlue);
    TextOut(C.Dc, 5, 5, "a b", 3);
    SIZE sz = Extent(C.Dc, "a b");
    TEXTMETRIC tm;
    GetTextMetrics(C.Dc, &tm);
    int row = -1;
    // Looks from the baseline down for the first row that is blue across the full width. The space
    // in the text matters: letters alone would leave a gap there, an underline does not.
    for (int y = 5 + tm.tmAscent; y < 5 + tm.tmHeight && row < 0; ++y)
        if (C.Count(kBlue, RECT{5, y, 5 + sz.cx, y + 1}) == sz.cx)
            row = y;
    // Also fails when no row was found, as row is then still -1.
    EXPECT_GT(row, 5 + tm.tmAscent - 1);
}

// ---- DrawText -----------------------------------------------------------------------------------

TEST_F(GdiText, DrawTextCalcRectMeasuresLines)
{
    TEXTMETRIC tm;
    GetTextMetrics(C.Dc, &tm);
    // Deliberately smaller than the text: the calculation keeps the top left corner and replaces
    // the right and bottom edges.
    RECT r{5, 5, 6, 6};
    EXPECT_EQ(DrawText(C.Dc, "One line", -1, &r, DT_CALCRECT | DT_SINGLELINE), tm.tmHeight);
    EXPECT_EQ(r, (RECT{5, 5, 5 + Extent(C.Dc, "One line").cx, 5 + tm.tmHeight}));

    r = RECT{0, 0, 1000, 0};
    // The \r\n pair counts as one break, like the lone \n, which makes three lines; the width
    // comes from the longest.
    EXPECT_EQ(DrawText(C.Dc, "short\r\na longer line\nx", -1, &r, DT_CALCRECT), 3 * tm.tmHeight);
    EXPECT_EQ(r.right, Extent(C.Dc, "a longer line").cx);
    EXPECT_EQ(C.Count(kWhite), 120 * 40) << "calc-rect draws nothing";
}

TEST_F(GdiText, DrawTextWordBreakWrapsBetweenWordsAndInsideLongOnes)
{
    TEXTMETRIC tm;
    GetTextMetrics(C.Dc, &tm);
    // Room for the last two words with 2 pixels to spare, so the text breaks into "alpha beta" and
    // "gamma delta".
    int width = Extent(C.Dc, "gamma delta").cx + 2;
    RECT r{0, 0, width, 0};
    int h = DrawText(C.Dc, "alpha beta gamma delta", -1, &r, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(h, 2 * tm.tmHeight);
    EXPECT_LE(r.right, width);
    EXPECT_GE(r.right, Extent(C.Dc, "gamma delta").cx);

    // A single word with no space to break at is split by width, here into abc, def and ghi.
    r = RECT{0, 0, Extent(C.Dc, "abc").cx, 0};
    h = DrawText(C.Dc, "abcdefghi", -1, &r, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(h, 3 * tm.tmHeight);
    EXPECT_LE(r.right, Extent(C.Dc, "abc").cx);
}

TEST_F(GdiText, DrawTextEndEllipsisKeepsTheTextInsideTheRect)
{
    const char* s = "A rather long caption that cannot fit";
    RECT r{0, 0, 60, 20};
    DrawText(C.Dc, s, -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_LE(r.right, 60);
    // The unused space must be smaller than a W and the dots together, so the text may not be cut
    // much earlier than necessary.
    EXPECT_GT(r.right, 60 - Extent(C.Dc, "W...").cx);

    r = RECT{0, 0, 60, 20};
    SetBkMode(C.Dc, TRANSPARENT);
    // DT_NOCLIP turns clipping off, so the ink stays within 60 pixels only if the text itself was
    // shortened.
    DrawText(C.Dc, s, -1, &r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP);
    EXPECT_LE(C.InkBounds(kWhite).right, 60);

    r = RECT{0, 0, 1000, 20}; // room enough: nothing is cut
    DrawText(C.Dc, "fits", -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_EQ(r.right, Extent(C.Dc, "fits").cx);
}

TEST_F(GdiText, DrawTextPrefixesUnderlineTheMnemonic)
{
    RECT r{0, 0, 1000, 0};
    DrawText(C.Dc, "&File", -1, &r, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(r.right, Extent(C.Dc, "File").cx);
    r = RECT{0, 0, 1000, 0};
    DrawText(C.Dc, "&File", -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(r.right, Extent(C.Dc, "&File").cx);
    r = RECT{0, 0, 1000, 0};
    DrawText(C.Dc, "A&&B", -1, &r, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(r.right, Extent(C.Dc, "A&B").cx);

    // The underline spans the marked character only.
    SetBkMode(C.Dc, TRANSPARENT);
    SetTextColor(C.Dc, kBlue);
    r = RECT{10, 5, 110, 35};
    DrawText(C.Dc, "Ex&it", -1, &r, DT_SINGLELINE);
    // These two widths bracket the i of "Exit", giving the columns its underline should occupy.
    int before = Extent(C.Dc, "Ex").cx, after = Extent(C.Dc, "Exi").cx;
    TEXTMETRIC tm;
    GetTextMetrics(C.Dc, &tm);
    // Finds the row below the baseline with the most blue under the i. A full underline covers all
    // after - before columns, and the same row must be empty below "Ex".
    int best = 0, bestRow = 0;
    for (int y = 5 + tm.tmAscent; y < 5 + tm.tmHeight; ++y) {
        int n = C.Count(kBlue, RECT{10 + before, y, 10 + after, y + 1});
        if (n > best) {
            best = n;
            bestRow = y;
        }
    }
    EXPECT_EQ(best, after - before);
    EXPECT_EQ(C.Count(kBlue, RECT{10, bestRow, 10 + before, bestRow + 1}), 0);
}

TEST_F(GdiText, DrawTextAlignsAndClipsToItsRect)
{
    SetBkMode(C.Dc, TRANSPARENT);
    int w = Extent(C.Dc, "Hi").cx;
    TEXTMETRIC tm;
    GetTextMetrics(C.Dc, &tm);
    // Positions within a rectangle from x = 10 to 110 and y = 0 to 40. For w = 11 the centred text
    // starts at 10 + 89 / 2 = 54.
    struct
    {
        UINT Format;
        int Left, Top;
    } cases[] = {
        {DT_SINGLELINE, 10, 0},
        {DT_SINGLELINE | DT_RIGHT, 110 - w, 0},
        {DT_SINGLELINE | DT_CENTER | DT_VCENTER, 10 + (100 - w) / 2, (40 - tm.tmHeight) / 2},
        {DT_SINGLELINE | DT_BOTTOM, 10, 40 - tm.tmHeight},
    };
    for (const auto& c : cases) {
        C.Clear(kWhite);
        SetBkMode(C.Dc, OPAQUE);
        SetBkColor(C.Dc, kGreen);
        RECT r{10, 0, 110, 40};
        int h = DrawText(C.Dc, "Hi", -1, &r, c.Format);
        EXPECT_EQ(C.Bounds(kGreen), (RECT{c.Left, c.Top, c.Left + w, c.Top + tm.tmHeight})) << c.Format;
        // DrawText returns the distance from the rectangle's top to the bottom of the text; the
        // top is 0 here, so this equals the bottom coordinate.
        EXPECT_EQ(h, c.Top + tm.tmHeight) << c.Format;
    }

    C.Clear(kWhite);
    RECT small{10, 10, 20, 14};
    DrawText(C.Dc, "Clipped text", -1, &small, DT_SINGLELINE);
    RECT ink = C.InkBounds(kWhite);
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 20);
    EXPECT_LE(ink.bottom, 14);
}

} // namespace

// Sorts the pixels into dark and light by brightness and compares the bounding boxes of the two
// groups.
TEST_F(GdiText, DisabledTextIsAHighlightCopyUnderTheFaceOneLowerAndRighter)
{
    C.Clear(GetSysColor(COLOR_BTNFACE)); // mid grey: both copies show against it
    SetBkMode(C.Dc, TRANSPARENT);
    // Red is neither the face colour passed in nor light enough for a highlight, so the last check
    // can tell whether it was restored.
    SetTextColor(C.Dc, kRed);
    TSelected font(C.Dc, MakeFont(-20, "DejaVu Sans", FW_BOLD));
    RECT r{10, 5, 110, 35};
    ZQDrawDisabledText(C.Dc, "HIH", 3, &r, DT_LEFT | DT_TOP | DT_SINGLELINE, kBlack);
    // Bounding boxes of the dark (face) and the light (highlight) ink.
    RECT dark{1000, 1000, -1, -1}, light = dark;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            COLORREF c = C.At(x, y);
            int lo = std::min({GetRValue(c), GetGValue(c), GetBValue(c)});
            int hi = std::max({GetRValue(c), GetGValue(c), GetBValue(c)});
            // Dark means all channels below 64, light means all above 240. Here r only stands for
            // "neither": its address is tested next and its contents stay unchanged.
            RECT& box = hi < 64 ? dark : lo > 240 ? light : r;
            if (&box == &r)
                continue;
            // Right and bottom are exclusive, so a lone pixel at (12, 7) gives the box 12, 7, 13,
            // 8.
            box = RECT{std::min<LONG>(box.left, x), std::min<LONG>(box.top, y),
                       std::max<LONG>(box.right, x + 1), std::max<LONG>(box.bottom, y + 1)};
        }
    ASSERT_LT(dark.left, dark.right) << "the face copy is drawn";
    ASSERT_LT(light.left, light.right) << "the highlight copy is drawn";
    // Only the right and bottom edges are compared, because the face copy can cover the
    // highlight's left and top.
    EXPECT_EQ(light.right, dark.right + 1);
    EXPECT_EQ(light.bottom, dark.bottom + 1);
    EXPECT_GE(dark.left, r.left);
    EXPECT_EQ(GetTextColor(C.Dc), kRed) << "the DC's text colour is kept";
}
