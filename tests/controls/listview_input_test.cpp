// The list view driven by the mouse and the keyboard: selection, focus, label editing, the
// column header and check boxes.
#include "listview_fixture.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/ImgList.h"
#include "tests/support/NamedCases.h"

namespace {
// Feeds simulated clicks, drags, keys and typing to the list view and checks what comes out:
// selection, focus, captions, check marks, column widths, events and painted pixels. The tests
// build on the fixture's form and three-column report view, add items, send input and pump
// messages before they look at the result. Simulated time matters as much as the input, because
// the gap between two clicks or letters decides how the second is taken. The parameterised suites
// run one body over a table of keys, view styles or image settings.
class ZQListViewInput : public TZQListFixture
{
};

TEST_F(ZQListViewInput, ClicksSelectOneItemCtrlTogglesShiftSelectsFromTheAnchor)
{
    List->SetMultiSelect(true);
    AddItems(6);
    std::vector<String> events;
    List->OnSelectItem = [&](TObject*, TListItem* I, bool Selected) {
        events.push_back(I->GetCaption() + (Selected ? "+" : "-"));
    };
    ClickItem(1);
    EXPECT_EQ(Selection(), "A1");
    EXPECT_EQ(List->GetItemFocused(), List->GetItems()->GetItem(1));
    // Ctrl+click adds item 3 without dropping item 1. The next Ctrl+click takes item 1 out again
    // yet still makes it the anchor, which is why the Shift+click below selects from 1 and not
    // from 3.
    ClickItem(3, {ssCtrl});
    EXPECT_EQ(Selection(), "A1,A3");
    ClickItem(1, {ssCtrl});
    EXPECT_EQ(Selection(), "A3") << "Ctrl+click on a selected item deselects it";
    ClickItem(5, {ssShift});
    EXPECT_EQ(Selection(), "A1,A2,A3,A4,A5") << "from the anchor (the last Ctrl+click) to the item";
    // Item 2 is already part of the range 1 to 5, so this click raises no "A2+". It only deselects
    // the other four, and those are the last events logged.
    ClickItem(2);
    EXPECT_EQ(Selection(), "A2");
    EXPECT_EQ(List->GetSelCount(), 1);
    // The last click only took the others' selection away.
    ASSERT_GE(events.size(), 4u);
    // The size check above has to be fatal: the next comparison steps back four entries from the
    // end, which would be out of range in a shorter log.
    EXPECT_EQ(events.front(), "A1+");
    EXPECT_EQ(std::vector<String>(events.end() - 4, events.end()),
              (std::vector<String>{"A1-", "A3-", "A4-", "A5-"}));
}

TEST_F(ZQListViewInput, SingleSelectionKeepsOneItemWhateverTheModifiers)
{
    // MultiSelect is left at its default here, unlike in the test above, so Ctrl and Shift must
    // act like a plain click.
    AddItems(4);
    ClickItem(0);
    ClickItem(2, {ssCtrl});
    EXPECT_EQ(Selection(), "A2");
    ClickItem(3, {ssShift});
    EXPECT_EQ(Selection(), "A3");
}

TEST_F(ZQListViewInput, ClickOnNothingClearsTheSelection)
{
    AddItems(3);
    ClickItem(1);
    // Three rows end far above y = 280, so this point lies in the list view's empty area.
    Click(List, 200, 280);
    Pump();
    EXPECT_EQ(Selection(), "");
}

// One keyboard case: the keys pressed in turn after a click on item 2, and the focus and selection
// expected afterwards.
struct TKeyCase
{
    std::string Name;
    std::vector<std::pair<WORD, TShiftState>> Keys;
    // An item index, or a negative marker for a row that depends on the page size, which is known
    // only once the list is shown.
    int Focus;
    // The text Selection() must return, or the word "focus" when just the focused item is to be
    // selected.
    String Selected;
};
ZQ_PRINTS_CASE_NAME(TKeyCase)

class ZQListViewKeys : public TZQListFixture, public ::testing::WithParamInterface<TKeyCase>
{
};

// 40 items in a 300-pixel list: a page is fewer rows than that. The focus starts on item 2.
TEST_P(ZQListViewKeys, MoveTheFocusAndTheSelection)
{
    List->SetMultiSelect(true);
    AddItems(40);
    // The click sets the focus and also the anchor, so the Shift cases extend from A2.
    ClickItem(2);
    for (auto [key, shift] : GetParam().Keys)
        Press(key, shift);
    Pump();
    int page = List->GetVisibleRowCount();
    // With a page of three rows or fewer, Page Down from item 2 would have no lower row on the
    // page to go to. With 40 or more, nothing would need scrolling.
    ASSERT_GT(page, 3);
    ASSERT_LT(page, 40);
    // Turns the markers into rows. With a page of 14 rows, one Page Down ends on item 13 and two
    // end on item 27, the last row of the second page. The second formula needs 2 * page - 1 to be
    // at most 39, the last item.
    int want = GetParam().Focus == -100   ? page - 1
               : GetParam().Focus == -200 ? 2 * page - 1
                                          : GetParam().Focus;
    ASSERT_NE(List->GetItemFocused(), nullptr);
    EXPECT_EQ(List->GetItemFocused()->GetIndex(), want);
    String sel = GetParam().Selected == "focus" ? "A" + std::to_string(want) : GetParam().Selected;
    EXPECT_EQ(Selection(), sel);
    // The focused item is scrolled into view.
    RECT r = ItemRect(want, LVIR_BOUNDS);
    // Both edges are checked, so a row that is only partly visible fails as well.
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.bottom, List->GetClientHeight());
}

