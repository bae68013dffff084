// The popup list window: size and placement, the draw cache, moves, the wheel, the prefix
// highlight, size grips and a list that never takes the focus.
#include <numeric>

#include "combobox_fixture.h"
#include "tests/support/NamedCases.h"

namespace {
// Drives the drop-down list with simulated mouse, wheel and keyboard input, then reads back its
// selection, scrolling, geometry, focus and pixels. A test makes a combo box, gets its list open
// by a call or by typing, and works on the popup that List() returns. Two numbers carry the state:
// the index of the selected item, and the offset, which is the index of the item in the top row,
// so row r shows item offset + r. The counters of fetched and drawn rows add up over time and must
// be reset just before the step to be measured.
class PopupList : public TComboFixture
{
protected:
    // Client coordinates of row R's vertical middle.
    int RowY(TZQPopupListWindow* L, int R) { return R * L->ItemHeight() + L->ItemHeight() / 2; }
};

// Consecutive item indices in the order the rows are expected to be fetched: Range(0, 15) gives 0
// to 14.
std::vector<int> Range(int From, int Count)
{
    std::vector<int> v(static_cast<size_t>(Count));
    std::iota(v.begin(), v.end(), From);
    return v;
}
} // namespace

TEST_F(PopupList, HeightFollowsTheItemsUpToDropDownCount)
{
    TCountingComboBox* small = NewCombo(3);
    Open(small);
    TCountingPopup* l = small->List();
    ASSERT_TRUE(l->ListVisible());
    // Three items are fewer than the 15 rows allowed by default, so there is one row for each
    // item. The window is 2 pixels taller than its rows.
    EXPECT_EQ(l->GetHeight(), 3 * l->ItemHeight() + 2);
    EXPECT_EQ(l->GetWidth(), small->GetWidth());
    EXPECT_EQ(l->GetDrawCacheCount(), 3);
    Press(VK_ESCAPE);

    TCountingComboBox* big = NewCombo(40, 10, 50);
    Open(big);
    TCountingPopup* b = big->List();
    EXPECT_EQ(b->GetHeight(), 15 * b->ItemHeight() + 2);
    EXPECT_EQ(b->GetDrawCacheCount(), 15);
    // A scroll bar's thumb can go no further than maximum - page + 1. The bar's position is the
    // selected item, so it has to reach the last index: 53 - 15 + 1 = 39 for 40 items.
    EXPECT_EQ(b->GetScrollBar()->GetMaxPosition(), 40 + 15 - 2);
    EXPECT_EQ(b->GetScrollBar()->GetPageSize(), 15);
}

TEST_F(PopupList, OpensBelowTheComboBoxWithTheBottomGrip)
{
    TCountingComboBox* c = NewCombo(5);
    Open(c);
    TRect combo = ZQControlScreenRect(c);
    TRect list = ScreenBounds(c->List());
    EXPECT_EQ(list.top, combo.bottom);
    EXPECT_EQ(list.left, combo.left);
    EXPECT_TRUE(c->List()->GetBottomSizeGrip()->GetVisible());
    EXPECT_FALSE(c->List()->GetTopSizeGrip()->GetVisible());
}

TEST_F(PopupList, OpensAboveAComboBoxAtTheBottomOfTheScreenWithTheTopGrip)
{
    // Moves the form so far down that 15 rows no longer fit between the combo box and the bottom
    // of the screen, which makes the list open upwards.
    Form->SetBounds(100, 560, 400, 200);
    Pump();
    TCountingComboBox* c = NewCombo(40, 10, 140);
    Open(c);
    TRect combo = ZQControlScreenRect(c);
    TRect list = ScreenBounds(c->List());
    EXPECT_EQ(list.bottom, combo.top);
    EXPECT_TRUE(c->List()->GetTopSizeGrip()->GetVisible());
    EXPECT_FALSE(c->List()->GetBottomSizeGrip()->GetVisible());
}

