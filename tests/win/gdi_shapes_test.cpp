// Fills, lines and figures against the platform's pixel rules.
#include <cstring>

#include "gdi_canvas.h"
#include "tests/support/NamedCases.h"

namespace {

// Checks exactly which pixels fills, lines and figures cover. Tests pass a brush to the call or
// select pens and brushes into C.Dc, draw, and then read the canvas with At, Count, Picture or
// InkBounds; where no pen is selected, the DC's default black one draws. GdiPenWidth and GdiDash
// reuse the fixture for tables of pen widths and dash patterns. Selected objects and modes stay in
// the DC through Clear, so later steps of a test still draw with them.
class GdiShapes : public ::testing::Test
{
protected:
    TGdiCanvas C{40, 30};
};

TEST_F(GdiShapes, FillRectLeavesRightAndBottomEdgesOut)
{
    RECT r{2, 3, 6, 7};
    HBRUSH b = CreateSolidBrush(kBlack);
    EXPECT_NE(FillRect(C.Dc, &r, b), 0);
    DeleteObject(b);
    // Columns 2 to 5 and rows 3 to 6, so 4 x 4 pixels.
    EXPECT_EQ(C.Count(kBlack), 16);
    EXPECT_EQ(C.InkBounds(kWhite), r);
}

TEST_F(GdiShapes, FillRectTakesSystemColourIndexPlusOne)
{
    RECT r{0, 0, 4, 4};
    // FillRect also accepts a small number in place of a brush. The + 1 keeps colour index 0 apart
    // from a null handle.
    FillRect(C.Dc, &r, reinterpret_cast<HBRUSH>(uintptr_t(COLOR_HIGHLIGHT + 1)));
    EXPECT_EQ(C.At(1, 1), GetSysColor(COLOR_HIGHLIGHT));
    // A null brush paints nothing, so the highlight from the first fill must still be there.
    FillRect(C.Dc, &r, GetStockObject(NULL_BRUSH));
    EXPECT_EQ(C.At(1, 1), GetSysColor(COLOR_HIGHLIGHT));
}

TEST_F(GdiShapes, FrameRectDrawsOnePixelInsideTheRect)
{
    RECT r{2, 2, 10, 8};
    HBRUSH b = CreateSolidBrush(kRed);
    FrameRect(C.Dc, &r, b);
    DeleteObject(b);
    // The rectangle is 8 wide and 6 high: two full rows of 8, and two sides of 4 that leave the
    // corners out because the rows already have them.
    EXPECT_EQ(C.Count(kRed), 2 * 8 + 2 * 4);
    EXPECT_EQ(C.InkBounds(kWhite), r);
    EXPECT_EQ(C.At(3, 3), kWhite);
}

TEST_F(GdiShapes, LineToStopsBeforeItsEndPointAndMovesThere)
{
    MoveToEx(C.Dc, 1, 1, nullptr);
    LineTo(C.Dc, 5, 1);
    EXPECT_EQ(C.Picture(RECT{0, 0, 7, 2}, kBlack), ".......\n.####..\n");
    POINT p;
    GetCurrentPositionEx(C.Dc, &p);
    EXPECT_EQ(p, (POINT{5, 1}));
    LineTo(C.Dc, 5, 4); // continues down from (5, 1), not drawing (5, 4)
    // The first line stopped at x = 4; this pixel is the start of the second line.
    EXPECT_EQ(C.At(5, 1), kBlack);
    EXPECT_EQ(C.At(5, 3), kBlack);
    EXPECT_EQ(C.At(5, 4), kWhite);

    C.Clear(kWhite);
    MoveToEx(C.Dc, 0, 0, nullptr);
    LineTo(C.Dc, 4, 4);
    EXPECT_EQ(C.Count(kBlack), 4);
    EXPECT_EQ(C.At(3, 3), kBlack);
    EXPECT_EQ(C.At(4, 4), kWhite);
}

TEST_F(GdiShapes, PolylineDrawsEveryVertexButTheLast)
{
    POINT pts[] = {{1, 1}, {6, 1}, {6, 5}};
    Polyline(C.Dc, pts, 3);
    // (1, 1) to (5, 1) gives five pixels and (6, 1) to (6, 4) four. A segment leaves its end out,
    // but the next one starts there, so only the final vertex stays white.
    EXPECT_EQ(C.Count(kBlack), 5 + 4);
    EXPECT_EQ(C.At(6, 1), kBlack);
    EXPECT_EQ(C.At(6, 5), kWhite);
}

TEST_F(GdiShapes, RectangleOutlinesWithThePenAndFillsWithTheBrush)
{
    TSelected pen(C.Dc, CreatePen(PS_SOLID, 1, kRed));
    TSelected brush(C.Dc, CreateSolidBrush(kBlue));
    Rectangle(C.Dc, 2, 2, 8, 6);
    EXPECT_EQ(C.Picture(RECT{1, 1, 9, 7}, kRed), "........\n"
                                                 ".######.\n"
                                                 ".#....#.\n"
                                                 ".#....#.\n"
                                                 ".######.\n"
                                                 "........\n");
    // The outline is 6 x 4 pixels, which leaves 4 x 2 for the brush.
    EXPECT_EQ(C.Count(kBlue), 4 * 2);
}

TEST_F(GdiShapes, FiguresWithoutAPenLoseTheirRightAndBottomPixel)
{
    TSelected brush(C.Dc, CreateSolidBrush(kBlue));
    SelectObject(C.Dc, GetStockObject(NULL_PEN));
    Rectangle(C.Dc, 2, 2, 8, 6);
    // The same corners with a pen reach column 7 and row 5; here the fill ends at column 6 and row
    // 4.
    EXPECT_EQ(C.InkBounds(kWhite), (RECT{2, 2, 7, 5}));
}

// Pen width and style -> the first and last pixel column the pen paints on the left side of
// Rectangle(10, 10, 30, 30), and where the brush starts.
struct TPenCase
{
    const char* Name;
    UINT Style;
    int Width;
    // Canvas columns, with PenFrom and PenTo both painted. The test reads columns 5 to 19, so the
    // values must stay in that range.
    int PenFrom, PenTo, BrushFrom;
};
ZQ_PRINTS_CASE_NAME(TPenCase)

class GdiPenWidth : public GdiShapes, public ::testing::WithParamInterface<TPenCase>
{
};

TEST_P(GdiPenWidth, GrowsInwardsOnlyForInsideFrame)
{
    const TPenCase& c = GetParam();
    TSelected pen(C.Dc, CreatePen(int(c.Style), c.Width, kRed));
    TSelected brush(C.Dc, CreateSolidBrush(kBlue));
    Rectangle(C.Dc, 10, 10, 30, 30);
    std::string row;
    // Row 20 runs through the middle of the rectangle, so only the left side crosses these
    // columns. Index 0 of the string is column 5.
    for (int x = 5; x < 20; ++x)
        row += C.At(x, 20) == kRed ? 'p' : C.At(x, 20) == kBlue ? 'b' : '.';
    // For solid width 3 the pen covers columns 9 to 11 and the brush starts at 12, which gives
    // "....pppbbbbbbbb".
    std::string expect(15, '.');
    for (int x = c.PenFrom; x <= c.PenTo; ++x)
        expect[size_t(x - 5)] = 'p';
    for (int x = c.BrushFrom; x < 20; ++x)
        expect[size_t(x - 5)] = 'b';
    EXPECT_EQ(row, expect);
}

// A solid pen is centred on the edge at column 10, so width 5 covers 8 to 12. An inside-frame pen
// starts at column 10 and puts its whole width inwards: width 4 covers 10 to 13.
INSTANTIATE_TEST_SUITE_P(Pens, GdiPenWidth,
                         ::testing::Values(TPenCase{"SolidWidth1", PS_SOLID, 1, 10, 10, 11},
                                           TPenCase{"InsideframeWidth1", PS_INSIDEFRAME, 1, 10, 10, 11},
                                           TPenCase{"InsideframeWidth3", PS_INSIDEFRAME, 3, 10, 12, 13},
                                           TPenCase{"InsideframeWidth4", PS_INSIDEFRAME, 4, 10, 13, 14},
                                           TPenCase{"SolidWidth3", PS_SOLID, 3, 9, 11, 12},
                                           TPenCase{"SolidWidth5", PS_SOLID, 5, 8, 12, 13}),
                         TZQCaseName());

TEST_F(GdiShapes, EllipseFillsItsBoxSymmetricallyWithAClosedOutline)
{
    // The inside has to stay white, because the flood below moves over white pixels only.
    SelectObject(C.Dc, GetStockObject(NULL_BRUSH));
    Ellipse(C.Dc, 3, 2, 23, 16);
    EXPECT_EQ(C.InkBounds(kWhite), (RECT{3, 2, 23, 16}));
    for (int y = 2; y < 16; ++y)
        for (int x = 3; x < 23; ++x) {
            // Mirrors about the middle of the box: column 3 is compared with 22, and in the next
            // line row 2 with 15.
            EXPECT_EQ(C.At(x, y), C.At(3 + 23 - 1 - x, y)) << x << "," << y;
            EXPECT_EQ(C.At(x, y), C.At(x, 2 + 16 - 1 - y)) << x << "," << y;
        }
    // Flood the inside from the centre: a closed outline keeps it off the box's border.
    std::vector<POINT> todo{{13, 9}};
    // One flag per canvas pixel, at index y * 40 + x. Marked pixels are not expanded again, so the
    // loop ends.
    std::vector<bool> seen(40 * 30);
    bool escaped = false;
    while (!todo.empty()) {
        POINT p = todo.back();
        todo.pop_back();
        // The range tests come first, as the index into seen is valid only for points on the
        // canvas.
        if (p.x < 0 || p.y < 0 || p.x >= 40 || p.y >= 30 || seen[size_t(p.y * 40 + p.x)] ||
            C.At(p.x, p.y) != kWhite)
            continue;
        seen[size_t(p.y * 40 + p.x)] = true;
        // A white pixel reached on the outermost column or row of the box means that the outline
        // has a gap.
        escaped |= p.x <= 3 || p.x >= 22 || p.y <= 2 || p.y >= 15;
        // Steps go to the four direct neighbours only, so outline pixels that touch just at their
        // corners still count as closed.
        todo.insert(todo.end(), {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}});
    }
    EXPECT_FALSE(escaped);
}

