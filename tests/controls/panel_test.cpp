// The package's panel: its defaults, the caption following its name, drawing the caption with its
// text layout inside the client area less 2 pixels, and the layout object it keeps.
#include "PackageFixture.h"
#include "controls/ZQPanel.h"
#include "platform/vcl/Streaming.h"
#include "platform/win/Screen.h"

namespace {
// Checks a captioned panel by composing the whole screen and counting the pixels that differ from
// the panel's background colour. SetUp parents a 200 by 60 panel on a form and pumps messages, so
// a test body starts with the panel in place. The drawing checks change the caption, font or
// layout, pump again so the repaint reaches the screen, and then count ink in rectangles given in
// the panel's own coordinates. Other checks compare property values, directly or after a trip
// through form text.
class ZQPanelTest : public TZQPackageFixture
{
protected:
    void SetUp() override
    {
        TZQPackageFixture::SetUp();
        Form = NewForm(400, 300);
        Panel = new TZQPanel(Form);
        Panel->SetBounds(20, 20, 200, 60);
        Panel->SetParent(Form);
        Pump();
    }
    // How many pixels of the rectangle differ from the panel's colour.
    int Ink(const TRect& R)
    {
        COLORREF c = ColorToRGB(Panel->TControl::GetColor());
        // COLORREF keeps red in its low byte while the surface's pixels keep it in bits 16 to 23,
        // so red and blue change places: RGB(255, 0, 0) is 0x0000FF as a COLORREF and 0xFF0000
        // here.
        const uint32_t back = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
        TPoint o = ScreenPoint(Panel, 0, 0);
        // One composition of the screen for the whole rectangle.
        cairo_surface_t* screen = ZQComposeScreen();
        const uint8_t* data = cairo_image_surface_get_data(screen);
        const int stride = cairo_image_surface_get_stride(screen);
        int n = 0;
        for (int y = R.top; y < R.bottom; ++y)
            for (int x = R.left; x < R.right; ++x) {
                // R is relative to the panel, so the panel's screen origin is added first. Rows
                // lie stride bytes apart and a pixel takes 4 bytes; the mask on the next line
                // drops the top byte, which is not part of the colour.
                uint32_t px = *reinterpret_cast<const uint32_t*>(data + (o.y + y) * stride + (o.x + x) * 4);
                n += (px & 0xFFFFFF) != back ? 1 : 0;
            }
        return n;
    }
    TRect Whole() const { return Rect(0, 0, Panel->GetClientWidth(), Panel->GetClientHeight()); }

    TForm* Form = nullptr;
    TZQPanel* Panel = nullptr;
};
} // namespace

TEST_F(ZQPanelTest, DefaultsAndTheCaptionFollowingTheName)
{
    auto* p = new TZQPanel(Form);
    EXPECT_EQ(p->GetWidth(), 100);
    EXPECT_EQ(p->GetHeight(), 70);
    EXPECT_EQ(p->TControl::GetColor(), clWindow);
    EXPECT_EQ(p->GetBevelKind(), bkNone) << "no frame until one is chosen";
    EXPECT_TRUE(dynamic_cast<TZQNoFrameProperties*>(p->GetFrame()));
    EXPECT_TRUE(p->GetControlStyle().Contains(csAcceptsControls));
    EXPECT_FALSE(p->GetAcceptDroppedFiles());

    p->SetName("Panel7");
    EXPECT_EQ(p->GetCaption(), "Panel7");
    p->SetName("Renamed");
    EXPECT_EQ(p->GetCaption(), "Renamed") << "still equal, so it follows";
    p->SetCaption("Own text");
    // The caption is now "Own text" while the name is still "Renamed". They differ, so this
    // renaming must leave the caption alone.
    p->SetName("Again");
    EXPECT_EQ(p->GetCaption(), "Own text");
}

TEST_F(ZQPanelTest, EmptyCaptionDrawsOnlyTheBackgroundAndACaptionShowsAtOnce)
{
    // The fixture leaves this panel without a name; a name would become its caption and put ink
    // here.
    EXPECT_EQ(Ink(Whole()), 0);
    Panel->SetCaption("Hello");
    Pump();
    // The rectangle sits in the middle of the 200 by 60 panel: 60 to 140 around x = 100, and 10 to
    // 50 around y = 30.
    int centre = Ink(Rect(60, 10, 140, 50));
    EXPECT_GT(centre, 20) << "centred by default";
    EXPECT_EQ(Ink(Rect(0, 0, 40, 60)), 0);
    Panel->SetCaption("");
    Pump();
    EXPECT_EQ(Ink(Whole()), 0);
}

