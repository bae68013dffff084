// The SCROLLBAR control operated with the mouse and the keyboard; its parent records what it gets.
#include "scrollbar_fixture.h"

namespace {
// A vertical bar at (10,10), 17 x 200, range 0..99, page 10, position 45. On screen: up arrow
// y 10..26, page up 27..101, thumb 102..117, page down 118..192, down arrow 193..209.
class ScrollBarControl : public ScrollBarFixture
{
protected:
    // The order matters: the base class resets the window system, and MakeControl uses Owner as
    // the parent, so the owner has to exist before the bar.
    void SetUp() override
    {
        ScrollBarFixture::SetUp();
        MakeOwner(0, 400, 300);
        Bar = MakeControl(SBS_VERT, Bounds(10, 10, 17, 200));
        SetInfo(Bar, SB_CTL, 0, 99, 10, 45);
    }
    // Builds the message expected from Bar. TrackPos stays 0, which does no harm because
    // TScrollMsg's comparison leaves it out; tests that care about it read the field directly.
    TScrollMsg V(WORD Code, WORD Pos = 0) const
    {
        return {WM_VSCROLL, Code, Pos, reinterpret_cast<LPARAM>(Bar)};
    }
    HWND Bar = nullptr;
};

TEST_F(ScrollBarControl, ClicksSendTheirCodeThenEndScrollToTheParent)
{
    // Points are screen coordinates, 10 more than the bar's client coordinates in both directions.
    const std::pair<POINT, WORD> clicks[] = {
        {{18, 15}, SB_LINEUP}, {{18, 205}, SB_LINEDOWN}, {{18, 50}, SB_PAGEUP}, {{18, 150}, SB_PAGEDOWN}};
    for (auto [pt, code] : clicks) {
        SCOPED_TRACE(code);
        Log.clear();
        Click(pt.x, pt.y);
        EXPECT_EQ(Log, (std::vector<TScrollMsg>{V(code), V(SB_ENDSCROLL)}));
        EXPECT_EQ(GetCapture(), nullptr);
    }
    // The bar leaves its position to the owner.
    EXPECT_EQ(GetScrollPos(Bar, SB_CTL), 45);
}

TEST_F(ScrollBarControl, HorizontalBarSendsHScroll)
{
    HWND h = MakeControl(SBS_HORZ, Bounds(50, 250, 200, 17));
    SetInfo(h, SB_CTL, 0, 99, 10, 0);
    // The bar spans x 50..249 and its arrows are 17 long, so x 245 lies in the right arrow,
    // 233..249.
    Click(245, 258);
    EXPECT_EQ(Log, (std::vector<TScrollMsg>{{WM_HSCROLL, SB_LINERIGHT, 0, reinterpret_cast<LPARAM>(h)},
                                            {WM_HSCROLL, SB_ENDSCROLL, 0, reinterpret_cast<LPARAM>(h)}}));
}

TEST_F(ScrollBarControl, HeldArrowRepeatsOnlyWhileThePointerIsOnIt)
{
    Press(18, 205);
    EXPECT_EQ(GetCapture(), Bar);
    EXPECT_EQ(ZQScrollBarPushedPart(Bar, SB_CTL), zsbLineDown);
    // The press itself sends the first code and the first repeat is due after 350 ms: at 349 the
    // count is still 1, one millisecond later it is 2.
    Wait(349);
    EXPECT_EQ(Count(SB_LINEDOWN), 1u);
    Wait(1);
    EXPECT_EQ(Count(SB_LINEDOWN), 2u);
    // Later repeats come 50 ms apart. Wait pumps after each step, so two steps bring the count
    // from 2 to 4.
    Wait(50);
    Wait(50);
    EXPECT_EQ(Count(SB_LINEDOWN), 4u);
    Move(200, 205); // off the arrow: it pops up and pauses
    EXPECT_EQ(ZQScrollBarPushedPart(Bar, SB_CTL), zsbNone);
    Wait(50);
    Wait(50);
    EXPECT_EQ(Count(SB_LINEDOWN), 4u);
    Move(18, 205);
    // Back on the arrow the repeat goes on at the 50 ms pace; the first delay of 350 ms is not
    // served again.
    Wait(50);
    EXPECT_EQ(Count(SB_LINEDOWN), 5u);
    Release(18, 205);
    Wait(500);
    EXPECT_EQ(Count(SB_LINEDOWN), 5u);
    EXPECT_EQ(Count(SB_ENDSCROLL), 1u);
}

TEST_F(ScrollBarControl, HeldPageAreaRepeatsUntilTheThumbReachesThePointer)
{
    // The bar does not move its own thumb. Without an owner that applies the scrolls, the thumb
    // would never reach the pointer and the paging would not stop.
    ApplyScrolls();
    SetScrollPos(Bar, SB_CTL, 0, TRUE);
    Press(18, 150); // client y 140: under the thumb from position 70 on (thumb 134..149)
    for (int i = 0; i < 20; ++i)
        Wait(i == 0 ? 350 : 50);
    // The press and six repeats take the position from 0 to 70 in pages of 10. At 60 the thumb
    // covers client y 117..132 and the pointer at 140 is still below it; at 70 it covers 134..149
    // and the remaining waits add nothing.
    EXPECT_EQ(Count(SB_PAGEDOWN), 7u);
    EXPECT_EQ(GetScrollPos(Bar, SB_CTL), 70);
    Release(18, 150);
    EXPECT_EQ(Log.back(), V(SB_ENDSCROLL));
}

TEST_F(ScrollBarControl, ThumbDragTracksThenEndsWithThumbPosition)
{
    Press(18, 110); // 8 pixels into the thumb
    EXPECT_TRUE(Log.empty());
    Move(18, 140); // the thumb starts at client y 122: offset 105 of 150 -> position 63
    ASSERT_EQ(Log, std::vector<TScrollMsg>{V(SB_THUMBTRACK, 63)});
    EXPECT_EQ(Log.back().TrackPos, 63);
    // The owner ignores the messages here, so the stored position stays 45 although the thumb is
    // drawn at the dragged place.
    EXPECT_EQ(GetScrollPos(Bar, SB_CTL), 45);
    RECT client;
    GetClientRect(Bar, &client);
    EXPECT_EQ(ZQScrollBarParts(client, true, *ZQScrollBarState(Bar, SB_CTL)).Thumb.top, 122);
    Move(19, 140); // the same position: nothing new
    Move(18, 400); // beyond the end: the last position
    Release(18, 400);
    EXPECT_EQ(Log, (std::vector<TScrollMsg>{V(SB_THUMBTRACK, 63), V(SB_THUMBTRACK, 90),
                                            V(SB_THUMBPOSITION, 90), V(SB_ENDSCROLL)}));
    EXPECT_EQ(Log[2].TrackPos, 90); // readable while SB_THUMBPOSITION is handled
    // With the drag over, the track position reads as the stored position again.
    EXPECT_EQ(Info(Bar, SB_CTL).nTrackPos, 45);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ScrollBarControl, OwnerFollowingTheThumbEndsWhereItWasDropped)
{
    ApplyScrolls();
    Press(18, 110);
    Move(18, 140);
    EXPECT_EQ(GetScrollPos(Bar, SB_CTL), 63);
    // Client y 150 less the 8 pixels into the thumb puts its start at 142: offset 125 of 150 over
    // 90 positions gives 75, the value logged second.
    Move(18, 160);
    Release(18, 160);
    EXPECT_EQ(GetScrollPos(Bar, SB_CTL), Log[1].Pos);
    EXPECT_EQ(Log[2], V(SB_THUMBPOSITION, Log[1].Pos));
}

TEST_F(ScrollBarControl, DisabledArrowsAndBarsSendNothing)
{
    EnableScrollBar(Bar, SB_CTL, ESB_DISABLE_UP);
    Click(18, 15);
    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(GetCapture(), nullptr);
    Click(18, 205);
    EXPECT_EQ(Count(SB_LINEDOWN), 1u);
    Log.clear();
    EnableScrollBar(Bar, SB_CTL, ESB_DISABLE_BOTH);
    // With both arrows disabled the bar has neither thumb nor page areas, so the places that were
    // page down and thumb before do nothing.
    Click(18, 150);
    Click(18, 110);
    // The arrows are enabled again so that the silence of the next click comes from the disabled
    // window alone.
    EnableScrollBar(Bar, SB_CTL, ESB_ENABLE_BOTH);
    EnableWindow(Bar, FALSE);
    Click(18, 205);
    EXPECT_TRUE(Log.empty());
}

TEST_F(ScrollBarControl, KeysOfTheFocusedBar)
{
    // Left and right act as up and down on this vertical bar, and the message is still WM_VSCROLL.
    const std::pair<WORD, WORD> keys[] = {
        {VK_UP, SB_LINEUP},    {VK_LEFT, SB_LINEUP},   {VK_DOWN, SB_LINEDOWN}, {VK_RIGHT, SB_LINEDOWN},
        {VK_PRIOR, SB_PAGEUP}, {VK_NEXT, SB_PAGEDOWN}, {VK_HOME, SB_TOP},      {VK_END, SB_BOTTOM}};
    SetFocus(Bar);
    for (auto [key, code] : keys) {
        SCOPED_TRACE(key);
        Log.clear();
        ZQInputKey(key, true);
        ZQInputKey(key, false);
        Pump();
        EXPECT_EQ(Log, (std::vector<TScrollMsg>{V(code), V(SB_ENDSCROLL)}));
    }
    Log.clear();
    EnableScrollBar(Bar, SB_CTL, ESB_DISABLE_UP);
    ZQInputKey(VK_UP, true);
    ZQInputKey(VK_SPACE, true);
    Pump();
    EXPECT_TRUE(Log.empty());
    // DLGC_WANTARROWS makes a dialog leave the arrow keys to the bar instead of moving the focus
    // with them.
    EXPECT_EQ(SendMessage(Bar, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
}

TEST_F(ScrollBarControl, OwnerMayDestroyTheBarWhileItIsHeld)
{
    // The handler runs while the bar is still sending its message, so the window is gone when
    // control returns to the bar's code. TearDown drops this lambda, which holds the test's this
    // pointer.
    OnScroll = [this](HWND, const TScrollMsg& M) {
        if (M.Code == SB_LINEDOWN)
            DestroyWindow(Bar);
    };
    Press(18, 205);
    EXPECT_FALSE(IsWindow(Bar));
    EXPECT_EQ(GetCapture(), nullptr);
    // Long enough for a first repeat at 350 ms; the count below shows that none arrives after the
    // window is destroyed.
    Wait(500);
    Release(18, 205);
    EXPECT_EQ(Count(SB_LINEDOWN), 1u);
}
} // namespace