// Focus -100: the last row of the first page; -200: the last row of the second page.
INSTANTIATE_TEST_SUITE_P(
    Keys, ZQListViewKeys,
    ::testing::Values(
        TKeyCase{"Down", {{VK_DOWN, {}}}, 3, "focus"}, TKeyCase{"Up", {{VK_UP, {}}}, 1, "focus"},
        TKeyCase{"Home", {{VK_HOME, {}}}, 0, "focus"}, TKeyCase{"End", {{VK_END, {}}}, 39, "focus"},
        TKeyCase{"UpAtTheTopStays", {{VK_HOME, {}}, {VK_UP, {}}}, 0, "focus"},
        TKeyCase{"PageDownToTheEndOfThePage", {{VK_NEXT, {}}}, -100, "focus"},
        TKeyCase{"PageDownTwice", {{VK_NEXT, {}}, {VK_NEXT, {}}}, -200, "focus"},
        TKeyCase{"PageUpToTheTop", {{VK_END, {}}, {VK_HOME, {}}, {VK_PRIOR, {}}}, 0, "focus"},
        TKeyCase{"ShiftDownExtends", {{VK_DOWN, {ssShift}}, {VK_DOWN, {ssShift}}}, 4, "A2,A3,A4"},
        TKeyCase{"ShiftUpExtendsBackwards", {{VK_UP, {ssShift}}}, 1, "A1,A2"},
        TKeyCase{"CtrlDownMovesOnlyTheFocus", {{VK_DOWN, {ssCtrl}}, {VK_DOWN, {ssCtrl}}}, 4, "A2"},
        TKeyCase{"CtrlSpaceAddsTheFocusedItem",
                 {{VK_DOWN, {ssCtrl}}, {VK_DOWN, {ssCtrl}}, {VK_SPACE, {ssCtrl}}},
                 4,
                 "A2,A4"},
        TKeyCase{"ShiftEndSelectsToTheLast", {{VK_END, {ssShift}}}, 39, [] {
                     // Builds "A2,A3,...,A39", the 38 captions from the anchor to the last item;
                     // only the first goes without a comma.
                     String s;
                     for (int k = 2; k < 40; ++k)
                         s += (k > 2 ? "," : "") + ("A" + std::to_string(k));
                     return s;
                 }()}));

TEST_F(ZQListViewInput, TypingFindsTheItemThatStartsWithTheText)
{
    for (const char* s : {"apple", "banana", "blueberry", "cherry"})
        List->GetItems()->Add()->SetCaption(s);
    Pump();
    ClickItem(0);
    // The two letters arrive without a pause and count as one prefix. "b" alone also fits banana,
    // which comes first, so reaching blueberry shows that both letters are used.
    Type("bl");
    EXPECT_EQ(Selection(), "blueberry");
    // The pause ends the search text. Without it "c" would be added to "bl", and no item starts
    // with "blc".
    AdvanceTime(2000);
    Type("c");
    EXPECT_EQ(Selection(), "cherry");
}

