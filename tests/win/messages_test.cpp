// The queue's order: SendMessage runs at once, posted messages come in the order they were
// posted (also those posted while handling), WM_PAINT only when nothing is posted, due timers
// after painting.
#include <vector>

#include "Fixture.h"

namespace {

// Checks delivery order by logging messages in the window procedure and comparing the log before
// and after the queue is pumped. SetUp pumps away the first paint and clears the log, so each test
// starts with an empty record.
std::vector<UINT>& Received()
{
    static std::vector<UINT> received;
    return received;
}

constexpr UINT WM_FIRST = WM_USER + 1;
constexpr UINT WM_SECOND = WM_USER + 2;
constexpr UINT WM_SENT = WM_USER + 3;
constexpr UINT WM_FROM_HANDLER = WM_USER + 4;

LRESULT RecordingProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    switch (Msg) {
    // Posted while WM_SECOND is already waiting, so it lands behind it in the queue.
    case WM_FIRST: PostMessage(Wnd, WM_FROM_HANDLER, 0, 0); [[fallthrough]];
    case WM_SECOND:
    case WM_SENT:
    case WM_FROM_HANDLER:
    case WM_TIMER: Received().push_back(Msg); return 0;
    case WM_PAINT: {
        Received().push_back(Msg);
        PAINTSTRUCT ps;
        // Beginning and ending the paint validates the window; without it WM_PAINT would keep
        // coming back.
        BeginPaint(Wnd, &ps);
        EndPaint(Wnd, &ps);
        return 0;
    }
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

class WinMessages : public TZQFixture
{
protected:
    void SetUp() override
    {
        TZQFixture::SetUp();
        WNDCLASS wc;
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = "ZQRecording";
        RegisterClass(&wc); // refused (and still there) from the second test on
        Wnd = CreateWindowEx(0, "ZQRecording", "", WS_POPUP | WS_VISIBLE, 10, 10, 100, 100, nullptr, nullptr,
                             nullptr, nullptr);
        ASSERT_TRUE(Wnd);
        Pump(); // the first paint
        Received().clear();
    }
    HWND Wnd = nullptr;
};

TEST_F(WinMessages, SentAtOncePostedInOrderThenPaintThenTimers)
{
    SetTimer(Wnd, 7, 10, nullptr);
    // Makes the 10 ms timer due before anything is posted, so its last place comes from priority,
    // not from timing.
    ZQAdvanceClock(10);
    InvalidateRect(Wnd, nullptr, FALSE);
    PostMessage(Wnd, WM_FIRST, 0, 0);
    PostMessage(Wnd, WM_SECOND, 0, 0);
    SendMessage(Wnd, WM_SENT, 0, 0);
    EXPECT_EQ(Received(), (std::vector<UINT>{WM_SENT}));
    Pump();
    EXPECT_EQ(Received(),
              (std::vector<UINT>{WM_SENT, WM_FIRST, WM_SECOND, WM_FROM_HANDLER, WM_PAINT, WM_TIMER}));
}

TEST_F(WinMessages, PaintComesOnceForManyInvalidationsAndNotForAHiddenWindow)
{
    RECT a{0, 0, 10, 10}, b{50, 50, 60, 60};
    // The two areas do not touch, yet they merge into one pending update.
    InvalidateRect(Wnd, &a, FALSE);
    InvalidateRect(Wnd, &b, FALSE);
    Pump();
    EXPECT_EQ(Received(), (std::vector<UINT>{WM_PAINT}));

    Received().clear();
    ShowWindow(Wnd, SW_HIDE);
    // Nothing is painted while the window is hidden; showing it brings a single WM_PAINT.
    InvalidateRect(Wnd, nullptr, FALSE);
    Pump();
    EXPECT_EQ(Received(), (std::vector<UINT>{}));
    ShowWindow(Wnd, SW_SHOWNA);
    Pump();
    EXPECT_EQ(Received(), (std::vector<UINT>{WM_PAINT}));
}

} // namespace
