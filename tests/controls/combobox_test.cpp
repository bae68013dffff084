// The combo box: opening and closing its list, keys, choosing, restoring, translating, the
// items, the drop-down button, form files and surviving handlers that free it.
#include "combobox_fixture.h"
#include "controls/ZQMessages.h"
#include "platform/vcl/Streaming.h"
#include "tests/support/NamedCases.h"

namespace {
// Drives a combo box and its popup list by keys, mouse, wheel, messages and code, and follows what
// each does to the text, the selection and the list's visibility. NewTypingCombo supplies a
// focused combo box with four items, whose handler appends each reported text to AfterTextChanges.
// The key table and the wheel test use the base fixture's counting combo box with 100 numbered
// items instead. Typed text is provisional: it is not reported until a choice, a restore or an
// assignment in code settles it.
class ComboBox : public TComboFixture
{
protected:
    std::vector<String> AfterTextChanges;

    // A published combo box with typing allowed and the items Alpha, Beta, Gamma, Delta.
    TZQComboBox* NewTypingCombo(bool Sorted = false)
    {
        auto* c = new TZQComboBox(Form);
        c->SetParent(Form);
        c->SetBounds(10, 10, 150, 21);
        c->SetAllowTyping(true);
        c->GetItems()->AddStrings({"Alpha", "Beta", "Gamma", "Delta"});
        // Sorting moves Delta before Gamma, so indexes 2 and 3 mean different items depending on
        // this flag.
        c->SetSorted(Sorted);
        // Connected after the items are in, so filling the list cannot add to the record.
        c->OnAfterTextChange = [this](TObject*, const String& T) { AfterTextChanges.push_back(T); };
        c->SetFocus();
        Pump();
        return c;
    }
    // Somewhere for the focus to go when a test takes it away from the combo box.
    TZQEdit* NewOtherEdit()
    {
        auto* e = new TZQEdit(Form);
        e->SetParent(Form);
        e->SetBounds(10, 200, 100, 21);
        return e;
    }
};

// The key table of the combo box, mirrored: from a list opened at offset T with selection S
// (100 items, 15 rows), the key with its modifiers gives the new selection; a cleared key
// reaches OnKeyDown as 0.
struct TKeyCase
{
    const char* Name;
    TShiftState Shift;
    WORD Key;
    // Both are absolute item indexes: with Offset 30 the 15 rows show items 30 to 44, and Selected
    // 35 is the sixth of them.
    int Offset, Selected;
    int WantSelected;
    bool WantOpen;
    bool Cleared;
};
ZQ_PRINTS_CASE_NAME(TKeyCase)

class ComboBoxKeys : public ComboBox, public ::testing::WithParamInterface<TKeyCase>
{
};
} // namespace

TEST_P(ComboBoxKeys, ActOnTheList)
{
    const TKeyCase& k = GetParam();
    TCountingComboBox* c = NewCombo(100);
    Open(c);
    TCountingPopup* l = c->List();
    // The selection goes to the offset's own item first, then the offset is set, and the wanted
    // selection comes last. With 30 and 35 that item lies within rows 30 to 44, so selecting it
    // needs no scrolling and the offset stays as the case wants it.
    l->SetSelectedItemIdx(k.Offset);
    l->SetItemIdxOffset(k.Offset);
    l->SetSelectedItemIdx(k.Selected);
    if (k.Key == VK_DOWN && k.Shift.Contains(ssAlt))
        l->HideList(false); // Alt+Down opens a closed list
    std::vector<Word> seen;
    c->OnKeyDown = [&](TObject*, Word& Key, TShiftState) {
        // Modifier keys raise OnKeyDown too. Leaving them out keeps one entry for the key under
        // test, which is 0 when the combo box has used it up.
        if (Key != VK_CONTROL && Key != VK_MENU && Key != VK_SHIFT)
            seen.push_back(Key);
    };
    Press(k.Key, k.Shift);
    EXPECT_EQ(l->GetSelectedIdx(), k.WantSelected);
    EXPECT_EQ(l->ListVisible(), k.WantOpen);
    EXPECT_EQ(seen, std::vector<Word>{Word(k.Cleared ? 0 : k.Key)});
}