TEST_F(GdiShapes, ArcPieAndChordTakeTheirPartOfTheEllipse)
{
    TSelected brush(C.Dc, CreateSolidBrush(kBlue));
    // Counterclockwise from the radial towards the east to the one towards the north: the top-right
    // quarter.
    Pie(C.Dc, 0, 0, 20, 20, 30, 10, 10, -5);
    EXPECT_EQ(C.At(15, 5), kBlue);
    EXPECT_EQ(C.At(5, 5), kWhite);
    EXPECT_EQ(C.At(15, 15), kWhite);
    EXPECT_EQ(C.At(19, 9), kBlack);  // the arc
    EXPECT_EQ(C.At(12, 10), kBlack); // the radial back to the centre

    C.Clear(kWhite);
    Arc(C.Dc, 0, 0, 20, 20, 30, 10, 10, -5);
    RECT ink = C.InkBounds(kWhite);
    // The top-right quarter starts at the centre column 10. The bottom is exclusive, so row 10 is
    // the last that may have ink.
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.bottom, 11);
    EXPECT_EQ(C.Count(kBlue), 0);

    // The same start and end: the whole ellipse, as Ellipse draws it.
    C.Clear(kWhite);
    Arc(C.Dc, 0, 0, 20, 14, 30, 7, 30, 7);
    TGdiCanvas e(40, 30);
    // Arc does not fill, so the ellipse it is compared with gets no brush either.
    SelectObject(e.Dc, GetStockObject(NULL_BRUSH));
    Ellipse(e.Dc, 0, 0, 20, 14);
    EXPECT_EQ(C.Picture(RECT{0, 0, 20, 14}, kBlack), e.Picture(RECT{0, 0, 20, 14}, kBlack));

    // A chord across the middle fills the half on the arc's side.
    C.Clear(kWhite);
    Chord(C.Dc, 0, 0, 20, 20, 30, 10, -10, 10);
    // The arc runs counterclockwise from east to west, that is over the top, so the upper half is
    // filled.
    EXPECT_EQ(C.At(10, 4), kBlue);
    EXPECT_EQ(C.At(10, 15), kWhite);
}

