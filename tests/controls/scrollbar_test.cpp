// The scroll bar control: values kept in the window, steps, scroll codes, arrows at the ends,
// position events and window re-creation.
#include <vector>

#include "PackageFixture.h"
#include "controls/ZQScrollBar.h"

namespace {
class ScrollBar : public TZQPackageFixture
{
protected:
    TForm* Form = nullptr;
    TCustomControl* Holder = nullptr; // a parent that can re-create its window
    TZQScrollBar* Bar = nullptr;
    std::vector<std::pair<int, int>> Changes;

    void SetUp() override
    {
        TZQPackageFixture::SetUp();
        Form = NewForm();
        Holder = new TCustomControl(Form);
        Holder->SetParent(Form);
        Holder->SetBounds(10, 10, 100, 260);
        Bar = new TZQScrollBar(Form);
        Bar->SetParent(Holder);
        Bar->SetBounds(0, 0, 17, 200);
        Bar->OnPositionChange = [this](int Old, int New) { Changes.emplace_back(Old, New); };
        Pump();
    }

    void SetRange(int Min, int Max, int Page)
    {
        Bar->SetMinPosition(Min);
        Bar->SetMaxPosition(Max);
        Bar->SetPageSize(Page);
    }

    // Presses an arrow through the mouse: -1 the up arrow, +1 the down arrow.
    void ClickArrow(int Direction)
    {
        Click(Bar, Bar->GetWidth() / 2, Direction < 0 ? 2 : Bar->GetHeight() - 3);
    }
};
} // namespace

TEST_F(ScrollBar, ScrollDataFillsOnlyWhatItIsGiven)
{
    TScrollInfo si = ZQScrollData(SIF_POS, 0, 0, 0, 7);
    EXPECT_EQ(si.cbSize, 28u);
    EXPECT_EQ(si.fMask, SIF_POS);
    EXPECT_EQ(si.nPos, 7);
    EXPECT_EQ(si.nMin, 0);
    EXPECT_EQ(si.nMax, 0);
    EXPECT_EQ(si.nPage, 0u);
    EXPECT_EQ(si.nTrackPos, 0);
}

TEST_F(ScrollBar, ReadingAWindowThatIsNoScrollBarRaises)
{
    EXPECT_THROW(ZQWndScrollData(Holder->GetHandle(), SIF_ALL), EOSError);
}

TEST_F(ScrollBar, ValuesLiveInTheWindow)
{
    SetRange(0, 1000, 200);
    Bar->SetPosition(300);
    TScrollInfo si = ZQScrollData(SIF_ALL, 0, 0, 0, 0);
    ASSERT_TRUE(GetScrollInfo(Bar->GetHandle(), SB_CTL, &si));
    EXPECT_EQ(si.nMin, 0);
    EXPECT_EQ(si.nMax, 1000);
    EXPECT_EQ(si.nPage, 200u);
    EXPECT_EQ(si.nPos, 300);
    // Whoever changes the window changes the control's values.
    si.fMask = SIF_POS;
    si.nPos = 40;
    SetScrollInfo(Bar->GetHandle(), SB_CTL, &si, TRUE);
    EXPECT_EQ(Bar->GetPosition(), 40);
}

TEST_F(ScrollBar, PageFollowsTheLengthAndStepsFollowThePage)
{
    struct
    {
        int Height, Page, Line, PageStep;
    } cases[] = {{200, 200, 10, 190}, {100, 100, 5, 95}, {10, 10, 1, 10}, {4, 4, 1, 4}};
    Bar->SetMaxPosition(1000); // the window keeps a page within the range
    for (auto c : cases) {
        Bar->SetHeight(c.Height);
        EXPECT_EQ(Bar->GetPageSize(), c.Page) << c.Height;
        EXPECT_EQ(Bar->LineScrollAmmount(), c.Line) << c.Height;
        EXPECT_EQ(Bar->PageScrollAmmount(), c.PageStep) << c.Height;
    }
}

TEST_F(ScrollBar, OnlyALengthChangeResetsThePage)
{
    Bar->SetMaxPosition(1000);
    Bar->SetPageSize(50);
    Bar->SetWidth(30); // across the bar
    EXPECT_EQ(Bar->GetPageSize(), 50);
    Bar->SetHeight(150);
    EXPECT_EQ(Bar->GetPageSize(), 150);
    // An owner that supplies the page keeps it through resizing.
    Bar->OnCalcPageSize = [] { return 7; };
    Bar->SetPageSize(7);
    Bar->SetHeight(90);
    EXPECT_EQ(Bar->GetPageSize(), 7);
}

