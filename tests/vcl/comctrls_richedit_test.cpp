// The framework's rich edit by input: typing, selecting, undo, the clipboard, protected and
// read-only text, the limit, and its notifications.
#include "Fixture.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/win/Clipboard.h"
#include "platform/win/Ime.h"
#include "platform/win/RichEdit.h"

namespace {
class FrameworkRichEdit : public TZQFixture
{
protected:
    void SetUp() override
    {
        TZQFixture::SetUp();
        Form = NewForm(400, 300);
        Rich = new TRichEdit(Form);
        Rich->SetParent(Form);
        Rich->SetBounds(10, 10, 300, 200);
        Pump();
    }
    // Gives the control the focus and leaves the caret at the end of the text, wherever the click
    // put it. Tests also use it to get back to the end after a selection.
    void Focus()
    {
        Click(Rich, 150, 150);
        Press(VK_END, {ssCtrl});
    }
    void Select(int Start, int Length)
    {
        Rich->SetSelStart(Start);
        Rich->SetSelLength(Length);
    }
    // Selects the character to read its style, so the caret moves. A test that types afterwards
    // has to place the caret again.
    bool BoldAt(int Pos)
    {
        Select(Pos, 1);
        return Rich->GetSelAttributes()->GetStyle().Contains(fsBold);
    }
    TForm* Form = nullptr;
    TRichEdit* Rich = nullptr;
};
} // namespace

TEST_F(FrameworkRichEdit, TypingSelectingAndWordMovesByKeys)
{
    Focus();
    Type("alpha beta");
    Press(VK_RETURN);
    Type("gamma");
    EXPECT_EQ(Rich->GetLines()->GetText(), "alpha beta\ngamma\n");
    // 10 characters, the mark and 5 more make 16.
    EXPECT_EQ(Rich->GetSelStart(), 16); // a paragraph mark counts one
    // Home goes to 11, the start of "gamma", Up to 0, and the word move to 6, the start of "beta".
    Press(VK_HOME);
    Press(VK_UP);
    Press(VK_RIGHT, {ssCtrl});
    EXPECT_EQ(Rich->GetSelStart(), 6);
    Press(VK_END, {ssShift});
    EXPECT_EQ(Rich->GetSelText(), "beta");
    Type("delta");
    EXPECT_EQ(Rich->GetLines()->Get(0), "alpha delta");
    // Removes the word before the caret but leaves the space in front of it.
    Press(VK_BACK, {ssCtrl});
    EXPECT_EQ(Rich->GetLines()->Get(0), "alpha ");
    Press(VK_HOME, {ssCtrl});
    Press(VK_END, {ssCtrl, ssShift});
    // "alpha " is 6, the mark 1 and "gamma" 5.
    EXPECT_EQ(Rich->GetSelLength(), 12);
    Press(VK_DELETE);
    EXPECT_EQ(Rich->GetText(), "");
}

TEST_F(FrameworkRichEdit, MouseClicksDragsAndDoubleClicksSelect)
{
    Rich->GetLines()->Add("one two three");
    POINT p2, p3;
    // Positions 4 and 8 are the starts of "two" and "three". The small offsets added below put the
    // mouse just inside those letters.
    SendMessage(Rich->GetHandle(), EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&p2), 4);
    SendMessage(Rich->GetHandle(), EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&p3), 8);
    Click(Rich, p2.x + 1, p2.y + 3);
    EXPECT_EQ(Rich->GetSelStart(), 4);
    AdvanceTime(1000); // no double click
    Drag(Rich, TPoint{p2.x + 1, p2.y + 3}, TPoint{p3.x + 1, p3.y + 3});
    EXPECT_EQ(Rich->GetSelText(), "two ");
    DoubleClick(Rich, p3.x + 4, p3.y + 3);
    EXPECT_EQ(Rich->GetSelText(), "three");
    int changes = 0;
    Rich->OnSelectionChange = [&](TObject*) { ++changes; };
    Click(Rich, p2.x + 1, p2.y + 3);
    Press(VK_RIGHT, {ssShift});
    // One for the click that drops the selected word, one for the selection made with Shift.
    EXPECT_EQ(changes, 2);
    Press(VK_SHIFT); // no move, no news
    EXPECT_EQ(changes, 2);
}

