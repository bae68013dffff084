// The framework's menus on a shown form, used through the input functions: the main menu's bar,
// popup menus, check and radio items, shortcuts, streaming.
#include <memory>

#include "forms_controls.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Streaming.h"
#include "support/NamedCases.h"

namespace {

// Gives each test a shown form with a focused box and a main menu. File holds Open (Ctrl+O), Save,
// a separator and Recent, which has First as its submenu; View holds Grid, which checks itself,
// and the radio items Small and Large. The tests drive it by keys and mouse, then look at Clicked,
// BoxKeys and the number of open menu windows.
class Menus : public TZQFixture
{
protected:
    void SetUp() override
    {
        TZQFixture::SetUp();
        Form = NewForm();
        Box = AddBox(Form, "Box", Bounds(20, 20, 200, 100));
        // Records the keys that get through to the focused control, which tells a key the menu
        // took from one it passed on.
        Box->OnKeyDown = [this](TObject*, Word& Key, TShiftState) { BoxKeys.push_back(Key); };
        Box->SetFocus();
        Main = new TMainMenu(Form);
        File = AddItem(Main->GetItems(), "&File");
        Open = AddItem(File, "&Open");
        Open->SetShortCut(ShortCut('O', TShiftState{ssCtrl}));
        Save = AddItem(File, "&Save");
        AddItem(File, "-");
        Recent = AddItem(File, "&Recent");
        First = AddItem(Recent, "F&irst");
        View = AddItem(Main->GetItems(), "&View");
        Grid = AddItem(View, "&Grid");
        Grid->SetAutoCheck(true);
        Small = AddItem(View, "S&mall");
        Large = AddItem(View, "&Large");
        // The shared group index ties the two together: checking one unchecks the other. Grid
        // stays outside the group.
        for (TMenuItem* i : {Small, Large}) {
            i->SetRadioItem(true);
            i->SetAutoCheck(true);
            i->SetGroupIndex(1);
        }
        Small->SetChecked(true);
        Form->SetMenu(Main);
        Pump();
    }

    TMenuItem* AddItem(TMenuItem* Parent, const char* Caption)
    {
        // The form owns the item, so deleting the form frees it. Each click is recorded by
        // caption, ampersand included, and tests compare with strings such as "&Open".
        auto* i = new TMenuItem(Form);
        i->SetCaption(Caption);
        i->OnClick = [this](TObject* Sender) {
            Clicked.push_back(static_cast<TMenuItem*>(Sender)->GetCaption());
        };
        Parent->Add(i);
        return i;
    }
    TPoint Centre(const RECT& R) const { return TPoint{(R.left + R.right) / 2, (R.top + R.bottom) / 2}; }
    // The centre of a bar item, or of an item of an open menu, on the screen.
    TPoint ItemPoint(TMenuItem* Item)
    {
        RECT r{};
        TMenuItem* parent = Item->GetParent();
        int index = 0;
        // Hidden items have no entry in the menu handle, so the position is the number of visible
        // items before this one. With Save hidden, Recent is item 3 of File but sits at position
        // 2.
        for (int i = 0; i < parent->IndexOf(Item); ++i)
            index += parent->GetItem(i)->GetVisible() ? 1 : 0;
        // A failed lookup is reported but does not stop the test; the point is then (0, 0).
        EXPECT_TRUE(GetMenuItemRect(Form->GetHandle(), parent->GetHandle(), UINT(index), &r))
            << Item->GetCaption();
        return Centre(r);
    }
    void ScreenClick(TPoint P, TZQMouseButton B = zmbLeft)
    {
        // The pointer has to be at P before the button goes down; the messages are pumped once,
        // after the release.
        ZQInputMouseMove(P.x, P.y);
        ZQInputMouseButton(P.x, P.y, B, true);
        ZQInputMouseButton(P.x, P.y, B, false);
        Pump();
    }
    void Hover(TPoint P)
    {
        ZQInputMouseMove(P.x, P.y);
        Pump();
    }
    static int OpenMenuCount()
    {
        int n = 0;
        // Walks the top-level windows from the top of the Z order and counts the visible ones of
        // class #32768, the system's class for menu windows. An open submenu is a window of its
        // own and counts as one more.
        for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT)) {
            char name[16] = {};
            GetClassName(h, name, sizeof name);
            n += String(name) == "#32768" && IsWindowVisible(h);
        }
        return n;
    }

    TForm* Form = nullptr;
    TFocusBox* Box = nullptr;
    TMainMenu* Main = nullptr;
    // The form owns these items. After it is deleted they must not be used until SetUp has built
    // new ones.
    TMenuItem *File, *Open, *Save, *Recent, *First, *View, *Grid, *Small, *Large;
    std::vector<String> Clicked;
    std::vector<Word> BoxKeys;
};

