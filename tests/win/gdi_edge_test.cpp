// The shared painters: 3D edges, the focus rectangle and frame controls.
#include "gdi_canvas.h"
#include "tests/support/NamedCases.h"

namespace {

// Draws 3D edges, focus rectangles and frame controls through C.Dc and compares the resulting
// pixels with system colours or small pictures. The canvas starts out white and belongs to the
// fixture, so googletest gives each test a new one; within a test, what is drawn stays until Clear
// or until a later call paints over it. GdiEdgeColours runs a table of edge types on the same
// canvas. Rectangles leave their right and bottom out, so the last painted column is right - 1 and
// the last row bottom - 1.
class GdiEdge : public ::testing::Test
{
protected:
    TGdiCanvas C{30, 20};
};

// An edge and the system colours expected on each side of its outer and inner ring.
struct TEdgeCase
{
    const char* Name;
    // Flags holds only what a case adds, such as BF_SOFT; the test itself adds BF_RECT so that all
    // four sides are drawn.
    UINT Edge, Flags;
    // COLOR_ indexes, not colours: GetSysColor translates them when a probe is compared. The TL
    // values are expected on the top and left, the BR values on the bottom and right.
    int OuterTL, OuterBR, InnerTL, InnerBR;
};
ZQ_PRINTS_CASE_NAME(TEdgeCase)

class GdiEdgeColours : public GdiEdge, public ::testing::WithParamInterface<TEdgeCase>
{
};

TEST_P(GdiEdgeColours, PaintsTheRingsInThePlatformsLayout)
{
    const TEdgeCase& c = GetParam();
    // Covers columns 2 to 11 and rows 2 to 9. The outer ring is therefore on columns 2 and 11 and
    // rows 2 and 9, the inner ring on columns 3 and 10 and rows 3 and 8.
    RECT r{2, 2, 12, 10};
    DrawEdge(C.Dc, &r, c.Edge, c.Flags | BF_RECT);
    EXPECT_EQ(r, (RECT{2, 2, 12, 10})) << "only BF_ADJUST moves the rect";
    // Besides a point along each side, the probes take corners where two colours meet: top-right
    // and bottom-left go to the bottom and right colour, which fixes the side that wins there.
    struct
    {
        int X, Y, Color;
        const char* Where;
    } probes[] = {
        {6, 2, c.OuterTL, "outer top"},         {2, 6, c.OuterTL, "outer left"},
        {2, 2, c.OuterTL, "outer top-left"},    {6, 9, c.OuterBR, "outer bottom"},
        {11, 6, c.OuterBR, "outer right"},      {11, 2, c.OuterBR, "outer top-right"},
        {2, 9, c.OuterBR, "outer bottom-left"}, {6, 3, c.InnerTL, "inner top"},
        {3, 6, c.InnerTL, "inner left"},        {6, 8, c.InnerBR, "inner bottom"},
        {10, 6, c.InnerBR, "inner right"},      {10, 3, c.InnerBR, "inner top-right"},
    };
    for (const auto& p : probes)
        EXPECT_EQ(C.At(p.X, p.Y), GetSysColor(p.Color)) << c.Name << ": " << p.Where;
    EXPECT_EQ(C.At(6, 6), kWhite) << c.Name << ": the middle is left alone";
}

// BF_SOFT swaps the outer and inner colour on the top and left only; the bottom and right stay as
// in the plain case. Without a name generator the cases are numbered, so their names may hold
// spaces, which googletest rejects in a generated test name.
INSTANTIATE_TEST_SUITE_P(Edges, GdiEdgeColours,
                         ::testing::Values(TEdgeCase{"raised", EDGE_RAISED, 0, COLOR_3DLIGHT,
                                                     COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW},
                                           TEdgeCase{"sunken", EDGE_SUNKEN, 0, COLOR_BTNSHADOW,
                                                     COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
                                           TEdgeCase{"etched", EDGE_ETCHED, 0, COLOR_BTNSHADOW,
                                                     COLOR_BTNHIGHLIGHT, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW},
                                           TEdgeCase{"bump", EDGE_BUMP, 0, COLOR_3DLIGHT, COLOR_3DDKSHADOW,
                                                     COLOR_3DDKSHADOW, COLOR_3DLIGHT},
                                           TEdgeCase{"soft raised", EDGE_RAISED, BF_SOFT, COLOR_BTNHIGHLIGHT,
                                                     COLOR_3DDKSHADOW, COLOR_3DLIGHT, COLOR_BTNSHADOW},
                                           TEdgeCase{"soft sunken", EDGE_SUNKEN, BF_SOFT, COLOR_3DDKSHADOW,
                                                     COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, COLOR_3DLIGHT},
                                           TEdgeCase{"flat", EDGE_SUNKEN, BF_FLAT, COLOR_BTNSHADOW,
                                                     COLOR_BTNSHADOW, COLOR_BTNFACE, COLOR_BTNFACE},
                                           TEdgeCase{"mono", EDGE_RAISED, BF_MONO, COLOR_WINDOWFRAME,
                                                     COLOR_WINDOWFRAME, COLOR_WINDOW, COLOR_WINDOW}));

TEST_F(GdiEdge, AdjustShrinksTheRectByTheSidesDrawn)
{
    RECT r{2, 2, 12, 10};
    DrawEdge(C.Dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    // Two rings on four sides take two pixels from each: 2 + 2 at the left and top, 12 - 2 and 10
    // - 2 at the right and bottom.
    EXPECT_EQ(r, (RECT{4, 4, 10, 8}));
    r = RECT{2, 2, 12, 10};
    // A single ring on two sides: the left and top move by one pixel, the right and bottom stay.
    DrawEdge(C.Dc, &r, BDR_RAISEDINNER, BF_LEFT | BF_TOP | BF_ADJUST);
    EXPECT_EQ(r, (RECT{3, 3, 12, 10}));

    C.Clear(kWhite);
    r = RECT{2, 2, 12, 10};
    // Without BF_ADJUST r keeps its value, so the BF_MIDDLE call below draws on the same
    // rectangle.
    DrawEdge(C.Dc, &r, EDGE_RAISED, BF_BOTTOM);
    EXPECT_EQ(C.At(6, 2), kWhite) << "no top side";
    EXPECT_EQ(C.At(6, 9), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(C.At(6, 8), GetSysColor(COLOR_BTNSHADOW));
    DrawEdge(C.Dc, &r, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    EXPECT_EQ(C.At(6, 5), GetSysColor(COLOR_BTNFACE)) << "middle filled";
    EXPECT_EQ(C.At(3, 3), GetSysColor(COLOR_BTNHIGHLIGHT)) << "but not over the rings";
}

TEST_F(GdiEdge, FocusRectIsDottedAndUndoesItself)
{
    RECT r{2, 2, 12, 8};
    DrawFocusRect(C.Dc, &r);
    // XOR turns the white canvas black at the dots. They sit where x + y is even, around all four
    // sides: (2, 2) and (4, 2) on top, (11, 3) on the right, (3, 7) at the bottom.
    EXPECT_EQ(C.Picture(RECT{2, 2, 12, 8}, kBlack), "#.#.#.#.#.\n"
                                                    ".........#\n"
                                                    "#.........\n"
                                                    ".........#\n"
                                                    "#.........\n"
                                                    ".#.#.#.#.#\n");
    // Inverting the same dots again restores them, so all 600 pixels must be white.
    DrawFocusRect(C.Dc, &r);
    EXPECT_EQ(C.Count(kWhite), 30 * 20);
}

TEST_F(GdiEdge, CheckBoxDrawsTheClassicCheckMark)
{
    RECT r{0, 0, 13, 13};
    DrawFrameControl(C.Dc, &r, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
    // The picture is the 9x9 inside of the box, without its two rings. The mark has seven columns
    // of three pixels each, going down one row per column to the third and then up again.
    EXPECT_EQ(C.Picture(RECT{2, 2, 11, 11}, kBlack), ".........\n"
                                                     ".......#.\n"
                                                     "......##.\n"
                                                     ".#...###.\n"
                                                     ".##.###..\n"
                                                     ".#####...\n"
                                                     "..###....\n"
                                                     "...#.....\n"
                                                     ".........\n");
    EXPECT_EQ(C.At(1, 1), GetSysColor(COLOR_3DDKSHADOW)); // sunken box
    EXPECT_EQ(C.At(0, 6), GetSysColor(COLOR_BTNSHADOW));

    // On red, a box that was not filled would show up at (5, 5), which lies beside the mark. (3,
    // 5) is the top pixel of the mark's first column.
    C.Clear(kRed);
    DrawFrameControl(C.Dc, &r, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_INACTIVE | DFCS_CHECKED);
    EXPECT_EQ(C.At(3, 5), GetSysColor(COLOR_BTNSHADOW)); // greyed mark
    EXPECT_EQ(C.At(5, 5), GetSysColor(COLOR_BTNFACE));   // greyed box
    EXPECT_EQ(C.Count(kBlack), 0);
}

TEST_F(GdiEdge, RadioButtonIsARoundSunkenRingWithACentredDot)
{
    RECT r{0, 0, 12, 12};
    DrawFrameControl(C.Dc, &r, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED);
    EXPECT_EQ(C.Picture(RECT{4, 4, 8, 8}, kBlack), ".##.\n####\n####\n.##.\n");
    // The dot has 2 + 4 + 4 + 2 pixels. Counting the whole canvas shows that nothing else is
    // black, so this also relies on COLOR_3DDKSHADOW not being pure black.
    EXPECT_EQ(C.Count(kBlack), 12);
    EXPECT_EQ(C.At(5, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(C.At(5, 11), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(C.At(6, 1), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(C.At(6, 10), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(C.At(0, 0), kWhite); // corners stay outside the circle
    EXPECT_EQ(C.At(11, 11), kWhite);
}

TEST_F(GdiEdge, ScrollArrowsAreCentredTrianglesThatMoveWhenPushed)
{
    RECT r{0, 0, 17, 17};
    DrawFrameControl(C.Dc, &r, DFC_SCROLL, DFCS_SCROLLUP);
    // The tip is at (8, 6), on the middle column of the 17 pixel button, and the base covers
    // columns 5 to 11 on row 9.
    EXPECT_EQ(C.Picture(RECT{4, 5, 13, 11}, kBlack), ".........\n"
                                                     "....#....\n"
                                                     "...###...\n"
                                                     "..#####..\n"
                                                     ".#######.\n"
                                                     ".........\n");
    EXPECT_EQ(C.At(8, 16), GetSysColor(COLOR_3DDKSHADOW)); // raised button

    C.Clear(kWhite);
    DrawFrameControl(C.Dc, &r, DFC_SCROLL, DFCS_SCROLLRIGHT | DFCS_PUSHED);
    // Measures what differs from the button face. The search area leaves out two pixels on each
    // side, as the button's edge would otherwise count as ink.
    RECT ink = C.InkBounds(GetSysColor(COLOR_BTNFACE), RECT{2, 2, 15, 15});
    EXPECT_EQ(ink, (RECT{7, 6, 11, 13})); // four columns, seven rows, one pixel right and down
    EXPECT_EQ(C.At(9, 9), kBlack);
}

TEST_F(GdiEdge, PushButtonsRaiseAndSink)
{
    RECT r{0, 0, 20, 12};
    DrawFrameControl(C.Dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT);
    EXPECT_EQ(r, (RECT{2, 2, 18, 10}));
    // A highlight outside matches the "soft raised" edge above; the pushed button below matches
    // "soft sunken".
    EXPECT_EQ(C.At(5, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(C.At(5, 11), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(C.At(10, 6), GetSysColor(COLOR_BTNFACE));
    // DFCS_ADJUSTRECT has shrunk r, so it is set again to draw the pushed button over the raised
    // one.
    r = RECT{0, 0, 20, 12};
    DrawFrameControl(C.Dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED);
    EXPECT_EQ(C.At(5, 0), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(C.At(5, 11), GetSysColor(COLOR_BTNHIGHLIGHT));
}

} // namespace
