#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "platform/vcl/Graphics.h"

namespace {

// A white bitmap to draw on; pixels are read back through the canvas.
class CanvasTest : public ::testing::Test
{
protected:
    TBitmap Bmp{40, 30};
    TCanvas* C = Bmp.GetCanvas();

    TColor At(int X, int Y) { return C->GetPixels(X, Y); }
    // Pixels of colour Color inside R.
    int CountIn(const TRect& R, TColor Color)
    {
        int n = 0;
        for (int y = R.top; y < R.bottom; ++y)
            for (int x = R.left; x < R.right; ++x)
                n += At(x, y) == Color;
        return n;
    }
    int CountNot(const TRect& R, TColor Color) { return R.Width() * R.Height() - CountIn(R, Color); }
    // Pixels within a small distance of Color in every channel: text is antialiased, so only the
    // cores of its strokes come near the font colour.
    int CountNear(const TRect& R, TColor Color)
    {
        int n = 0;
        for (int y = R.top; y < R.bottom; ++y)
            for (int x = R.left; x < R.right; ++x) {
                TColor c = At(x, y);
                bool near = true;
                for (int shift = 0; shift < 24; shift += 8)
                    near &= std::abs(((c >> shift) & 0xFF) - ((Color >> shift) & 0xFF)) <= 0x30;
                n += near;
            }
        return n;
    }
};

} // namespace

TEST_F(CanvasTest, BrushChangesTakeEffectOnTheNextFill)
{
    EXPECT_EQ(At(0, 0), clWhite);
    C->GetBrush()->SetColor(clRed);
    C->FillRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(At(9, 9), clRed);
    EXPECT_EQ(At(10, 10), clWhite); // right and bottom edges are exclusive

    // The brush stays selected until it changes; then the new one is used.
    C->GetBrush()->SetColor(clBlue);
    C->FillRect(Rect(0, 0, 5, 5));
    EXPECT_EQ(At(4, 4), clBlue);
    EXPECT_EQ(At(6, 6), clRed);

    // System colours are resolved when drawing.
    C->GetBrush()->SetColor(clBtnFace);
    C->FillRect(Rect(20, 0, 30, 10));
    EXPECT_EQ(At(25, 5), TColor(GetSysColor(COLOR_BTNFACE)));

    // A hatch leaves the background between its lines.
    C->GetBrush()->SetColor(clBlack);
    C->GetBrush()->SetStyle(bsHorizontal);
    TRect hatch = Rect(0, 12, 16, 28);
    C->FillRect(hatch);
    EXPECT_GT(CountIn(hatch, clBlack), 0);
    EXPECT_GT(CountIn(hatch, clWhite), 0);
}

TEST_F(CanvasTest, RectangleUsesPenOutlineAndBrushInterior)
{
    C->GetPen()->SetColor(clRed);
    C->GetBrush()->SetColor(clLime);
    C->Rectangle(2, 2, 12, 10);
    EXPECT_EQ(At(2, 2), clRed);
    EXPECT_EQ(At(11, 9), clRed);
    EXPECT_EQ(At(6, 6), clLime);
    EXPECT_EQ(At(12, 10), clWhite);

    C->GetPen()->SetColor(clBlue);
    C->GetPen()->SetWidth(3);
    C->GetPen()->SetStyle(psInsideFrame);
    C->GetBrush()->SetStyle(bsClear);
    C->Rectangle(20, 2, 34, 16);
    EXPECT_EQ(At(20, 2), clBlue);
    EXPECT_EQ(At(22, 8), clBlue);  // the third pixel of a 3-wide frame grown inwards
    EXPECT_EQ(At(23, 8), clWhite); // a clear brush leaves the inside alone
    EXPECT_EQ(At(19, 8), clWhite);
}

