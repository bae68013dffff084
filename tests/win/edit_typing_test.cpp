// Typing, key selection, deletion, input filters and limits of the EDIT class.
#include <sstream>

#include "edit_fixture.h"
#include "tests/support/NamedCases.h"

namespace {
// Types into a focused EDIT window and checks the text, the selection, the beeps and the
// notifications that follow. Most tests set a caret or selection with EM_SETSEL, send input
// through Type or Key and read the result with Text and Sel. Beep and notification counts add up
// within a test, so later expectations include earlier refusals. Caret movement is covered by a
// table of cases whose key strings are parsed and played by one parameterised test.
constexpr DWORD SingleLine = ES_AUTOHSCROLL;
constexpr DWORD MultiLine = ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL;
const RECT Wide{10, 10, 310, 40};
const RECT Tall{10, 10, 310, 150};
} // namespace

TEST_F(EditFixture, TypingInsertsAtTheCaret)
{
    MakeEdit(SingleLine, Wide, "helo");
    SetFocus(Edit);
    SendMessage(Edit, EM_SETSEL, 3, 3);
    Type("l");
    EXPECT_EQ(Text(), "hello");
    EXPECT_EQ(Sel(), std::make_pair(4, 4));
    Key(VK_HOME);
    Type("X");
    Key(VK_END);
    Type("!");
    EXPECT_EQ(Text(), "Xhello!");
    // Positions count characters, the text is UTF-8.
    Key(VK_HOME);
    Type("é€");
    EXPECT_EQ(Text(), "é€Xhello!");
    EXPECT_EQ(Sel(), std::make_pair(2, 2));
    // The length is in bytes, unlike the positions: 2 for é, 3 for € and 7 for "Xhello!" make 12.
    EXPECT_EQ(GetWindowTextLength(Edit), 12);
    // Typing over a selection replaces it.
    SendMessage(Edit, EM_SETSEL, 2, 8);
    // Positions 2 to 8 hold "Xhello", after the two accented or special characters, so only the
    // "!" remains behind the dash.
    Type("-");
    EXPECT_EQ(Text(), "é€-!");
}

struct TKeyCase
{
    const char* Name;
    DWORD Style;
    const char* Text;
    int Start, End;   // selection before the keys (anchor, caret)
    const char* Keys; // "S-Right C-Left CS-End Home": S- Shift, C- Ctrl
    // In ascending order, wherever the caret is: two Shift+Left from 5 give 3 and 5, with the
    // caret at 3.
    int WantStart, WantEnd;
};
ZQ_PRINTS_CASE_NAME(TKeyCase)

class EditKeySelection : public EditFixture, public ::testing::WithParamInterface<TKeyCase>
{
protected:
    // Splits a stroke at its first dash and sends the key with its modifiers held. "CS-End"
    // becomes End with Ctrl and Shift; "Home" has no dash and goes out alone.
    static void Press(const std::string& Stroke)
    {
        static const std::pair<const char*, WORD> names[] = {{"Left", VK_LEFT}, {"Right", VK_RIGHT},
                                                             {"Up", VK_UP},     {"Down", VK_DOWN},
                                                             {"Home", VK_HOME}, {"End", VK_END}};
        size_t dash = Stroke.find('-');
        std::string mods = dash == std::string::npos ? "" : Stroke.substr(0, dash);
        std::string name = dash == std::string::npos ? Stroke : Stroke.substr(dash + 1);
        std::vector<WORD> held;
        if (mods.find('C') != std::string::npos)
            held.push_back(VK_CONTROL);
        if (mods.find('S') != std::string::npos)
            held.push_back(VK_SHIFT);
        for (const auto& [n, vk] : names)
            if (name == n) {
                Key(vk, held);
                return;
            }
        // A misspelt key in the table fails the case instead of being skipped. FAIL returns from
        // this function only, so the remaining strokes still run.
        FAIL() << "unknown key " << Stroke;
    }
};

// Plays the strokes of one case from its starting selection. In UpFromShortLineKeepsGoal the caret
// starts at 17, column 5 of the last line. The first Up can reach only column 2 of "ab", yet the
// second lands on column 5 of the top line, so the goal column outlives the short line.
TEST_P(EditKeySelection, MovesAndSelects)
{
    const TKeyCase& c = GetParam();
    MakeEdit(c.Style, Tall, c.Text);
    SetFocus(Edit);
    // The first value is the anchor and the second the caret. From 4 and 6, three Shift+Left take
    // the caret to 3, past the anchor, which gives 3 to 4.
    SendMessage(Edit, EM_SETSEL, WPARAM(c.Start), LPARAM(c.End));
    std::istringstream keys(c.Keys);
    for (std::string stroke; keys >> stroke;)
        Press(stroke);
    EXPECT_EQ(Sel(), std::make_pair(c.WantStart, c.WantEnd)) << c.Name;
}

