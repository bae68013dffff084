// What the EDIT class paints: where the text goes, the password mask, the caret, the selection and
// the colours the parent chooses. Read back from the screen's pixels.
#include <functional>

#include "edit_fixture.h"
#include "tests/support/NamedCases.h"

namespace {
// Judges the EDIT class by the pixels it leaves on the screen. Ink scans part of the client area
// with a colour test and returns the number of matches and the box around them, which tests
// compare with FormatRect, PosOf and LineHeight or with a second picture. After messages that
// change the picture, Pump has to run before pixels are read, or the pending paint would be
// missed. The highlight and colour tests take their styles and expected results from case tables.
constexpr DWORD SingleLine = ES_AUTOHSCROLL;
constexpr DWORD Framed = ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL;

struct TInk
{
    int Count = 0;
    // Starts inside out, so the first match sets all four sides. Without a match it stays that
    // way, so check Count before using Box.
    RECT Box{10000, 10000, -1, -1};
};

// The pixels inside Area of the edit's client area that Is picks.
TInk Ink(const EditFixture& F, RECT Area, const std::function<bool(COLORREF)>& Is)
{
    TInk ink;
    for (int y = Area.top; y < Area.bottom; ++y)
        for (int x = Area.left; x < Area.right; ++x)
            if (Is(F.PixelAt(x, y))) {
                ++ink.Count;
                ink.Box.left = std::min<LONG>(ink.Box.left, x);
                ink.Box.top = std::min<LONG>(ink.Box.top, y);
                // Right and bottom are exclusive, as usual for a RECT: a single pixel at (5, 7)
                // gives {5, 7, 6, 8}.
                ink.Box.right = std::max<LONG>(ink.Box.right, x + 1);
                ink.Box.bottom = std::max<LONG>(ink.Box.bottom, y + 1);
            }
    return ink;
}

} // namespace

TEST_F(EditFixture, TextSitsAtTheTopOfTheFormattingRectangle)
{
    MakeEdit(Framed, RECT{10, 10, 210, 50}, "HHxHH");
    int lh = LineHeight();
    RECT client{0, 0, 200, 40};
    // One row high plus a pixel, well short of the 40 pixel client, so text at the band's top
    // differs from text centred in the window.
    RECT band{1, 4, 199, 4 + lh + 1};
    SendMessage(Edit, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&band));
    Pump();
    TInk first = Ink(*this, client, IsDark);
    ASSERT_GT(first.Count, 20);
    EXPECT_GE(first.Box.top, band.top);
    EXPECT_LE(first.Box.bottom, band.bottom);
    EXPECT_GE(first.Box.left, band.left);
    EXPECT_LT(first.Box.top, band.top + lh / 2); // at the top of the band, not centred in the client
    // Moved down, the text follows the rectangle's top.
    RECT lower = band;
    OffsetRect(&lower, 0, 9);
    SendMessage(Edit, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&lower));
    Pump();
    TInk second = Ink(*this, client, IsDark);
    // The whole client is scanned, so an equal count means that nothing was clipped after the move
    // and that no ink stayed at the old place.
    EXPECT_EQ(second.Count, first.Count);
    EXPECT_EQ(second.Box.top, first.Box.top + 9);
    EXPECT_EQ(second.Box.left, first.Box.left);
}

TEST_F(EditFixture, NoRedrawRectangleWaitsForThePaint)
{
    MakeEdit(Framed, RECT{10, 10, 210, 50}, "HHxHH");
    RECT band{1, 10, 199, 30};
    SendMessage(Edit, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&band));
    RECT update;
    // EM_SETRECTNP changes the rectangle without invalidating anything.
    EXPECT_FALSE(GetUpdateRect(Edit, &update, FALSE));
    // The same rectangle again: EM_SETRECT asks for a repaint even when the values don't change.
    SendMessage(Edit, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&band));
    EXPECT_TRUE(GetUpdateRect(Edit, &update, FALSE));
}

