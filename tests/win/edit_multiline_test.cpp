// Lines, wrapping, the formatting rectangle and scrolling of the EDIT class.
#include <cstring>

#include "edit_fixture.h"

#include "platform/win/ScrollBar.h"
#include "tests/support/NamedCases.h"

namespace {
// Drives an EDIT window by messages, typed keys and wheel input, and checks what it answers about
// lines, soft wrapping, the formatting rectangle and vertical scrolling. Character positions run
// through the whole text, with CR and LF counted separately. Where the font decides a result, the
// expected value is worked out from LineHeight, FormatRect or PosOf instead of being fixed. Tests
// that need two styles destroy the parent before calling MakeEdit a second time.
constexpr DWORD NoWrap = ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL;
// Without ES_AUTOHSCROLL a multi-line edit wraps its rows at the rectangle's width; that one bit
// is the whole difference from NoWrap.
constexpr DWORD Wrap = ES_MULTILINE | ES_AUTOVSCROLL;
const RECT Box{10, 10, 310, 160};

std::string Line(HWND Edit, int Index)
{
    char buf[256] = {};
    // EM_GETLINE reads the buffer's capacity from its first WORD, so the size has to be there
    // before the call. A row longer than 255 bytes would be cut.
    WORD size = sizeof buf - 1;
    std::memcpy(buf, &size, sizeof size);
    LRESULT n = SendMessage(Edit, EM_GETLINE, WPARAM(Index), reinterpret_cast<LPARAM>(buf));
    // EM_GETLINE adds no terminating null; the returned count is what limits the string.
    return std::string(buf, size_t(n));
}
} // namespace

TEST_F(EditFixture, LineMessagesCountCrLfAsTwo)
{
    MakeEdit(NoWrap, Box, "first\nsecond line\r\n\r\nlast");
    // The lone "\n" comes back as "\r\n". That puts the second line at 5 + 2 = 7, the empty one at
    // 7 + 11 + 2 = 20 and the last at 22.
    EXPECT_EQ(Text(), "first\r\nsecond line\r\n\r\nlast");
    EXPECT_EQ(SendMessage(Edit, EM_GETLINECOUNT, 0, 0), 4);
    struct
    {
        int Line, Index, Length;
        const char* Text;
    } lines[] = {{0, 0, 5, "first"}, {1, 7, 11, "second line"}, {2, 20, 0, ""}, {3, 22, 4, "last"}};
    for (const auto& l : lines) {
        EXPECT_EQ(SendMessage(Edit, EM_LINEINDEX, WPARAM(l.Line), 0), l.Index) << l.Line;
        // EM_LINELENGTH takes a character position, not a line number, hence l.Index.
        EXPECT_EQ(SendMessage(Edit, EM_LINELENGTH, WPARAM(l.Index), 0), l.Length) << l.Line;
        EXPECT_EQ(SendMessage(Edit, EM_LINEFROMCHAR, WPARAM(l.Index + l.Length), 0), l.Line) << l.Line;
        EXPECT_EQ(Line(Edit, l.Line), l.Text);
    }
    // Four lines are numbered 0 to 3, so 4 is out of range.
    EXPECT_EQ(SendMessage(Edit, EM_LINEINDEX, 4, 0), -1);
    SendMessage(Edit, EM_SETSEL, 9, 9);
    EXPECT_EQ(SendMessage(Edit, EM_LINEINDEX, WPARAM(-1), 0), 7); // the caret's line
    EXPECT_EQ(SendMessage(Edit, EM_LINEFROMCHAR, WPARAM(-1), 0), 1);
    // A position inside a line break is never taken.
    SendMessage(Edit, EM_SETSEL, 6, 6);
    // Position 6 lies between the CR at 5 and the LF at 6, so both ends move back to 5.
    EXPECT_EQ(Sel(), std::make_pair(5, 5));
}

TEST_F(EditFixture, DialogCodeLeavesEnterToTheDialogUnlessWantReturn)
{
    const LRESULT all = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | DLGC_WANTALLKEYS;
    MSG enter;
    enter.message = WM_KEYDOWN;
    enter.wParam = VK_RETURN;
    MSG letter = enter;
    letter.wParam = 'A';
    MakeEdit(NoWrap, Box);
    EXPECT_EQ(SendMessage(Edit, WM_GETDLGCODE, 0, 0), all);
    EXPECT_EQ(SendMessage(Edit, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&letter)), all);
    // Given a message in lParam, the edit answers for that key alone. Dropping DLGC_WANTALLKEYS
    // for Enter leaves the key to the dialog, while a letter gets the full answer.
    EXPECT_EQ(SendMessage(Edit, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&enter)), all & ~DLGC_WANTALLKEYS);
    DestroyWindow(Parent);
    MakeEdit(NoWrap | ES_WANTRETURN, Box);
    EXPECT_EQ(SendMessage(Edit, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&enter)), all);
}