TEST_F(CanvasTest, FramesEllipsesRoundRectsAndPatternBrushes)
{
    C->GetBrush()->SetColor(clRed);
    C->FrameRect(Rect(0, 0, 6, 6));
    EXPECT_EQ(At(0, 0), clRed);
    EXPECT_EQ(At(5, 5), clRed);
    EXPECT_EQ(At(2, 2), clWhite);

    C->GetPen()->SetColor(clBlack);
    C->GetBrush()->SetColor(clBlue);
    C->Ellipse(10, 0, 20, 10);
    EXPECT_EQ(At(15, 5), clBlue);
    EXPECT_EQ(At(10, 0), clWhite); // the corners of the bounding box stay
    EXPECT_EQ(At(19, 9), clWhite);
    C->RoundRect(22, 0, 34, 10, 6, 6);
    EXPECT_EQ(At(28, 5), clBlue);
    EXPECT_EQ(At(22, 0), clWhite);
    EXPECT_EQ(At(28, 0), clBlack);

    // A bitmap brush tiles its pattern.
    TBitmap pattern(2, 1);
    pattern.GetCanvas()->SetPixels(0, 0, clGreen);
    pattern.GetCanvas()->SetPixels(1, 0, clYellow);
    C->GetBrush()->SetBitmap(&pattern);
    C->FillRect(Rect(0, 20, 6, 22));
    C->GetBrush()->SetBitmap(nullptr);
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(At(x, 21), x % 2 ? clYellow : clGreen) << x;
    C->FillRect(Rect(0, 20, 1, 21));
    EXPECT_EQ(At(0, 20), clBlue);
}

TEST_F(CanvasTest, LinesStopBeforeTheirEndAndMoveThePen)
{
    C->GetPen()->SetColor(clBlack);
    C->MoveTo(1, 5);
    C->LineTo(10, 5);
    EXPECT_EQ(C->GetPenPos(), Point(10, 5));
    EXPECT_EQ(At(1, 5), clBlack);
    EXPECT_EQ(At(9, 5), clBlack);
    EXPECT_EQ(At(10, 5), clWhite);

    C->Polyline({Point(1, 8), Point(5, 8), Point(5, 12)});
    EXPECT_EQ(At(3, 8), clBlack);
    EXPECT_EQ(At(5, 11), clBlack);

    C->GetBrush()->SetColor(clYellow);
    C->GetPen()->SetStyle(psClear);
    C->Polygon({Point(20, 20), Point(30, 20), Point(30, 29), Point(20, 29)});
    EXPECT_EQ(At(25, 25), clYellow);
}

TEST_F(CanvasTest, XorPenDrawnTwiceRestoresThePixels)
{
    C->GetBrush()->SetColor(clTeal);
    C->FillRect(Rect(0, 0, 20, 20));
    C->GetPen()->SetMode(pmXor);
    C->GetPen()->SetColor(clWhite);
    for (int pass = 0; pass < 2; ++pass) {
        C->MoveTo(0, 3);
        C->LineTo(20, 3);
        EXPECT_EQ(At(5, 3), pass == 0 ? TColor(0x7F7FFF) : clTeal);
    }
    C->DrawFocusRect(Rect(2, 6, 18, 16));
    EXPECT_GT(CountNot(Rect(2, 6, 18, 16), clTeal), 0);
    C->DrawFocusRect(Rect(2, 6, 18, 16));
    EXPECT_EQ(CountNot(Rect(0, 0, 20, 20), clTeal), 0);
}

TEST_F(CanvasTest, TextUsesFontColourAndBrushBackground)
{
    C->GetFont()->SetName("DejaVu Sans");
    C->GetFont()->SetColor(clBlue);
    C->GetBrush()->SetColor(clYellow);
    C->TextOut(1, 1, "Hg");
    TSize ext = C->TextExtent("Hg");
    ASSERT_GT(ext.cx, 0);
    ASSERT_GT(ext.cy, 0);
    TRect box = Bounds(1, 1, ext.cx, ext.cy);
    EXPECT_GT(CountNear(box, clBlue), 0);
    EXPECT_GT(CountIn(box, clYellow), 0); // an opaque background in the brush colour
    EXPECT_EQ(CountIn(box, clWhite), 0);
    EXPECT_EQ(C->GetPenPos(), Point(1 + ext.cx, 1));

    // A clear brush leaves the background; the font colour change takes effect.
    C->GetBrush()->SetStyle(bsClear);
    C->GetFont()->SetColor(clRed);
    C->TextOut(1, 15, "Hg");
    TRect box2 = Bounds(1, 15, ext.cx, ext.cy);
    EXPECT_GT(CountNear(box2, clRed), 0);
    EXPECT_GT(CountIn(box2, clWhite), 0);
    EXPECT_EQ(CountIn(box2, clYellow), 0);
}