TEST_F(EditFixture, PasswordShowsOnlyTheMask)
{
    MakeEdit(SingleLine | ES_PASSWORD, RECT{10, 10, 110, 40}, "WHAT");
    // A plain edit of the same size and style, 40 pixels lower. Pixel (x, y) of the password edit
    // then matches (x, y + 40) in this one.
    auto other = [&](const char* Text) {
        return CreateWindowEx(0, "EDIT", Text, WS_CHILD | WS_VISIBLE | SingleLine, 10, 50, 100, 30, Parent,
                              nullptr, nullptr, nullptr);
    };
    HWND stars = other("****");
    Pump();
    auto same = [&](int Dy) {
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 100; ++x)
                if (PixelAt(x, y) != PixelAt(x, y + Dy))
                    return false;
        return true;
    };
    // Two blank windows would also be equal, so make sure something is drawn first.
    ASSERT_GT(Ink(*this, RECT{0, 0, 100, 30}, IsDark).Count, 0);
    EXPECT_TRUE(same(40)); // exactly what "****" looks like
    SetWindowText(stars, "WHAT");
    Pump();
    // With the real text shown below, the pictures must differ; this also proves that the
    // comparison can fail.
    EXPECT_FALSE(same(40));
    // The new mask has to repaint the text already there, without the text being set again.
    SendMessage(Edit, EM_SETPASSWORDCHAR, '#', 0);
    SetWindowText(stars, "####");
    Pump();
    EXPECT_TRUE(same(40));
}

TEST_F(EditFixture, CaretStaysInViewWhenTypingPastTheRightEdge)
{
    MakeEdit(SingleLine, RECT{10, 10, 90, 40});
    SetFocus(Edit);
    Type(std::string(30, 'm'));
    RECT fr = FormatRect();
    // Position 30 is the end of the text, where no letter covers the caret's column.
    POINT caret = PosOf(30);
    EXPECT_GE(caret.x, fr.left);
    EXPECT_LT(caret.x, fr.right);
    EXPECT_LT(PosOf(0).x, fr.left); // the start scrolled out
    int lh = LineHeight();
    // Counts dark pixels in a strip one pixel wide and one row high at the caret. Only an unbroken
    // line gives lh.
    auto caretColumn = [&] {
        return Ink(*this, RECT{caret.x, caret.y, caret.x + 1, caret.y + lh}, IsDark).Count;
    };
    EXPECT_EQ(caretColumn(), lh); // the caret: a full-height line in the text colour
    SetFocus(Parent);
    Pump();
    EXPECT_LT(caretColumn(), lh); // gone with the focus
    // Back to the start: the text scrolls back.
    SetFocus(Edit);
    Key(VK_HOME);
    EXPECT_EQ(PosOf(0).x, fr.left);
}

struct TSelCase
{
    const char* Name;
    DWORD Style;
    bool Focused;
    // Whether the selection must be visible in the highlight colour.
    bool Shown;
};
ZQ_PRINTS_CASE_NAME(TSelCase)

class EditSelectionPaint : public EditFixture, public ::testing::WithParamInterface<TSelCase>
{
};

TEST_P(EditSelectionPaint, HighlightFollowsFocusUnlessNoHideSel)
{
    const TSelCase& c = GetParam();
    MakeEdit(c.Style, RECT{10, 10, 210, 40}, "selected text");
    if (c.Focused)
        SetFocus(Edit);
    SendMessage(Edit, EM_SETSEL, 0, 8);
    Pump();
    COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    // Only exact matches count, so blended pixels at the letters' edges are left out.
    TInk ink = Ink(*this, RECT{0, 0, 200, 30}, [=](COLORREF C) { return C == highlight; });
    EXPECT_EQ(ink.Count > 0, c.Shown) << c.Name;
    if (c.Shown) {
        EXPECT_EQ(ink.Box.left, PosOf(0).x);
        // Position 8 is the space after "selected". Box.right is exclusive, so the highlight ends
        // exactly where that space begins.
        EXPECT_EQ(ink.Box.right, PosOf(8).x);
    }
}

INSTANTIATE_TEST_SUITE_P(Edit, EditSelectionPaint,
                         ::testing::Values(TSelCase{"Focused", SingleLine, true, true},
                                           TSelCase{"Unfocused", SingleLine, false, false},
                                           TSelCase{"UnfocusedNoHideSel", SingleLine | ES_NOHIDESEL, false,
                                                    true}),
                         TZQCaseName());

struct TColorCase
{
    const char* Name;
    DWORD Style;
    bool Disable;
    // The message the parent must get last before the text is painted: the edit colour for
    // editable text, the static colour for read-only or disabled.
    UINT Asked;
};
ZQ_PRINTS_CASE_NAME(TColorCase)

class EditParentColors : public EditFixture, public ::testing::WithParamInterface<TColorCase>
{
};

