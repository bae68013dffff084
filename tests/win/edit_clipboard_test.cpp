// Clipboard commands and change notifications of the EDIT class.
#include <functional>

#include "edit_fixture.h"
#include "tests/support/NamedCases.h"

namespace {
constexpr DWORD SingleLine = ES_AUTOHSCROLL;
constexpr DWORD MultiLine = ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL;
const RECT Box{10, 10, 310, 110};

std::string Clipboard()
{
    std::string s;
    return ZQGetClipboardText(s) ? s : "<empty>";
}
} // namespace

TEST_F(EditFixture, CutAndPasteGoThroughTheClipboard)
{
    // The caret goes to 11, and one word to the left selects 6 to 11, so the cut takes "world" and
    // leaves the space. Pasted at 0, its five characters put the caret at 5.
    MakeEdit(SingleLine, Box, "hello world");
    SetFocus(Edit);
    Key(VK_END);
    Key(VK_LEFT, {VK_CONTROL, VK_SHIFT});
    Key('X', {VK_CONTROL});
    EXPECT_EQ(Clipboard(), "world");
    EXPECT_EQ(Text(), "hello ");
    Key(VK_HOME);
    Key('V', {VK_CONTROL});
    EXPECT_EQ(Text(), "worldhello ");
    EXPECT_EQ(Sel(), std::make_pair(5, 5));

    // The keys of the older convention do the same.
    SendMessage(Edit, EM_SETSEL, 0, 5);
    Key(VK_INSERT, {VK_CONTROL});
    EXPECT_EQ(Clipboard(), "world");
    // The cut leaves the caret at 5, between "world" and the space, so the paste puts "hello" back
    // exactly where it was.
    SendMessage(Edit, EM_SETSEL, 5, 10);
    Key(VK_DELETE, {VK_SHIFT});
    EXPECT_EQ(Clipboard(), "hello");
    EXPECT_EQ(Text(), "world ");
    Key(VK_INSERT, {VK_SHIFT});
    EXPECT_EQ(Text(), "worldhello ");

    SendMessage(Edit, EM_SETSEL, 0, 5);
    SendMessage(Edit, WM_CLEAR, 0, 0);
    EXPECT_EQ(Text(), "hello ");
    EXPECT_EQ(Clipboard(), "hello"); // clearing leaves the clipboard alone
    Key('A', {VK_CONTROL});
    EXPECT_EQ(Sel(), std::make_pair(0, 6));
    Key('C', {VK_CONTROL});
    EXPECT_EQ(Clipboard(), "hello ");
}

TEST_F(EditFixture, PasteTakesOneLineIntoASingleLineEdit)
{
    ZQSetClipboardText("one\ntwo");
    MakeEdit(SingleLine, Box, "x");
    SendMessage(Edit, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(), "onex");
    // Takes the child edit with it; MakeEdit then makes a new pair, while the clipboard keeps its
    // text.
    DestroyWindow(Parent);

    MakeEdit(MultiLine, Box, "x");
    SendMessage(Edit, WM_PASTE, 0, 0);
    // The lone line feed is stored as a carriage return and line feed, so the caret stands at 3 +
    // 2 + 3 = 8.
    EXPECT_EQ(Text(), "one\r\ntwox");
    EXPECT_EQ(SendMessage(Edit, EM_GETLINECOUNT, 0, 0), 2);
    EXPECT_EQ(Sel(), std::make_pair(8, 8));
}

TEST_F(EditFixture, PasswordIsShownMaskedAndNeverCopied)
{
    MakeEdit(SingleLine | ES_PASSWORD, Box, "secret");
    EXPECT_EQ(SendMessage(Edit, EM_GETPASSWORDCHAR, 0, 0), '*');
    ZQSetClipboardText("before");
    // Everything is selected, so the copy and the cut have something to take and only the password
    // style stops them. "before" in the clipboard shows whether either got through.
    SendMessage(Edit, EM_SETSEL, 0, -1);
    SendMessage(Edit, WM_COPY, 0, 0);
    SendMessage(Edit, WM_CUT, 0, 0);
    EXPECT_EQ(Clipboard(), "before");
    EXPECT_EQ(Text(), "secret");
    // A mask character of 0 takes the ES_PASSWORD style away as well. The selection still stands,
    // so the next copy takes the whole text.
    SendMessage(Edit, EM_SETPASSWORDCHAR, 0, 0);
    EXPECT_FALSE(GetWindowLong(Edit, GWL_STYLE) & ES_PASSWORD);
    SendMessage(Edit, WM_COPY, 0, 0);
    EXPECT_EQ(Clipboard(), "secret");
}

struct TChangeCase
{
    const char* Name;
    DWORD Style;
    std::function<void(HWND)> Act;
    // Expected number of EN_CHANGE notes, and of EN_UPDATE notes too.
    int Changes;
};
ZQ_PRINTS_CASE_NAME(TChangeCase)

class EditChangeNotes : public EditFixture, public ::testing::WithParamInterface<TChangeCase>
{
};

