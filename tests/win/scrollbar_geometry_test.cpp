// The parts of a bar and the thumb's mapping, without windows.
#include <gtest/gtest.h>

#include "platform/win/ScrollBarGeometry.h"

namespace {
// Sets the four scroll values and leaves the rest, such as Tracking and DisabledArrows, at their
// defaults for a test to change.
TScrollBarState State(int Min, int Max, UINT Page, int Pos)
{
    TScrollBarState s;
    s.Min = Min;
    s.Max = Max;
    s.Page = Page;
    s.Pos = Pos;
    return s;
}

struct TThumbCase
{
    const char* Name;
    int Min, Max;
    UINT Page;
    int Pos;
    int ThumbFrom, ThumbTo; // along the bar; both 0: no thumb
};

// A vertical bar 17 wide and 200 long: arrows of 17, a track of 166 from 17 to 183.
TEST(ScrollBarGeometry, ThumbLengthAndPlaceFollowPageAndPosition)
{
    // Worked example for position 45: the thumb is 16 long, so it can travel 166 - 16 = 150 pixels
    // over 90 positions. 45 * 150 / 90 = 75, and with the track start of 17 the thumb begins at
    // 92. The offset range gives the same place because the position counts from Min: 145 - 100 =
    // 45. For the tiny page the proportional length rounds to 0 and is raised to 8. Without a page
    // the thumb is 17 long and ends at 183.
    const TThumbCase cases[] = {
        {"at the start", 0, 99, 10, 0, 17, 33},    // 166 * 10 / 100 = 16
        {"in the middle", 0, 99, 10, 45, 92, 108}, // travel 150 over 90 positions
        {"at the end", 0, 99, 10, 90, 167, 183},    {"offset range", 100, 199, 10, 145, 92, 108},
        {"tiny page", 0, 9999, 1, 0, 17, 25},       // the minimum length
        {"no page", 0, 100, 0, 100, 166, 183},      // square
        {"page covers range", 0, 99, 100, 0, 0, 0}, // nothing to scroll
        {"empty range", 5, 5, 0, 5, 0, 0},
    };
    RECT bar = Rect(0, 0, 17, 200);
    for (const TThumbCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TZQScrollBarParts p = ZQScrollBarParts(bar, true, State(c.Min, c.Max, c.Page, c.Pos));
        EXPECT_EQ(p.LineUp, Rect(0, 0, 17, 17));
        EXPECT_EQ(p.LineDown, Rect(0, 183, 17, 200));
        EXPECT_EQ(p.Track, Rect(0, 17, 17, 183));
        // Arrows and track were checked above because they exist even without a thumb; the page
        // areas vanish together with it.
        if (c.ThumbTo == 0) {
            EXPECT_TRUE(TRegionData::IsEmptyRect(p.Thumb));
            EXPECT_TRUE(TRegionData::IsEmptyRect(p.PageUp));
            EXPECT_TRUE(TRegionData::IsEmptyRect(p.PageDown));
            continue;
        }
        EXPECT_EQ(p.Thumb, Rect(0, c.ThumbFrom, 17, c.ThumbTo));
        // The page areas share their edges with the thumb, so the three fill the track without gap
        // or overlap.
        EXPECT_EQ(p.PageUp, Rect(0, 17, 17, c.ThumbFrom));
        EXPECT_EQ(p.PageDown, Rect(0, c.ThumbTo, 17, 183));
    }
}

TEST(ScrollBarGeometry, HorizontalBarUsesTheWidth)
{
    // The same numbers as in the vertical case, shifted by the bar's left edge: the track starts
    // at 10 + 17 = 27 and the thumb at 27 + 75 = 102.
    TZQScrollBarParts p = ZQScrollBarParts(Rect(10, 50, 210, 67), false, State(0, 99, 10, 45));
    EXPECT_EQ(p.LineUp, Rect(10, 50, 27, 67));
    EXPECT_EQ(p.LineDown, Rect(193, 50, 210, 67));
    EXPECT_EQ(p.Thumb, Rect(102, 50, 118, 67));
}

TEST(ScrollBarGeometry, NoThumbWithoutRoomOrWhenDisabled)
{
    // Arrows share a bar shorter than two of them; a track shorter than the minimum holds no thumb.
    TZQScrollBarParts shortBar = ZQScrollBarParts(Rect(0, 0, 17, 20), true, State(0, 99, 10, 0));
    EXPECT_EQ(shortBar.LineUp, Rect(0, 0, 17, 10));
    EXPECT_EQ(shortBar.LineDown, Rect(0, 10, 17, 20));
    EXPECT_TRUE(TRegionData::IsEmptyRect(shortBar.Thumb));
    // Two arrows of 17 leave 7 pixels of a bar 41 long, one less than the shortest thumb; a bar of
    // 42 leaves just the 8 it needs.
    EXPECT_TRUE(
        TRegionData::IsEmptyRect(ZQScrollBarParts(Rect(0, 0, 17, 41), true, State(0, 99, 10, 0)).Thumb));
    EXPECT_FALSE(
        TRegionData::IsEmptyRect(ZQScrollBarParts(Rect(0, 0, 17, 42), true, State(0, 99, 10, 0)).Thumb));
    TScrollBarState off = State(0, 99, 10, 0);
    off.DisabledArrows = ESB_DISABLE_BOTH;
    EXPECT_TRUE(TRegionData::IsEmptyRect(ZQScrollBarParts(Rect(0, 0, 17, 200), true, off).Thumb));
}

TEST(ScrollBarGeometry, DraggedThumbLandsOnThePixelItWasDraggedTo)
{
    RECT bar = Rect(0, 0, 17, 200);
    // The first range has more positions than the thumb has pixels to travel. The second has 26
    // values, fewer than the pixels, so several pixels share a position and just its end stops are
    // compared.
    for (TScrollBarState s : {State(0, 999, 100, 0), State(-5, 20, 3, 0)}) {
        int trackStart = 17, travel = ZQScrollBarParts(bar, true, s).Travel;
        ASSERT_GT(travel, 0);
        for (int offset = 0; offset <= travel; ++offset) {
            SCOPED_TRACE(offset);
            // The function takes the coordinate of the thumb's leading edge along the bar, not an
            // offset into the track, hence the added trackStart.
            s.Pos = ZQScrollBarPosFromThumb(bar, true, s, trackStart + offset);
            // More positions than pixels: every pixel is reachable and maps back to itself.
            if (s.Max - s.Min > travel) {
                EXPECT_EQ(ZQScrollBarParts(bar, true, s).Thumb.top, trackStart + offset);
            }
        }
        // Edges far outside the track stop at the first and last position: 0 and 999 - 100 + 1 =
        // 900 for the first range, -5 and 20 - 3 + 1 = 18 for the second.
        EXPECT_EQ(ZQScrollBarPosFromThumb(bar, true, s, -100), s.Min);
        EXPECT_EQ(ZQScrollBarPosFromThumb(bar, true, s, 500), s.Max - int(s.Page) + 1);
    }
}

TEST(ScrollBarGeometry, TrackedThumbIsDrawnAtTheTrackPosition)
{
    TScrollBarState s = State(0, 99, 10, 0);
    // TrackPos has no effect until Tracking is set: the thumb stays at 17 for position 0, then
    // jumps to 17 + 150 = 167 for position 90.
    s.TrackPos = 90;
    EXPECT_EQ(ZQScrollBarParts(Rect(0, 0, 17, 200), true, s).Thumb.top, 17);
    s.Tracking = true;
    EXPECT_EQ(ZQScrollBarParts(Rect(0, 0, 17, 200), true, s).Thumb.top, 167);
}

TEST(ScrollBarGeometry, HitTestFindsEveryPart)
{
    TZQScrollBarParts p = ZQScrollBarParts(Rect(0, 0, 17, 200), true, State(0, 99, 10, 45));
    // The points sit on both sides of each border. A part owns its first pixel but not its end: y
    // 107 is still thumb and 108 is page down, while y 200 and x 17 are already outside the bar.
    const std::pair<POINT, TZQScrollBarPart> hits[] = {
        {{8, 0}, zsbLineUp},     {{8, 16}, zsbLineUp},    {{8, 17}, zsbPageUp},    {{8, 91}, zsbPageUp},
        {{8, 92}, zsbThumb},     {{8, 107}, zsbThumb},    {{8, 108}, zsbPageDown}, {{8, 182}, zsbPageDown},
        {{8, 183}, zsbLineDown}, {{8, 199}, zsbLineDown}, {{8, 200}, zsbNone},     {{17, 100}, zsbNone},
    };
    for (auto [pt, part] : hits)
        EXPECT_EQ(ZQScrollBarHitTest(p, pt), part) << pt.x << "," << pt.y;
}
} // namespace