TEST_F(Menus, ClickingTheBarOpensArrowsMoveEnterRunsEscCloses)
{
    ScreenClick(ItemPoint(File));
    EXPECT_EQ(OpenMenuCount(), 1);
    // A menu opened by the mouse has no item selected yet, so the first Down lands on Open.
    Press(VK_DOWN);
    Press(VK_RETURN);
    EXPECT_EQ(Clicked, std::vector<String>{"&Open"});
    EXPECT_EQ(OpenMenuCount(), 0);
    EXPECT_FALSE(ZQMenuIsTracking());
    // Esc closes one level at a time: the menu, then the bar; the focus never moved.
    ScreenClick(ItemPoint(File));
    EXPECT_EQ(OpenMenuCount(), 1);
    EXPECT_EQ(GetFocus(), Box->GetHandle());
    Press(VK_ESCAPE);
    EXPECT_EQ(OpenMenuCount(), 0);
    EXPECT_TRUE(ZQMenuIsTracking());
    Press(VK_ESCAPE);
    EXPECT_FALSE(ZQMenuIsTracking());
    EXPECT_EQ(GetFocus(), Box->GetHandle());
    // The arrow, Enter and Esc keys all went to the menu, though the box kept the focus
    // throughout.
    EXPECT_TRUE(BoxKeys.empty());
}

TEST_F(Menus, AltLetterOpensTheMatchingMenuAndALetterRunsItsItem)
{
    Press('V', TShiftState{ssAlt});
    EXPECT_EQ(OpenMenuCount(), 1);
    Press('G');
    EXPECT_EQ(Clicked, std::vector<String>{"&Grid"});
    EXPECT_TRUE(Grid->GetChecked()); // an auto-check item toggles its mark
    Press('V', TShiftState{ssAlt});
    Press('G');
    EXPECT_FALSE(Grid->GetChecked());
    // Left and Right go between the bar's menus.
    Press('V', TShiftState{ssAlt});
    Press(VK_LEFT);
    // S matches nothing in View, where S&mall answers to M, so this runs Save only if Left really
    // moved on to File.
    Press('S');
    EXPECT_EQ(Clicked.back(), "&Save");
}

TEST_F(Menus, AShortCutRunsItsItemWithTheMenuClosedBeforeTheControlSeesTheKey)
{
    Press('O', TShiftState{ssCtrl});
    EXPECT_EQ(Clicked, std::vector<String>{"&Open"});
    EXPECT_EQ(OpenMenuCount(), 0);
    // The box sees Ctrl go down, because that alone is no shortcut; the O that completes it is
    // taken by the menu.
    EXPECT_EQ(BoxKeys, std::vector<Word>{VK_CONTROL});
    // A disabled item's shortcut does nothing, and the key goes on to the control.
    Open->SetEnabled(false);
    Press('O', TShiftState{ssCtrl});
    EXPECT_EQ(Clicked.size(), 1u);
    EXPECT_EQ(BoxKeys.back(), Word('O'));
}

TEST_F(Menus, ARadioGroupKeepsOneChecked)
{
    Press('V', TShiftState{ssAlt});
    Press('L');
    EXPECT_TRUE(Large->GetChecked());
    EXPECT_FALSE(Small->GetChecked());
    // Choosing the checked one again keeps it checked.
    Press('V', TShiftState{ssAlt});
    Press('L');
    EXPECT_TRUE(Large->GetChecked());
    EXPECT_FALSE(Small->GetChecked());
    // Large is at position 2, after Grid and Small. Both flags are needed: one for the mark, the
    // other for drawing it as a radio dot.
    EXPECT_EQ(GetMenuState(View->GetHandle(), 2, MF_BYPOSITION) & (MF_CHECKED | MFT_RADIOCHECK),
              MF_CHECKED | MFT_RADIOCHECK);
}

TEST_F(Menus, ADisabledItemDoesNothing)
{
    Save->SetEnabled(false);
    ScreenClick(ItemPoint(File));
    ScreenClick(ItemPoint(Save));
    EXPECT_TRUE(Clicked.empty());
    EXPECT_EQ(OpenMenuCount(), 1);
    // One Esc closes the menu and the next leaves the bar, so no menu is being tracked when the
    // test ends.
    Press(VK_ESCAPE);
    Press(VK_ESCAPE);
}