TEST_F(EditFixture, WordWrapBreaksAtSpacesOfTheRectangle)
{
    const char* text = "alpha beta gamma delta epsilon zeta eta theta iota kappa";
    MakeEdit(Wrap, RECT{10, 10, 110, 200}, text);
    int lines = int(SendMessage(Edit, EM_GETLINECOUNT, 0, 0));
    ASSERT_GT(lines, 2);
    EXPECT_EQ(Text(), text); // soft breaks never show in the text
    RECT fr = FormatRect();
    for (int i = 1; i < lines; ++i) {
        int start = int(SendMessage(Edit, EM_LINEINDEX, WPARAM(i), 0));
        // The space at a break stays at the end of the upper row, so the character just before a
        // row's start must be that space.
        EXPECT_EQ(text[start - 1], ' ') << "line " << i << " starts inside a word";
        // Each row's last letter ends inside the rectangle.
        std::string row = Line(Edit, i - 1);
        // Spaces at the end of a row may hang past the right edge, so only the last letter is
        // measured.
        size_t last = row.find_last_not_of(' ');
        // The position after the last letter has its x where that letter ends. Byte offsets in row
        // serve as character positions because the text is plain ASCII.
        POINT after = PosOf(int(SendMessage(Edit, EM_LINEINDEX, WPARAM(i - 1), 0) + last + 1));
        EXPECT_LE(after.x, fr.right) << "line " << i - 1;
    }
    // Wider, it takes fewer rows; with automatic horizontal scrolling it does not wrap at all.
    MoveWindow(Edit, 10, 10, 400, 190, TRUE);
    EXPECT_LT(SendMessage(Edit, EM_GETLINECOUNT, 0, 0), lines);
    DestroyWindow(Parent);
    MakeEdit(NoWrap, RECT{10, 10, 110, 200}, text);
    EXPECT_EQ(SendMessage(Edit, EM_GETLINECOUNT, 0, 0), 1);
}

TEST_F(EditFixture, EndOfAWrappedRowStaysOnThatRow)
{
    MakeEdit(Wrap, RECT{10, 10, 110, 200}, "alpha beta gamma delta epsilon");
    ASSERT_GT(SendMessage(Edit, EM_GETLINECOUNT, 0, 0), 1);
    SetFocus(Edit);
    SendMessage(Edit, EM_SETSEL, 0, 0);
    Key(VK_END);
    int end = Sel().second;
    // The end of the first row and the start of the second are the same position. The selection
    // alone can't tell them apart, so the Shift+Home below shows which row the caret is on.
    EXPECT_EQ(end, SendMessage(Edit, EM_LINEINDEX, 1, 0));
    // Shift+Home from there selects the first row, not the second.
    Key(VK_HOME, {VK_SHIFT});
    EXPECT_EQ(Sel(), std::make_pair(0, end));
}

struct TRectCase
{
    const char* Name;
    DWORD Style;
    // Whether a rectangle set by message outlives a resize; if not, the default one made from the
    // margins returns.
    bool Kept;
};
ZQ_PRINTS_CASE_NAME(TRectCase)

class EditFormatRect : public EditFixture, public ::testing::WithParamInterface<TRectCase>
{
};

TEST_P(EditFormatRect, SurvivesResizeOnlyWhenMultiLine)
{
    const TRectCase& c = GetParam();
    MakeEdit(c.Style, RECT{10, 10, 210, 40});
    RECT set{3, 5, 150, 22};
    // Set before the resize and read back at once, so a later difference can only come from
    // MoveWindow.
    SendMessage(Edit, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&set));
    EXPECT_EQ(FormatRect(), set) << c.Name;
    MoveWindow(Edit, 10, 10, 250, 50, TRUE);
    Pump();
    if (c.Kept) {
        EXPECT_EQ(FormatRect(), set) << c.Name;
    } else {
        RECT client;
        GetClientRect(Edit, &client);
        LRESULT m = SendMessage(Edit, EM_GETMARGINS, 0, 0);
        EXPECT_EQ(FormatRect(), Rect(LOWORD(m), 0, client.right - HIWORD(m), client.bottom)) << c.Name;
    }
    // Null goes back to the default.
    SendMessage(Edit, EM_SETRECT, 0, 0);
    RECT client;
    GetClientRect(Edit, &client);
    // The rectangle set above had its bottom at 22, so in the multi-line case a match with the
    // client's bottom shows it was dropped.
    EXPECT_EQ(FormatRect().bottom, client.bottom);
}

INSTANTIATE_TEST_SUITE_P(Edit, EditFormatRect,
                         ::testing::Values(TRectCase{"MultiLine", NoWrap, true},
                                           TRectCase{"SingleLine", ES_AUTOHSCROLL, false}),
                         TZQCaseName());