TEST_F(ScrollBar, RangeSettersTakeThePageFromTheCalculation)
{
    Bar->OnCalcPageSize = [] { return 15; };
    Bar->SetPageSize(3);
    Bar->SetMaxPosition(53);
    EXPECT_EQ(Bar->GetPageSize(), 15);
    // With a page of 15 the last reachable position is 53 - 15 + 1.
    Bar->SetPosition(1000);
    EXPECT_EQ(Bar->GetPosition(), 39);
}

TEST_F(ScrollBar, PositionEventsReportWhatTheWindowHolds)
{
    SetRange(0, 1000, 200);
    Changes.clear();
    Bar->SetPosition(100);
    Bar->SetPosition(100);  // unchanged: nothing
    Bar->SetPosition(5000); // clamped by the window to 1000 - 200 + 1
    Bar->SetPosition(-3);
    EXPECT_EQ(Changes, (std::vector<std::pair<int, int>>{{0, 100}, {100, 801}, {801, 0}}));
    EXPECT_EQ(Bar->GetPosition(), 0);
}

TEST_F(ScrollBar, ShrinkingTheRangeMovesThePositionAndTheArrows)
{
    SetRange(0, 1000, 200);
    Bar->SetPosition(600);
    Changes.clear();
    Bar->OnCalcPageSize = [] { return 200; };
    Bar->SetMaxPosition(500);
    ASSERT_EQ(Changes.size(), 1u);
    EXPECT_EQ(Changes[0], std::make_pair(600, 301));
    // The position is now at the end: the down arrow does nothing, the up arrow steps back.
    ClickArrow(+1);
    EXPECT_EQ(Bar->GetPosition(), 301);
    ClickArrow(-1);
    EXPECT_EQ(Bar->GetPosition(), 291);
}

TEST_F(ScrollBar, EndKeyScrollsToTheBottomAndDisablesTheDownArrow)
{
    SetRange(0, 1000, 200);
    Bar->SetTabStop(true);
    Bar->SetFocus();
    Pump();
    Press(VK_END);
    EXPECT_EQ(Bar->GetPosition(), 801);
    Changes.clear();
    ClickArrow(+1);
    EXPECT_TRUE(Changes.empty());
    ClickArrow(-1);
    EXPECT_EQ(Bar->GetPosition(), 791);
    Press(VK_HOME);
    EXPECT_EQ(Bar->GetPosition(), 0);
    Changes.clear();
    ClickArrow(-1);
    EXPECT_TRUE(Changes.empty());
}

TEST_F(ScrollBar, MouseScrollsByLinesAndPages)
{
    SetRange(0, 1000, 200);
    ClickArrow(+1);
    EXPECT_EQ(Bar->GetPosition(), 10);
    Click(Bar, Bar->GetWidth() / 2, Bar->GetHeight() - 25); // the page area below the thumb
    EXPECT_EQ(Bar->GetPosition(), 200);
    ClickArrow(-1);
    EXPECT_EQ(Bar->GetPosition(), 190);
}

TEST_F(ScrollBar, ThumbDragFollowsThePointerBeyondSixteenBits)
{
    // A range far above 65535: the thumb's position must not come from the message's 16 bits.
    SetRange(0, 200000, 200);
    Changes.clear();
    // The thumb of such a range is the shortest one, right below the up arrow.
    Drag(Bar, TPoint{8, 20}, TPoint{8, 150}, 4);
    EXPECT_GT(Changes.size(), 1u); // the position moved with the pointer, not only at the end
    EXPECT_GT(Bar->GetPosition(), 65535);
    EXPECT_EQ(Changes.back().second, Bar->GetPosition());
}

TEST_F(ScrollBar, ValuesSurviveTheParentRecreatingItsWindow)
{
    SetRange(5, 900, 120);
    Bar->SetPosition(333);
    HWND before = Bar->GetHandle();
    Holder->RecreateWnd();
    Pump();
    ASSERT_TRUE(Bar->HandleAllocated());
    EXPECT_NE(Bar->GetHandleNoCreate(), before);
    EXPECT_EQ(Bar->GetMinPosition(), 5);
    EXPECT_EQ(Bar->GetMaxPosition(), 900);
    EXPECT_EQ(Bar->GetPosition(), 333);
    EXPECT_EQ(Bar->GetPageSize(), 120);
}

TEST_F(ScrollBar, ANewWindowStartsEmpty)
{
    auto* fresh = new TZQScrollBar(Form);
    fresh->SetParent(Holder);
    fresh->SetBounds(40, 0, 17, 100);
    EXPECT_EQ(fresh->GetMinPosition(), 0);
    EXPECT_EQ(fresh->GetMaxPosition(), 0);
    EXPECT_EQ(fresh->GetPosition(), 0);
    EXPECT_EQ(fresh->GetPageSize(), 1);
}