TEST_F(Menus, ASubmenuOpensAndClosesByKeysAndMouse)
{
    ScreenClick(ItemPoint(File));
    Hover(ItemPoint(Recent));
    EXPECT_EQ(OpenMenuCount(), 2);
    Hover(ItemPoint(Open)); // back on the parent menu: the submenu closes
    EXPECT_EQ(OpenMenuCount(), 1);
    Hover(ItemPoint(Recent));
    ScreenClick(ItemPoint(First));
    EXPECT_EQ(Clicked, std::vector<String>{"F&irst"});
    // By keys: Right opens it, Left closes it, Enter runs its item.
    Press('F', TShiftState{ssAlt});
    Press('R');
    EXPECT_EQ(OpenMenuCount(), 2);
    Press(VK_LEFT);
    EXPECT_EQ(OpenMenuCount(), 1);
    // Closing the submenu leaves Recent selected in File, so Right opens it again at once.
    Press(VK_RIGHT);
    EXPECT_EQ(OpenMenuCount(), 2);
    // No Down is needed here: a submenu opened by key has its first item selected already. The
    // count of 2 includes the earlier mouse click.
    Press(VK_RETURN);
    EXPECT_EQ(Clicked.size(), 2u);
    EXPECT_EQ(OpenMenuCount(), 0);
}

TEST_F(Menus, APopupMenuOpensOnARightClickAndOnTheMenuKeys)
{
    auto* popup = new TPopupMenu(Form);
    auto* cut = new TMenuItem(Form);
    cut->SetCaption("Cu&t");
    TObject* sender = nullptr;
    cut->OnClick = [&](TObject* S) { sender = S; };
    popup->GetItems()->Add(cut);
    Box->SetPopupMenu(popup);
    Click(Box, 30, 40, zmbRight);
    EXPECT_EQ(OpenMenuCount(), 1);
    EXPECT_EQ(popup->GetPopupComponent(), Box);
    EXPECT_EQ(popup->GetPopupPoint(), ScreenPoint(Box, 30, 40));
    Press('T');
    EXPECT_EQ(sender, cut);
    EXPECT_EQ(OpenMenuCount(), 0);
    // The menu key and Shift+F10 are the platform's two ways to ask for a context menu by
    // keyboard; the menu comes from the control with the focus, here the box.
    for (auto [key, shift] : {std::pair<WORD, TShiftState>{VK_APPS, {}}, {VK_F10, TShiftState{ssShift}}}) {
        Press(key, shift);
        EXPECT_EQ(OpenMenuCount(), 1) << key;
        Press(VK_ESCAPE);
        EXPECT_EQ(OpenMenuCount(), 0) << key;
    }
    // Without AutoPopup the right click opens nothing.
    popup->SetAutoPopup(false);
    Click(Box, 30, 40, zmbRight);
    EXPECT_EQ(OpenMenuCount(), 0);
}

