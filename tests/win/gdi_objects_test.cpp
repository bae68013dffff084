// Handles, selection, deletion, stock objects, GetObject and regions.
#include <cstring>

#include "gdi_canvas.h"
#include "tests/support/NamedCases.h"

namespace {

// Checks how long GDI objects live and what the calls that take handles answer. Tests create an
// object, select it into a DC, delete it and then ask GetObjectType, which gives 0 once the handle
// is dead. An object that a DC or one of its saved states still holds goes only when it is let go,
// so the order of SelectObject, DeleteObject and DeleteDC matters throughout. The region tests
// need no canvas and work on handles alone.
class GdiObjects : public ::testing::Test
{
protected:
    TGdiCanvas C{20, 20};
};

TEST_F(GdiObjects, SelectObjectAnswersThePreviousObjectAndRefusesWhatIsNoObject)
{
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    HGDIOBJ old = SelectObject(C.Dc, pen);
    // A new DC starts with the stock black pen selected.
    EXPECT_EQ(old, GetStockObject(BLACK_PEN));
    // Putting the old pen back also frees the new one from the DC, so the DeleteObject below takes
    // effect at once.
    EXPECT_EQ(SelectObject(C.Dc, old), pen);
    // A DC is a valid handle but not something to select, the number after it is no handle at all,
    // and the third call passes a pen where the DC belongs. Each must answer null.
    EXPECT_EQ(SelectObject(C.Dc, reinterpret_cast<HGDIOBJ>(C.Dc)), nullptr);
    EXPECT_EQ(SelectObject(C.Dc, reinterpret_cast<HGDIOBJ>(uintptr_t(0x12345678))), nullptr);
    EXPECT_EQ(SelectObject(reinterpret_cast<HDC>(pen), pen), nullptr);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_EQ(GetObjectType(pen), 0u);
    EXPECT_EQ(SelectObject(C.Dc, pen), nullptr); // stale
    EXPECT_FALSE(DeleteObject(pen));
}

TEST_F(GdiObjects, DeletingASelectedObjectWaitsForItsDeselection)
{
    HBRUSH red = CreateSolidBrush(kRed);
    SelectObject(C.Dc, red);
    // Succeeds although the brush is in use; only the destruction is put off.
    EXPECT_TRUE(DeleteObject(red));
    // Still selected, so still painting; but the handle cannot be selected anywhere else.
    PatBlt(C.Dc, 0, 0, 5, 5, PATCOPY);
    EXPECT_EQ(C.At(2, 2), kRed);
    TGdiCanvas other(4, 4);
    EXPECT_EQ(SelectObject(other.Dc, red), nullptr);
    // Selecting another brush drops the last hold on the red one, and its handle dies here.
    SelectObject(C.Dc, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetObjectType(red), 0u);

    // Saved states hold their objects too.
    HPEN pen = CreatePen(PS_SOLID, 1, kBlue);
    SelectObject(C.Dc, pen);
    SaveDC(C.Dc);
    // From here only the state stored by SaveDC holds the blue pen. Deleting it must not destroy
    // it, because RestoreDC with -1 selects it again from the latest saved state and LineTo draws
    // with it.
    SelectObject(C.Dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
    RestoreDC(C.Dc, -1);
    MoveToEx(C.Dc, 0, 10, nullptr);
    LineTo(C.Dc, 5, 10);
    EXPECT_EQ(C.At(2, 10), kBlue);
}

TEST_F(GdiObjects, StockObjectsOutliveDeleteObject)
{
    for (int i : {WHITE_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN, NULL_PEN, DEFAULT_GUI_FONT, SYSTEM_FONT,
                  DEFAULT_PALETTE}) {
        HGDIOBJ h = GetStockObject(i);
        ASSERT_NE(h, nullptr) << i;
        // Reports success but leaves the object alone: the handle keeps its type and
        // GetStockObject goes on returning the same one.
        EXPECT_TRUE(DeleteObject(h));
        EXPECT_NE(GetObjectType(h), 0u) << i;
        EXPECT_EQ(GetStockObject(i), h);
    }
    EXPECT_EQ(GetStockObject(HOLLOW_BRUSH), GetStockObject(NULL_BRUSH));
    // System colour brushes are shared in the same way, so deleting one leaves it a valid brush.
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    DeleteObject(face);
    EXPECT_EQ(GetObjectType(face), OBJ_BRUSH);
}

TEST_F(GdiObjects, GetObjectDescribesEachKind)
{
    HPEN pen = CreatePen(PS_DASH, 3, kRed);
    LOGPEN lp;
    // The answer is the number of bytes written.
    EXPECT_EQ(GetObject(pen, sizeof lp, &lp), int(sizeof lp));
    EXPECT_EQ(lp.lopnStyle, PS_SOLID); // the platform draws wide dashed pens solid
    EXPECT_EQ(lp.lopnWidth.x, 3);
    EXPECT_EQ(lp.lopnColor, kRed);
    DeleteObject(pen);

    LOGBRUSH lb{BS_HATCHED, kBlue, HS_CROSS};
    HBRUSH brush = CreateBrushIndirect(&lb);
    LOGBRUSH back;
    GetObject(brush, sizeof back, &back);
    EXPECT_EQ(back.lbStyle, BS_HATCHED);
    EXPECT_EQ(back.lbHatch, uintptr_t(HS_CROSS));
    EXPECT_EQ(GetObjectType(brush), OBJ_BRUSH);
    DeleteObject(brush);

    LOGFONT lf;
    lf.lfHeight = -15;
    lf.lfItalic = 1;
    std::strcpy(lf.lfFaceName, "Tahoma");
    HFONT font = CreateFontIndirect(&lf);
    LOGFONT got;
    // With a null buffer GetObject only tells the size that is needed.
    EXPECT_EQ(GetObject(font, 0, nullptr), int(sizeof(LOGFONT)));
    GetObject(font, sizeof got, &got);
    EXPECT_EQ(got.lfHeight, -15);
    EXPECT_EQ(got.lfItalic, 1);
    EXPECT_STREQ(got.lfFaceName, "Tahoma");
    DeleteObject(font);

    HBITMAP bmp = CreateCompatibleBitmap(C.Dc, 7, 3);
    BITMAP bm;
    GetObject(bmp, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 7);
    EXPECT_EQ(bm.bmHeight, 3);
    // The bitmap takes its depth from the canvas DC, which has 32 bits per pixel.
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_EQ(GetObjectType(bmp), OBJ_BITMAP);
    DeleteObject(bmp);
    EXPECT_EQ(GetObjectType(C.Dc), OBJ_DC);
}

TEST_F(GdiObjects, MemoryDCsHoldOneBitmapAndABitmapLivesInOneDC)
{
    HDC mem = CreateCompatibleDC(C.Dc);
    EXPECT_EQ(GetObjectType(mem), OBJ_MEMDC);
    BITMAP bm;
    // A new memory DC already holds a bitmap of one pixel, which the first SelectObject hands
    // back.
    GetObject(GetCurrentObject(mem, OBJ_BITMAP), sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmHeight, 1);

    HBITMAP bmp = CreateCompatibleBitmap(C.Dc, 8, 8);
    HGDIOBJ first = SelectObject(mem, bmp);
    EXPECT_NE(first, nullptr);
    HDC other = CreateCompatibleDC(nullptr);
    // Refused because mem still holds the bitmap.
    EXPECT_EQ(SelectObject(other, bmp), nullptr);
    EXPECT_EQ(SelectObject(C.Dc, bmp), nullptr); // a window DC takes no bitmap
    // Deleting the DC releases its bitmap, so the same call on the other DC now succeeds.
    DeleteDC(mem);
    EXPECT_NE(SelectObject(other, bmp), nullptr);
    DeleteDC(other);
    EXPECT_TRUE(DeleteObject(bmp));
}

TEST_F(GdiObjects, EveryObjectAndDCIsGivenBack)
{
    // Stock objects (a memory DC's default bitmap among them) are made once, on first use.
    GetStockObject(DEFAULT_GUI_FONT);
    DeleteDC(CreateCompatibleDC(C.Dc));
    // Taken after the two calls above, or the stock objects they create would look like leaks at
    // the end.
    size_t before = ZQGdiObjectCount();
    {
        HDC mem = CreateCompatibleDC(C.Dc);
        HBITMAP bmp = CreateCompatibleBitmap(C.Dc, 4, 4);
        SelectObject(mem, bmp);
        HPEN pen = CreatePen(PS_SOLID, 2, kRed);
        SelectObject(mem, pen);
        HRGN rgn = CreateRectRgn(0, 0, 2, 2);
        SelectClipRgn(mem, rgn);
        LOGFONT lf{};
        HFONT font = CreateFontIndirect(&lf);
        SelectObject(mem, font);
        // The five are the memory DC, bitmap, pen, region and font. SelectClipRgn works on a copy
        // of the region, and that copy is not counted.
        EXPECT_EQ(ZQGdiObjectCount(), before + 5);
        for (HGDIOBJ o : {HGDIOBJ(bmp), HGDIOBJ(pen), HGDIOBJ(rgn), HGDIOBJ(font)})
            DeleteObject(o); // all but the region still selected: they wait for the DC
        // Only the region goes at once, as the DC holds just its copy. The DC, bitmap, pen and
        // font remain until DeleteDC.
        EXPECT_EQ(ZQGdiObjectCount(), before + 4);
        DeleteDC(mem);
    }
    EXPECT_EQ(ZQGdiObjectCount(), before);
}

// Mode, then the expected bounding box and area of the result of combining
// A = (0,0)-(10,10) with B = (5,5)-(15,15).
struct TCombineCase
{
    const char* Name;
    int Mode;
    // The region type, such as SIMPLEREGION for a single rectangle, that CombineRgn and GetRgnBox
    // must both return.
    int Kind;
    RECT Box;
    int Area;
};
ZQ_PRINTS_CASE_NAME(TCombineCase)

class GdiCombineRgn : public ::testing::TestWithParam<TCombineCase>
{
};

TEST_P(GdiCombineRgn, CombinesRectangles)
{
    const TCombineCase& c = GetParam();
    // CombineRgn writes into an existing region, so d is created empty first.
    HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(5, 5, 15, 15), d = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(d, a, b, c.Mode), c.Kind);
    RECT box;
    EXPECT_EQ(GetRgnBox(d, &box), c.Kind);
    EXPECT_EQ(box, c.Box);
    int area = 0;
    // Counts the pixels one by one, with a margin of one around the 0 to 15 box so that a region
    // that is too large is noticed.
    for (int y = -1; y < 16; ++y)
        for (int x = -1; x < 16; ++x)
            area += PtInRegion(d, x, y) ? 1 : 0;
    EXPECT_EQ(area, c.Area);
    // The destination may be a source.
    EXPECT_EQ(CombineRgn(a, a, b, c.Mode), c.Kind);
    // a now holds the result instead of its old rectangle and must equal the one built in d.
    EXPECT_TRUE(EqualRgn(a, d));
    for (HRGN r : {a, b, d})
        DeleteObject(r);
}

// Each square has 100 pixels and they share 5 x 5 = 25. Or gives 100 + 100 - 25 = 175, Diff 100 -
// 25 = 75 and Xor 175 - 25 = 150; Copy takes A and ignores B.
INSTANTIATE_TEST_SUITE_P(Modes, GdiCombineRgn,
                         ::testing::Values(TCombineCase{"And", RGN_AND, SIMPLEREGION, {5, 5, 10, 10}, 25},
                                           TCombineCase{"Or", RGN_OR, COMPLEXREGION, {0, 0, 15, 15}, 175},
                                           TCombineCase{"Diff", RGN_DIFF, COMPLEXREGION, {0, 0, 10, 10}, 75},
                                           TCombineCase{"Xor", RGN_XOR, COMPLEXREGION, {0, 0, 15, 15}, 150},
                                           TCombineCase{"Copy", RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}, 100}),
                         TZQCaseName());

TEST(GdiRegions, OffsetEmptyAndNormalised)
{
    HRGN r = CreateRectRgn(10, 10, 0, 0); // corners in any order
    RECT box;
    EXPECT_EQ(GetRgnBox(r, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{0, 0, 10, 10}));
    // Moves the box to (3, -2)-(13, 8), which the probes below rely on.
    EXPECT_EQ(OffsetRgn(r, 3, -2), SIMPLEREGION);
    EXPECT_TRUE(PtInRegion(r, 3, -2));
    EXPECT_FALSE(PtInRegion(r, 13, 0)); // right edge excluded
    // Overlaps the region in the single pixel (12, 7), its last column and row.
    RECT probe{12, 7, 20, 20};
    EXPECT_TRUE(RectInRegion(r, &probe));
    // Left equals right, so the region holds no pixel and the intersection is empty too.
    HRGN empty = CreateRectRgn(5, 5, 5, 9);
    EXPECT_EQ(CombineRgn(r, r, empty, RGN_AND), NULLREGION);
    // RGN_AND needs a second source, so null is an error here.
    EXPECT_EQ(CombineRgn(r, r, nullptr, RGN_AND), ERROR);
    DeleteObject(r);
    DeleteObject(empty);
}

} // namespace
