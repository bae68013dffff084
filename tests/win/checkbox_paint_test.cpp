// What check boxes and radio buttons look like: the 13-pixel glyph at the left (at the right with
// BS_LEFTTEXT) centred vertically, its state, the caption 19 pixels in so that the caption's width
// plus 22 shows all of it, and the focus rectangle around the caption.
#include "button_fixture.h"

namespace {
const COLORREF White = RGB(255, 255, 255);
const COLORREF Black = RGB(0, 0, 0);

class CheckBoxPaint : public ButtonFixture
{
protected:
    // Width of Text in the button's font, as a program sizing the button would measure it.
    static int TextWidth(HWND Wnd, const char* Text)
    {
        HDC dc = GetDC(Wnd);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessage(Wnd, WM_GETFONT, 0, 0)));
        SIZE s{};
        GetTextExtentPoint32(dc, Text, int(strlen(Text)), &s);
        SelectObject(dc, old);
        ReleaseDC(Wnd, dc);
        return s.cx;
    }
    // Inside the sunken frame of a glyph at the left of a client area ClientHeight pixels high.
    static RECT Interior(int ClientHeight)
    {
        int top = (ClientHeight - 13) / 2;
        return RECT{3, top + 2, 12, top + 11};
    }
};
} // namespace

TEST_F(CheckBoxPaint, TheGlyphSitsLeftOrRightOfTheCaptionAndTheCaptionFitsItsWidthPlus22)
{
    const char* text = "Hello";
    HWND probe = MakeButton(BS_AUTOCHECKBOX, RECT{0, 0, 10, 10}, text, 1);
    int w = TextWidth(probe, text) + 22;
    DestroyWindow(probe);
    for (DWORD type : {BS_AUTOCHECKBOX, BS_AUTORADIOBUTTON}) {
        HWND right = MakeButton(type, RECT{20, 20, 20 + w, 41}, text, 2);
        HWND left = MakeButton(type | BS_LEFTTEXT, RECT{20, 60, 20 + w, 81}, text, 3);
        Pump();
        // Only the glyph's interior and its lit bottom-right edge have the window colour.
        RECT glyph = BoundsOfColour(right, White);
        EXPECT_GE(glyph.left, 1);
        EXPECT_EQ(glyph.right, 14);
        EXPECT_EQ(glyph.bottom, (21 - 13) / 2 + 13) << "centred vertically";
        RECT ink = InkBounds(right);
        EXPECT_GE(ink.left, 19) << "type " << type;
        EXPECT_LE(ink.right, w) << "the caption shows in full";

        RECT glyphR = BoundsOfColour(left, White);
        EXPECT_GE(glyphR.left, w - 14);
        EXPECT_EQ(glyphR.right, w - 1);
        RECT inkR = InkBounds(left);
        EXPECT_GE(inkR.left, 1);
        EXPECT_LT(inkR.right, glyphR.left - 4);
        DestroyWindow(right);
        DestroyWindow(left);
    }
}

TEST_F(CheckBoxPaint, TheGlyphShowsTheCheckState)
{
    // No caption: every dark pixel belongs to the mark.
    HWND box = MakeButton(BS_AUTO3STATE, RECT{20, 20, 60, 37}, "", 1);
    HWND radio = MakeButton(BS_AUTORADIOBUTTON, RECT{20, 50, 60, 67}, "", 2);
    RECT glyph = Interior(17);
    EXPECT_EQ(CountOfColour(box, glyph, Black), 0);
    EXPECT_EQ(CountOfColour(radio, glyph, Black), 0);

    SendMessage(box, BM_SETCHECK, BST_CHECKED, 0);
    SendMessage(radio, BM_SETCHECK, BST_CHECKED, 0);
    Pump();
    EXPECT_GT(CountOfColour(box, glyph, Black), 6) << "the check mark";
    EXPECT_GT(CountOfColour(box, glyph, White), 50) << "on the window colour";
    EXPECT_GT(CountOfColour(radio, glyph, Black), 3) << "the dot";

    // Indeterminate: a grey mark on the face colour, no white inside.
    SendMessage(box, BM_SETCHECK, BST_INDETERMINATE, 0);
    Pump();
    EXPECT_EQ(CountOfColour(box, glyph, Black), 0);
    EXPECT_EQ(CountOfColour(box, glyph, White), 0);
    EXPECT_GT(CountOfColour(box, glyph, GetSysColor(COLOR_BTNSHADOW)), 6) << "the mark";

    // Pressed: the box turns to the face colour until the release.
    SendMessage(box, BM_SETCHECK, BST_UNCHECKED, 0);
    Press(box, POINT{5, 8});
    EXPECT_EQ(CountOfColour(box, glyph, White), 0);
    Release(box, POINT{5, 8});
    EXPECT_GT(CountOfColour(box, glyph, White), 50) << "the window colour again, now with the click's mark";
    EXPECT_GT(CountOfColour(box, glyph, Black), 6);
}

TEST_F(CheckBoxPaint, TheFocusRectangleFramesTheCaption)
{
    const char* text = "Focus me";
    HWND b = MakeButton(BS_AUTOCHECKBOX, RECT{20, 20, 140, 41}, text, 1);
    RECT ink = InkBounds(b);
    SetFocus(b);
    Pump();
    RECT focused = InkBounds(b);
    EXPECT_EQ(focused.left, 18) << "one pixel left of where the caption starts";
    EXPECT_EQ(focused.right, 19 + TextWidth(b, text) + 1);
    EXPECT_LT(focused.top, ink.top);
    EXPECT_GT(focused.bottom, ink.bottom);
    SetFocus(nullptr);
    Pump();
    EXPECT_EQ(InkBounds(b), ink) << "gone with the focus";
}

TEST_F(CheckBoxPaint, ADisabledButtonShowsItsGlyphInactive)
{
    HWND b = MakeButton(BS_AUTOCHECKBOX, RECT{20, 20, 60, 37}, "", 1);
    SendMessage(b, BM_SETCHECK, BST_CHECKED, 0);
    EnableWindow(b, FALSE);
    Pump();
    RECT glyph = Interior(17);
    EXPECT_EQ(CountOfColour(b, glyph, White), 0) << "face-coloured interior";
    EXPECT_EQ(CountOfColour(b, glyph, Black), 0) << "grey mark";
}