TEST_F(GdiShapes, RoundRectKeepsStraightSidesAndCutsTheCorners)
{
    RoundRect(C.Dc, 2, 2, 22, 16, 8, 8);
    EXPECT_EQ(C.InkBounds(kWhite), (RECT{2, 2, 22, 16}));
    // Corners 8 wide and 8 high use up four pixels at each end of a side, so (2, 9) and (12, 2)
    // are well within the straight parts.
    EXPECT_EQ(C.At(2, 9), kBlack);  // straight left side
    EXPECT_EQ(C.At(12, 2), kBlack); // straight top side
    EXPECT_EQ(C.At(2, 2), kWhite);  // cut corner
    EXPECT_EQ(C.At(21, 15), kWhite);
}

// Style -> the first pixels of a line, p for pen and . for a gap.
struct TDashCase
{
    const char* Name;
    UINT Style;
    // Its length decides how many pixels are compared, so it must not be longer than the 40 pixel
    // line.
    const char* Start;
};
ZQ_PRINTS_CASE_NAME(TDashCase)

class GdiDash : public GdiShapes, public ::testing::WithParamInterface<TDashCase>
{
};

TEST_P(GdiDash, StyledPensPaintTheirPattern)
{
    TSelected pen(C.Dc, CreatePen(int(GetParam().Style), 1, kRed));
    SetBkMode(C.Dc, TRANSPARENT);
    MoveToEx(C.Dc, 0, 0, nullptr);
    LineTo(C.Dc, 40, 0);
    std::string row;
    for (int x = 0; x < int(std::strlen(GetParam().Start)); ++x)
        row += C.At(x, 0) == kRed ? 'p' : '.';
    EXPECT_EQ(row, GetParam().Start);
}

