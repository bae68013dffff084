// Device clip, clip regions, saved states and the coordinate origins.
#include "gdi_canvas.h"

namespace {

// Paints through the DC, so clip and origins apply and R is in logical units, unlike
// TGdiCanvas::Clear.
void Fill(HDC Dc, RECT R, COLORREF C)
{
    HBRUSH b = CreateSolidBrush(C);
    FillRect(Dc, &R, b);
    DeleteObject(b);
}

// A window-like DC: the device clip has a hole where a child window would be.
class GdiClipHole : public ::testing::Test
{
protected:
    static TRegionData WithHole()
    {
        TRegionData r(RECT{0, 0, 40, 30});
        // Leaves 1200 - 100 = 1100 paintable pixels.
        r.Subtract(RECT{10, 10, 20, 20});
        return r;
    }
    TGdiCanvas C{40, 30, POINT{0, 0}, WithHole()};
};

TEST_F(GdiClipHole, NothingPaintsThroughTheDeviceClip)
{
    // Each call from here on reaches into the hole with a different kind of drawing. The canvas
    // starts white, so the hole must still hold 100 white pixels afterwards.
    Fill(C.Dc, RECT{0, 0, 40, 30}, kRed);
    MoveToEx(C.Dc, 0, 15, nullptr);
    LineTo(C.Dc, 40, 15);
    // Gives the text an opaque blue box, so its background would show in the hole as well as its
    // glyphs.
    SetBkColor(C.Dc, kBlue);
    TextOut(C.Dc, 8, 10, "Through", 7);
    Ellipse(C.Dc, 5, 5, 25, 25);

    TGdiCanvas src(40, 30);
    Fill(src.Dc, RECT{0, 0, 40, 30}, kGreen);
    BitBlt(C.Dc, 0, 0, 40, 30, src.Dc, 0, 0, SRCCOPY);
    EXPECT_EQ(C.Count(kWhite, RECT{10, 10, 20, 20}), 100);

    // A clip region can only narrow the device clip, never widen it.
    HRGN all = CreateRectRgn(-100, -100, 100, 100);
    SelectClipRgn(C.Dc, all);
    DeleteObject(all);
    Fill(C.Dc, RECT{0, 0, 40, 30}, kBlack);
    EXPECT_EQ(C.Count(kWhite, RECT{10, 10, 20, 20}), 100);
    EXPECT_EQ(C.Count(kBlack), 40 * 30 - 100);
}

TEST_F(GdiClipHole, ClipBoxAndVisibilityFollowTheHole)
{
    RECT box;
    // The region is complex because of the hole, yet its bounding box is still the full canvas.
    EXPECT_EQ(GetClipBox(C.Dc, &box), COMPLEXREGION);
    EXPECT_EQ(box, (RECT{0, 0, 40, 30}));
    EXPECT_FALSE(PtVisible(C.Dc, 15, 15));
    EXPECT_TRUE(PtVisible(C.Dc, 5, 15));
    // The first rectangle lies wholly in the hole; the second has x 5..9 outside it, and partial
    // visibility is enough.
    RECT inHole{12, 12, 18, 18}, across{5, 12, 18, 18};
    EXPECT_FALSE(RectVisible(C.Dc, &inHole));
    EXPECT_TRUE(RectVisible(C.Dc, &across));
}

class GdiClip : public ::testing::Test
{
protected:
    TGdiCanvas C{40, 30};
};

TEST_F(GdiClip, IntersectClipRectNarrowsAndRestoreDCWidensAgain)
{
    int saved = SaveDC(C.Dc);
    EXPECT_EQ(IntersectClipRect(C.Dc, 5, 5, 15, 15), SIMPLEREGION);
    // Clip rectangles accumulate: {5, 5, 15, 15} cut with {10, 0, 40, 30} leaves {10, 5, 15, 15}.
    IntersectClipRect(C.Dc, 10, 0, 40, 30);
    Fill(C.Dc, RECT{0, 0, 40, 30}, kRed);
    EXPECT_EQ(C.InkBounds(kWhite), (RECT{10, 5, 15, 15}));
    RECT box;
    GetClipBox(C.Dc, &box);
    EXPECT_EQ(box, (RECT{10, 5, 15, 15}));

    EXPECT_TRUE(RestoreDC(C.Dc, saved));
    Fill(C.Dc, RECT{0, 0, 40, 30}, kBlue);
    EXPECT_EQ(C.Count(kBlue), 40 * 30);
    HRGN rgn = CreateRectRgn(0, 0, 1, 1);
    // A result of 0 means that no clip region is set. The device clip does not count as one, and
    // the region passed in must already exist.
    EXPECT_EQ(GetClipRgn(C.Dc, rgn), 0);
    DeleteObject(rgn);
}

TEST_F(GdiClip, ExcludeClipRectPunchesAHole)
{
    // Right and bottom are excluded, so the hole is 5 x 5 = 25 pixels and (10, 10) is painted.
    ExcludeClipRect(C.Dc, 5, 5, 10, 10);
    Fill(C.Dc, RECT{0, 0, 40, 30}, kRed);
    EXPECT_EQ(C.Count(kWhite), 25);
    EXPECT_EQ(C.At(5, 5), kWhite);
    EXPECT_EQ(C.At(10, 10), kRed);
}

TEST_F(GdiClip, ExtSelectClipRgnCombinesWithTheCurrentClip)
{
    HRGN a = CreateRectRgn(0, 0, 20, 20);
    HRGN b = CreateRectRgn(10, 10, 30, 30);
    SelectClipRgn(C.Dc, a);
    // Combines with the clip already in force, so each round below first selects a again to start
    // from a known state.
    ExtSelectClipRgn(C.Dc, b, RGN_AND);
    Fill(C.Dc, RECT{0, 0, 40, 30}, kRed);
    EXPECT_EQ(C.InkBounds(kWhite), (RECT{10, 10, 20, 20}));

    C.Clear(kWhite);
    SelectClipRgn(C.Dc, a);
    ExtSelectClipRgn(C.Dc, b, RGN_OR);
    Fill(C.Dc, RECT{0, 0, 40, 30}, kRed);
    // Two 20 x 20 squares overlap in 10 x 10 pixels, which must be counted once: 700.
    EXPECT_EQ(C.Count(kRed), 400 + 400 - 100);

    C.Clear(kWhite);
    SelectClipRgn(C.Dc, a);
    ExtSelectClipRgn(C.Dc, b, RGN_DIFF);
    Fill(C.Dc, RECT{0, 0, 40, 30}, kRed);
    // Square a without the overlap: 400 - 100.
    EXPECT_EQ(C.Count(kRed), 300);

    // The region is copied: changing it later does not move the clip.
    SelectClipRgn(C.Dc, a);
    // Moves a to {20, 0, 40, 20}; the fill and GetClipRgn below must still show the square at its
    // old place.
    OffsetRgn(a, 20, 0);
    C.Clear(kWhite);
    Fill(C.Dc, RECT{0, 0, 40, 30}, kRed);
    EXPECT_EQ(C.InkBounds(kWhite), (RECT{0, 0, 20, 20}));
    HRGN got = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetClipRgn(C.Dc, got), 1);
    RECT gotBox;
    GetRgnBox(got, &gotBox);
    EXPECT_EQ(gotBox, (RECT{0, 0, 20, 20}));
    DeleteObject(got);
    DeleteObject(a);
    DeleteObject(b);
}