TEST_P(EditParentColors, ParentBrushAndTextColourArePainted)
{
    const TColorCase& c = GetParam();
    // Set before MakeEdit, so the parent's colours are in place from the first paint on.
    Brush = CreateSolidBrush(RGB(255, 255, 200));
    TextColor = RGB(0, 0, 255);
    MakeEdit(c.Style, RECT{10, 10, 210, 40}, "IIII");
    if (c.Disable)
        EnableWindow(Edit, FALSE);
    // Forgets the questions asked while the window was made or disabled; what follows comes from
    // the repaint below.
    ColorAsks.clear();
    InvalidateRect(Edit, nullptr, TRUE);
    Pump();
    ASSERT_FALSE(ColorAsks.empty()) << c.Name;
    EXPECT_EQ(ColorAsks.back(), c.Asked) << c.Name;
    // Far to the right of the short text, so this is the bare background from the parent's brush.
    EXPECT_EQ(PixelAt(190, 25), RGB(255, 255, 200)) << c.Name;
    // Disabled text is grey whatever the parent says; otherwise in the parent's colour.
    RECT text{0, 0, 100, 30};
    // The background (255, 255, 200) has less blue than red, so only the text can pass.
    int blue = Ink(*this, text, [](COLORREF C) { return GetBValue(C) > GetRValue(C) + 60; }).Count;
    int grey = Ink(*this, text, [](COLORREF C) {
                   // Blue letters blended into the background also have equal red and green, such
                   // as (127, 127, 227). The last condition rejects them because their blue is
                   // higher.
                   return GetRValue(C) == GetGValue(C) && GetRValue(C) < 200 && GetBValue(C) <= GetRValue(C);
               }).Count;
    EXPECT_EQ(blue > 0, !c.Disable) << c.Name;
    EXPECT_EQ(grey > 0, c.Disable) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(Edit, EditParentColors,
                         ::testing::Values(TColorCase{"Editable", SingleLine, false, WM_CTLCOLOREDIT},
                                           TColorCase{"ReadOnly", SingleLine | ES_READONLY, false,
                                                      WM_CTLCOLORSTATIC},
                                           TColorCase{"Disabled", SingleLine, true, WM_CTLCOLORSTATIC}),
                         TZQCaseName());

TEST_F(EditFixture, AlignmentPlacesShortText)
{
    struct
    {
        DWORD Align;
        int Want; // left edge of the text for a text of width W in a rectangle of width R
    } cases[] = {{ES_LEFT, 0}, {ES_CENTER, 1}, {ES_RIGHT, 2}};
    for (const auto& c : cases) {
        MakeEdit(ES_MULTILINE | ES_AUTOHSCROLL | c.Align, RECT{10, 10, 210, 40}, "abc");
        RECT fr = FormatRect();
        // r is one less than the width, so right-aligned text ends a pixel before the edge. With
        // 200 pixels and a text of 24, centred text starts at (199 - 24) / 2 = 87 and
        // right-aligned text at 175.
        int w = PosOf(3).x - PosOf(0).x, r = fr.right - fr.left - 1;
        int want = fr.left + (c.Want == 0 ? 0 : c.Want == 1 ? (r - w) / 2 : r - w);
        EXPECT_EQ(PosOf(0).x, want) << c.Align;
        DestroyWindow(Parent);
    }
}

TEST_F(EditFixture, RepaintingOnlyChangedRowsLeavesNothingStale)
{
    MakeEdit(ES_MULTILINE | ES_AUTOVSCROLL, RECT{10, 10, 210, 150},
             "first line\r\nsecond line that wraps around the edge\r\nthird\r\nfourth");
    SetFocus(Edit);
    SendMessage(Edit, EM_SETSEL, 3, 3);
    Pump();
    auto picture = [&] {
        std::vector<COLORREF> px;
        for (int y = 0; y < 140; ++y)
            for (int x = 0; x < 200; ++x)
                px.push_back(PixelAt(x, y));
        return px;
    };
    // Takes the picture the action left, then forces a full repaint and compares. Any difference
    // is a pixel the partial repaint missed. The steps share one window, so each starts from the
    // text and selection left by the one before, and their order matters.
    auto step = [&](const char* What, auto Act) {
        Act();
        std::vector<COLORREF> partial = picture();
        InvalidateRect(Edit, nullptr, TRUE);
        Pump();
        EXPECT_TRUE(partial == picture()) << "stale pixels after " << What;
    };
    step("typing", [] { Type("xyz"); });
    step("selecting down", [] {
        Key(VK_DOWN, {VK_SHIFT});
        Key(VK_DOWN, {VK_SHIFT});
    });
    step("collapsing", [] { Key(VK_LEFT); });
    // Lengthens the first line from the collapsed caret, so that the rows below have to move when
    // it wraps.
    step("wrapping on", [] { Type(" and more words to wrap"); });
    step("backspacing", [] {
        Key(VK_BACK);
        Key(VK_BACK);
    });
    step("line break", [] { Key(VK_RETURN); });
    step("clicking", [&] { Click(POINT{50, 2}); });
}