// The patterns repeat after 18 + 6 = 24 pixels for the dash, 3 + 3 for the dot, 9 + 6 + 3 + 6 = 24
// for the dash-dot and 9 + 3 + 3 + 3 + 3 + 3 = 24 for the dash-dot-dot. Except for the solid line,
// the strings run past one period to show the restart.
INSTANTIATE_TEST_SUITE_P(Styles, GdiDash,
                         ::testing::Values(TDashCase{"Solid", PS_SOLID, "pppppppppppppppppppppppp"},
                                           TDashCase{"Dash", PS_DASH, "pppppppppppppppppp......pp"},
                                           TDashCase{"Dot", PS_DOT, "ppp...ppp...p"},
                                           TDashCase{"Dashdot", PS_DASHDOT, "ppppppppp......ppp......pp"},
                                           TDashCase{"Dashdotdot", PS_DASHDOTDOT,
                                                     "ppppppppp...ppp...ppp...pp"}),
                         TZQCaseName());

TEST_F(GdiShapes, StyledPenGapsTakeTheBackgroundColourWhenOpaque)
{
    TSelected pen(C.Dc, CreatePen(PS_DOT, 1, kRed));
    SetBkMode(C.Dc, OPAQUE);
    SetBkColor(C.Dc, kGreen);
    MoveToEx(C.Dc, 0, 0, nullptr);
    LineTo(C.Dc, 12, 0);
    // Twelve pixels are two periods of three dots and three gaps.
    EXPECT_EQ(C.Count(kRed), 6);
    EXPECT_EQ(C.Count(kGreen), 6);
}

TEST_F(GdiShapes, XorModesUndoThemselves)
{
    RECT half{0, 0, 20, 30};
    HBRUSH b = CreateSolidBrush(RGB(10, 200, 30));
    FillRect(C.Dc, &half, b);
    DeleteObject(b);
    TSelected pen(C.Dc, CreatePen(PS_SOLID, 1, RGB(0x55, 0xAA, 0x0F)));
    TSelected brush(C.Dc, CreateSolidBrush(RGB(0x0F, 0xF0, 0x81)));
    SetROP2(C.Dc, R2_XORPEN);
    // Covers columns 10 to 29, half on the coloured left side and half on white, so that undoing
    // is checked on both.
    Rectangle(C.Dc, 10, 5, 30, 25);
    // (15, 5) is on the top outline and combines with the pen; (15, 15) is inside and combines
    // with the brush.
    EXPECT_EQ(C.At(15, 5), RGB(10 ^ 0x55, 200 ^ 0xAA, 30 ^ 0x0F));
    EXPECT_EQ(C.At(15, 15), RGB(10 ^ 0x0F, 200 ^ 0xF0, 30 ^ 0x81));
    Rectangle(C.Dc, 10, 5, 30, 25);
    EXPECT_EQ(C.Count(kWhite, RECT{20, 0, 40, 30}), 20 * 30);
    EXPECT_EQ(C.Count(RGB(10, 200, 30)), 20 * 30);

    // R2_NOT inverts what is there and ignores the pen colour, so white turns black.
    SetROP2(C.Dc, R2_NOT);
    MoveToEx(C.Dc, 25, 2, nullptr);
    LineTo(C.Dc, 30, 2);
    EXPECT_EQ(C.At(25, 2), kBlack);
}

