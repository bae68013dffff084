// Check boxes and radio buttons of the BUTTON class under the mouse and the keyboard: what a click
// does to each type's check state, BM_SETCHECK's limits, radio groups, the focus click of radio
// buttons and the WM_GETDLGCODE answers.
#include "button_fixture.h"
#include "tests/support/NamedCases.h"

namespace {
const RECT Place{20, 20, 140, 40};
const POINT Inside{8, 10};

// The parent's sibling order follows creation, as in a dialog: each new button goes last.
class CheckBoxWindow : public ButtonFixture
{
protected:
    // Rows are 25 pixels apart and buttons 20 high, so row 0 covers y 10 to 30 and row 1 starts at
    // 35. Buttons of different rows do not overlap, and a mouse press reaches the one meant.
    HWND Make(DWORD Style, int Row, WORD Id = 5)
    {
        HWND h = MakeButton(Style, RECT{20, 10 + 25 * Row, 140, 30 + 25 * Row}, "Choice", Id);
        // Radio groups run along the sibling order, so the group tests depend on it matching the
        // order of their Make calls.
        SetWindowPos(h, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return h;
    }
    static WPARAM Check(HWND Wnd) { return WPARAM(SendMessage(Wnd, BM_GETCHECK, 0, 0)); }
    // The keyboard way needs the focus first, and giving it to an unchecked radio button is a
    // click in itself. A test that counts clicks by Space has to set the focus beforehand and
    // clear what that caused.
    void ClickWith(HWND Wnd, bool Mouse)
    {
        if (Mouse) {
            Press(Wnd, Inside);
            Release(Wnd, Inside);
        } else {
            SetFocus(Wnd);
            Key(VK_SPACE, true);
            Key(VK_SPACE, false);
        }
    }
};

struct TClickCase
{
    const char* Name;
    DWORD Type;
    WPARAM After[3]; // the check state after each of three clicks, from unchecked
};
ZQ_PRINTS_CASE_NAME(TClickCase)

const TClickCase ClickCases[] = {
    {"AutoCheckBox", BS_AUTOCHECKBOX, {BST_CHECKED, BST_UNCHECKED, BST_CHECKED}},
    {"Auto3State", BS_AUTO3STATE, {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}},
    {"CheckBox", BS_CHECKBOX, {BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}},
    {"ThreeState", BS_3STATE, {BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}},
    {"AutoRadio", BS_AUTORADIOBUTTON, {BST_CHECKED, BST_CHECKED, BST_CHECKED}},
    {"Radio", BS_RADIOBUTTON, {BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}},
};

class CheckBoxClicks : public CheckBoxWindow,
                       public ::testing::WithParamInterface<std::tuple<TClickCase, bool>>
{
};
using RadioButtonWindow = CheckBoxWindow;
} // namespace

TEST_P(CheckBoxClicks, EachClickMovesTheStateOnBeforeTheParentHearsIt)
{
    const auto& [c, mouse] = GetParam();
    HWND b = Make(c.Type | WS_GROUP, 0);
    if (!mouse) {
        // Space goes to the focus; a radio button's own focus click is another test's matter.
        SetFocus(b);
        // Focusing an unchecked radio button has already clicked it: BS_AUTORADIOBUTTON is checked
        // now and the parent has one note. Without undoing both, the three clicks below would
        // count as four. The button keeps the focus, so SetFocus in ClickWith changes nothing
        // more.
        SendMessage(b, BM_SETCHECK, BST_UNCHECKED, 0);
        Notes.clear();
    }
    std::vector<WPARAM> seenByParent;
    // Reads the state while the parent is still handling the notification, which shows the order
    // of the two. Were the parent told first, BS_AUTOCHECKBOX would give unchecked, checked,
    // unchecked here instead of checked, unchecked, checked, though the checks after each click
    // would still pass.
    OnCommand = [&](HWND From) { seenByParent.push_back(Check(From)); };
    for (int i = 0; i < 3; ++i) {
        ClickWith(b, mouse);
        EXPECT_EQ(Check(b), c.After[i]) << "after click " << i + 1;
    }
    EXPECT_EQ(Clicks(b), 3) << "every type tells the parent of every click";
    EXPECT_EQ(seenByParent, std::vector<WPARAM>(std::begin(c.After), std::end(c.After)));
}

INSTANTIATE_TEST_SUITE_P(CheckBoxTypes, CheckBoxClicks,
                         ::testing::Combine(::testing::ValuesIn(ClickCases), ::testing::Bool()),
                         [](const auto& Info) {
                             return std::string(std::get<0>(Info.param).Name) +
                                    (std::get<1>(Info.param) ? "_Mouse" : "_Space");
                         });

// Values beyond a type's range are brought down to its highest state: 7 becomes BST_INDETERMINATE
// for a three-state box, and BST_INDETERMINATE becomes BST_CHECKED for a two-state one. A push
// button has no check state and stays at BST_UNCHECKED.
TEST_F(CheckBoxWindow, SetCheckKeepsToWhatTheTypeCanShow)
{
    struct
    {
        DWORD Type;
        WPARAM Set, Got;
    } cases[] = {
        {BS_3STATE, BST_INDETERMINATE, BST_INDETERMINATE}, {BS_AUTO3STATE, 7, BST_INDETERMINATE},
        {BS_CHECKBOX, BST_INDETERMINATE, BST_CHECKED},     {BS_AUTOCHECKBOX, BST_CHECKED, BST_CHECKED},
        {BS_RADIOBUTTON, BST_INDETERMINATE, BST_CHECKED},  {BS_PUSHBUTTON, BST_CHECKED, BST_UNCHECKED},
    };
    int row = 0;
    for (const auto& c : cases) {
        HWND b = Make(c.Type | WS_GROUP, row++);
        SendMessage(b, BM_SETCHECK, c.Set, 0);
        EXPECT_EQ(Check(b), c.Got) << "type " << c.Type << " set " << c.Set;
        // The low two bits of BM_GETSTATE hold the check state; the pushed and focus flags lie
        // above them and are masked off.
        EXPECT_EQ(UINT(SendMessage(b, BM_GETSTATE, 0, 0)) & 3u, c.Got) << "BM_GETSTATE carries the check";
        SendMessage(b, BM_SETCHECK, BST_UNCHECKED, 0);
        EXPECT_EQ(Check(b), BST_UNCHECKED);
    }
    EXPECT_TRUE(Notes.empty()) << "BM_SETCHECK is no click";
}

TEST_F(RadioButtonWindow, AnAutoRadioButtonUnchecksTheAutoRadioButtonsOfItsGroupOnly)
{
    // Group one: a, b, manual, box; group two starts at c.
    HWND a = Make(BS_AUTORADIOBUTTON | WS_GROUP, 0, 1);
    HWND b = Make(BS_AUTORADIOBUTTON, 1, 2);
    HWND manual = Make(BS_RADIOBUTTON, 2, 3);
    HWND box = Make(BS_AUTOCHECKBOX, 3, 4);
    HWND c = Make(BS_AUTORADIOBUTTON | WS_GROUP, 4, 5);
    HWND d = Make(BS_AUTORADIOBUTTON, 5, 6);
    // Setting these by message leaves no notes with the parent, and gives each a check that would
    // visibly go if a click on a or b reached too far.
    for (HWND h : {manual, box, c})
        SendMessage(h, BM_SETCHECK, BST_CHECKED, 0);

    ClickWith(a, true);
    ClickWith(b, true);
    EXPECT_EQ(Check(b), BST_CHECKED);
    EXPECT_EQ(Check(a), BST_UNCHECKED);
    EXPECT_EQ(Check(manual), BST_CHECKED) << "a radio button without the automatic style is the parent's";
    EXPECT_EQ(Check(box), BST_CHECKED) << "check boxes are no radio buttons";
    EXPECT_EQ(Check(c), BST_CHECKED) << "c starts another group";

    ClickWith(d, true);
    EXPECT_EQ(Check(c), BST_UNCHECKED);
    EXPECT_EQ(Check(b), BST_CHECKED) << "the first group keeps its choice";
    EXPECT_EQ(Clicks(a) + Clicks(b) + Clicks(d), 3) << "only the clicked buttons notify";
}

TEST_F(RadioButtonWindow, WithoutAnyGroupStyleAllSiblingsAreOneGroup)
{
    // a comes first and c last, so the click on a has to reach over b to clear c. The click on b
    // then clears its neighbour a.
    HWND a = Make(BS_AUTORADIOBUTTON, 0, 1);
    HWND b = Make(BS_AUTORADIOBUTTON, 1, 2);
    HWND c = Make(BS_AUTORADIOBUTTON, 2, 3);
    ClickWith(c, true);
    ClickWith(a, true);
    EXPECT_EQ(Check(a), BST_CHECKED);
    EXPECT_EQ(Check(c), BST_UNCHECKED) << "the group runs back to the first sibling";
    ClickWith(b, true);
    EXPECT_EQ(Check(a), BST_UNCHECKED) << "and on to the last";
}

TEST_F(RadioButtonWindow, OnlyTheCheckedRadioButtonIsATabStop)
{
    HWND a = Make(BS_AUTORADIOBUTTON | WS_GROUP, 0, 1);
    HWND b = Make(BS_AUTORADIOBUTTON, 1, 2);
    ClickWith(a, true);
    ClickWith(b, true);
    // The check carries WS_TABSTOP with it: the click on b sets the style there and takes it from
    // a, so that Tab enters the group at its current choice.
    EXPECT_EQ(GetWindowLong(a, GWL_STYLE) & WS_TABSTOP, 0);
    EXPECT_NE(GetWindowLong(b, GWL_STYLE) & WS_TABSTOP, 0);
}

TEST_F(RadioButtonWindow, ARadioButtonFocusedOtherThanByTheMouseClicksItselfOnce)
{
    HWND a = Make(BS_AUTORADIOBUTTON | WS_GROUP, 0, 1);
    HWND b = Make(BS_AUTORADIOBUTTON, 1, 2);
    HWND manual = Make(BS_RADIOBUTTON | WS_GROUP, 2, 3);
    SetFocus(a);
    EXPECT_EQ(Check(a), BST_CHECKED) << "as when the arrow keys of a dialog reach it";
    EXPECT_EQ(Clicks(a), 1);
    SetFocus(b);
    EXPECT_EQ(Check(a), BST_UNCHECKED) << "the group follows";
    SetFocus(a);
    EXPECT_EQ(Clicks(a), 2);
    EXPECT_EQ(Clicks(b), 1);

    // manual starts its own group, so a stays checked and gets no third click when the focus comes
    // back.
    SetFocus(manual);
    EXPECT_EQ(Clicks(manual), 1) << "a manual radio button tells the parent, which decides";
    EXPECT_EQ(Check(manual), BST_UNCHECKED);
    SetFocus(a);
    EXPECT_EQ(Clicks(a), 2) << "focusing a checked radio button again is no click";

    // Focused by a mouse press: the click comes from the release alone.
    SetFocus(manual);
    // The press brings the focus to a and adds no click; the release takes the count from 2 to 3.
    Press(a, Inside);
    Release(a, Inside);
    EXPECT_EQ(Clicks(a), 3);
    EXPECT_EQ(Check(a), BST_CHECKED);
}

TEST_F(CheckBoxWindow, DialogCodesTellCheckBoxesAndRadioButtonsApart)
{
    struct
    {
        DWORD Type;
        LRESULT Code;
    } cases[] = {
        {BS_CHECKBOX, DLGC_BUTTON},
        {BS_AUTOCHECKBOX, DLGC_BUTTON},
        {BS_3STATE, DLGC_BUTTON},
        {BS_AUTO3STATE, DLGC_BUTTON},
        {BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
    };
    int row = 0;
    for (const auto& c : cases)
        EXPECT_EQ(SendMessage(Make(c.Type | WS_GROUP, row++), WM_GETDLGCODE, 0, 0), c.Code)
            << "type " << c.Type;
}

TEST_F(CheckBoxWindow, AClickThatDestroysTheButtonIsSurvived)
{
    HWND a = Make(BS_AUTORADIOBUTTON | WS_GROUP, 0, 1);
    HWND b = Make(BS_AUTOCHECKBOX, 1, 2);
    // The window is gone by the time the notification returns to the button's own click code,
    // which may then no longer use it. The mouse and the Space key each take that path once.
    OnCommand = [](HWND From) { DestroyWindow(From); };
    ClickWith(a, true);
    ClickWith(b, false);
    EXPECT_FALSE(IsWindow(a));
    EXPECT_FALSE(IsWindow(b));
    EXPECT_EQ(Notes.size(), 2u);
}