// With items 30 to 44 in view, Page Up from 35 goes to the top row, 30, and from there a page of
// 15 further, to 15. Page Down goes from 35 to 44 and from 44 to 59. With Ctrl the page keys stop
// at the visible edge, so 30 and 44 stay put. Escape closes the list but is still passed on
// uncleared, and keeps the selection.
INSTANTIATE_TEST_SUITE_P(
    ComboBox, ComboBoxKeys,
    ::testing::Values(TKeyCase{"EscapeFrom35", {}, VK_ESCAPE, 30, 35, 35, false, false},
                      TKeyCase{"UpFrom35", {}, VK_UP, 30, 35, 34, true, true},
                      TKeyCase{"DownFrom35", {}, VK_DOWN, 30, 35, 36, true, true},
                      TKeyCase{"PriorFrom35", {}, VK_PRIOR, 30, 35, 30, true, true},
                      TKeyCase{"PriorFrom30", {}, VK_PRIOR, 30, 30, 15, true, true},
                      TKeyCase{"NextFrom35", {}, VK_NEXT, 30, 35, 44, true, true},
                      TKeyCase{"NextFrom44", {}, VK_NEXT, 30, 44, 59, true, true},
                      TKeyCase{"CtrlPriorFrom30", {ssCtrl}, VK_PRIOR, 30, 30, 30, true, true},
                      TKeyCase{"CtrlNextFrom44", {ssCtrl}, VK_NEXT, 30, 44, 44, true, true},
                      TKeyCase{"CtrlHomeFrom35", {ssCtrl}, VK_HOME, 30, 35, 0, true, true},
                      TKeyCase{"CtrlEndFrom35", {ssCtrl}, VK_END, 30, 35, 99, true, true},
                      TKeyCase{"AltDownFrom35", {ssAlt}, VK_DOWN, 30, 35, 35, true, true},
                      // Not in the table: the edit has them.
                      TKeyCase{"ShiftDownFrom35", {ssShift}, VK_DOWN, 30, 35, 35, true, false},
                      TKeyCase{"HomeFrom35", {}, VK_HOME, 30, 35, 35, true, false}),
    TZQCaseName());

TEST_F(ComboBox, TypingOpensTheListAtTheNearestEntryAndEnterTakesIt)
{
    TZQComboBox* c = NewTypingCombo(true); // Alpha, Beta, Delta, Gamma
    Type("d");
    TZQPopupListWindow* l = c->GetPopupWindow();
    ASSERT_TRUE(l->ListVisible());
    // The typed d leads to Delta at index 2, and Down then moves on to Gamma at 3.
    EXPECT_EQ(l->GetSelectedIdx(), 2);
    // The open list leaves the focus in the combo box, so the keys that follow still go there.
    EXPECT_EQ(GetFocus(), c->GetHandle());
    Press(VK_DOWN);
    Press(VK_RETURN);
    EXPECT_FALSE(l->ListVisible());
    EXPECT_EQ(c->GetText(), "Gamma");
    EXPECT_EQ(c->GetLastAcceptedText(), "Gamma");
    // The typed d is missing here, because only the accepted choice is reported.
    EXPECT_EQ(AfterTextChanges, std::vector<String>{"Gamma"});
}

TEST_F(ComboBox, UnsortedItemsSelectOnlyAnEqualText)
{
    TZQComboBox* c = NewTypingCombo(false);
    // Starts on Delta, so that the move to Gamma at 2 can be seen.
    c->GetPopupWindow()->SetSelectedItemIdx(3);
    // Upper and lower case make no difference. The x typed afterwards gives "gammax", which equals
    // no item, and the selection stays where it was.
    Type("gamma");
    EXPECT_EQ(c->GetPopupWindow()->GetSelectedIdx(), 2);
    Type("x");
    EXPECT_EQ(c->GetPopupWindow()->GetSelectedIdx(), 2);
}

// Closing without a choice, by each way the user has: with AllowOnlyListValues the text the list
// was opened with comes back, without it the typed text stays.
TEST_F(ComboBox, ClosingWithoutAChoiceRestoresOnlyListValues)
{
    enum TClose { byEsc, byClickElsewhere, byFocusLoss };
    for (bool onlyListValues : {true, false})
        for (TClose how : {byEsc, byClickElsewhere, byFocusLoss}) {
            SCOPED_TRACE(testing::Message() << "only list values " << onlyListValues << ", way " << int(how));
            TZQComboBox* c = NewTypingCombo();
            TZQEdit* other = NewOtherEdit();
            c->SetAllowOnlyListValues(onlyListValues);
            // Sets the starting text with the list closed. Selecting all of it makes "zz" replace
            // Beta rather than extend it.
            c->SetTextWithoutPopup("Beta");
            c->SelectAll();
            Type("zz");
            ASSERT_TRUE(c->GetPopupWindow()->ListVisible());
            switch (how) {
            case byEsc: Press(VK_ESCAPE); break;
            case byClickElsewhere: Click(Form, 300, 250); break;
            case byFocusLoss: other->SetFocus(); break;
            }
            Pump();
            EXPECT_FALSE(c->GetPopupWindow()->ListVisible());
            EXPECT_EQ(c->GetText(), onlyListValues ? "Beta" : "zz");
            // Both go before the next round, so each of the six combinations starts with a new
            // pair.
            delete other;
            delete c;
        }
}

