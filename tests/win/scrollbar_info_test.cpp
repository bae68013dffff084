// Range, page and position rules, visibility and arrow states of both kinds of bar.
#include "scrollbar_fixture.h"

namespace {
// Provides both kinds of bar at once: the owner's own vertical bar, addressed with SB_VERT, and a
// SCROLLBAR control inside the owner, addressed with SB_CTL.
class ScrollBarInfo : public ScrollBarFixture
{
protected:
    void SetUp() override
    {
        ScrollBarFixture::SetUp();
        MakeOwner(WS_VSCROLL, 200, 150);
        Control = MakeControl(SBS_VERT, Bounds(10, 10, 17, 100));
    }
    HWND Control = nullptr;
};

// The first four values go into SetScrollInfo; the Want values are what must be read back after
// clamping.
struct TClampCase
{
    int Min, Max;
    UINT Page;
    int Pos;
    int WantMin, WantMax;
    UINT WantPage;
    int WantPos;
};

TEST_F(ScrollBarInfo, ClampsPageAndPositionOnBothKindsOfBar)
{
    // The last row needs arithmetic wider than 32 bits, as Max - Min overflows an int. Its last
    // position is 2147483647 - 2147483648 + 1 = 0. The page of 5000 shrinks to Max - Min + 1 =
    // 101, which leaves 0 as the one possible position.
    const TClampCase cases[] = {
        {0, 1000, 200, 900, 0, 1000, 200, 801}, // the last page starts at Max - Page + 1
        {0, 1000, 200, 801, 0, 1000, 200, 801},
        {0, 100, 5000, 10, 0, 100, 101, 0}, // a page beyond the range shrinks to it
        {10, 20, 0, -5, 10, 20, 0, 10},     // below the minimum
        {10, 20, 0, 25, 10, 20, 0, 20},     // without a page the maximum is reachable
        {0, 100, 1, 100, 0, 100, 1, 100},
        {-50, 50, 10, -20, -50, 50, 10, -20},
        {50, 10, 0, 0, 50, 50, 0, 50}, // an inverted range is empty
        {INT32_MIN, INT32_MAX, 0x80000000u, INT32_MAX, INT32_MIN, INT32_MAX, 0x80000000u, 0},
    };
    // The cases run one after another on the same bar, so each starts from the state the previous
    // one left. Some pages cover the whole range and hide the window's bar, yet its values must
    // still read back.
    for (int bar : {SB_CTL, SB_VERT}) {
        HWND wnd = bar == SB_CTL ? Control : Owner;
        for (const TClampCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "bar " << bar << ", range " << c.Min << ".." << c.Max
                                            << ", page " << c.Page << ", pos " << c.Pos);
            SCROLLINFO si;
            si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
            si.nMin = c.Min;
            si.nMax = c.Max;
            si.nPage = c.Page;
            si.nPos = c.Pos;
            // SetScrollInfo answers the new, clamped position, whereas SetScrollPos in the next
            // test answers the old one.
            EXPECT_EQ(SetScrollInfo(wnd, bar, &si, TRUE), c.WantPos);
            SCROLLINFO got = Info(wnd, bar);
            EXPECT_EQ(got.nMin, c.WantMin);
            EXPECT_EQ(got.nMax, c.WantMax);
            EXPECT_EQ(got.nPage, c.WantPage);
            EXPECT_EQ(got.nPos, c.WantPos);
            EXPECT_EQ(got.nTrackPos, c.WantPos); // no drag: the track position is the position
        }
    }
}

TEST_F(ScrollBarInfo, PositionCallsAnswerTheOldPositionAndRangeChangesReclamp)
{
    for (int bar : {SB_CTL, SB_VERT}) {
        SCOPED_TRACE(bar);
        HWND wnd = bar == SB_CTL ? Control : Owner;
        EXPECT_TRUE(SetScrollRange(wnd, bar, 0, 100, TRUE));
        // Each call answers what was stored before it: first 0, then 80. The request for 500 is
        // stored as 100, the maximum, and shrinking the range to 0..50 pulls it down to 50.
        EXPECT_EQ(SetScrollPos(wnd, bar, 80, TRUE), 0);
        EXPECT_EQ(SetScrollPos(wnd, bar, 500, TRUE), 80);
        EXPECT_EQ(GetScrollPos(wnd, bar), 100);
        EXPECT_TRUE(SetScrollRange(wnd, bar, 0, 50, FALSE));
        EXPECT_EQ(GetScrollPos(wnd, bar), 50);
        int lo = -1, hi = -1;
        EXPECT_TRUE(GetScrollRange(wnd, bar, &lo, &hi));
        EXPECT_EQ(lo, 0);
        EXPECT_EQ(hi, 50);
        // SBM_SETRANGE answers the position from before.
        if (bar == SB_CTL) {
            // This message belongs to the control, so the window's own bar is left out. The new
            // range 0..20 pulls the position from 50 to 20, which is checked after the loop.
            EXPECT_EQ(SendMessage(wnd, SBM_SETRANGE, 0, 20), 50);
        }
    }
    EXPECT_EQ(GetScrollPos(Control, SB_CTL), 20);
}