TEST_F(ZQListViewInput, F2EditsTheLabelEnterKeepsTheTextThroughOnEdited)
{
    AddItems(3);
    std::vector<String> log;
    List->OnEditing = [&](TObject*, TListItem* I, bool&) { log.push_back("editing " + I->GetCaption()); };
    List->OnEdited = [&](TObject*, TListItem* I, String& S) {
        log.push_back("edited " + I->GetCaption() + " to " + S);
        // S is passed by reference, so what the handler leaves in it becomes the caption. The log
        // line above is written first and therefore shows the text without the "!".
        S += "!";
    };
    ClickItem(1);
    Press(VK_F2);
    ASSERT_TRUE(List->IsEditing());
    // The typed text replaces the old label as a whole: the result is "Renamed" and not
    // "A1Renamed".
    Type("Renamed");
    Press(VK_RETURN);
    EXPECT_FALSE(List->IsEditing());
    EXPECT_EQ(List->GetItems()->GetItem(1)->GetCaption(), "Renamed!") << "OnEdited may change the text";
    EXPECT_EQ(log, (std::vector<String>{"editing A1", "edited A1 to Renamed"}));
    // Closing the editor must hand the focus back to the list view, or further keys would not
    // reach it.
    EXPECT_EQ(GetFocus(), List->GetHandle());
}

TEST_F(ZQListViewInput, EscCancelsTheEditWithoutOnEdited)
{
    AddItems(3);
    int edited = 0;
    List->OnEdited = [&](TObject*, TListItem*, String&) { ++edited; };
    ClickItem(2);
    Press(VK_F2);
    Type("Other");
    Press(VK_ESCAPE);
    EXPECT_FALSE(List->IsEditing());
    EXPECT_EQ(edited, 0);
    EXPECT_EQ(List->GetItems()->GetItem(2)->GetCaption(), "A2");
}

TEST_F(ZQListViewInput, OnEditingAndReadOnlyRefuseTheEdit)
{
    AddItems(2);
    List->OnEditing = [](TObject*, TListItem*, bool& Allow) { Allow = false; };
    ClickItem(0);
    Press(VK_F2);
    EXPECT_FALSE(List->IsEditing());
    // The refusing handler is removed first, so the second refusal can come only from ReadOnly.
    List->OnEditing = nullptr;
    List->SetReadOnly(true);
    Press(VK_F2);
    EXPECT_FALSE(List->IsEditing());
}

TEST_F(ZQListViewInput, ASlowSecondClickOnTheSelectedLabelEditsItADoubleClickDoesNot)
{
    AddItems(2);
    ClickItem(0);
    ClickItem(0); // ClickItem waits a second after the click: the edit timer has run
    EXPECT_TRUE(List->IsEditing());
    Press(VK_ESCAPE);
    RECT r = ItemRect(1);
    int dbl = 0;
    List->OnDblClick = [&](TObject*) { ++dbl; };
    // Selects item 1 beforehand, so that the double click falls on a selected label, the same
    // situation in which a slow click starts an edit.
    ClickItem(1);
    DoubleClick(List, r.left + 4, (r.top + r.bottom) / 2);
    // Gives an edit timer time to run out. Checked right after the double click, IsEditing could
    // be false merely because the timer was still waiting.
    AdvanceTime(1000);
    EXPECT_EQ(dbl, 1);
    EXPECT_FALSE(List->IsEditing());
}