TEST_F(PopupList, ClicksNeverTakeTheFocusFromTheComboBox)
{
    TCountingComboBox* c = NewCombo(30);
    Open(c);
    TCountingPopup* l = c->List();
    // The scroll bar's arrow: the list scrolls and stays open.
    TZQScrollBar* bar = l->GetScrollBar();
    // Three pixels above the lower end is inside the down arrow. It moves the selection from 0 to
    // 1, which is still in view, so the offset stays 0 and row 4 below is still item 4.
    Click(bar, bar->GetWidth() / 2, bar->GetHeight() - 3);
    EXPECT_TRUE(l->ListVisible());
    EXPECT_EQ(l->GetSelectedIdx(), 1);
    EXPECT_EQ(GetFocus(), c->GetHandle());
    // A press on a row: the focus stays while the button is down, and the row is chosen.
    MouseDown(l, 20, RowY(l, 4));
    EXPECT_EQ(GetFocus(), c->GetHandle());
    EXPECT_EQ(c->GetText(), "Item004");
    EXPECT_FALSE(l->ListVisible());
    // The press has already closed the list, so this release comes after the window is gone from
    // view and must not move the focus either.
    MouseUp(l, 20, RowY(l, 4));
    EXPECT_EQ(GetFocus(), c->GetHandle());
}

TEST_F(PopupList, SelectionFollowsThePointer)
{
    TCountingComboBox* c = NewCombo(10);
    Open(c);
    TCountingPopup* l = c->List();
    MouseMove(l, 30, RowY(l, 6));
    EXPECT_EQ(l->GetSelectedIdx(), 6);
    // Ten items fit without scrolling, so the offset is 0, yet the bar stands at 6: it tracks the
    // selection and not the top row.
    EXPECT_EQ(l->GetScrollBar()->GetPosition(), 6);
}

TEST_F(PopupList, ClickingARowWithoutValueChangeKeepsListAndText)
{
    TCountingComboBox* c = NewCombo(10);
    c->SetText("Item002");
    c->SetAllowValueChange(false);
    Open(c);
    TCountingPopup* l = c->List();
    Click(l, 20, RowY(l, 5));
    // A click on a row closes the list only when it may choose a value.
    EXPECT_TRUE(l->ListVisible());
    EXPECT_EQ(c->GetText(), "Item002");
}

// MoveSelectedIdx with C = 15 rows, starting from offset T and selection S.
struct TMoveCase
{
    const char* Name;
    TMoveDistance Distance;
    // Selected has to lie between Offset and Offset + 14; otherwise selecting it would scroll the
    // list away from the wanted start.
    int Offset, Selected; // before
    int WantSelected;
};
ZQ_PRINTS_CASE_NAME(TMoveCase)

class PopupListMoves : public PopupList, public ::testing::WithParamInterface<TMoveCase>
{
};

TEST_P(PopupListMoves, MoveSelectedIdx)
{
    const TMoveCase& m = GetParam();
    TCountingComboBox* c = NewCombo(100);
    Open(c);
    TCountingPopup* l = c->List();
    // The order matters, because selecting an item scrolls it into view. For offset 40 and
    // selection 45, item 40 is selected first, the offset is then set with that item in the top
    // row, and item 45 is already visible when it is selected, so the offset stays 40.
    l->SetSelectedItemIdx(m.Offset);
    l->SetItemIdxOffset(m.Offset);
    l->SetSelectedItemIdx(m.Selected);
    ASSERT_EQ(l->GetItemIdxOffset(), m.Offset);
    l->MoveSelectedIdx(m.Distance);
    EXPECT_EQ(l->GetSelectedIdx(), m.WantSelected);
    // The selection stays in view and the bar on it.
    EXPECT_LE(l->GetItemIdxOffset(), l->GetSelectedIdx());
    EXPECT_GT(l->GetItemIdxOffset() + 15, l->GetSelectedIdx());
    EXPECT_EQ(l->GetScrollBar()->GetPosition(), m.WantSelected);
}

