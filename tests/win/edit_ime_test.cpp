// The EDIT class and the desktop's text services: an input method's composition shown at the
// caret until it is committed, and the primary selection with its middle-click paste.
#include "edit_fixture.h"

namespace {
constexpr DWORD SingleLine = ES_AUTOHSCROLL;
const RECT Box{10, 10, 310, 40};

std::string Primary()
{
    std::string s;
    return ZQGetPrimarySelection(s) ? s : "<none>";
}

void MiddleClick(HWND Wnd, POINT Pt)
{
    ClientToScreen(Wnd, &Pt);
    ZQInputMouseMove(Pt.x, Pt.y);
    ZQInputMouseButton(Pt.x, Pt.y, zmbMiddle, true);
    ZQInputMouseButton(Pt.x, Pt.y, zmbMiddle, false);
    EditFixture::Pump();
}

class EditIme : public EditFixture
{
protected:
    // Dark pixels on the text row's last pixel line, where the composition's underline goes and
    // where letters without descenders leave nothing.
    int DarkOnUnderline(int FromX, int ToX) const
    {
        int y = FormatRect().top + LineHeight() - 1, n = 0;
        for (int x = FromX; x < ToX; ++x)
            n += IsDark(PixelAt(x, y));
        return n;
    }
    LONG CaretOnScreen() const
    {
        RECT r{};
        EXPECT_TRUE(ZQImeCaretRectOnScreen(r));
        return r.left;
    }
};
} // namespace

TEST_F(EditIme, CompositionShowsUnderlinedAtTheCaretUntilCommitted)
{
    MakeEdit(SingleLine, Box, "am");
    SetFocus(Edit);
    Key(VK_END);
    int caretX = PosOf(2).x;
    POINT caretOnScreen{caretX, 0};
    ClientToScreen(Edit, &caretOnScreen);
    EXPECT_EQ(CaretOnScreen(), caretOnScreen.x) << "the input method is told where the caret is";
    EXPECT_EQ(DarkOnUnderline(caretX + 1, caretX + 20), 0);

    ZQInputComposition("nun", 1);
    Pump();
    EXPECT_EQ(Text(), "am") << "composed text is not entered yet";
    EXPECT_GE(DarkOnUnderline(caretX + 1, caretX + 12), 10) << "underlined at the caret";
    LONG insideAfterOne = CaretOnScreen();
    EXPECT_GT(insideAfterOne, caretOnScreen.x) << "the caret sits after the composition's first letter";
    ZQInputComposition("nun", 3);
    Pump();
    EXPECT_GT(CaretOnScreen(), insideAfterOne);

    // The input method commits: the composition goes, its text arrives as characters.
    ZQInputComposition("", 0);
    Type("nun");
    EXPECT_EQ(Text(), "amnun");
    EXPECT_EQ(DarkOnUnderline(caretX + 1, caretX + 20), 0);
    EXPECT_EQ(Sel(), std::make_pair(5, 5));
}

TEST_F(EditIme, CompositionIsDroppedWhenTheFocusLeaves)
{
    MakeEdit(SingleLine, Box, "am");
    SetFocus(Edit);
    Key(VK_END);
    int caretX = PosOf(2).x;
    ZQInputComposition("nun", 3);
    Pump();
    ASSERT_GT(DarkOnUnderline(caretX + 1, caretX + 12), 0);
    SetFocus(Parent);
    Pump();
    EXPECT_EQ(DarkOnUnderline(caretX + 1, caretX + 20), 0);
    EXPECT_EQ(Text(), "am");
    // A composition for the parent is not the edit's when it gets the focus back.
    ZQInputComposition("nun", 3);
    SetFocus(Edit);
    Pump();
    EXPECT_EQ(DarkOnUnderline(caretX + 1, caretX + 20), 0);
}

TEST_F(EditIme, SelectionBecomesThePrimarySelectionAndMiddleClickPastesIt)
{
    ZQSetClipboardText("clipboard");
    MakeEdit(SingleLine, Box, "hello world");
    Press(PosOf(0));
    MoveTo(PosOf(5));
    Release(PosOf(5));
    EXPECT_EQ(Primary(), "hello");
    std::string clip;
    ZQGetClipboardText(clip);
    EXPECT_EQ(clip, "clipboard") << "selecting leaves the clipboard alone";

    // Pasted where the pointer is, not where the caret was.
    MiddleClick(Edit, PosOf(6));
    EXPECT_EQ(Text(), "hello helloworld");
    EXPECT_EQ(Sel(), std::make_pair(11, 11));

    // Selecting with keys makes a primary selection too.
    Key(VK_END);
    Key(VK_LEFT, {VK_CONTROL, VK_SHIFT});
    EXPECT_EQ(Primary(), "helloworld");
}

TEST_F(EditIme, PasswordsAreNotOfferedAndReadOnlyEditsTakeNoPaste)
{
    ZQSetPrimarySelection("kept");
    MakeEdit(SingleLine | ES_PASSWORD, Box, "secret");
    SetFocus(Edit);
    Key('A', {VK_CONTROL});
    Key(VK_END, {VK_SHIFT});
    Press(PosOf(0));
    MoveTo(PosOf(6));
    Release(PosOf(6));
    EXPECT_EQ(Primary(), "kept");

    SendMessage(Edit, EM_SETPASSWORDCHAR, 0, 0);
    SendMessage(Edit, EM_SETREADONLY, TRUE, 0);
    MiddleClick(Edit, PosOf(6));
    EXPECT_EQ(Text(), "secret");
}