TEST_F(ComboBox, WithoutAutoShowListTypingNeverOpens)
{
    TZQComboBox* c = NewTypingCombo();
    TZQEdit* other = NewOtherEdit();
    c->SetAutoShowList(false);
    // "Gam" is no item and AllowOnlyListValues is still on, so the text survives only because the
    // list was never open.
    Type("Gam");
    EXPECT_FALSE(c->GetPopupWindow()->ListVisible());
    other->SetFocus();
    Pump();
    EXPECT_EQ(c->GetText(), "Gam"); // no list was open, so nothing is restored
}

TEST_F(ComboBox, ATextFromTheFormFileIsNotAnAcceptedOne)
{
    RegisterClass(TZQComboBox::StaticClass());
    ReadComponentFromText(R"(object F: TForm
  object Combo: TZQComboBox
    Left = 10
    Top = 10
    Width = 150
    Height = 21
    Items.Strings = (
      'Alpha'
      'Beta')
    AllowTyping = True
    ItemIndex = 1
    Text = 'Loaded'
  end
end)",
                          Form);
    auto* c = dynamic_cast<TZQComboBox*>(Form->FindComponent("Combo"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->GetText(), "Loaded"); // the stored text, not the index's item
    EXPECT_FALSE(c->GetPopupWindow()->ListVisible());
    c->SetFocus();
    Pump();
    // Puts the caret behind the loaded text, so the x extends it, and that change opens the list.
    Press(VK_END);
    Type("x");
    ASSERT_TRUE(c->GetPopupWindow()->ListVisible());
    Press(VK_ESCAPE);
    // Escape goes back to the last accepted text. Loading accepted none, so the result is empty
    // rather than "Loaded".
    EXPECT_EQ(c->GetText(), "");
}

TEST_F(ComboBox, EnterTakesTheHiddenSelectionOnceTheListWasShown)
{
    TZQComboBox* c = NewTypingCombo();
    Press(VK_RETURN); // never shown: no row has an entry
    EXPECT_EQ(c->GetText(), "");
    Open(c);
    Press(VK_ESCAPE);
    // The closed list keeps its selection and the arrow keys still move it: two steps from Alpha
    // at 0 reach Gamma at 2.
    Press(VK_DOWN);
    Press(VK_DOWN);
    EXPECT_FALSE(c->GetPopupWindow()->ListVisible());
    Press(VK_RETURN);
    EXPECT_EQ(c->GetText(), "Gamma");
}

TEST_F(ComboBox, WithoutValueChangeNothingChangesTheText)
{
    TZQComboBox* c = NewTypingCombo();
    c->SetTextWithoutPopup("Beta");
    c->SetAllowValueChange(false);
    Type("q");
    Open(c);
    Press(VK_DOWN);
    Press(VK_RETURN);
    TZQPopupListWindow* l = c->GetPopupWindow();
    // Half an item's height down lies in the first row, Alpha, so a choice that got through would
    // show up as a text other than Beta.
    Click(l, 20, l->ItemHeight() / 2);
    EXPECT_EQ(c->GetText(), "Beta");
}

TEST_F(ComboBox, TranslatedChoices)
{
    TZQComboBox* c = NewTypingCombo();
    c->OnTranslateListItemText = [](TObject*, const String& T) { return "<" + T + ">"; };
    Open(c);
    // Moves from Alpha to Beta. The text and the event then both carry the translated form, not
    // the item itself.
    Press(VK_DOWN);
    Press(VK_RETURN);
    EXPECT_EQ(c->GetText(), "<Beta>");
    EXPECT_EQ(AfterTextChanges.back(), "<Beta>");
    // An empty translation is taken as it is and does not fall back to the item, so choosing Gamma
    // gives an empty text.
    c->OnTranslateListItemText = [](TObject*, const String&) { return String(); };
    c->SetItemIndex(2);
    EXPECT_EQ(c->GetText(), "");
}