TEST_F(FrameworkRichEdit, UndoTakesBackTypingFormatsAndParagraphsStepByStep)
{
    Focus();
    Type("plain");
    Select(0, 5);
    Rich->GetSelAttributes()->SetStyle({fsBold});
    Rich->GetParagraph()->SetAlignment(taCenter);
    // Moving the caret ends the run of typing, so " more" becomes an undo step of its own. The
    // steps are now: typing, bold, centring, typing.
    Focus();
    Type(" more");
    EXPECT_TRUE(Rich->CanUndo());
    Press('Z', {ssCtrl});
    EXPECT_EQ(Rich->GetText(), "plain");
    EXPECT_TRUE(BoldAt(0));
    // The second undo takes back the centring and the third the bold. BoldAt only moves the
    // selection, so it adds no step in between.
    Press('Z', {ssCtrl});
    EXPECT_EQ(Rich->GetParagraph()->GetAlignment(), taLeftJustify);
    Press('Z', {ssCtrl});
    EXPECT_FALSE(BoldAt(0));
    Press('Y', {ssCtrl}); // redo
    EXPECT_TRUE(BoldAt(0));
    Focus();
    // After the redo two steps are left, the bold and the first typing. Undoing both empties the
    // text and the undo list.
    Press('Z', {ssCtrl});
    Press('Z', {ssCtrl});
    EXPECT_EQ(Rich->GetText(), "");
    EXPECT_FALSE(Rich->CanUndo());
}

TEST_F(FrameworkRichEdit, TypingTakesTheFormatSetAtTheCaret)
{
    Focus();
    Type("a");
    Rich->GetSelAttributes()->SetStyle({fsBold}); // nothing selected: for what comes next
    Type("b");
    Rich->GetSelAttributes()->SetStyle({});
    Type("c");
    // Checked only after all three letters are typed, because BoldAt moves the caret and the
    // format set there belongs to the place.
    EXPECT_FALSE(BoldAt(0));
    EXPECT_TRUE(BoldAt(1));
    EXPECT_FALSE(BoldAt(2));
}

TEST_F(FrameworkRichEdit, ClipboardKeepsFormatsInTheProcessAndTakesPlainTextFromOutside)
{
    Focus();
    Type("normal bold");
    Select(7, 4);
    Rich->GetSelAttributes()->SetStyle({fsBold});
    Press('C', {ssCtrl});
    std::string clip;
    // Reads the plain text, the form in which another program would see the copy.
    ASSERT_TRUE(ZQGetClipboardText(clip));
    EXPECT_EQ(clip, "bold");
    Focus();
    Press('V', {ssCtrl});
    EXPECT_EQ(Rich->GetText(), "normal boldbold");
    // "normal bold" has 11 characters, so 12 lies in the pasted word.
    EXPECT_TRUE(BoldAt(12)); // pasted with its format

    Select(0, 6);
    Press('X', {ssCtrl});
    EXPECT_EQ(Rich->GetText(), " boldbold");
    // Text another program put there comes in the format at the caret.
    ZQSetClipboardText("ext\r\nline");
    // The caret stands before the space left over from "normal ", which is not bold, so the new
    // text must not be bold either. The line break pair becomes one paragraph mark.
    Press(VK_HOME, {ssCtrl});
    Press('V', {ssCtrl});
    EXPECT_EQ(Rich->GetLines()->GetText(), "ext\nline boldbold\n");
    EXPECT_FALSE(BoldAt(0));
}