TEST_F(ZQListViewInput, HeaderClickRaisesOnColumnClickWhichSortsTheItems)
{
    for (const char* s : {"pear", "Apple", "fig"})
        List->GetItems()->Add()->SetCaption(s);
    List->GetItems()->GetItem(0)->GetSubItems()->Add("3");
    List->GetItems()->GetItem(1)->GetSubItems()->Add("1");
    List->GetItems()->GetItem(2)->GetSubItems()->Add("2");
    Pump();
    std::vector<int> clicked;
    // Shared by the two handlers: OnColumnClick must set it before it calls AlphaSort, because
    // OnCompare reads it while the sort runs.
    int sortColumn = 0;
    List->OnColumnClick = [&](TObject*, TListColumn* C) {
        clicked.push_back(C->GetIndex());
        sortColumn = C->GetIndex();
        List->AlphaSort();
    };
    List->OnCompare = [&](TObject*, TListItem* A, TListItem* B, int, int& Compare) {
        String a = sortColumn == 0 ? A->GetCaption() : A->GetSubItems()->Get(0);
        String b = sortColumn == 0 ? B->GetCaption() : B->GetSubItems()->Get(0);
        Compare = CompareText(a, b);
    };
    // With columns 120 and 80 wide these are x = 60 and x = 120 + 40 = 160, both well away from a
    // divider, where a press would start sizing.
    TPoint name = HeaderPoint(0), size = HeaderPoint(1);
    Click(List, name.x, name.y);
    Pump();
    EXPECT_EQ(Captions(), "Apple,fig,pear");
    AdvanceTime(1000);
    // After the sort fig stands at index 1; it was added at index 2.
    ClickItem(1); // fig
    Click(List, size.x, size.y);
    Pump();
    EXPECT_EQ(Captions(), "Apple,fig,pear");
    EXPECT_EQ(clicked, (std::vector<int>{0, 1}));
    // The selection moves with its item.
    EXPECT_EQ(Selection(), "fig");
    List->SetColumnClick(false);
    Click(List, name.x, name.y);
    Pump();
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(ZQListViewInput, DraggingAHeaderDividerResizesTheColumn)
{
    AddItems(2);
    int clicks = 0;
    List->OnColumnClick = [&](TObject*, TListColumn*) { ++clicks; };
    // The divider of column 0 is taken at x = 119, one pixel inside its right edge. Moving it by
    // 45 turns the width of 120 into 165.
    TPoint d = DividerPoint(0);
    Drag(List, d, TPoint{d.x + 45, d.y});
    Pump();
    EXPECT_EQ(List->Column(0)->GetWidth(), 165);
    EXPECT_EQ(clicks, 0) << "sizing is no click";
    // The sub-item moved with the column's edge.
    RECT sub{LVIR_BOUNDS, 1, 0, 0};
    SendMessage(List->GetHandle(), LVM_GETSUBITEMRECT, 0, reinterpret_cast<LPARAM>(&sub));
    EXPECT_EQ(sub.left, 165);
    // The dragged width must be kept by the column itself, since a width known only to the old
    // window would be lost here.
    List->RecreateWnd();
    Pump();
    EXPECT_EQ(List->Column(0)->GetWidth(), 165);
}

TEST_F(ZQListViewInput, CheckBoxesToggleByClickAndBySpace)
{
    List->SetCheckboxes(true);
    AddItems(3);
    std::vector<String> changes;
    List->OnChange = [&](TObject*, TListItem* I, TItemChange C) {
        if (C == ctState)
            changes.push_back(I->GetCaption());
    };
    RECT box = ItemRect(1, LVIR_BOUNDS);
    // Eight pixels from the row's left edge lies in the check box, left of the label that
    // ClickItem aims at.
    Click(List, box.left + 8, (box.top + box.bottom) / 2);
    Pump();
    EXPECT_TRUE(List->GetItems()->GetItem(1)->GetChecked());
    EXPECT_EQ(Selection(), "") << "the box toggles the check only";
    // This click hits the label, so it selects and focuses item 2 without checking it; Space then
    // toggles the focused item.
    ClickItem(2);
    Press(VK_SPACE);
    EXPECT_TRUE(List->GetItems()->GetItem(2)->GetChecked());
    Press(VK_SPACE);
    EXPECT_FALSE(List->GetItems()->GetItem(2)->GetChecked());
    EXPECT_FALSE(List->GetItems()->GetItem(0)->GetChecked());
    // Looks for A1 anywhere in the log, as the selection changes of the other clicks are state
    // changes too and are logged with it.
    EXPECT_NE(std::find(changes.begin(), changes.end(), "A1"), changes.end());
    List->GetItems()->GetItem(0)->SetChecked(true);
    EXPECT_TRUE(List->GetItems()->GetItem(0)->GetChecked());
}

TEST_F(ZQListViewInput, OnChangingRefusesASelection)
{
    AddItems(3);
    List->OnChanging = [](TObject*, TListItem* I, TItemChange, bool& Allow) {
        Allow = I->GetCaption() != "A2";
    };
    ClickItem(1);
    ClickItem(2);
    // A1 may lose its selection but A2 may not gain it, so nothing is left selected.
    EXPECT_EQ(Selection(), "");
    ClickItem(0);
    EXPECT_EQ(Selection(), "A0");
}

struct TViewCase
{
    std::string Name;
    TViewStyle Style;
    // In the two icon views items run across before they wrap, so Right leads to the next item; in
    // the other two they run downwards.
    WORD NextKey; // leads from item 0 to item 1
};
ZQ_PRINTS_CASE_NAME(TViewCase)

class ZQListViewStyles : public TZQListFixture, public ::testing::WithParamInterface<TViewCase>
{
};

TEST_P(ZQListViewStyles, ClicksHitTheItemsWhereTheyAreDrawnAndKeysFollowTheLayout)
{
    List->SetViewStyle(GetParam().Style);
    AddItems(30);
    for (int k : {0, 7, 13}) {
        ClickItem(k);
        EXPECT_EQ(Selection(), "A" + std::to_string(k));
        RECT s = ItemRect(k, LVIR_SELECTBOUNDS);
        // Hit testing must agree with the rectangle reported for the item: its centre has to lead
        // back to the same item.
        EXPECT_EQ(List->GetItemAt((s.left + s.right) / 2, (s.top + s.bottom) / 2),
                  List->GetItems()->GetItem(k));
    }
    ClickItem(0);
    Press(GetParam().NextKey);
    EXPECT_EQ(Selection(), "A1");
    // The label is painted inside the item's rectangle: not all of it is background there.
    RECT l = ItemRect(3, LVIR_LABEL);
    // Item 3 is not selected at this point, so its label has the plain window background and a
    // pixel of another colour comes from painting. The loops stop at the first one.
    bool ink = false;
    for (int y = l.top; y < l.bottom && !ink; ++y)
        for (int x = l.left; x < l.right && !ink; ++x)
            ink = Pixel(List, x, y) != COLORREF(GetSysColor(COLOR_WINDOW));
    EXPECT_TRUE(ink);
}

INSTANTIATE_TEST_SUITE_P(Views, ZQListViewStyles,
                         ::testing::Values(TViewCase{"Report", vsReport, VK_DOWN},
                                           TViewCase{"List", vsList, VK_DOWN},
                                           TViewCase{"SmallIcon", vsSmallIcon, VK_RIGHT},
                                           TViewCase{"Icon", vsIcon, VK_RIGHT}));
} // namespace