// The device origin as a child window's DC has it: logical (0,0) is surface (10,5).
class GdiOrigin : public ::testing::Test
{
protected:
    // The device clip is given in surface coordinates, so its corner coincides with the origin and
    // leaves 20 x 20 pixels.
    TGdiCanvas C{40, 30, POINT{10, 5}, TRegionData(RECT{10, 5, 30, 25})};
};

TEST_F(GdiOrigin, LogicalCoordinatesGoThroughBothOrigins)
{
    Fill(C.Dc, RECT{0, 0, 2, 2}, kRed);
    EXPECT_EQ(C.InkBounds(kWhite), (RECT{10, 5, 12, 7}));

    C.Clear(kWhite);
    // Device = logical - window origin + viewport origin, so logical (0, 0) becomes (0 - 1 + 3, 0
    // - 0 + 1) = (2, 1). Adding the surface origin (10, 5) gives (12, 6), where the red square
    // starts. LPtoDP stops at the device step and reports (2, 1).
    SetViewportOrgEx(C.Dc, 3, 1, nullptr);
    SetWindowOrgEx(C.Dc, 1, 0, nullptr);
    Fill(C.Dc, RECT{0, 0, 2, 2}, kRed);
    EXPECT_EQ(C.InkBounds(kWhite), (RECT{12, 6, 14, 8}));
    POINT p{0, 0};
    LPtoDP(C.Dc, &p, 1);
    EXPECT_EQ(p, (POINT{2, 1}));
    OffsetWindowOrgEx(C.Dc, 2, 0, nullptr);
    POINT org;
    GetWindowOrgEx(C.Dc, &org);
    EXPECT_EQ(org, (POINT{3, 0}));
}