TEST_P(EditChangeNotes, CountsChanges)
{
    const TChangeCase& c = GetParam();
    MakeEdit(c.Style, Box, "abc def");
    SetFocus(Edit);
    ZQSetClipboardText("clip");
    // Drops the notes from creation and focus, so that what is counted comes from Act alone.
    ClearLog();
    c.Act(Edit);
    Pump();
    EXPECT_EQ(Count(EN_CHANGE), c.Changes) << c.Name;
    // Every change is announced as an update first.
    EXPECT_EQ(Count(EN_UPDATE), c.Changes) << c.Name;
    // Equal counts alone would allow two updates and then two changes. Each EN_CHANGE must have
    // its EN_UPDATE directly before it, so index 0 is refused before i - 1 is read.
    for (size_t i = 0; i < Notes.size(); ++i)
        if (Notes[i].Code == EN_CHANGE) {
            ASSERT_GT(i, 0u);
            EXPECT_EQ(Notes[i - 1].Code, EN_UPDATE) << c.Name;
        }
}

// Each typed character is a change of its own, while the four characters of the paste count as
// one. Setting the whole text notifies in a single-line edit but not in a multi-line one. Actions
// that alter no text, such as moving the selection, report nothing.
INSTANTIATE_TEST_SUITE_P(
    Edit, EditChangeNotes,
    ::testing::Values(TChangeCase{"TypingSingle", SingleLine, [](HWND) { EditFixture::Type("xyz"); }, 3},
                      TChangeCase{"TypingMulti", MultiLine, [](HWND) { EditFixture::Type("xy"); }, 2},
                      TChangeCase{"SetTextSingle", SingleLine, [](HWND W) { SetWindowText(W, "new"); }, 1},
                      TChangeCase{"SetTextMulti", MultiLine, [](HWND W) { SetWindowText(W, "new"); }, 0},
                      TChangeCase{"ReplaceSelMulti", MultiLine,
                                  [](HWND W) { SendMessage(W, EM_REPLACESEL, 0, LPARAM("z")); }, 1},
                      TChangeCase{"CutSelection", SingleLine,
                                  [](HWND W) {
                                      SendMessage(W, EM_SETSEL, 0, 3);
                                      SendMessage(W, WM_CUT, 0, 0);
                                  },
                                  1},
                      TChangeCase{"CutNothing", SingleLine, [](HWND W) { SendMessage(W, WM_CUT, 0, 0); }, 0},
                      TChangeCase{"Paste", SingleLine, [](HWND W) { SendMessage(W, WM_PASTE, 0, 0); }, 1},
                      TChangeCase{"TypeThenUndo", SingleLine,
                                  [](HWND W) {
                                      EditFixture::Type("q");
                                      SendMessage(W, WM_UNDO, 0, 0);
                                  },
                                  2},
                      TChangeCase{"SelectionOnly", SingleLine,
                                  [](HWND W) {
                                      SendMessage(W, EM_SETSEL, 1, 4);
                                      EditFixture::Key(VK_RIGHT, {VK_SHIFT});
                                  },
                                  0},
                      TChangeCase{"BackspaceAtStart", SingleLine,
                                  [](HWND W) {
                                      SendMessage(W, EM_SETSEL, 0, 0);
                                      EditFixture::Key(VK_BACK);
                                  },
                                  0}),
    TZQCaseName());

TEST_F(EditFixture, FocusChangesAreReported)
{
    MakeEdit(SingleLine, Box);
    SetFocus(Edit);
    SetFocus(Parent);
    // Read without pumping: the parent is told inside SetFocus itself. The count also shows that
    // creating the edit sent no notification.
    ASSERT_EQ(Notes.size(), 2u);
    EXPECT_EQ(Notes[0].Code, EN_SETFOCUS);
    EXPECT_EQ(Notes[1].Code, EN_KILLFOCUS);
    EXPECT_EQ(Notes[1].Id, EditId);
    EXPECT_EQ(Notes[1].From, Edit);
}

namespace {
// A parent that destroys the edit when it changes: the edit must not touch itself afterwards.
LRESULT DestroyOnChange(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    if (Msg == WM_COMMAND && HIWORD(WParam) == EN_CHANGE) {
        DestroyWindow(reinterpret_cast<HWND>(LParam));
        return 0;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}
} // namespace

TEST_F(EditFixture, SurvivesAParentThatDestroysItOnChange)
{
    MakeEdit(SingleLine, Box, "abc");
    // Parent exists only after MakeEdit, so its procedure is replaced here and again for the
    // second parent. It takes the place of the fixture's own, so nothing more is added to Notes.
    SetWindowLongPtr(Parent, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&DestroyOnChange));
    SetFocus(Edit);
    Type("x");
    EXPECT_FALSE(IsWindow(Edit));
    MakeEdit(SingleLine, Box, "abc");
    SetWindowLongPtr(Parent, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&DestroyOnChange));
    ZQSetClipboardText("0123456789");
    // Three of the five allowed characters are taken, so at most two of the ten pasted fit. The
    // edit therefore has more to do after the change that destroys it.
    SendMessage(Edit, EM_LIMITTEXT, 5, 0);
    SendMessage(Edit, WM_PASTE, 0, 0); // a change and then a refusal would follow
    EXPECT_FALSE(IsWindow(Edit));
}
