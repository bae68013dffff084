// What push buttons look like, read from the screen's pixels: pushed against raised, the default
// button's frame, the caption (its place, font, mnemonic, disabled look) and the focus rectangle.
#include "button_fixture.h"

namespace {
// 100 by 30 pixels, so the last client pixel is 99,29.
const RECT Place{20, 20, 120, 50};
// Read once while the program starts, before any SetUp has run.
const COLORREF Text = GetSysColor(COLOR_BTNTEXT);

// R is a copy; all four edges move by D, so the size stays the same.
RECT Shifted(RECT R, int D)
{
    OffsetRect(&R, D, D);
    return R;
}
} // namespace

TEST_F(ButtonFixture, PushedSwapsLightAndShadowAndMovesTheCaption)
{
    HWND b = MakeButton(BS_PUSHBUTTON, Place, "Push");
    int w = Place.right - Place.left, h = Place.bottom - Place.top;
    COLORREF topLeft = PixelAt(b, 1, 1), bottomRight = PixelAt(b, w - 1, h - 1);
    RECT caption = InkBounds(b);
    // Two empty rectangles would compare equal at the end of the test, so a caption without ink
    // has to stop it here.
    ASSERT_FALSE(IsRectEmpty(&caption));

    SendMessage(b, BM_SETSTATE, TRUE, 0);
    // The repaint happens in the pump; pixels read before it could still show the raised button.
    Pump();
    EXPECT_LT(Brightness(PixelAt(b, 1, 1)), Brightness(topLeft)) << "the top-left edge turns dark";
    EXPECT_GT(Brightness(PixelAt(b, w - 1, h - 1)), Brightness(bottomRight))
        << "the bottom-right edge turns light";
    // Comparing whole rectangles shows that the caption moves one pixel right and down without
    // changing its size.
    EXPECT_EQ(InkBounds(b), Shifted(caption, 1));

    SendMessage(b, BM_SETSTATE, FALSE, 0);
    Pump();
    EXPECT_EQ(PixelAt(b, 1, 1), topLeft);
    EXPECT_EQ(InkBounds(b), caption);
}

TEST_F(ButtonFixture, DefaultButtonHasADarkFrameThatBmSetStyleRemoves)
{
    HWND b = MakeButton(BS_DEFPUSHBUTTON, Place, "OK");
    const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    int w = Place.right - Place.left, h = Place.bottom - Place.top;
    // A corner or middle point from each side: 0,0, then 50,0, then 0,15, then 99,29.
    for (POINT p : {POINT{0, 0}, POINT{w / 2, 0}, POINT{0, h / 2}, POINT{w - 1, h - 1}})
        EXPECT_EQ(PixelAt(b, p.x, p.y), frame) << p.x << "," << p.y;
    EXPECT_NE(PixelAt(b, 1, 1), frame) << "one pixel wide";

    SendMessage(b, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    Pump();
    EXPECT_NE(PixelAt(b, 0, 0), frame);
    EXPECT_NE(PixelAt(b, w / 2, 0), frame);
}

TEST_F(ButtonFixture, CaptionIsCentredAndRepaintedWhenTheTextChanges)
{
    HWND b = MakeButton(BS_PUSHBUTTON, Place, "Ok");
    RECT small = InkBounds(b);
    int w = Place.right - Place.left, h = Place.bottom - Place.top;
    // The right edge is exclusive, so half the sum is the true middle: ink from 40 up to 60 gives
    // 50, half of the width.
    EXPECT_NEAR((small.left + small.right) / 2.0, w / 2.0, 1.5);
    EXPECT_NEAR((small.top + small.bottom) / 2.0, h / 2.0, 3.5)
        << "centred on the line's height, not the glyphs'";

    SetWindowText(b, "Wider text");
    Pump();
    RECT wide = InkBounds(b);
    // A wider caption proves that the new text was painted, so the centre check below is not made
    // on the old one.
    EXPECT_GT(wide.right - wide.left, small.right - small.left);
    EXPECT_NEAR((wide.left + wide.right) / 2.0, w / 2.0, 1.5);
}

TEST_F(ButtonFixture, AmpersandUnderlinesTheMnemonicInsteadOfShowing)
{
    HWND plain = MakeButton(BS_PUSHBUTTON, Place, "Ok", 1);
    // The same size as the first button and clear of it, so the two captions can be compared in
    // client coordinates.
    HWND marked = MakeButton(BS_PUSHBUTTON, RECT{20, 60, 120, 90}, "&Ok", 2);
    RECT p = InkBounds(plain), m = InkBounds(marked);
    // A drawn '&' would widen the caption by a letter; the underline may reach a pixel past the ink.
    EXPECT_NEAR(m.left, p.left, 1) << "no '&' is drawn";
    EXPECT_NEAR(m.right, p.right, 1);
    EXPECT_EQ(m.top, p.top);
    EXPECT_GT(m.bottom, p.bottom) << "the underline lies below the letters";
}

TEST_F(ButtonFixture, WmSetFontChangesTheCaption)
{
    // Larger than the other buttons, to give the big font room before the edges clip it.
    HWND b = MakeButton(BS_PUSHBUTTON, RECT{20, 20, 220, 80}, "Font");
    RECT before = InkBounds(b);
    // A negative height asks for the size of the characters themselves, without the internal
    // leading.
    HFONT big = CreateFont(-28, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "DejaVu Sans");
    SendMessage(b, WM_SETFONT, reinterpret_cast<WPARAM>(big), TRUE);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(b, WM_GETFONT, 0, 0)), big);
    Pump();
    RECT after = InkBounds(b);
    EXPECT_GT(after.bottom - after.top, before.bottom - before.top);
    // WM_SETFONT does not hand the font over, so the button goes first and the font is deleted
    // once nothing uses it.
    DestroyWindow(b);
    DeleteObject(big);
}