// clang-format off
const TKeyCase KeyCases[] = {
    {"ShiftRightThrice",         SingleLine, "one two three",        0,  0,  "S-Right S-Right S-Right", 0, 3},
    {"ShiftLeftFromInside",      SingleLine, "one two three",        5,  5,  "S-Left S-Left",           3, 5},
    {"ShiftBackOverAnchor",      SingleLine, "one two three",        4,  6,  "S-Left S-Left S-Left",    3, 4},
    {"CtrlShiftRightWord",       SingleLine, "one two three",        0,  0,  "CS-Right",                0, 4},
    {"CtrlLeftWord",             SingleLine, "one two three",        13, 13, "C-Left C-Left",           4, 4},
    {"ShiftEnd",                 SingleLine, "one two three",        4,  4,  "S-End",                   4, 13},
    {"ShiftHome",                SingleLine, "one two three",        8,  8,  "S-Home",                  0, 8},
    {"RightCollapsesToEnd",      SingleLine, "one two three",        0,  3,  "Right",                   3, 3},
    {"LeftCollapsesToStart",     SingleLine, "one two three",        4,  7,  "Left",                    4, 4},
    {"DownInSingleLineIsRight",  SingleLine, "one two three",        1,  1,  "S-Down",                  1, 2},
    {"RightStepsOverLineBreak",  MultiLine,  "ab\r\ncd",             2,  2,  "S-Right",                 2, 4},
    {"ShiftDownKeepsColumn",     MultiLine,  "abc\r\ndef",           1,  1,  "S-Down",                  1, 6},
    {"UpFromShortLineKeepsGoal", MultiLine,  "abcdef\r\nab\r\nabcdef", 17, 17, "Up Up",                   5, 5},
    {"EndOfRowThenCtrlEnd",      MultiLine,  "abc\r\ndef",           0,  0,  "End CS-End",              3, 8},
    {"CtrlHomeFromLastLine",     MultiLine,  "abc\r\ndef",           7,  7,  "CS-Home",                 0, 7},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Edit, EditKeySelection, ::testing::ValuesIn(KeyCases), TZQCaseName());

TEST_F(EditFixture, DeletionKeysTakeLineBreaksWhole)
{
    MakeEdit(MultiLine, Tall, "ab\r\ncd ef");
    SetFocus(Edit);
    // Position 4 is the start of "cd", so Backspace has the line break just before it and must
    // remove CR and LF together.
    SendMessage(Edit, EM_SETSEL, 4, 4);
    Key(VK_BACK);
    EXPECT_EQ(Text(), "abcd ef");
    SendMessage(Edit, EM_SETSEL, 2, 2);
    Key(VK_RETURN); // a line break in a multi-line edit
    EXPECT_EQ(Text(), "ab\r\ncd ef");
    // The same break from its other side: Delete at the end of "ab" takes both characters.
    SendMessage(Edit, EM_SETSEL, 2, 2);
    Key(VK_DELETE);
    EXPECT_EQ(Text(), "abcd ef");
    SendMessage(Edit, EM_SETSEL, 7, 7);
    // Ctrl+Backspace deletes back to the start of the word and leaves the space before it.
    Key(VK_BACK, {VK_CONTROL});
    EXPECT_EQ(Text(), "abcd ");
    // In a multi-line edit Tab is typed into the text.
    Key(VK_TAB);
    EXPECT_EQ(Text(), "abcd \t");
}

TEST_F(EditFixture, SingleLineIgnoresEnterAndTab)
{
    MakeEdit(SingleLine, Wide, "ab");
    SetFocus(Edit);
    Key(VK_RETURN);
    Key(VK_TAB);
    Key(VK_ESCAPE);
    EXPECT_EQ(Text(), "ab");
    EXPECT_EQ(Count(EN_CHANGE), 0);
    // DLGC_WANTALLKEYS is absent, so a dialog may use Enter, Tab and Escape itself.
    EXPECT_EQ(SendMessage(Edit, WM_GETDLGCODE, 0, 0), DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS);
}