namespace {
TEST_F(ZQListViewInput, AnAutoSizedColumnTakesTheWidthTheOthersLeave)
{
    List->Column(2)->SetAutoSize(true);
    Pump();
    int others = List->Column(0)->GetWidth() + List->Column(1)->GetWidth();
    EXPECT_EQ(List->Column(2)->GetWidth(), List->GetClientWidth() - others);
    // The sum taken before is used again on purpose: the first two columns keep their 120 + 80 =
    // 200 pixels and the auto-sized one gives up all of the lost width.
    List->SetWidth(List->GetWidth() - 50);
    Pump();
    EXPECT_EQ(List->Column(2)->GetWidth(), List->GetClientWidth() - others);
}
} // namespace

namespace {
struct TImageCase
{
    std::string Name;
    TViewStyle Style;
    bool Large; // the view draws LargeImages, else SmallImages
};
ZQ_PRINTS_CASE_NAME(TImageCase)

class ZQListViewImages : public TZQListFixture, public ::testing::WithParamInterface<TImageCase>
{
};

// Two 16x16 images, red and blue; each view draws an item's image in its icon rectangle.
TEST_P(ZQListViewImages, TheItemsImageIsDrawnInItsIconRectangle)
{
    auto* small = new TImageList(Form);
    auto* large = new TImageList(Form);
    // The strip holds both images side by side, index 0 red and index 1 blue. Fuchsia, the mask
    // colour, does not occur in it, so no pixel becomes transparent.
    TBitmap strip(32, 16);
    strip.GetCanvas()->GetBrush()->SetColor(clRed);
    strip.GetCanvas()->FillRect(Rect(0, 0, 16, 16));
    strip.GetCanvas()->GetBrush()->SetColor(clBlue);
    strip.GetCanvas()->FillRect(Rect(16, 0, 32, 16));
    for (TImageList* l : {small, large})
        l->AddMasked(&strip, clFuchsia);
    List->SetSmallImages(small);
    List->SetLargeImages(large);
    List->SetViewStyle(GetParam().Style);
    AddItems(3);
    List->GetItems()->GetItem(1)->SetImageIndex(1);
    Pump();
    RECT icon = ItemRect(1, LVIR_ICON);
    // Makes sure that the sampled column, left + 8, lies inside the rectangle.
    ASSERT_GE(icon.right - icon.left, 16);
    EXPECT_EQ(Pixel(List, icon.left + 8, (icon.top + icon.bottom) / 2), COLORREF(ColorToRGB(clBlue)));
    RECT other = ItemRect(0, LVIR_LABEL);
    EXPECT_NE(Pixel(List, other.left + 1, other.top + 1), COLORREF(ColorToRGB(clBlue)));
    List->GetItems()->GetItem(1)->SetImageIndex(-1);
    Pump();
    // Samples the same point as before, so the missing blue is due to the image index alone.
    EXPECT_NE(Pixel(List, icon.left + 8, (icon.top + icon.bottom) / 2), COLORREF(ColorToRGB(clBlue)))
        << "no image: nothing drawn";
}

INSTANTIATE_TEST_SUITE_P(Views, ZQListViewImages,
                         ::testing::Values(TImageCase{"Report", vsReport, false},
                                           TImageCase{"SmallIcon", vsSmallIcon, false},
                                           TImageCase{"Icon", vsIcon, true}));
} // namespace