TEST_F(ComboBox, AFailingTranslationLeavesTextAndListAsTheyWere)
{
    TZQComboBox* c = NewTypingCombo();
    c->SetTextWithoutPopup("Beta");
    Open(c);
    // Connected once the list is open, so the choice below is what meets the failing handler. A
    // throw there gives up the choice as a whole, and the user still has the open list.
    c->OnTranslateListItemText = [](TObject*, const String&) -> String { throw EConvertError("no"); };
    EXPECT_THROW(c->GetPopupWindow()->SelectCurrentItem(), EConvertError);
    EXPECT_EQ(c->GetText(), "Beta");
    EXPECT_TRUE(c->GetPopupWindow()->ListVisible());
}

TEST_F(ComboBox, AFailingAfterTextChangePutsTheTextBack)
{
    TZQComboBox* c = NewTypingCombo();
    c->SetTextWithoutPopup("Beta");
    c->OnAfterTextChange = [](TObject*, const String&) { throw EConvertError("refused"); };
    // The event comes after the text has changed, so a throw from it has to be undone: Gamma gives
    // way to Beta again, in the text and in the last accepted text.
    EXPECT_THROW(c->SetTextWithoutPopup("Gamma"), EConvertError);
    EXPECT_EQ(c->GetText(), "Beta");
    EXPECT_EQ(c->GetLastAcceptedText(), "Beta");
    // The exception must not leave automatic opening switched off, or later typing would no longer
    // show the list.
    EXPECT_TRUE(c->GetAutoShowList());
    EXPECT_FALSE(c->GetPopupWindow()->ListVisible());
}

TEST_F(ComboBox, EmptyControlMessageEmptiesWithoutOpening)
{
    TZQComboBox* c = NewTypingCombo();
    c->SetTextWithoutPopup("Beta");
    // Emptying counts as a settled change, so the handler gets the empty text.
    c->Perform(UM_EMPTYCONTROL);
    EXPECT_EQ(c->GetText(), "");
    EXPECT_FALSE(c->GetPopupWindow()->ListVisible());
    EXPECT_EQ(AfterTextChanges.back(), "");
}

TEST_F(ComboBox, ItemsDecideTheButtonAndEmptyingThemEmptiesTheText)
{
    TZQComboBox* c = NewTypingCombo();
    int listChanges = 0;
    c->OnListChanged = [&](TObject* Sender) {
        EXPECT_EQ(Sender, c->GetItems());
        ++listChanges;
    };
    c->SetTextWithoutPopup("Beta");
    EXPECT_TRUE(c->GetDropDnButton()->GetEnabled());
    // Removing all four items is reported as one change. The text Beta goes with them and is
    // reported as empty, and the button is disabled because there is nothing to open.
    c->GetItems()->Clear();
    EXPECT_EQ(listChanges, 1);
    EXPECT_EQ(c->GetText(), "");
    EXPECT_EQ(AfterTextChanges.back(), "");
    EXPECT_FALSE(c->GetDropDnButton()->GetEnabled());
    c->GetItems()->Add("One");
    EXPECT_TRUE(c->GetDropDnButton()->GetEnabled());
    // The button needs both an item and an enabled combo box; "One" is still in the list here.
    c->SetEnabled(false);
    EXPECT_FALSE(c->GetDropDnButton()->GetEnabled());
}

TEST_F(ComboBox, ItemIndexChoosesAnItem)
{
    TZQComboBox* c = NewTypingCombo();
    auto* tag = new TStringList; // an object attached to an item
    c->SetFreeObjects(true);
    c->GetItems()->PutObject(1, tag);
    c->SetItemIndex(1);
    EXPECT_EQ(c->GetText(), "Beta");
    EXPECT_EQ(c->GetCurrentObject(), tag);
    size_t changes = AfterTextChanges.size();
    c->SetItemIndex(1); // unchanged: nothing happens
    EXPECT_EQ(AfterTextChanges.size(), changes);
    // Valid indexes are 0 to 3. A 7 is neither refused nor moved to the last item but clears the
    // choice, so the index reads -1 and there is no current object.
    c->SetItemIndex(7); // outside the list: the empty text
    EXPECT_EQ(c->GetText(), "");
    EXPECT_EQ(c->GetItemIndex(), -1);
    EXPECT_EQ(c->GetCurrentObject(), nullptr);
}