TEST_F(FrameworkRichEdit, ProtectedTextRefusesEditsUnlessTheHandlerAllows)
{
    Rich->GetLines()->Add("locked free");
    // Protects "locked", positions 0 to 5. The space and "free" stay open to edits.
    Select(0, 6);
    Rich->GetSelAttributes()->SetProtected(true);
    int asked = 0, from = -1, to = -1;
    bool allow = false;
    // The handler reads allow by reference, so the test can change its answer later without
    // setting a new handler.
    Rich->OnProtectChange = [&](TObject*, int Start, int End, bool& AllowChange) {
        ++asked;
        from = Start;
        to = End;
        AllowChange = allow;
    };
    int beeps = ZQBeepCount();
    Focus();
    Press(VK_HOME, {ssCtrl});
    Press(VK_DELETE);
    Press(VK_RIGHT);
    Type("x"); // inside protected text
    EXPECT_EQ(Rich->GetLines()->Get(0), "locked free");
    // Delete at 0 and the letter typed at 1 each ask once, and each refusal beeps once.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(ZQBeepCount(), beeps + 2);
    Press(VK_END);
    Type("!"); // outside
    EXPECT_EQ(Rich->GetLines()->Get(0), "locked free!");
    allow = true;
    Press(VK_HOME);
    Press(VK_DELETE);
    EXPECT_EQ(Rich->GetLines()->Get(0), "ocked free!");
    // The range is the one character Delete removes, with the end not included.
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 1);
}

TEST_F(FrameworkRichEdit, ReadOnlyAndMaxLengthRefuseInput)
{
    Rich->SetMaxLength(5);
    Focus();
    Type("abcdefg");
    EXPECT_EQ(Rich->GetText(), "abcde");
    ZQSetClipboardText("xyz");
    // The text is full at 5. Replacing "b" frees one place, so only the "x" of "xyz" gets in.
    Select(1, 1);
    Press('V', {ssCtrl}); // room for one character in place of one
    EXPECT_EQ(Rich->GetText(), "axcde");
    Rich->SetMaxLength(0); // no limit
    Press(VK_END);
    Type("123456789");
    EXPECT_EQ(Rich->GetText(), "axcde123456789");

    Rich->SetReadOnly(true);
    int beeps = ZQBeepCount();
    // Typing, deleting, cutting and undoing are all refused, the last although there are steps to
    // undo. At least two of them must beep.
    Type("q");
    Press(VK_BACK);
    Press('X', {ssCtrl});
    Press('Z', {ssCtrl});
    EXPECT_EQ(Rich->GetText(), "axcde123456789");
    EXPECT_GE(ZQBeepCount(), beeps + 2);
    // Selects the last character, the "9" expected on the clipboard.
    Press(VK_LEFT, {ssShift}); // moving and copying still work
    Press('C', {ssCtrl});
    std::string clip;
    ZQGetClipboardText(clip);
    EXPECT_EQ(clip, "9");
}

TEST_F(FrameworkRichEdit, TheParentHearsOfChangesAndOfTheHeightTheTextNeeds)
{
    int changes = 0;
    std::vector<TRect> asks;
    Rich->OnChange = [&](TObject*) { ++changes; };
    Rich->OnResizeRequest = [&](TObject*, TRect R) { asks.push_back(R); };
    Focus();
    Type("a");
    EXPECT_EQ(changes, 1);
    // Only requests made after this point count, so the last one is known to come from the added
    // line.
    size_t before = asks.size();
    Press(VK_RETURN);
    Type("b");
    ASSERT_GT(asks.size(), before);
    const TRect& last = asks.back();
    // The request keeps the control's own left edge and width and changes only the height.
    EXPECT_EQ(last.left, Rich->GetLeft());
    EXPECT_EQ(last.right - last.left, Rich->GetWidth());
    // Two lines of text and the frame: taller than one line, well below the control's height.
    EXPECT_GT(last.bottom - last.top, 2 * 12);
    EXPECT_LT(last.bottom - last.top, 100);
}