TEST_F(CanvasTest, FontChangesChangeTheMeasurements)
{
    C->GetFont()->SetName("DejaVu Sans");
    TSize small = C->TextExtent("Wide text");
    C->GetFont()->SetHeight(-22);
    TSize big = C->TextExtent("Wide text");
    EXPECT_GT(big.cy, small.cy);
    EXPECT_GT(big.cx, small.cx);
    C->GetFont()->SetStyle({fsBold});
    EXPECT_GT(C->TextWidth("Wide text"), big.cx);
    EXPECT_EQ(C->TextWidth(""), 0);
}

TEST_F(CanvasTest, TextRectClipsAndFillsTheRectangle)
{
    C->GetFont()->SetName("DejaVu Sans");
    C->GetFont()->SetHeight(-20);
    C->GetFont()->SetColor(clBlack);
    C->GetBrush()->SetColor(clAqua);
    TRect r = Rect(5, 5, 15, 29);
    // The text starts left of and above the rectangle; its cell ends before the rectangle does,
    // so the rows below it are filled only because the brush fills the whole rectangle.
    ASSERT_LT(2 + C->TextHeight("WWW"), r.bottom);
    C->TextRect(r, 2, 2, "WWW");
    EXPECT_GT(CountNear(r, clBlack), 0);
    EXPECT_GT(CountIn(r, clAqua), 0);
    EXPECT_EQ(CountIn(r, clWhite), 0);
    // Nothing outside the rectangle changed.
    EXPECT_EQ(CountIn(Rect(0, 0, 40, 30), clWhite), 40 * 30 - r.Width() * r.Height());
}

TEST_F(CanvasTest, PixelsAndClipRect)
{
    C->SetPixels(3, 4, clPurple);
    C->SetPixels(5, 4, clBtnShadow);
    EXPECT_EQ(At(3, 4), clPurple);
    EXPECT_EQ(At(5, 4), TColor(GetSysColor(COLOR_BTNSHADOW)));
    EXPECT_EQ(C->GetClipRect(), Rect(0, 0, 40, 30));
}

TEST_F(CanvasTest, DrawingCallsReportChangingAndChange)
{
    std::vector<String> events;
    C->OnChanging = [&](TObject* Sender) {
        EXPECT_EQ(Sender, C);
        events.push_back("changing");
    };
    C->OnChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, C);
        events.push_back("change");
    };
    C->FillRect(Rect(0, 0, 2, 2));
    C->LineTo(3, 3);
    EXPECT_EQ(events, (std::vector<String>{"changing", "change", "changing", "change"}));
    events.clear();
    C->TextExtent("x"); // measuring draws nothing
    C->GetPixels(0, 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(CanvasTest, LockKeepsOtherThreadsOut)
{
    C->Lock();
    C->Lock();
    EXPECT_EQ(C->GetLockCount(), 2);
    bool other = true;
    std::thread([&] { other = C->TryLock(); }).join();
    EXPECT_FALSE(other);
    C->Unlock();
    C->Unlock();
    std::thread([&] {
        other = C->TryLock();
        if (other)
            C->Unlock();
    }).join();
    EXPECT_TRUE(other);
    EXPECT_EQ(C->GetLockCount(), 0);
}

TEST_F(CanvasTest, ToolsAreSelectedLazilyAndSurviveADeviceContextChange)
{
    TCanvas plain;
    EXPECT_THROW(plain.FillRect(Rect(0, 0, 1, 1)), EInvalidOperation);

    // A canvas on a DC made elsewhere selects its tools only when drawing needs them, and puts
    // stock objects back when it lets go of the DC.
    HDC dc = CreateCompatibleDC(nullptr);
    TBitmap target(8, 8);
    HGDIOBJ old = SelectObject(dc, target.GetHandle());
    plain.SetHandle(dc);
    EXPECT_NE(GetCurrentObject(dc, OBJ_BRUSH), plain.GetBrush()->GetHandle());
    plain.GetBrush()->SetColor(clNavy);
    plain.FillRect(Rect(0, 0, 8, 8));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), plain.GetBrush()->GetHandle());
    EXPECT_EQ(GetPixel(dc, 7, 7), COLORREF(clNavy));
    HBRUSH navy = plain.GetBrush()->GetHandle();
    plain.GetBrush()->SetColor(clGreen); // taken out of the DC at once, so it can be freed
    EXPECT_NE(GetCurrentObject(dc, OBJ_BRUSH), navy);
    EXPECT_EQ(GetObjectType(navy), 0u);
    EXPECT_NE(GetCurrentObject(dc, OBJ_BRUSH), plain.GetBrush()->GetHandle());
    plain.FillRect(Rect(0, 0, 4, 4));
    EXPECT_EQ(GetPixel(dc, 0, 0), COLORREF(clGreen));
    plain.SetHandle(nullptr);
    EXPECT_NE(GetCurrentObject(dc, OBJ_BRUSH), plain.GetBrush()->GetHandle());
    SelectObject(dc, old);
    DeleteDC(dc);
}