TEST_F(Menus, TheBarSitsBelowTheCaptionAndAnOpenMenuHighlightsItsHotItem)
{
    RECT wr;
    GetWindowRect(Form->GetHandle(), &wr);
    TPoint client = ScreenPoint(Form, 0, 0);
    RECT bar;
    ASSERT_TRUE(GetMenuItemRect(Form->GetHandle(), Main->GetHandle(), 0, &bar));
    EXPECT_EQ(bar.top, wr.top + GetSystemMetrics(SM_CYDLGFRAME) + 1 + GetSystemMetrics(SM_CYCAPTION));
    // The bar belongs to the frame, not the client area: the client area starts where the bar ends
    // and loses the bar's height from its 300.
    EXPECT_EQ(client.y, bar.bottom);
    EXPECT_EQ(bar.bottom - bar.top, GetSystemMetrics(SM_CYMENU));
    EXPECT_EQ(Form->GetClientHeight(), 300 - GetSystemMetrics(SM_CYMENU));
    // Sampled near the right edge, well past the two items, to see the bar's bare background.
    EXPECT_EQ(ZQScreenPixel(wr.right - 30, (bar.top + bar.bottom) / 2), GetSysColor(COLOR_MENU));
    ScreenClick(ItemPoint(File));
    // The open bar item and the hot item are highlighted; the others are not.
    EXPECT_EQ(ZQScreenPixel(bar.left + 2, bar.top + 2), GetSysColor(COLOR_HIGHLIGHT));
    TPoint save = ItemPoint(Save);
    RECT saveRect;
    // Asks for the item at position 1 of File, which is Save. Its left edge also serves for Open,
    // as items of one menu share a column.
    GetMenuItemRect(nullptr, File->GetHandle(), 1, &saveRect);
    EXPECT_EQ(ZQScreenPixel(saveRect.left + 2, save.y), GetSysColor(COLOR_MENU));
    Hover(save);
    EXPECT_EQ(ZQScreenPixel(saveRect.left + 2, save.y), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(ZQScreenPixel(saveRect.left + 2, ItemPoint(Open).y), GetSysColor(COLOR_MENU));
}

TEST_F(Menus, AnItemThatFreesItsFormInOnClick)
{
    // Deleting the form frees the menu and the very item whose click is running, so the framework
    // must not touch either once the handler returns. The null pointer shows the test that the
    // handler ran.
    Open->OnClick = [this](TObject*) {
        delete Form;
        Form = nullptr;
    };
    ScreenClick(ItemPoint(File));
    ScreenClick(ItemPoint(Open));
    EXPECT_EQ(Form, nullptr);
    EXPECT_FALSE(ZQMenuIsTracking());
    // By its shortcut too, on a new form.
    SetUp();
    Open->OnClick = [this](TObject*) {
        delete Form;
        Form = nullptr;
    };
    Press('O', TShiftState{ssCtrl});
    EXPECT_EQ(Form, nullptr);
}

TEST_F(Menus, ItemsAddInsertDeleteAndTheHandleFollows)
{
    auto* extra = new TMenuItem(Form);
    extra->SetCaption("&Extra");
    File->Insert(0, extra);
    EXPECT_EQ(File->IndexOf(extra), 0);
    // Open, Save, the separator and Recent make four entries, and the new one makes five.
    EXPECT_EQ(GetMenuItemCount(File->GetHandle()), 5);
    char text[32];
    // Open has moved to position 1. The native text joins the caption and the shortcut's text with
    // a tab.
    GetMenuString(File->GetHandle(), 1, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&Open\tCtrl+O");
    Save->SetVisible(false); // a hidden item has no entry
    EXPECT_EQ(GetMenuItemCount(File->GetHandle()), 4);
    // Removes the inserted item. Four items remain but only three entries, since the hidden Save
    // still counts as an item.
    File->Delete(0);
    EXPECT_EQ(File->GetCount(), 4);
    EXPECT_EQ(GetMenuItemCount(File->GetHandle()), 3);
    EXPECT_EQ(GetSubMenu(File->GetHandle(), 2), Recent->GetHandle());
    Recent->Clear();
    EXPECT_EQ(GetSubMenu(File->GetHandle(), 2), nullptr); // a plain item again
    // GetMenuItemID answers -1 for an entry with a submenu, so getting the command proves that the
    // entry was turned back into a plain one.
    EXPECT_EQ(GetMenuItemID(File->GetHandle(), 2), Recent->GetCommand());
}

struct TShortCutCase
{
    const char* Name;
    TShortCut Value;
    // Compared in both directions, so it has to be the exact form the framework writes, with Shift
    // before Ctrl.
    const char* Text;
};
ZQ_PRINTS_CASE_NAME(TShortCutCase)
const TShortCutCase ShortCutCases[] = {
    {"CtrlLetter", TShortCut(scCtrl | 'O'), "Ctrl+O"},
    {"ShiftCtrlFunctionKey", TShortCut(scShift | scCtrl | VK_F5), "Shift+Ctrl+F5"},
    {"AltEnter", TShortCut(scAlt | VK_RETURN), "Alt+Enter"},
    {"PlainDelete", VK_DELETE, "Del"},
    {"Digit", TShortCut(scCtrl | '1'), "Ctrl+1"},
};
class ShortCutText : public ::testing::TestWithParam<TShortCutCase>
{
};
TEST_P(ShortCutText, RoundTrips)
{
    EXPECT_EQ(ShortCutToText(GetParam().Value), GetParam().Text);
    EXPECT_EQ(TextToShortCut(GetParam().Text), GetParam().Value);
}
INSTANTIATE_TEST_SUITE_P(Keys, ShortCutText, ::testing::ValuesIn(ShortCutCases), TZQCaseName());

TEST(ShortCutTextErrors, UnknownTextsAreNoShortCut)
{
    // Modifiers without a key, like an unknown modifier, give 0, the value for no shortcut. Upper
    // and lower case make no difference.
    EXPECT_EQ(TextToShortCut("Ctrl+"), 0);
    EXPECT_EQ(TextToShortCut("Hyper+K"), 0);
    EXPECT_EQ(TextToShortCut("ctrl+o"), TShortCut(scCtrl | 'O'));
    EXPECT_EQ(ShortCutToText(0), "");
}

} // namespace