TEST_F(EditFixture, ReadOnlyBeepsAndKeepsItsText)
{
    MakeEdit(SingleLine | ES_READONLY, Wide, "fixed");
    SetFocus(Edit);
    SendMessage(Edit, EM_SETSEL, 5, 5);
    Type("x");
    Key(VK_BACK);
    Key(VK_DELETE);
    Key('X', {VK_CONTROL}); // cut
    EXPECT_EQ(Text(), "fixed");
    // Four keys but three beeps: not all of them count as a refused change here, with the caret at
    // the end and nothing selected.
    EXPECT_EQ(ZQBeepCount(), 3);
    EXPECT_EQ(Count(EN_CHANGE), 0);

    SendMessage(Edit, EM_SETREADONLY, FALSE, 0);
    // The message changes the style bit itself, so the window's style tells the current state.
    EXPECT_FALSE(GetWindowLong(Edit, GWL_STYLE) & ES_READONLY);
    Type("!");
    EXPECT_EQ(Text(), "fixed!");
    SendMessage(Edit, EM_SETREADONLY, TRUE, 0);
    Type("?");
    EXPECT_EQ(Text(), "fixed!");
    // The three earlier beeps plus one for the refused "?".
    EXPECT_EQ(ZQBeepCount(), 4);
}

TEST_F(EditFixture, NumberStyleTakesOnlyDigits)
{
    MakeEdit(SingleLine | ES_NUMBER, Wide);
    SetFocus(Edit);
    Type("1a2-3");
    // Each character is judged alone: "a" and "-" are dropped with a beep each, and the digits
    // after them still arrive.
    EXPECT_EQ(Text(), "123");
    EXPECT_EQ(ZQBeepCount(), 2);
}

TEST_F(EditFixture, CaseStylesConvertTypedAndSetText)
{
    MakeEdit(SingleLine | ES_UPPERCASE, Wide);
    SetFocus(Edit);
    Type("abé");
    EXPECT_EQ(Text(), "ABÉ");
    DestroyWindow(Parent);
    MakeEdit(SingleLine | ES_LOWERCASE, Wide);
    // The case is converted for text set from outside too, and beyond ASCII.
    SetWindowText(Edit, "ÀBC Ω");
    EXPECT_EQ(Text(), "àbc ω");
}

TEST_F(EditFixture, LimitRefusesTheExcessWithABeep)
{
    MakeEdit(SingleLine, Wide);
    SetFocus(Edit);
    SendMessage(Edit, EM_LIMITTEXT, 5, 0);
    EXPECT_EQ(SendMessage(Edit, EM_GETLIMITTEXT, 0, 0), 5);
    Type("abcdefg");
    EXPECT_EQ(Text(), "abcde");
    // "f" and "g" are refused one by one, each with its own beep and EN_MAXTEXT; the five accepted
    // letters each send EN_CHANGE.
    EXPECT_EQ(ZQBeepCount(), 2);
    EXPECT_EQ(Count(EN_MAXTEXT), 2);
    EXPECT_EQ(Count(EN_CHANGE), 5);
    // A paste takes what fits in place of the selection.
    ZQSetClipboardText("123");
    // Replacing the selected "a" frees one place, so only the "1" of "123" fits. The cut paste
    // sends a single EN_MAXTEXT, the third in all.
    SendMessage(Edit, EM_SETSEL, 0, 1);
    SendMessage(Edit, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(), "1bcde");
    EXPECT_EQ(Count(EN_MAXTEXT), 3);
    // WM_SETTEXT is not limited.
    SetWindowText(Edit, "longer than five");
    EXPECT_EQ(Text(), "longer than five");
}

TEST_F(EditFixture, WithoutAutoHScrollTextMustFitTheWidth)
{
    // No ES_AUTOHSCROLL: the width of the rectangle limits the text instead of a character count.
    MakeEdit(0, RECT{10, 10, 70, 30});
    SetFocus(Edit);
    Type(std::string(30, 'W'));
    std::string t = Text();
    ASSERT_GT(t.size(), 0u);
    EXPECT_LT(t.size(), 30u);
    // Each refused letter beeps and notifies once. If 4 fit, 26 are refused.
    EXPECT_EQ(ZQBeepCount(), int(30 - t.size()));
    EXPECT_EQ(Count(EN_MAXTEXT), int(30 - t.size()));
    RECT fr = FormatRect();
    EXPECT_LT(PosOf(int(t.size())).x, fr.right);
    EXPECT_EQ(PosOf(0).x, fr.left); // nothing scrolled
}