TEST_F(ZQPanelTest, CaptionIsClippedTwoPixelsInsideTheClientArea)
{
    Panel->GetFont()->SetHeight(-90); // taller than the panel
    TZQTextLayoutProperties* l = Panel->GetTextLayout();
    // Text that starts in the top left corner and runs over the right and bottom edges would mark
    // the margins if it were not clipped. The single line attribute keeps it from wrapping.
    l->SetHorzAlignment(taLeftJustify);
    l->SetVertAlignment(tlTop);
    l->SetAttributes({tdaSingleLine});
    Panel->SetCaption("WWWWWWWWWWWWWWWWWWWW");
    Pump();
    const int w = Panel->GetClientWidth(), h = Panel->GetClientHeight();
    EXPECT_GT(Ink(Rect(2, 2, w - 2, h - 2)), 1000);
    for (TRect margin : {Rect(0, 0, w, 2), Rect(0, h - 2, w, h), Rect(0, 0, 2, h), Rect(w - 2, 0, w, h)})
        EXPECT_EQ(Ink(margin), 0) << margin.left << "," << margin.top;
}

TEST_F(ZQPanelTest, AssigningATextLayoutCopiesItsSettings)
{
    TZQTextLayoutProperties* own = Panel->GetTextLayout();
    TZQTextLayoutProperties other(nullptr);
    other.SetHorzAlignment(taRightJustify);
    other.SetVertAlignment(tlBottom);
    other.SetAttributes({tdaSingleLine, tdaNoPrefix});
    Panel->SetCaption("R&ight");
    Panel->SetTextLayout(&other);
    EXPECT_EQ(Panel->GetTextLayout(), own) << "the panel keeps its own object";
    EXPECT_EQ(own->GetHorzAlignment(), taRightJustify);
    EXPECT_EQ(own->GetVertAlignment(), tlBottom);
    EXPECT_EQ(own->GetAttributes(), (TZQTextDrawAttributes{tdaSingleLine, tdaNoPrefix}));
    // The alignments are not part of these flags: right and bottom are set above, yet DT_RIGHT and
    // DT_BOTTOM must be absent.
    EXPECT_EQ(own->DrawFlags(), UINT(DT_SINGLELINE | DT_NOPREFIX));
    other.SetHorzAlignment(taCenter);
    EXPECT_EQ(own->GetHorzAlignment(), taRightJustify) << "a copy, not a link";
    Pump();
    EXPECT_EQ(Ink(Rect(0, 0, 100, 60)), 0);
    EXPECT_GT(Ink(Rect(100, 30, 200, 60)), 20) << "bottom right";
    EXPECT_EQ(Ink(Rect(100, 0, 200, 25)), 0);
}

TEST_F(ZQPanelTest, TextLayoutAndCaptionGoThroughAFormFile)
{
    // The reader looks a class up by the name in the text, so the panel's class is registered
    // before anything is read.
    RegisterClasses({TZQPanel::StaticClass()});
    Panel->SetName("Side");
    Panel->SetCaption("Files");
    Panel->GetTextLayout()->SetHorzAlignment(taLeftJustify);
    Panel->GetTextLayout()->SetAttributes({tdaWordBreak});
    Form->SetName("Source");
    String text = WriteComponentToText(Form);
    EXPECT_EQ(text.find("About"), String::npos);
    EXPECT_EQ(text.find("VertAlignment"), String::npos) << "defaults are not written";

    auto* copy = new TForm(Application);
    ReadComponentFromText(text, copy);
    auto* p = dynamic_cast<TZQPanel*>(copy->FindComponent("Side"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetCaption(), "Files");
    EXPECT_EQ(p->GetTextLayout()->GetHorzAlignment(), taLeftJustify);
    // This value was left out of the text, so it comes from the fresh panel the reader made.
    EXPECT_EQ(p->GetTextLayout()->GetVertAlignment(), tlCenter);
    EXPECT_EQ(p->GetTextLayout()->GetAttributes(), (TZQTextDrawAttributes{tdaWordBreak}));
    EXPECT_EQ(p->GetBoundsRect(), Panel->GetBoundsRect());
}

TEST_F(ZQPanelTest, VerticalCentringHoldsForWrappedText)
{
    Panel->SetBounds(20, 20, 60, 200);
    // DT_VCENTER works only together with DT_SINGLELINE, so centring wrapped text needs its
    // measured height. The empty bands checked below are symmetric about the middle, y = 100.
    Panel->GetTextLayout()->SetAttributes({tdaWordBreak});
    Panel->SetCaption("one two three");
    Pump();
    // Three short lines in the middle of a tall panel: nothing near the top or the bottom.
    EXPECT_EQ(Ink(Rect(0, 0, 60, 60)), 0);
    EXPECT_EQ(Ink(Rect(0, 140, 60, 200)), 0);
    EXPECT_GT(Ink(Rect(0, 60, 60, 140)), 30);
}