TEST_F(ButtonFixture, DisabledCaptionIsEtchedGrey)
{
    HWND b = MakeButton(BS_PUSHBUTTON, Place, "Grey");
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    // Smoothed edges are blends, so an exact match finds only the fully covered pixels. The grey
    // text must cover the same ones.
    RECT normal = BoundsOfColour(b, Text);
    // One pixel more to the right and below, to take in a copy drawn at an offset of 1,1.
    RECT underCaption{normal.left, normal.top, normal.right + 1, normal.bottom + 1};
    // With no highlight here beforehand, those counted later can only come from the disabled look.
    ASSERT_EQ(CountOfColour(b, underCaption, highlight), 0);

    EnableWindow(b, FALSE);
    Pump();
    RECT black = BoundsOfColour(b, Text);
    EXPECT_TRUE(IsRectEmpty(&black)) << "no text in the text colour";
    EXPECT_EQ(BoundsOfColour(b, GetSysColor(COLOR_GRAYTEXT)), normal) << "grey text where the text stood";
    EXPECT_GT(CountOfColour(b, underCaption, highlight), 0) << "its highlight copy, one pixel down and right";
}

TEST_F(ButtonFixture, FocusRectangleLiesFourPixelsInside)
{
    // Without a caption, no text can touch the rows compared below.
    HWND b = MakeButton(BS_PUSHBUTTON, Place, "");
    int w = Place.right - Place.left;
    // Collects a full row because a focus rectangle is dotted, and a single pixel could fall into
    // a gap.
    auto row = [&](int Y) {
        std::vector<COLORREF> r;
        for (int x = 0; x < w; ++x)
            r.push_back(PixelAt(b, x, Y));
        return r;
    };
    auto row3 = row(3), row4 = row(4);
    SetFocus(b);
    Pump();
    // Row 3 unchanged and row 4 changed together place the top edge exactly.
    EXPECT_EQ(row(3), row3);
    EXPECT_NE(row(4), row4);
    SetFocus(nullptr);
    Pump();
    EXPECT_EQ(row(4), row4) << "losing the focus takes the rectangle away";
}

TEST_F(ButtonFixture, ParentIsAskedForTheBackground)
{
    HWND b = MakeButton(BS_PUSHBUTTON, Place, "OK");
    // Calling back() on an empty vector is undefined. The button has to have asked by the time
    // MakeButton returns, as that pumps the messages.
    ASSERT_FALSE(ColourAsks.empty());
    EXPECT_EQ(ColourAsks.back(), b);
}