TEST_F(EditFixture, MultiLineWithoutAutoVScrollKeepsItsRowsInside)
{
    MakeEdit(ES_MULTILINE | ES_AUTOHSCROLL, RECT{10, 10, 200, 10 + 3 * 14 + 6});
    SetFocus(Edit);
    int lh = LineHeight();
    int rows = (FormatRect().bottom - FormatRect().top) / lh;
    ASSERT_GE(rows, 1);
    // Two rounds more than there are rows, so that some Enters must be refused. With 3 rows the
    // first two Enters are accepted and the count stays at 3.
    for (int i = 0; i < rows + 2; ++i) {
        Type("x");
        Key(VK_RETURN);
    }
    EXPECT_EQ(SendMessage(Edit, EM_GETLINECOUNT, 0, 0), rows);
    EXPECT_GT(ZQBeepCount(), 0);
}

TEST_F(EditFixture, UndoTakesBackOneStepAndRedoes)
{
    MakeEdit(SingleLine, Wide, "start ");
    SetFocus(Edit);
    EXPECT_FALSE(SendMessage(Edit, EM_CANUNDO, 0, 0)); // text set from outside is no step
    SendMessage(Edit, EM_SETSEL, 6, 6);
    Type("abc");
    EXPECT_TRUE(SendMessage(Edit, EM_CANUNDO, 0, 0));
    Key('Z', {VK_CONTROL}); // typing is one step
    EXPECT_EQ(Text(), "start ");
    Key('Z', {VK_CONTROL}); // and undoing it is the next
    EXPECT_EQ(Text(), "start abc");
    EXPECT_EQ(Sel(), std::make_pair(6, 9)); // what came back is selected
    // Undo left "abc" selected. End collapses the selection, or typing "de" would replace it.
    Key(VK_END);

    // Moving the caret ends a typing step.
    Type("de");
    Key(VK_LEFT);
    Type("X");
    // The text is "start abcdXe" here. Left closed the step with "de", so only the "X" is taken
    // back.
    SendMessage(Edit, WM_UNDO, 0, 0);
    EXPECT_EQ(Text(), "start abcde");

    // Deleting a selection comes back selected.
    SendMessage(Edit, EM_SETSEL, 0, 6);
    Key(VK_DELETE);
    EXPECT_EQ(Text(), "abcde");
    EXPECT_TRUE(SendMessage(Edit, EM_UNDO, 0, 0));
    EXPECT_EQ(Text(), "start abcde");
    EXPECT_EQ(Sel(), std::make_pair(0, 6));

    // Backspaces in a row make one step.
    SendMessage(Edit, EM_SETSEL, 11, 11);
    Key(VK_BACK);
    Key(VK_BACK);
    Key('Z', {VK_CONTROL});
    EXPECT_EQ(Text(), "start abcde");

    SendMessage(Edit, EM_EMPTYUNDOBUFFER, 0, 0);
    EXPECT_FALSE(SendMessage(Edit, EM_CANUNDO, 0, 0));
    // With nothing to undo, the message returns FALSE and leaves the text alone.
    EXPECT_FALSE(SendMessage(Edit, EM_UNDO, 0, 0));
    EXPECT_EQ(Text(), "start abcde");
}

TEST_F(EditFixture, ModifyFlagFollowsUserChanges)
{
    MakeEdit(SingleLine, Wide);
    SetWindowText(Edit, "abc");
    EXPECT_FALSE(SendMessage(Edit, EM_GETMODIFY, 0, 0));
    SetFocus(Edit);
    Type("d");
    EXPECT_TRUE(SendMessage(Edit, EM_GETMODIFY, 0, 0));
    SendMessage(Edit, EM_SETMODIFY, FALSE, 0);
    EXPECT_FALSE(SendMessage(Edit, EM_GETMODIFY, 0, 0));
    // Text replaced by message counts as a change like typing does, unlike SetWindowText.
    SendMessage(Edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("e"));
    EXPECT_TRUE(SendMessage(Edit, EM_GETMODIFY, 0, 0));
    // Setting the whole text also clears a flag that is already on.
    SetWindowText(Edit, "x");
    EXPECT_FALSE(SendMessage(Edit, EM_GETMODIFY, 0, 0));
}
