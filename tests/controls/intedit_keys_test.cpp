// The integer edit's keys: the character filter, Up and Down, read-only edits, the clipboard.
#include <clocale>
#include <string>

#include "intedit_fixture.h"
#include "platform/vcl/Locale.h"

namespace {
class IntEditKeys : public TIntEditFixture
{
};
} // namespace

TEST_F(IntEditKeys, InvalidCharactersAreRefusedWithABeep)
{
    TZQIntegerEdit* e = NewIntEdit();
    Enter(e); // the whole "0" is selected and typed over
    std::vector<Char> pressed;
    e->OnKeyPress = [&](TObject*, Char& Key) { pressed.push_back(Key); };
    int beeps = ZQBeepCount();
    Type("-12a3 x");
    EXPECT_EQ(e->GetText(), "-123");
    EXPECT_EQ(ZQBeepCount() - beeps, 3); // a, blank, x
    EXPECT_EQ(ZQLastBeep(), 0u);
    // OnKeyPress still runs for a refused character, and sees it as #0.
    EXPECT_EQ(std::count(pressed.begin(), pressed.end(), Char(0)), 3);
    Type("+.");
    Press(VK_BACK); // a control character: passes the filter
    EXPECT_EQ(e->GetText(), "-123+");
    EXPECT_EQ(ZQBeepCount() - beeps, 3);
}

TEST_F(IntEditKeys, TheDecimalSeparatorPassesInTheCLocale)
{
    ASSERT_EQ(DecimalSeparator(), U'.');
    TZQIntegerEdit* e = NewIntEdit();
    EXPECT_TRUE(e->IsValidChar(U'.'));
    EXPECT_FALSE(e->IsValidChar(U','));
    EXPECT_FALSE(e->IsValidChar(U'\u00e9'));
    EXPECT_TRUE(e->IsValidChar(Char(8)));
    EXPECT_TRUE(e->IsValidChar(Char(31)));
    EXPECT_FALSE(e->IsValidChar(Char(32)));
}

// Needs a German locale (localedef -i de_DE -f UTF-8 de_DE.UTF-8); skipped where there is none.
TEST_F(IntEditKeys, TheDecimalSeparatorFollowsTheNumericLocale)
{
    std::string old = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
    Char separator = DecimalSeparator();
    bool comma = false, point = true;
    {
        TZQIntegerEdit* e = NewIntEdit();
        comma = e->IsValidChar(U',');
        point = e->IsValidChar(U'.');
    }
    std::setlocale(LC_NUMERIC, old.c_str());
    EXPECT_EQ(separator, U',');
    EXPECT_TRUE(comma);
    EXPECT_FALSE(point);
    EXPECT_EQ(DecimalSeparator(), U'.');
}

TEST_F(IntEditKeys, UpAndDownStepByTheIncrementWithoutLimits)
{
    TZQIntegerEdit* e = NewIntEdit(0, 5);
    e->SetIncrement(3);
    Enter(e);
    int changes = 0;
    e->OnChange = [&](TObject*) { ++changes; };
    for (int i = 0; i < 3; ++i)
        Press(VK_UP);
    EXPECT_EQ(e->GetText(), "9");
    Press(VK_DOWN);
    EXPECT_EQ(e->GetText(), "6");
    EXPECT_EQ(changes, 4);
    // With a modifier the keys are the edit's own: no step.
    Press(VK_UP, {ssShift});
    Press(VK_UP, {ssCtrl});
    Press(VK_DOWN, {ssAlt});
    EXPECT_EQ(e->GetText(), "6");
    // Stepping reads the text leniently: "4x" counts as 4.
    PasteOver("4x");
    Press(VK_UP);
    EXPECT_EQ(e->GetText(), "7");
}

TEST_F(IntEditKeys, AReadOnlyEditBeepsAndKeepsItsValue)
{
    TZQIntegerEdit* e = NewIntEdit();
    e->SetValue(5);
    e->SetReadOnly(true);
    Enter(e);
    int changes = 0;
    e->OnChange = [&](TObject*) { ++changes; };
    int beeps = ZQBeepCount();
    Press(VK_UP);
    Press(VK_DOWN);
    EXPECT_EQ(ZQBeepCount() - beeps, 2);
    TPoint up = UpButtonCentre(e), down = DownButtonCentre(e);
    Click(e, up.x, up.y);
    Click(e, down.x, down.y);
    EXPECT_EQ(ZQBeepCount() - beeps, 4);
    EXPECT_EQ(ZQLastBeep(), 0u);
    EXPECT_EQ(e->GetText(), "5");
    EXPECT_EQ(changes, 0);
}

TEST_F(IntEditKeys, PasteAndCutReachTheWindowOnlyWhenWritable)
{
    TZQIntegerEdit* e = NewIntEdit();
    e->SetValue(123);
    Enter(e);
    ZQSetClipboardText("77");
    e->SetReadOnly(true);
    e->SelectAll();
    Press('X', {ssCtrl});
    Press('V', {ssCtrl});
    e->CutToClipboard();     // WM_CUT
    e->PasteFromClipboard(); // WM_PASTE
    std::string clip;
    ASSERT_TRUE(ZQGetClipboardText(clip));
    EXPECT_EQ(clip, "77");
    EXPECT_EQ(e->GetText(), "123");

    e->SetReadOnly(false);
    e->SelectAll();
    e->CutToClipboard();
    ASSERT_TRUE(ZQGetClipboardText(clip));
    EXPECT_EQ(clip, "123");
    EXPECT_EQ(e->GetText(), "");
    e->PasteFromClipboard();
    EXPECT_EQ(e->GetText(), "123");
}

TEST_F(IntEditKeys, EnterGoesToTheDialogAndTabSelectsTheWholeNumber)
{
    TZQIntegerEdit* e = NewIntEdit();
    e->SetValue(42);
    auto* ok = new TButton(Form);
    ok->SetParent(Form);
    ok->SetBounds(200, 200, 75, 25);
    ok->SetDefault(true);
    int clicks = 0;
    ok->OnClick = [&](TObject*) { ++clicks; };
    Other->SetFocus();
    Pump();
    Press(VK_TAB); // from the other edit into the integer edit
    ASSERT_TRUE(e->Focused());
    EXPECT_EQ(e->GetSelText(), "42");
    Press(VK_RETURN);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(e->GetText(), "42");
    EXPECT_FALSE(GetWindowLong(e->GetHandle(), GWL_STYLE) & ES_WANTRETURN);
    EXPECT_TRUE(GetWindowLong(e->GetHandle(), GWL_STYLE) & WS_CLIPCHILDREN);
    // A click into the text places the caret instead of selecting everything.
    Leave();
    Click(e, 3, 8);
    ASSERT_TRUE(e->Focused());
    EXPECT_EQ(e->GetSelLength(), 0);
}