TEST_F(GdiShapes, HatchGapsAreLeftAloneWhenTransparentAndPaintedWhenOpaque)
{
    C.Clear(kRed);
    HBRUSH hatch = CreateHatchBrush(HS_HORIZONTAL, kBlue);
    RECT r{0, 0, 16, 16};
    SetBkColor(C.Dc, kGreen);
    SetBkMode(C.Dc, TRANSPARENT);
    FillRect(C.Dc, &r, hatch);
    EXPECT_EQ(C.Count(kBlue, r), 2 * 16); // one line every eight rows
    EXPECT_EQ(C.Count(kRed, r), 14 * 16);

    SetBkMode(C.Dc, OPAQUE);
    FillRect(C.Dc, &r, hatch);
    EXPECT_EQ(C.Count(kBlue, r), 2 * 16);
    EXPECT_EQ(C.Count(kGreen, r), 14 * 16);
    DeleteObject(hatch);

    // Every style paints its share of an 8x8 cell.
    const std::pair<int, int> styles[] = {
        {HS_VERTICAL, 8}, {HS_FDIAGONAL, 8}, {HS_BDIAGONAL, 8}, {HS_CROSS, 15}, {HS_DIAGCROSS, 16}};
    // One line puts one pixel in each of 8 rows or columns. The cross shares the pixel where its
    // lines meet, 8 + 8 - 1 = 15; the two diagonals do not share one in a cell of even size, so
    // they give 16.
    for (auto [style, inked] : styles) {
        C.Clear(kWhite);
        HBRUSH h = CreateHatchBrush(style, kBlue);
        RECT cell{8, 8, 16, 16};
        FillRect(C.Dc, &cell, h);
        DeleteObject(h);
        // The mode is still OPAQUE, so the gaps are green; only the blue pixels tell the styles
        // apart.
        EXPECT_EQ(C.Count(kBlue), inked) << "style " << style;
    }
}

TEST_F(GdiShapes, PolygonFillsInsideAndOutlinesEveryVertex)
{
    TSelected pen(C.Dc, CreatePen(PS_SOLID, 1, kRed));
    TSelected brush(C.Dc, CreateSolidBrush(kBlue));
    POINT sq[] = {{2, 2}, {8, 2}, {8, 8}, {2, 8}};
    Polygon(C.Dc, sq, 4);
    // The vertices at 8 are painted, so the bounds end at 9, where Rectangle with the same corners
    // would end at 8.
    EXPECT_EQ(C.InkBounds(kWhite), (RECT{2, 2, 9, 9}));
    // The outline runs six steps along each side, with each corner counted once. Columns and rows
    // 3 to 7 are left for the brush.
    EXPECT_EQ(C.Count(kRed), 4 * 6);
    EXPECT_EQ(C.Count(kBlue), 5 * 5);

    C.Clear(kWhite);
    SelectObject(C.Dc, GetStockObject(NULL_PEN));
    POINT tri[] = {{20, 2}, {30, 12}, {10, 12}};
    Polygon(C.Dc, tri, 3);
    RECT b = C.InkBounds(kWhite);
    EXPECT_GE(b.left, 10);
    EXPECT_LE(b.right, 30);
    // Row 11 is the last one filled: without a pen the row of the two lower vertices stays empty.
    EXPECT_EQ(b.bottom, 12);
    EXPECT_EQ(C.At(20, 10), kBlue);
    EXPECT_EQ(C.At(12, 4), kWhite);
}

TEST_F(GdiShapes, WidePenLinesAreSolidAndRound)
{
    TSelected pen(C.Dc, CreatePen(PS_DASH, 4, kRed)); // styles are for one-pixel pens only
    MoveToEx(C.Dc, 5, 10, nullptr);
    LineTo(C.Dc, 30, 10);
    // The loop leaves out the starting column 5 and the end column 30 and checks that the dashed
    // style produces no gaps in between.
    for (int x = 6; x < 30; ++x)
        EXPECT_EQ(C.At(x, 10), kRed) << x;
    RECT b = C.InkBounds(kWhite);
    EXPECT_EQ(b.bottom - b.top, 4);
}

} // namespace
