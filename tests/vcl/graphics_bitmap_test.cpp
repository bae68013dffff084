/*
 * Checks a bitmap through its canvas: tests draw with the brush or single pixels, then read pixels
 * back after a resize, a copy, a raw scan line write or a trip through a PNG file. The brush is
 * shared state that matters beyond drawing, since growing the bitmap paints the new area with it.
 * Other tests count change events and follow the transparent colour between its automatic and
 * fixed modes. Invalid rows, foreign sources and unusable files must raise exceptions.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

#include "platform/vcl/Graphics.h"
#include "tests/support/TempFolder.h"

namespace {

// Google Test builds a new fixture object for each test, so every test has its own folder object.
class BitmapFiles : public ::testing::Test
{
protected:
    String Path(const char* Name) const { return Folder.File(Name); }
    TTempFolder Folder;
};

// The brush keeps Color afterwards, so a caller that grows the bitmap next gets new pixels in that
// colour unless it sets another.
void Fill(TBitmap& B, const TRect& R, TColor Color)
{
    B.GetCanvas()->GetBrush()->SetColor(Color);
    B.GetCanvas()->FillRect(R);
}

} // namespace

TEST(Bitmap, ResizingKeepsPixelsAndFillsNewOnesWithTheBrush)
{
    TBitmap b;
    EXPECT_TRUE(b.GetEmpty());
    b.SetWidth(5); // still no pixels without a height
    EXPECT_TRUE(b.GetEmpty());
    b.SetHeight(4);
    ASSERT_FALSE(b.GetEmpty());
    EXPECT_EQ(b.GetCanvas()->GetPixels(4, 3), clWhite);
    Fill(b, Rect(0, 0, 5, 4), clRed);
    // Changing the brush after the red fill lets the checks tell kept pixels from new ones: (4, 3)
    // is the old corner, (5, 3) lies in the first added column and (0, 5) in the last added row.
    b.GetCanvas()->GetBrush()->SetColor(clBlue);
    b.SetSize(8, 6);
    EXPECT_EQ(b.GetWidth(), 8);
    EXPECT_EQ(b.GetHeight(), 6);
    EXPECT_EQ(b.GetCanvas()->GetPixels(4, 3), clRed);
    EXPECT_EQ(b.GetCanvas()->GetPixels(5, 3), clBlue);
    EXPECT_EQ(b.GetCanvas()->GetPixels(0, 5), clBlue);
    // The canvas's tools carry over to the new pixels.
    b.GetCanvas()->FillRect(Rect(7, 5, 8, 6));
    EXPECT_EQ(b.GetCanvas()->GetPixels(7, 5), clBlue);
    b.SetSize(2, 2);
    EXPECT_EQ(b.GetCanvas()->GetPixels(1, 1), clRed);
    // A negative width counts as zero and empties the bitmap instead of raising an exception.
    b.SetSize(-3, 2);
    EXPECT_TRUE(b.GetEmpty());
    EXPECT_EQ(b.GetWidth(), 0);
}

TEST(Bitmap, ChangesNotifyOnceAndDrawingMarksModified)
{
    TBitmap b(4, 4);
    int changes = 0;
    b.OnChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, &b);
        ++changes;
    };
    // These three calls set values the bitmap already has, so none may notify. The three real
    // changes after them notify once each.
    b.SetSize(4, 4);
    b.SetTransparent(false);
    b.SetPixelFormat(pfDevice);
    EXPECT_EQ(changes, 0);
    b.SetSize(6, 4);
    b.SetTransparent(true);
    b.SetPixelFormat(pf32bit);
    EXPECT_EQ(changes, 3);
    // The flag is cleared first so that only the drawing below can set it.
    b.SetModified(false);
    b.GetCanvas()->FillRect(Rect(0, 0, 1, 1));
    EXPECT_EQ(changes, 4);
    EXPECT_TRUE(b.GetModified());
}

TEST(Bitmap, ScanLinesShowWhatTheCanvasDrewAndTheReverse)
{
    TBitmap b(3, 2);
    // A TColor keeps red in the low byte, so this value is 0x563412, while the scan line stores
    // the same colour as 0x123456. The checks mask off the top byte, which carries no colour.
    b.GetCanvas()->SetPixels(1, 1, TColor(RGB(0x12, 0x34, 0x56)));
    EXPECT_EQ(b.GetScanLine(1)[1] & 0xFFFFFF, 0x123456u); // 0x..RRGGBB
    EXPECT_EQ(b.GetScanLine(0)[0] & 0xFFFFFF, 0xFFFFFFu);
    // Raw writes need RGBToPixel to swap the channel order; the canvas then sees the new pixel.
    b.GetScanLine(0)[2] = TBitmap::RGBToPixel(RGB(1, 2, 3));
    EXPECT_EQ(b.GetCanvas()->GetPixels(2, 0), TColor(RGB(1, 2, 3)));
    // Two rows make 0 and 1 the valid indexes, so both neighbours of that range are tried.
    EXPECT_THROW(b.GetScanLine(2), EInvalidGraphicOperation);
    EXPECT_THROW(b.GetScanLine(-1), EInvalidGraphicOperation);
    TBitmap empty;
    EXPECT_THROW(empty.GetScanLine(0), EInvalidGraphicOperation);
}

TEST(Bitmap, AssignCopiesPixelsAndSettings)
{
    TBitmap a(3, 3), b(1, 1);
    Fill(a, Rect(0, 0, 3, 3), clGreen);
    a.GetCanvas()->SetPixels(2, 2, clYellow);
    a.SetPixelFormat(pf24bit);
    a.SetTransparent(true);
    // Setting a colour also switches the mode to tmFixed, which the copy must take over.
    a.SetTransparentColor(clGreen);
    int changes = 0;
    b.OnChange = [&](TObject*) { ++changes; };
    b.Assign(&a);
    // Size, pixels, format and transparency all change, but the listener hears of it once.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(b.GetWidth(), 3);
    EXPECT_EQ(b.GetCanvas()->GetPixels(2, 2), clYellow);
    EXPECT_EQ(b.GetCanvas()->GetPixels(0, 0), clGreen);
    EXPECT_EQ(b.GetPixelFormat(), pf24bit);
    EXPECT_TRUE(b.GetTransparent());
    EXPECT_EQ(b.GetTransparentMode(), tmFixed);
    EXPECT_EQ(b.GetTransparentColor(), clGreen);
    // The copy is independent of the original.
    a.GetCanvas()->SetPixels(2, 2, clBlack);
    EXPECT_EQ(b.GetCanvas()->GetPixels(2, 2), clYellow);
    b.Assign(nullptr);
    EXPECT_TRUE(b.GetEmpty());
    TFont f;
    EXPECT_THROW(b.Assign(&f), EConvertError);
}

TEST(Bitmap, TransparentColourIsTheBottomLeftPixelUntilFixed)
{
    TBitmap b(3, 3);
    b.GetCanvas()->SetPixels(0, 2, clFuchsia);
    EXPECT_EQ(b.GetTransparentMode(), tmAuto);
    EXPECT_EQ(b.GetTransparentColor(), clFuchsia);
    b.SetTransparentMode(tmFixed); // keeps the colour shown so far
    b.GetCanvas()->SetPixels(0, 2, clRed);
    EXPECT_EQ(b.GetTransparentColor(), clFuchsia);
    // clDefault is not stored as a colour; it returns the mode to automatic. The answer then comes
    // from the present corner pixel, red, and not from the fuchsia held before.
    b.SetTransparentColor(clDefault);
    EXPECT_EQ(b.GetTransparentMode(), tmAuto);
    EXPECT_EQ(b.GetTransparentColor(), clRed);
    b.SetTransparentColor(clNavy);
    EXPECT_EQ(b.GetTransparentMode(), tmFixed);
}

TEST_F(BitmapFiles, PngRoundTripAndErrors)
{
    TBitmap a(7, 5);
    Fill(a, Rect(0, 0, 7, 5), clNavy);
    // One different pixel in the far corner would reveal a picture that came back flipped or
    // shifted.
    a.GetCanvas()->SetPixels(6, 4, clOlive);
    a.SaveToFile(Path("a.png"));

    TBitmap b;
    b.LoadFromFile(Path("a.png"));
    EXPECT_EQ(b.GetWidth(), 7);
    EXPECT_EQ(b.GetHeight(), 5);
    EXPECT_EQ(b.GetCanvas()->GetPixels(0, 0), clNavy);
    EXPECT_EQ(b.GetCanvas()->GetPixels(6, 4), clOlive);

    EXPECT_THROW(b.LoadFromFile(Path("none.png")), EFOpenError);
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the load.
    std::ofstream(Path("bad.png")) << "not a png";
    EXPECT_THROW(b.LoadFromFile(Path("bad.png")), EInvalidGraphic);
    EXPECT_EQ(b.GetWidth(), 7); // a failed load leaves the picture alone
    EXPECT_THROW(TBitmap().SaveToFile(Path("none.png")), EInvalidGraphicOperation);
    // A missing folder fails as a file that cannot be created, unlike the empty bitmap above,
    // which has nothing to save.
    EXPECT_THROW(a.SaveToFile(Path("no/such/dir/a.png")), EFCreateError);
}
