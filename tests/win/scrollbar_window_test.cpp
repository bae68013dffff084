// A window's own scroll bars operated through the non-client area and the system tracking loop.
#include "scrollbar_fixture.h"

namespace {
// A 220 x 220 owner with both bars. The vertical bar is (203,0)-(220,203): up arrow y 0..16,
// track 17..185, down arrow 186..202; range 0..99, page 10, position 45 gives a thumb of 16
// pixels at 94..109 (travel 153). The horizontal bar is (0,203)-(203,220).
class ScrollBarWindow : public ScrollBarFixture
{
protected:
    void SetUp() override
    {
        ScrollBarFixture::SetUp();
        MakeOwner(WS_VSCROLL | WS_HSCROLL, 220, 220);
        SetInfo(Owner, SB_VERT, 0, 99, 10, 45);
        SetInfo(Owner, SB_HORZ, 0, 99, 10, 0);
        Pump();
    }
    static TScrollMsg V(WORD Code, WORD Pos = 0) { return {WM_VSCROLL, Code, Pos, 0}; }
    static TScrollMsg H(WORD Code) { return {WM_HSCROLL, Code, 0, 0}; }
};

TEST_F(ScrollBarWindow, ClicksSendTheirCodeToTheWindowItself)
{
    const std::pair<POINT, TScrollMsg> clicks[] = {{{211, 5}, V(SB_LINEUP)},   {{211, 198}, V(SB_LINEDOWN)},
                                                   {{211, 50}, V(SB_PAGEUP)},  {{211, 150}, V(SB_PAGEDOWN)},
                                                   {{5, 211}, H(SB_LINELEFT)}, {{198, 211}, H(SB_LINERIGHT)}};
    for (auto [pt, msg] : clicks) {
        SCOPED_TRACE(testing::Message() << pt.x << "," << pt.y);
        Log.clear();
        Press(pt.x, pt.y);
        EXPECT_TRUE(WM().SysTrack);
        Release(pt.x, pt.y);
        EXPECT_FALSE(WM().SysTrack);
        TScrollMsg end = msg;
        end.Code = SB_ENDSCROLL;
        EXPECT_EQ(Log, (std::vector<TScrollMsg>{msg, end}));
        Wait(1000);
    }
    EXPECT_EQ(GetScrollPos(Owner, SB_VERT), 45);
}

TEST_F(ScrollBarWindow, HeldArrowRepeatsOnTheWindowsTimer)
{
    Press(211, 198);
    Wait(350);
    Wait(50);
    EXPECT_EQ(Count(SB_LINEDOWN), 3u);
    Release(211, 198);
    Wait(500);
    EXPECT_EQ(Log,
              (std::vector<TScrollMsg>{V(SB_LINEDOWN), V(SB_LINEDOWN), V(SB_LINEDOWN), V(SB_ENDSCROLL)}));
}

TEST_F(ScrollBarWindow, ThumbDragFollowsThePointerUntilRelease)
{
    ApplyScrolls();
    Press(211, 100); // 6 pixels into the thumb
    Move(211, 150);  // thumb start 144: offset 127 of 153 -> position 75
    Move(150, 150);  // across the window: tracking keeps it, the position stays
    Release(150, 150);
    EXPECT_EQ(Log, (std::vector<TScrollMsg>{V(SB_THUMBTRACK, 75), V(SB_THUMBPOSITION, 75), V(SB_ENDSCROLL)}));
    EXPECT_EQ(GetScrollPos(Owner, SB_VERT), 75);
    EXPECT_FALSE(ZQScrollBarState(Owner, SB_VERT)->Tracking);
    EXPECT_FALSE(WM().SysTrack);
}

TEST_F(ScrollBarWindow, DisabledBarOrArrowSendsNothing)
{
    EnableScrollBar(Owner, SB_VERT, ESB_DISABLE_DOWN);
    Click(211, 198);
    EXPECT_TRUE(Log.empty());
    EXPECT_FALSE(WM().SysTrack);
    Click(211, 5);
    EXPECT_EQ(Count(SB_LINEUP), 1u);
    Log.clear();
    EnableScrollBar(Owner, SB_VERT, ESB_DISABLE_BOTH);
    Click(211, 5);
    Click(211, 100);
    Click(211, 150);
    EXPECT_TRUE(Log.empty());
}

// ---- Pixels ------------------------------------------------------------------------------------

// The thumb of a vertical bar (Bar in screen coordinates) is face-coloured inside a raised edge
// exactly where the geometry puts it, with the checked track around it.
void ExpectThumbPainted(const RECT& Bar, const TScrollBarState& S)
{
    RECT t = ZQScrollBarParts(Bar, true, S).Thumb;
    ASSERT_FALSE(TRegionData::IsEmptyRect(t));
    int x = (t.left + t.right) / 2;
    for (int y = t.top + 2; y < t.bottom - 2; ++y)
        EXPECT_EQ(ZQScreenPixel(x, y), GetSysColor(COLOR_BTNFACE)) << "y " << y;
    EXPECT_EQ(ZQScreenPixel(x, t.bottom - 1), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_NE(ZQScreenPixel(x, t.top), GetSysColor(COLOR_BTNFACE));
    COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), track = GetSysColor(COLOR_SCROLLBAR);
    for (int y : {int(t.top) - 2, int(t.bottom) + 1}) {
        COLORREF a = ZQScreenPixel(x, y), b = ZQScreenPixel(x, y + 1);
        EXPECT_TRUE((a == light && b == track) || (a == track && b == light)) << "track at y " << y;
    }
}

TEST_F(ScrollBarWindow, ThumbIsPaintedWhereTheGeometryPutsIt)
{
    RECT bar = Rect(203, 0, 220, 203);
    ExpectThumbPainted(bar, *ZQScrollBarState(Owner, SB_VERT));
    // A redrawing SetScrollPos paints the window's bar at once, without a message.
    RECT before = ZQScrollBarParts(bar, true, *ZQScrollBarState(Owner, SB_VERT)).Thumb;
    SetScrollPos(Owner, SB_VERT, 80, TRUE);
    ExpectThumbPainted(bar, *ZQScrollBarState(Owner, SB_VERT));
    EXPECT_NE(ZQScreenPixel(211, before.top + 5), GetSysColor(COLOR_BTNFACE));
}

TEST_F(ScrollBarWindow, ControlThumbIsPaintedWhereTheGeometryPutsIt)
{
    HWND c = MakeControl(SBS_VERT, Bounds(20, 20, 17, 150));
    SetInfo(c, SB_CTL, 0, 49, 5, 30);
    Pump();
    ExpectThumbPainted(Bounds(20, 20, 17, 150), *ZQScrollBarState(c, SB_CTL));
    // While dragged, the thumb is painted at the tracked place, away from the position.
    Press(28, ZQScrollBarParts(Bounds(20, 20, 17, 150), true, *ZQScrollBarState(c, SB_CTL)).Thumb.top + 3);
    Move(28, 60);
    ASSERT_TRUE(ZQScrollBarState(c, SB_CTL)->Tracking);
    EXPECT_NE(ZQScrollBarState(c, SB_CTL)->TrackPos, 30);
    ExpectThumbPainted(Bounds(20, 20, 17, 150), *ZQScrollBarState(c, SB_CTL));
    Release(28, 60);
}

TEST_F(ScrollBarWindow, DisabledBarIsPaintedWithoutThumb)
{
    RECT t = ZQScrollBarParts(Rect(203, 0, 220, 203), true, *ZQScrollBarState(Owner, SB_VERT)).Thumb;
    EnableScrollBar(Owner, SB_VERT, ESB_DISABLE_BOTH);
    for (int y = t.top; y < t.bottom; ++y)
        EXPECT_NE(ZQScreenPixel(211, y), GetSysColor(COLOR_BTNFACE)) << "y " << y;
}
} // namespace