TEST_F(CanvasTest, DrawCopiesBitmapsAndSkipsTheTransparentColour)
{
    TBitmap src(4, 3);
    src.GetCanvas()->GetBrush()->SetColor(clRed);
    src.GetCanvas()->FillRect(Rect(0, 0, 4, 3));
    src.GetCanvas()->SetPixels(0, 2, clLime); // bottom-left: the automatic transparent colour
    src.GetCanvas()->SetPixels(3, 0, clLime);

    C->Draw(10, 10, &src);
    EXPECT_EQ(At(10, 12), clLime);
    EXPECT_EQ(At(11, 11), clRed);
    EXPECT_EQ(At(14, 10), clWhite);

    src.SetTransparent(true);
    C->Draw(20, 10, &src);
    EXPECT_EQ(At(20, 12), clWhite);
    EXPECT_EQ(At(23, 10), clWhite);
    EXPECT_EQ(At(21, 11), clRed);

    C->StretchDraw(Rect(0, 20, 8, 26), &src);
    EXPECT_EQ(CountIn(Rect(0, 20, 8, 26), clRed), 48 - 8); // two lime pixels, doubled both ways

    TBitmap empty;
    C->Draw(0, 0, &empty);
    C->Draw(0, 0, nullptr);
    EXPECT_EQ(At(0, 0), clWhite);
}

TEST_F(CanvasTest, CopyRectStretchesAndBrushCopyReplacesAColour)
{
    TBitmap src(2, 2);
    src.GetCanvas()->GetBrush()->SetColor(clBlue);
    src.GetCanvas()->FillRect(Rect(0, 0, 2, 2));
    src.GetCanvas()->SetPixels(1, 1, clLime);

    C->CopyRect(Rect(0, 0, 4, 4), src.GetCanvas(), Rect(0, 0, 2, 2));
    EXPECT_EQ(At(0, 0), clBlue);
    EXPECT_EQ(At(3, 3), clLime);
    EXPECT_EQ(At(4, 4), clWhite);

    C->SetCopyMode(cmNotSrcCopy);
    C->CopyRect(Rect(10, 0, 12, 2), src.GetCanvas(), Rect(0, 0, 2, 2));
    EXPECT_EQ(At(10, 0), TColor(0x00FFFF));

    C->GetBrush()->SetColor(clMaroon);
    C->BrushCopy(Rect(20, 0, 22, 2), &src, Rect(0, 0, 2, 2), clLime);
    EXPECT_EQ(At(20, 0), clBlue);
    EXPECT_EQ(At(21, 1), clMaroon);
}
