// A virtual list view (OwnerData): a million rows that OnData describes, asked for only as far as
// they are shown.
#include <set>

#include "listview_fixture.h"

namespace {
// The fixture puts the list view into owner-data mode and records what the control asks of OnData.
// Asked keeps the distinct row indexes while Calls counts the raw calls, so comparing the two
// shows whether a row was asked for twice. A test clears Asked just before the step it measures,
// then pumps messages so that the painting, and with it the requests, has happened before it
// looks.
class ZQListViewVirtual : public TZQListFixture
{
protected:
    void SetUp() override
    {
        // List is used from the next line on, so the base set-up has to run first.
        TZQListFixture::SetUp();
        List->SetOwnerData(true);
        List->SetMultiSelect(true);
        List->OnData = [this](TObject*, TListItem* Item) {
            Asked.insert(Item->GetIndex());
            ++Calls;
            Item->SetCaption("Row " + std::to_string(Item->GetIndex()));
            Item->GetSubItems()->Add(std::to_string(Item->GetIndex() * 2));
        };
        // The handler is in place before the count, so rows painted because of the new count
        // already have a source.
        List->GetItems()->SetCount(1000000);
        Pump();
    }
    void Repaint()
    {
        // Requests left over from SetUp or an earlier step are dropped here, so what is counted
        // belongs to this repaint.
        Asked.clear();
        Calls = 0;
        List->Invalidate();
        Pump();
    }
    std::set<int> Asked;
    int Calls = 0;
};

TEST_F(ZQListViewVirtual, PaintingAsksOnlyForTheVisibleRowsOnceEach)
{
    Repaint();
    int page = List->GetVisibleRowCount();
    ASSERT_GT(page, 3);
    ASSERT_FALSE(Asked.empty());
    EXPECT_EQ(*Asked.begin(), 0);
    // Rows 0 to page - 1 are fully visible: with a page of 10 those are 0 to 9, and 10 is the
    // highest index allowed.
    EXPECT_LE(*Asked.rbegin(), page) << "at most the partly visible row below the page";
    EXPECT_EQ(Calls, int(Asked.size())) << "one OnData per row, its sub-items included";
    EXPECT_EQ(List->GetItems()->GetCount(), 1000000);
}

TEST_F(ZQListViewVirtual, KeysReachTheEndAndAskOnlyForTheRowsShownThere)
{
    ClickItem(0);
    Asked.clear();
    Press(VK_END);
    Pump();
    ASSERT_NE(List->GetItemFocused(), nullptr);
    EXPECT_EQ(List->GetItemFocused()->GetIndex(), 999999);
    int page = List->GetVisibleRowCount();
    ASSERT_FALSE(Asked.empty());
    // With a page of 10 the rows fully shown are 999990 to 999999; the bound of 999988 leaves two
    // rows of slack.
    EXPECT_GE(*Asked.begin(), 999999 - page - 1);
    Press(VK_PRIOR);
    Press(VK_UP, {ssShift});
    Pump();
    // Page Up moves the focus to the top row and selects it alone, and Shift+Up adds the row
    // above. With a page of 10 these are 999990 and 999989.
    EXPECT_EQ(List->GetSelCount(), 2);
    EXPECT_TRUE(List->GetItems()->GetItem(999999 - page + 1)->GetSelected());
    // The caption the row shows is OnData's.
    EXPECT_EQ(List->GetItemFocused()->GetCaption(), "Row " + std::to_string(999999 - page));
}

TEST_F(ZQListViewVirtual, ClickAndShiftClickSelectRangesWithoutAskingForEveryRow)
{
    ClickItem(2);
    EXPECT_EQ(List->GetSelCount(), 1);
    Asked.clear();
    Press(VK_END, {ssShift});
    Pump();
    // Rows 2 to 999999 inclusive make 999999 - 2 + 1 = 999998.
    EXPECT_EQ(List->GetSelCount(), 999998);
    EXPECT_LT(Asked.size(), 100u);
    int selections = 0;
    // Set after the range was selected, so the count covers just the two steps that follow.
    List->OnSelectItem = [&](TObject*, TListItem*, bool) { ++selections; };
    Press(VK_HOME, {ssCtrl}); // scrolls back without changing the selection
    EXPECT_EQ(List->GetSelCount(), 999998);
    ClickItem(1);
    EXPECT_EQ(List->GetSelCount(), 1);
    // Dropping 999998 selected rows is not reported row by row; the one call is for the click.
    EXPECT_EQ(selections, 1);
}

TEST_F(ZQListViewVirtual, TheCountSurvivesRecreateWnd)
{
    List->RecreateWnd();
    Repaint();
    // The count is read from the native window, which shows that the new handle was given it.
    EXPECT_EQ(int(SendMessage(List->GetHandle(), LVM_GETITEMCOUNT, 0, 0)), 1000000);
    EXPECT_FALSE(Asked.empty());
}
} // namespace

namespace {
TEST_F(ZQListViewVirtual, TheWheelAndTheScrollBarMoveTheRowsShown)
{
    ASSERT_EQ(List->GetTopItem()->GetIndex(), 0);
    ClickItem(0); // the wheel turns the focused control
    Wheel(List, -2);
    EXPECT_EQ(List->GetTopItem()->GetIndex(), 6) << "three rows a notch";
    // A click below the thumb of the vertical bar pages down.
    RECT w;
    GetWindowRect(List->GetHandle(), &w);
    int page = List->GetVisibleRowCount();
    // With row 6 of a million on top, the thumb is at the upper end, so a point near the bottom
    // lies below it.
    ZQInputMouseButton(w.right - 8, w.bottom - 30, zmbLeft, true);
    ZQInputMouseButton(w.right - 8, w.bottom - 30, zmbLeft, false);
    Pump();
    EXPECT_EQ(List->GetTopItem()->GetIndex(), 6 + page);
    Asked.clear();
    List->Invalidate();
    Pump();
    ASSERT_FALSE(Asked.empty());
    EXPECT_GE(*Asked.begin(), 6 + page);
}
} // namespace