// Page moves go to the edge of the visible page first and only then a whole page on: with offset
// 10, page down takes 12 to 24, and 24 to 24 + 15 = 39. Results stop at the ends of the 100 items:
// page up from 10 would give -5 and gives 0, and page down from 99 stays at 99.
INSTANTIATE_TEST_SUITE_P(PopupList, PopupListMoves,
                         ::testing::Values(TMoveCase{"LineUpFrom12At10", mdLineUp, 10, 12, 11},
                                           TMoveCase{"LineUpFrom0At0", mdLineUp, 0, 0, 0},
                                           TMoveCase{"LineDownFrom12At10", mdLineDown, 10, 12, 13},
                                           TMoveCase{"LineDownFrom24At10", mdLineDown, 10, 24, 25},
                                           TMoveCase{"TopOfPageFrom20At10", mdTopOfPage, 10, 20, 10},
                                           TMoveCase{"BottomOfPageFrom12At10", mdBottomOfPage, 10, 12, 24},
                                           TMoveCase{"PageUpFrom20At10", mdPageUp, 10, 20, 10},
                                           TMoveCase{"PageUpFrom10At10", mdPageUp, 10, 10, 0},
                                           TMoveCase{"PageDownFrom12At10", mdPageDown, 10, 12, 24},
                                           TMoveCase{"PageDownFrom24At10", mdPageDown, 10, 24, 39},
                                           TMoveCase{"PageDownFrom99At85", mdPageDown, 85, 99, 99},
                                           TMoveCase{"StartFrom45At40", mdStart, 40, 45, 0},
                                           TMoveCase{"EndFrom3At0", mdEnd, 0, 3, 99}),
                         TZQCaseName());

TEST_F(PopupList, FewerItemsThanRowsNeverScroll)
{
    TCountingComboBox* c = NewCombo(3);
    c->SetDropDownCount(2);
    Open(c);
    TCountingPopup* l = c->List();
    // Grown to five rows by the grip: rows 3 and 4 are empty and the list does not scroll.
    TPopupListSizeGrip* grip = l->GetBottomSizeGrip();
    // The list opens with two rows and the drag asks for three more, but only three items exist,
    // so it stops at three rows.
    Drag(grip, TPoint{7, 7}, TPoint{7, 7 + 3 * l->ItemHeight()}, 3);
    ASSERT_EQ(l->GetDrawCacheCount(), 3); // the maximum height is that of the items
    Press(VK_END, {ssCtrl});
    EXPECT_EQ(l->GetSelectedIdx(), 2);
    EXPECT_EQ(l->GetItemIdxOffset(), 0);
    // Index 3 is one past the three cached rows; asking for it gives an empty text.
    EXPECT_EQ(l->GetCacheItemText(3), "");
}

TEST_F(PopupList, PaintingFetchesOnlyTheVisibleRowsOnce)
{
    TCountingComboBox* c = NewCombo(1000);
    Open(c);
    TCountingPopup* l = c->List();
    EXPECT_EQ(l->Fetched, Range(0, 15));
    // Drops the counts of the opening paint, so that what follows is due to Repaint alone.
    l->ResetCounts();
    l->Repaint();
    EXPECT_TRUE(l->Fetched.empty()); // valid rows are drawn from the cache
    EXPECT_EQ(l->RowsDrawn, 15);
}

TEST_F(PopupList, ScrollingByKRowsFetchesExactlyKRows)
{
    TCountingComboBox* c = NewCombo(1000);
    Open(c);
    TCountingPopup* l = c->List();
    Press(VK_NEXT); // to the last visible row: no scrolling, nothing fetched
    EXPECT_EQ(l->GetSelectedIdx(), 14);
    l->ResetCounts();
    // Selection 14 goes to 15, just below the page. The offset becomes 1 and item 15 is the only
    // row not yet cached.
    Press(VK_DOWN);
    EXPECT_EQ(l->Fetched, std::vector<int>{15});
    l->ResetCounts();
    // The offset goes from 1 to 3, so the page now ends at item 17. The selection moves along to
    // 17 and stays in the last row, which the next key depends on.
    Wheel(c, -1);
    EXPECT_EQ(l->Fetched, (std::vector<int>{16, 17}));
    l->ResetCounts();
    // From the last row the selection goes from 17 to 32 and the page from 3..17 to 18..32, with
    // no row in common.
    Press(VK_NEXT); // a whole page further: every row is new
    EXPECT_EQ(l->Fetched.size(), 15u);
    l->ResetCounts();
    Press(VK_UP); // the selection moves up inside the page
    EXPECT_TRUE(l->Fetched.empty());
}

