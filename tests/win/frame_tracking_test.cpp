// Moving and sizing a top-level window by its caption and frame: the system loop follows the
// pointer while the button is held and ends with the release, also a release that was queued
// before the loop began (a touchpad tap delivers press and release in one batch).
#include <gtest/gtest.h>

#include <string>

#include "platform/win/Windows.h"
#include "tests/support/NamedCases.h"
#include "tests/support/TestWindows.h"

namespace {
struct TTrackCase
{
    const char* Name;
    POINT Grab;     // window coordinates of the press
    RECT AfterMove; // the window rectangle after a held drag of (+30, +20)
};

ZQ_PRINTS_CASE_NAME(TTrackCase)

std::string Text(const RECT& R)
{
    return "(" + std::to_string(R.left) + ", " + std::to_string(R.top) + ", " + std::to_string(R.right) +
           ", " + std::to_string(R.bottom) + ")";
}

// A 200 x 120 window at (100, 100) with the default frame and caption.
const TTrackCase TrackCases[] = {
    {"Caption", {60, 10}, {130, 120, 330, 240}},
    {"RightEdge", {198, 60}, {100, 100, 330, 220}},
    {"BottomRightCorner", {198, 118}, {100, 100, 330, 240}},
};

class FrameTracking : public ::testing::TestWithParam<TTrackCase>
{
protected:
    void SetUp() override
    {
        ZQResetWindowSystem();
        ZQUseVirtualClock(true);
        ZQRegisterTestWindowClass("FrameTrackingWindow", DefWindowProc);
        FWnd = CreateWindowEx(0, "FrameTrackingWindow", "Tracked",
                              WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_VISIBLE, 100, 100, 200,
                              120, nullptr, nullptr, nullptr, nullptr);
        Pump();
    }
    void TearDown() override { ZQResetWindowSystem(); }

    static void Pump() { ZQPumpWindowMessages(); }

    RECT WindowRect() const
    {
        RECT r;
        GetWindowRect(FWnd, &r);
        return r;
    }

    POINT GrabPoint() const { return POINT{100 + GetParam().Grab.x, 100 + GetParam().Grab.y}; }

    // Presses at the grab point, each event handled before the next, and drags by (+30, +20)
    // with the button held.
    void HeldDrag() const
    {
        POINT p = GrabPoint();
        ZQInputMouseMove(p.x, p.y);
        ZQInputMouseButton(p.x, p.y, zmbLeft, true);
        Pump();
        ZQInputMouseMove(p.x + 30, p.y + 20);
        Pump();
    }

    HWND FWnd = nullptr;
};
} // namespace

TEST_P(FrameTracking, HeldDragFollowsThePointerAndStopsAtTheRelease)
{
    HeldDrag();
    EXPECT_EQ(Text(WindowRect()), Text(GetParam().AfterMove));
    POINT p = GrabPoint();
    ZQInputMouseButton(p.x + 30, p.y + 20, zmbLeft, false);
    Pump();
    ZQInputMouseMove(p.x + 80, p.y + 60);
    Pump();
    EXPECT_EQ(Text(WindowRect()), Text(GetParam().AfterMove)) << "the release ended the loop";
}

TEST_P(FrameTracking, TapWithTheReleaseQueuedLeavesTheWindowAlone)
{
    RECT before = WindowRect();
    POINT p = GrabPoint();
    ZQInputMouseMove(p.x, p.y);
    ZQInputMouseButton(p.x, p.y, zmbLeft, true);
    ZQInputMouseButton(p.x, p.y, zmbLeft, false);
    Pump();
    ZQInputMouseMove(p.x + 30, p.y + 20);
    Pump();
    EXPECT_EQ(Text(WindowRect()), Text(before));
    // A later held drag still works: the tap left no loop behind that would swallow its press.
    HeldDrag();
    EXPECT_EQ(Text(WindowRect()), Text(GetParam().AfterMove));
}

INSTANTIATE_TEST_SUITE_P(Grips, FrameTracking, ::testing::ValuesIn(TrackCases), TZQCaseName());