TEST_F(ScrollBarInfo, RejectsUnknownRecordsAndBars)
{
    SCROLLINFO si;
    // A wrong record size must fail for a window's bar and for a control alike. It is put right
    // before the next checks, so that each failure has one cause.
    si.cbSize = 12;
    si.fMask = SIF_ALL;
    EXPECT_FALSE(GetScrollInfo(Owner, SB_VERT, &si));
    EXPECT_FALSE(GetScrollInfo(Control, SB_CTL, &si));
    si.cbSize = sizeof si;
    // An empty mask asks for nothing and counts as a failure.
    si.fMask = 0;
    EXPECT_FALSE(GetScrollInfo(Owner, SB_VERT, &si));
    si.fMask = SIF_POS;
    EXPECT_FALSE(GetScrollInfo(Owner, SB_CTL, &si)); // the owner is no SCROLLBAR control
    // 7 is none of the SB_ bar constants.
    EXPECT_FALSE(GetScrollInfo(Owner, 7, &si));
    EXPECT_EQ(ZQScrollBarState(Owner, SB_CTL), nullptr);
}

TEST_F(ScrollBarInfo, WindowBarHidesWhenTheRangeFitsAndShowsAgain)
{
    RECT c;
    GetClientRect(Owner, &c);
    // The owner has no frame, so its client width is 200 less the 17 of the bar.
    EXPECT_EQ(c.right, 200 - 17);
    // A page of 100 covers all 100 positions of 0..99. Hiding the bar clears the style bit and
    // gives its 17 pixels back to the client area.
    SetInfo(Owner, SB_VERT, 0, 99, 100, 0);
    EXPECT_FALSE(GetWindowLong(Owner, GWL_STYLE) & WS_VSCROLL);
    EXPECT_FALSE(ZQScrollBarState(Owner, SB_VERT)->Visible);
    GetClientRect(Owner, &c);
    EXPECT_EQ(c.right, 200);
    // Moving the position alone never brings a bar back.
    SetScrollPos(Owner, SB_VERT, 5, TRUE);
    EXPECT_FALSE(GetWindowLong(Owner, GWL_STYLE) & WS_VSCROLL);
    SetInfo(Owner, SB_VERT, 0, 100, 100, 0); // one position more than a page
    EXPECT_TRUE(GetWindowLong(Owner, GWL_STYLE) & WS_VSCROLL);
    GetClientRect(Owner, &c);
    EXPECT_EQ(c.right, 200 - 17);
    // Min == Max needs no bar, whatever the page.
    SetInfo(Owner, SB_VERT, 3, 3, 0, 3);
    EXPECT_FALSE(GetWindowLong(Owner, GWL_STYLE) & WS_VSCROLL);
}