TEST_F(PopupList, WheelScrollsTwoRowsAndKeepsTheSelectedRow)
{
    TCountingComboBox* c = NewCombo(100);
    Open(c);
    TCountingPopup* l = c->List();
    l->SetSelectedItemIdx(20); // row 14 of offset 6
    Pump();
    int row = l->GetSelectedIdx() - l->GetItemIdxOffset();
    // Sent as one event of three notches. The offset goes from 6 to 8 and the selection from 20 to
    // 22, so the selection stays in row 14.
    ZQInputWheel(0, 0, -3 * WHEEL_DELTA); // a large delta still moves two rows
    Pump();
    EXPECT_EQ(l->GetItemIdxOffset(), 8);
    EXPECT_EQ(l->GetSelectedIdx() - l->GetItemIdxOffset(), row);
    Wheel(c, +1);
    EXPECT_EQ(l->GetItemIdxOffset(), 6);
    EXPECT_EQ(l->GetSelectedIdx(), 20);
    EXPECT_TRUE(l->ListVisible());
}

TEST_F(PopupList, TypingThatKeepsTheSelectionRedrawsOneRow)
{
    TCountingComboBox* c = NewCombo(50);
    c->Items()->SetSorted(true);
    c->SetAllowTyping(true);
    // Item020 is the first of the items that start with this text, and case is ignored.
    Type("item02");
    TCountingPopup* l = c->List();
    ASSERT_TRUE(l->ListVisible());
    ASSERT_EQ(l->GetSelectedIdx(), 20);
    l->ResetCounts();
    // Item020 still matches, so only its highlighted prefix grows: one row is drawn again, from
    // its cached text.
    Type("0");
    EXPECT_EQ(l->GetSelectedIdx(), 20);
    EXPECT_EQ(l->RowsDrawn, 1);
    EXPECT_TRUE(l->Fetched.empty());
}

TEST_F(PopupList, TypedPrefixOfTheSelectedItemIsPaintedOnLime)
{
    TCountingComboBox* c = NewCombo(0);
    c->Items()->AddStrings({"Abcd", "Xyz"});
    c->Items()->SetSorted(true);
    c->SetAllowTyping(true);
    Type("ab");
    TCountingPopup* l = c->List();
    ASSERT_EQ(l->GetSelectedIdx(), 0);
    Pump();
    int mid = RowY(l, 0);
    l->GetCanvas()->SetFont(c->GetFont());
    // The prefix is measured on a separate bitmap with the combo box's font, and with the item's
    // own capitals, "Ab", since those are what the list draws.
    TBitmap probe;
    probe.GetCanvas()->SetFont(c->GetFont());
    int headWidth = probe.GetCanvas()->TextWidth("Ab");
    EXPECT_EQ(Pixel(l, 0, mid), COLORREF(ColorToRGB(clLime)));
    // The lime part ends 2 pixels beyond the width of the prefix. With a prefix 16 pixels wide,
    // columns 0 to 17 are lime and column 18 has the selection colour.
    EXPECT_EQ(Pixel(l, headWidth + 1, mid), COLORREF(ColorToRGB(clLime)));
    int textEnd = probe.GetCanvas()->TextWidth("Abcd") + 4;
    // Taken from the top pixel row, because at mid-height a stroke of the next letter could lie
    // here.
    EXPECT_EQ(Pixel(l, headWidth + 2, 0), COLORREF(ColorToRGB(clHighlight)));
    EXPECT_EQ(Pixel(l, textEnd, mid), COLORREF(ColorToRGB(clHighlight)));
    EXPECT_EQ(Pixel(l, textEnd, RowY(l, 1)), COLORREF(ColorToRGB(clWindow)));
}