TEST_F(FrameworkRichEdit, ARecreatedWindowAsksWhetherTheClipboardKeepsItsFormats)
{
    auto* other = new TRichEdit(Form);
    other->SetParent(Form);
    other->SetBounds(10, 220, 300, 60);
    // The same steps run twice, with the handler keeping the formats and then dropping them.
    for (bool keep : {true, false}) {
        Rich->SetText("bold");
        Select(0, 4);
        Rich->GetSelAttributes()->SetStyle({fsBold});
        Focus();
        Press('A', {ssCtrl});
        Press('C', {ssCtrl});
        int asked = 0, chars = -1;
        Rich->OnSaveClipboard = [&](TObject*, int, int NumChars, bool& SaveClipboard) {
            ++asked;
            chars = NumChars;
            SaveClipboard = keep;
        };
        // The setting is flipped, not set to a fixed value, so both passes really change it and
        // get a new window.
        Rich->SetHideScrollBars(!Rich->GetHideScrollBars()); // a new window
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(chars, 4);
        // The handler refers to variables of this pass, so it must be gone before they are.
        Rich->OnSaveClipboard = nullptr;
        other->SetText("");
        Click(other, 100, 20);
        Press('V', {ssCtrl});
        // The text arrives in both cases; only the bold depends on the handler's answer.
        EXPECT_EQ(other->GetText(), "bold");
        other->SetSelStart(0);
        other->SetSelLength(1);
        EXPECT_EQ(other->GetSelAttributes()->GetStyle().Contains(fsBold), keep) << "keep " << keep;
    }
}

TEST_F(FrameworkRichEdit, AnInputMethodComposesAtTheCaretUntilItCommits)
{
    Focus();
    Type("am");
    POINT at{};
    SendMessage(Rich->GetHandle(), EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), 2);
    // The caret of the input method is given on the screen, so the client position is converted
    // before the two are compared.
    ClientToScreen(Rich->GetHandle(), &at);
    RECT caret{};
    ASSERT_TRUE(ZQImeCaretRectOnScreen(caret));
    EXPECT_EQ(caret.left, at.x);
    // Three letters with the caret after the third. They are shown but do not belong to the text
    // yet.
    ZQInputComposition("nun", 3);
    Pump();
    EXPECT_EQ(Rich->GetText(), "am"); // not entered yet
    ASSERT_TRUE(ZQImeCaretRectOnScreen(caret));
    EXPECT_GT(caret.left, at.x + 10); // after the three composed letters
    // An empty composition ends the composing, and the final letters then come in as ordinary
    // typing.
    ZQInputComposition("", 0);
    Type("nun");
    EXPECT_EQ(Rich->GetText(), "amnun");
    ASSERT_TRUE(ZQImeCaretRectOnScreen(caret));
    // 2 letters typed before and 3 committed put the caret at 5.
    SendMessage(Rich->GetHandle(), EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), 5);
    ClientToScreen(Rich->GetHandle(), &at);
    EXPECT_EQ(caret.left, at.x);
}

TEST_F(FrameworkRichEdit, MakingOrRemakingTheWindowIsNoChange)
{
    int changes = 0, moves = 0;
    Rich->OnChange = [&](TObject*) { ++changes; };
    Rich->OnSelectionChange = [&](TObject*) { ++moves; };
    Focus();
    Type("edited");
    EXPECT_TRUE(Rich->GetModified());
    // Focusing and typing have already counted, so both counters start again here.
    changes = moves = 0;
    Rich->GetFont()->SetSize(12);   // the default format follows the font
    Rich->SetHideScrollBars(false); // a new window
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(moves, 0);
    // The flag was set by the typing and must survive the new window, as must the text and the
    // caret at 6.
    EXPECT_TRUE(Rich->GetModified());
    EXPECT_EQ(Rich->GetText(), "edited");
    EXPECT_EQ(Rich->GetSelStart(), 6);
}