TEST_F(GdiOrigin, ClipRegionsAreInDeviceUnitsAndClipRectsInLogicalUnits)
{
    SetWindowOrgEx(C.Dc, -4, -4, nullptr); // logical (0,0) is now device (4,4)
    // Region coordinates ignore the window origin: device 0..4 is surface x 10..14, y 5..9.
    // GetClipBox converts back to logical units, so the same area reads as -4..0.
    HRGN rgn = CreateRectRgn(0, 0, 4, 4);
    SelectClipRgn(C.Dc, rgn);
    DeleteObject(rgn);
    Fill(C.Dc, RECT{-10, -10, 30, 30}, kRed);
    EXPECT_EQ(C.InkBounds(kWhite), (RECT{10, 5, 14, 9}));
    RECT box;
    GetClipBox(C.Dc, &box);
    EXPECT_EQ(box, (RECT{-4, -4, 0, 0}));

    C.Clear(kWhite);
    // Drops the region first; otherwise the next rectangle, device 4..6, would not overlap device
    // 0..4 and the clip would be empty.
    SelectClipRgn(C.Dc, nullptr);
    // Logical 0..2 is device 4..6, hence surface x 14..16 and y 9..11.
    IntersectClipRect(C.Dc, 0, 0, 2, 2);
    Fill(C.Dc, RECT{-10, -10, 30, 30}, kRed);
    EXPECT_EQ(C.InkBounds(kWhite), (RECT{14, 9, 16, 11}));
}

TEST_F(GdiClip, RestoreDCBringsBackObjectsColoursAndOrigins)
{
    HPEN red = CreatePen(PS_SOLID, 1, kRed);
    HGDIOBJ firstPen = SelectObject(C.Dc, red);
    SetTextColor(C.Dc, kBlue);
    // This state holds the red pen, blue text and viewport (0, 0); the next one holds the white
    // pen, green text and viewport (5, 5).
    int level1 = SaveDC(C.Dc);
    SelectObject(C.Dc, GetStockObject(WHITE_PEN));
    SetTextColor(C.Dc, kGreen);
    SetViewportOrgEx(C.Dc, 5, 5, nullptr);
    int level2 = SaveDC(C.Dc);
    EXPECT_EQ(level2, level1 + 1);
    SetBkMode(C.Dc, TRANSPARENT);

    // A negative level counts back from the newest state, so -1 undoes only what followed the
    // second SaveDC: the background mode reverts and the viewport stays at (5, 5).
    EXPECT_TRUE(RestoreDC(C.Dc, -1));
    EXPECT_EQ(GetBkMode(C.Dc), OPAQUE);
    POINT vp;
    GetViewportOrgEx(C.Dc, &vp);
    EXPECT_EQ(vp, (POINT{5, 5}));

    EXPECT_TRUE(RestoreDC(C.Dc, level1));
    EXPECT_EQ(GetCurrentObject(C.Dc, OBJ_PEN), red);
    EXPECT_EQ(GetTextColor(C.Dc), kBlue);
    GetViewportOrgEx(C.Dc, &vp);
    EXPECT_EQ(vp, (POINT{0, 0}));
    EXPECT_FALSE(RestoreDC(C.Dc, level1)); // that state is used up
    // Drawing confirms that the restored pen is really in use and that the origin is back at (0,
    // 0).
    MoveToEx(C.Dc, 0, 0, nullptr);
    LineTo(C.Dc, 3, 0);
    EXPECT_EQ(C.At(1, 0), kRed);
    // The red pen is selected again after the restore, so it must be swapped out before it can be
    // deleted.
    SelectObject(C.Dc, firstPen);
    DeleteObject(red);
}

} // namespace