TEST_F(EditFixture, MarginsInsetTheDefaultRectangle)
{
    MakeEdit(ES_AUTOHSCROLL, RECT{10, 10, 210, 40});
    SendMessage(Edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(7, 9));
    EXPECT_EQ(SendMessage(Edit, EM_GETMARGINS, 0, 0), MAKELPARAM(7, 9));
    // The window is 200 by 30, so the margins leave x from 7 to 191 and the full height.
    EXPECT_EQ(FormatRect(), Rect(7, 0, 200 - 9, 30));
    // Only the left margin is flagged, so the 0 in the high word is ignored and the right margin
    // stays 9.
    SendMessage(Edit, EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(2, 0));
    EXPECT_EQ(FormatRect(), Rect(2, 0, 200 - 9, 30));
    SetWindowText(Edit, "x");
    EXPECT_EQ(PosOf(0).x, 2); // text starts at the rectangle's left edge
}

TEST_F(EditFixture, TypingDownwardScrollsAndMovesTheBar)
{
    MakeEdit(NoWrap | WS_VSCROLL, RECT{10, 10, 210, 70});
    SetFocus(Edit);
    int lh = LineHeight();
    RECT fr = FormatRect();
    int visible = (fr.bottom - fr.top) / lh;
    for (int i = 0; i < 10; ++i) {
        Type("line");
        Key(VK_RETURN);
    }
    EXPECT_EQ(SendMessage(Edit, EM_GETLINECOUNT, 0, 0), 11);
    int first = int(SendMessage(Edit, EM_GETFIRSTVISIBLELINE, 0, 0));
    // Ten Enters make 11 rows, the last one empty and holding the caret. With 4 rows visible, rows
    // 7 to 10 show and the first is 11 - 4 = 7.
    EXPECT_EQ(first, 11 - visible);
    POINT caret = PosOf(Sel().second);
    EXPECT_GE(caret.y, fr.top);
    EXPECT_LE(caret.y + lh, fr.top + visible * lh);
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(Edit, SB_VERT, &si));
    // nMax is the index of the last row, not the number of rows.
    EXPECT_EQ(si.nMax, 10);
    EXPECT_EQ(int(si.nPage), visible);
    EXPECT_EQ(si.nPos, first);

    // Clears what typing has logged, so that the count of 2 below covers just the two WM_VSCROLL
    // messages.
    ClearLog();
    SendMessage(Edit, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(SendMessage(Edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    SendMessage(Edit, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(SendMessage(Edit, EM_GETFIRSTVISIBLELINE, 0, 0), 1);
    EXPECT_EQ(Count(EN_VSCROLL), 2);
    GetScrollInfo(Edit, SB_VERT, &si);
    EXPECT_EQ(si.nPos, 1);
    EXPECT_EQ(SendMessage(Edit, EM_LINESCROLL, 0, 3), TRUE);
    EXPECT_EQ(SendMessage(Edit, EM_GETFIRSTVISIBLELINE, 0, 0), 4);
    // The low word holds the rows moved, negative for up, and the high word says the message was
    // handled.
    EXPECT_EQ(SendMessage(Edit, EM_SCROLL, SB_LINEUP, 0), MAKELPARAM(-1, TRUE));
    EXPECT_EQ(SendMessage(Edit, EM_GETFIRSTVISIBLELINE, 0, 0), 3);
    // EM_SCROLLCARET brings the caret's row back.
    SendMessage(Edit, EM_SCROLLCARET, 0, 0);
    EXPECT_EQ(SendMessage(Edit, EM_GETFIRSTVISIBLELINE, 0, 0), 11 - visible);
}

TEST_F(EditFixture, WheelScrollsMultiLineAndPassesOnForSingleLine)
{
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "row\r\n";
    MakeEdit(NoWrap, RECT{10, 10, 210, 70}, text.c_str());
    SetFocus(Edit);
    ZQInputWheel(50, 30, -WHEEL_DELTA);
    Pump();
    EXPECT_EQ(SendMessage(Edit, EM_GETFIRSTVISIBLELINE, 0, 0), 3);
    ZQInputWheel(50, 30, -WHEEL_DELTA / 2); // half a notch does nothing yet
    Pump();
    EXPECT_EQ(SendMessage(Edit, EM_GETFIRSTVISIBLELINE, 0, 0), 3);
    // Half notches add up: the second completes one notch and moves three more rows, from 3 to 6.
    ZQInputWheel(50, 30, -WHEEL_DELTA / 2);
    Pump();
    EXPECT_EQ(SendMessage(Edit, EM_GETFIRSTVISIBLELINE, 0, 0), 6);
    EXPECT_EQ(Wheels, 0);
    DestroyWindow(Parent);

    MakeEdit(ES_AUTOHSCROLL, RECT{10, 10, 210, 40}, "x");
    SetFocus(Edit);
    ZQInputWheel(50, 20, -WHEEL_DELTA);
    Pump();
    // A single-line edit has no rows to scroll, so the wheel goes on and the fixture counts it.
    EXPECT_EQ(Wheels, 1);
}