TEST_F(ScrollBarInfo, DisableNoScrollKeepsTheBarShownButDisabled)
{
    // The page of 20 covers the 10 positions, which would hide the bar; with SIF_DISABLENOSCROLL
    // it stays and both arrows are disabled instead.
    SetInfo(Owner, SB_VERT, 0, 9, 20, 0, SIF_DISABLENOSCROLL);
    EXPECT_TRUE(GetWindowLong(Owner, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(ZQScrollBarState(Owner, SB_VERT)->DisabledArrows, ESB_DISABLE_BOTH);
    // A hidden bar asked to stay comes back disabled.
    ShowScrollBar(Owner, SB_VERT, FALSE);
    SetInfo(Owner, SB_VERT, 0, 9, 20, 0, SIF_DISABLENOSCROLL);
    EXPECT_TRUE(GetWindowLong(Owner, GWL_STYLE) & WS_VSCROLL);
    // A range that needs the bar enables it again, but arrows an owner disabled singly stay.
    SetInfo(Owner, SB_VERT, 0, 99, 20, 0, SIF_DISABLENOSCROLL);
    EXPECT_EQ(ZQScrollBarState(Owner, SB_VERT)->DisabledArrows, ESB_ENABLE_BOTH);
    EnableScrollBar(Owner, SB_VERT, ESB_DISABLE_UP);
    // The range grows and still needs the bar, so this call also passes through the enabling step,
    // which must leave the single disabled arrow alone.
    SetInfo(Owner, SB_VERT, 0, 199, 20, 0, SIF_DISABLENOSCROLL);
    EXPECT_EQ(ZQScrollBarState(Owner, SB_VERT)->DisabledArrows, ESB_DISABLE_UP);
}

TEST_F(ScrollBarInfo, ControlIsNeverHiddenByItsRange)
{
    // Without the flag, a range that fits neither hides nor disables a control; with it, the
    // control is disabled but stays visible.
    SetInfo(Control, SB_CTL, 0, 9, 20, 0);
    EXPECT_TRUE(IsWindowVisible(Control));
    EXPECT_EQ(ZQScrollBarState(Control, SB_CTL)->DisabledArrows, ESB_ENABLE_BOTH);
    SetInfo(Control, SB_CTL, 0, 9, 20, 0, SIF_DISABLENOSCROLL);
    EXPECT_TRUE(IsWindowVisible(Control));
    EXPECT_EQ(ZQScrollBarState(Control, SB_CTL)->DisabledArrows, ESB_DISABLE_BOTH);
}

TEST_F(ScrollBarInfo, EnableScrollBarAnswersWhetherAnythingChanged)
{
    // The answer is FALSE when the bar already has the requested state, as a new bar does with
    // both arrows enabled.
    EXPECT_FALSE(EnableScrollBar(Control, SB_CTL, ESB_ENABLE_BOTH));
    EXPECT_TRUE(EnableScrollBar(Control, SB_CTL, ESB_DISABLE_DOWN));
    EXPECT_FALSE(EnableScrollBar(Control, SB_CTL, ESB_DISABLE_DOWN));
    EXPECT_EQ(ZQScrollBarState(Control, SB_CTL)->DisabledArrows, ESB_DISABLE_DOWN);

    EXPECT_TRUE(EnableScrollBar(Owner, SB_VERT, ESB_DISABLE_BOTH));
    // SB_BOTH changes the horizontal bar only: still a change.
    EXPECT_TRUE(EnableScrollBar(Owner, SB_BOTH, ESB_DISABLE_BOTH));
    // Now both bars are disabled already, so nothing changes. The horizontal bar keeps arrow
    // states even though the owner was created without WS_HSCROLL.
    EXPECT_FALSE(EnableScrollBar(Owner, SB_BOTH, ESB_DISABLE_BOTH));
    EXPECT_EQ(ZQScrollBarState(Owner, SB_HORZ)->DisabledArrows, ESB_DISABLE_BOTH);
}

TEST_F(ScrollBarInfo, ShowScrollBarChangesStyleAndClientArea)
{
    RECT c;
    ShowScrollBar(Owner, SB_HORZ, TRUE);
    EXPECT_TRUE(GetWindowLong(Owner, GWL_STYLE) & WS_HSCROLL);
    GetClientRect(Owner, &c);
    // Each visible bar takes 17 pixels, the vertical one from the width and the horizontal one
    // from the height.
    EXPECT_EQ(c, Rect(0, 0, 200 - 17, 150 - 17));
    ShowScrollBar(Owner, SB_BOTH, FALSE);
    EXPECT_FALSE(GetWindowLong(Owner, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL));
    GetClientRect(Owner, &c);
    EXPECT_EQ(c, Rect(0, 0, 200, 150));
    // For SB_CTL the call shows or hides the control's window itself; there is no style bit of the
    // owner to change.
    ShowScrollBar(Control, SB_CTL, FALSE);
    EXPECT_FALSE(IsWindowVisible(Control));
}

TEST_F(ScrollBarInfo, RedrawRequestRepaintsTheControl)
{
    RECT r;
    SetScrollRange(Control, SB_CTL, 0, 10, FALSE);
    // Pumping paints what creation left to be drawn. Without an empty update region at the start,
    // the checks below could not tell which call asked for a repaint.
    Pump();
    ASSERT_FALSE(GetUpdateRect(Control, &r, FALSE));
    SetScrollPos(Control, SB_CTL, 1, FALSE);
    EXPECT_FALSE(GetUpdateRect(Control, &r, FALSE));
    SetScrollPos(Control, SB_CTL, 2, TRUE);
    EXPECT_TRUE(GetUpdateRect(Control, &r, FALSE));
    Pump();
    // The pump before this line emptied the update region again, so the repaint found next comes
    // from the change of the enabled state.
    EnableWindow(Control, FALSE);
    EXPECT_TRUE(GetUpdateRect(Control, &r, FALSE));
}
} // namespace