TEST_F(ComboBox, ButtonAndClicksOpenTheList)
{
    auto* c = new TZQComboBox(Form); // takes no typing: a click into it opens the list
    c->SetParent(Form);
    c->SetBounds(10, 10, 150, 21);
    Pump();
    TZQComboBoxDropDnBtn* button = c->GetDropDnButton();
    // A list without items has nothing to show, so the button waits for the first ones.
    EXPECT_FALSE(button->GetEnabled());
    EXPECT_EQ(c->GetCursor(), crArrow);
    c->GetItems()->AddStrings({"One", "Two"});
    ASSERT_TRUE(button->GetEnabled());
    MouseDown(button, 5, 5);
    // The press alone opens the list, before the button is released.
    EXPECT_TRUE(c->GetPopupWindow()->ListVisible());
    EXPECT_EQ(GetFocus(), c->GetHandle());
    MouseUp(button, 5, 5);
    Press(VK_ESCAPE);
    Click(c, 20, 10);
    EXPECT_TRUE(c->GetPopupWindow()->ListVisible());
    // Typing is not allowed: characters change nothing.
    Type("w");
    EXPECT_EQ(c->GetText(), "");
}

TEST_F(ComboBox, WheelScrollsTheOpenListOnly)
{
    TCountingComboBox* c = NewCombo(100);
    Wheel(c, -1);
    EXPECT_EQ(c->List()->GetItemIdxOffset(), 0);
    Open(c);
    Wheel(c, -1);
    // One notch down moves the open list by two rows, while the same notch on the closed list left
    // the offset at 0.
    EXPECT_EQ(c->List()->GetItemIdxOffset(), 2);
}

// Handlers that free the combo box while it chooses, restores or empties its text.
TEST_F(ComboBox, SurvivesAHandlerThatFreesIt)
{
    enum TWay { byEnter, byClick, byEsc, byEmptyMessage };
    for (TWay way : {byEnter, byClick, byEsc, byEmptyMessage}) {
        SCOPED_TRACE(int(way));
        TZQComboBox* c = NewTypingCombo();
        // The text is set before the handler is connected, because this call raises
        // OnAfterTextChange too and would free the combo box at once.
        c->SetTextWithoutPopup("Alpha");
        TZQPopupListWindow* l = c->GetPopupWindow();
        bool freed = false;
        c->OnAfterTextChange = [&freed](TObject* Sender, const String&) {
            freed = true; // before the delete: this handler lives in the combo box
            delete static_cast<TZQComboBox*>(Sender);
        };
        // Opens the list, so that Enter, the click and Escape have something to act on. Typing
        // does not raise the event, so the combo box is still there afterwards.
        Type("x");
        ASSERT_TRUE(l->ListVisible());
        switch (way) {
        case byEnter: Press(VK_RETURN); break;
        case byClick: Click(l, 20, l->ItemHeight() / 2); break;
        case byEsc: Press(VK_ESCAPE); break;
        case byEmptyMessage: c->Perform(UM_EMPTYCONTROL); break;
        }
        // From here on c and l point to freed objects and must not be used, so the result is read
        // from a local flag.
        EXPECT_TRUE(freed);
        EXPECT_EQ(Form->FindComponent(""), nullptr);
        Pump();
    }
}

TEST_F(ComboBox, FormFileKeepsWhatDiffersFromTheDefaults)
{
    RegisterClass(TZQComboBox::StaticClass());
    auto* c = new TZQComboBox(Form);
    c->SetName("Combo");
    c->SetParent(Form);
    c->GetItems()->AddStrings({"x", "y"});
    c->SetSorted(true);
    // This setting, Sorted and AllowOnlyListValues are moved off their defaults and must appear in
    // the text. AllowTyping and ButtonWidth are left alone and must not.
    c->SetDropDownCount(7);
    c->SetAllowOnlyListValues(false);
    c->SetAbout("ignored");
    String text = WriteComponentToText(c);
    EXPECT_NE(text.find("DropDownCount = 7"), String::npos);
    EXPECT_NE(text.find("AllowOnlyListValues = False"), String::npos);
    EXPECT_NE(text.find("Sorted = True"), String::npos);
    EXPECT_EQ(text.find("About"), String::npos);
    EXPECT_EQ(text.find("AllowTyping"), String::npos); // false is the default here
    EXPECT_EQ(text.find("ButtonWidth"), String::npos);
    EXPECT_EQ(text.find("Cursor"), String::npos); // follows AllowTyping
    EXPECT_EQ(c->GetAbout(), ZQAboutText());
}
