// The pen/brush preview: the pen's line in pixels, the brush's fill, and only edge and background
// without them.
#include "GdiFixture.h"

namespace {

// Paints the preview control and reads single pixels back, for a pen, for a brush and for neither.
// Each test starts from NewPreview, sets what is to be shown and then compares pixels that depend
// on the control's default size of 55 by 35.
class ZQPenBrushPreview : public TZQGdiFixture
{
protected:
    TZQPenBrushPreview* NewPreview()
    {
        auto* preview = Add<TZQPenBrushPreview>(10, 10);
        Pump();
        return preview;
    }
};

TEST_F(ZQPenBrushPreview, ThePenIsALineAcrossTheMiddle)
{
    TZQPenBrushPreview* preview = NewPreview();
    ASSERT_EQ(preview->GetClientWidth(), 55);
    ASSERT_EQ(preview->GetClientHeight(), 35);
    TPen pen;
    pen.SetColor(TColor(0x0000FF));
    preview->PreviewPen = &pen;
    preview->Repaint();
    COLORREF red = Rgb(TColor(0x0000FF)), white = Rgb(TColor(0xFFFFFF));
    // Row 17 is the middle of 35 rows (35 / 2), and the line covers x from 8 to 45; the rows above
    // and below stay white, so it is one pixel thick.
    EXPECT_EQ(Pixel(preview, 8, 17), red);
    EXPECT_EQ(Pixel(preview, 45, 17), red);
    EXPECT_EQ(Pixel(preview, 46, 17), white) << "the line stops before its end point (46, 17)";
    EXPECT_EQ(Pixel(preview, 7, 17), white);
    EXPECT_EQ(Pixel(preview, 20, 16), white);
    EXPECT_EQ(Pixel(preview, 20, 18), white);
}

TEST_F(ZQPenBrushPreview, TheBrushFillsInsideTheEdge)
{
    TZQPenBrushPreview* preview = NewPreview();
    TBrush brush;
    brush.SetColor(TColor(0x00FF00));
    preview->SetPreviewType(pbBrushPreview);
    preview->PreviewBrush = &brush;
    preview->Repaint();
    EXPECT_EQ(Pixel(preview, 2, 2), Rgb(TColor(0x00FF00)));
    // The last pixel is (54, 34), so this point mirrors (2, 2) in the opposite corner.
    EXPECT_EQ(Pixel(preview, 52, 32), Rgb(TColor(0x00FF00)));
    EXPECT_EQ(Pixel(preview, 0, 10), Shadow()) << "the sunken edge stays";
}

TEST_F(ZQPenBrushPreview, WithoutPenOrBrushOnlyEdgeAndBackgroundShow)
{
    TZQPenBrushPreview* preview = NewPreview();
    preview->SetColor(TColor(0x808000));
    Pump();
    EXPECT_EQ(Pixel(preview, 20, 17), Rgb(TColor(0x808000)));
    preview->SetPreviewType(pbBrushPreview);
    preview->Repaint();
    EXPECT_EQ(Pixel(preview, 20, 17), Rgb(TColor(0x808000)));
    // Column 54 is the last of 55; a sunken edge is light on the right and dark on the left.
    EXPECT_EQ(Pixel(preview, 54, 10), Highlight());
}

} // namespace