TEST_F(PopupList, RowHeightIsMeasuredOnce)
{
    TCountingComboBox* c = NewCombo(5);
    Open(c);
    TCountingPopup* l = c->List();
    int h = l->ItemHeight();
    Press(VK_ESCAPE);
    // The font grows while the list is closed. On the second opening the same popup object takes
    // the new font but keeps the row height measured before.
    c->GetFont()->SetHeight(-30);
    Open(c);
    EXPECT_EQ(l->ItemHeight(), h);
    EXPECT_EQ(l->GetHeight(), 5 * h + 2);
    // The text is drawn in the new font.
    EXPECT_EQ(l->GetCanvas()->GetFont()->GetHeight(), -30);
}

TEST_F(PopupList, BottomGripResizesWithinTheConstraints)
{
    TCountingComboBox* c = NewCombo(40);
    c->SetDropDownCount(5);
    Open(c);
    TCountingPopup* l = c->List();
    int ih = l->ItemHeight();
    TRect start = ScreenBounds(l);
    TPopupListSizeGrip* grip = l->GetBottomSizeGrip();
    // Only the distance between the two points counts: 40 pixels wider and three rows taller, so
    // five rows become eight and the scroll bar's page follows.
    Drag(grip, TPoint{6, 6}, TPoint{6 + 40, 6 + 3 * ih}, 4);
    TRect grown = ScreenBounds(l);
    EXPECT_EQ(grown.left, start.left);
    EXPECT_EQ(grown.top, start.top);
    EXPECT_EQ(grown.Width(), start.Width() + 40);
    EXPECT_EQ(grown.Height(), start.Height() + 3 * ih);
    EXPECT_EQ(l->GetDrawCacheCount(), 8);
    EXPECT_EQ(l->GetScrollBar()->GetPageSize(), 8);
    // Never narrower than the combo box, never lower than two rows.
    Drag(grip, TPoint{6, 6}, TPoint{6 - 300, 6 - 300}, 4);
    // Both directions asked for less than the minimum, so width and height are each held at their
    // own limit.
    TRect shrunk = ScreenBounds(l);
    EXPECT_EQ(shrunk.Width(), c->GetWidth());
    EXPECT_EQ(shrunk.Height(), 2 * ih + 2);
    EXPECT_TRUE(l->ListVisible());
    EXPECT_EQ(GetFocus(), c->GetHandle());
}

TEST_F(PopupList, TopGripMovesTheTopEdgeAndKeepsTheBottom)
{
    Form->SetBounds(100, 560, 400, 200);
    Pump();
    TCountingComboBox* c = NewCombo(12, 10, 140);
    c->SetDropDownCount(4);
    Open(c);
    TCountingPopup* l = c->List();
    int ih = l->ItemHeight();
    TRect start = ScreenBounds(l);
    TPopupListSizeGrip* grip = l->GetTopSizeGrip();
    ASSERT_TRUE(grip->GetVisible());
    // Up is negative y. Moving the grip by two rows lifts only the top edge, so four rows become
    // six while the bottom stays against the combo box.
    Drag(grip, TPoint{6, 6}, TPoint{6, 6 - 2 * ih}, 4);
    TRect grown = ScreenBounds(l);
    EXPECT_EQ(grown.bottom, start.bottom);
    EXPECT_EQ(grown.top, start.top - 2 * ih);
    // Far up: the list stops at the height of all its items, its bottom still in place.
    Drag(grip, TPoint{6, 6}, TPoint{6, 6 - 500}, 4);
    TRect tall = ScreenBounds(l);
    EXPECT_EQ(tall.bottom, start.bottom);
    EXPECT_EQ(tall.Height(), 12 * ih + 2);
}
