// The window system's core rules, on raw windows: focus, activation, capture, clipping, painting.
#include <gtest/gtest.h>

#include <vector>

#include "platform/win/Windows.h"
#include "tests/support/TestWindows.h"

namespace {
struct TLog
{
    std::vector<std::pair<HWND, UINT>> Messages;
    COLORREF Fill = RGB(255, 255, 255);
    bool NoActivate = false;
};

TLog& Log()
{
    static TLog log;
    return log;
}

// A window class that fills its client area with a colour kept in its user data and records
// the messages the tests look at.
LRESULT CALLBACK_Test(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    switch (Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_CAPTURECHANGED:
    case WM_CHAR: Log().Messages.emplace_back(Wnd, Msg); break;
    case WM_MOUSEACTIVATE:
        if (GetWindowLongPtr(Wnd, GWL_ID) == 99)
            return MA_NOACTIVATE;
        break;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(Wnd, &ps);
        RECT r;
        GetClientRect(Wnd, &r);
        HBRUSH b = CreateSolidBrush(COLORREF(GetWindowLongPtr(Wnd, GWL_USERDATA)));
        FillRect(dc, &r, b);
        DeleteObject(b);
        EndPaint(Wnd, &ps);
        return 0;
    }
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

class WindowCore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZQResetWindowSystem();
        ZQUseVirtualClock(true);
        Log() = TLog{};
        ZQRegisterTestWindowClass("TestWindow", CALLBACK_Test);
    }
    void TearDown() override { ZQResetWindowSystem(); }

    HWND Make(HWND Parent, int X, int Y, int W, int H, COLORREF Fill, DWORD Style = 0, LONG_PTR Id = 0)
    {
        DWORD style = (Parent ? WS_CHILD : WS_POPUP) | WS_VISIBLE | Style;
        HWND h = CreateWindowEx(0, "TestWindow", "", style, X, Y, W, H, Parent, reinterpret_cast<HMENU>(Id),
                                nullptr, nullptr);
        SetWindowLongPtr(h, GWL_USERDATA, LONG_PTR(Fill));
        InvalidateRect(h, nullptr, TRUE);
        return h;
    }

    static void Pump() { ZQPumpWindowMessages(); }

    static int Count(HWND Wnd, UINT Msg)
    {
        int n = 0;
        for (auto& [w, m] : Log().Messages)
            n += w == Wnd && m == Msg;
        return n;
    }
};
} // namespace

TEST_F(WindowCore, ClickActivatesAndKeysGoToTheFocus)
{
    HWND top = Make(nullptr, 10, 10, 200, 100, RGB(200, 200, 200));
    HWND a = Make(top, 0, 0, 50, 50, RGB(255, 0, 0));
    HWND b = Make(top, 60, 0, 50, 50, RGB(0, 255, 0));
    Pump();
    EXPECT_EQ(GetActiveWindow(), top);
    SetFocus(a);
    EXPECT_EQ(GetFocus(), a);
    SetFocus(b);
    EXPECT_EQ(Count(a, WM_KILLFOCUS), 1);
    EXPECT_EQ(Count(b, WM_SETFOCUS), 1);
    ZQInputChar(U'x');
    Pump();
    EXPECT_EQ(Count(b, WM_CHAR), 1);
    EXPECT_EQ(Count(a, WM_CHAR), 0);
}

TEST_F(WindowCore, NoActivatePopupNeverTakesActivationOrFocus)
{
    HWND top = Make(nullptr, 10, 10, 200, 100, RGB(200, 200, 200));
    HWND child = Make(top, 0, 0, 50, 50, RGB(255, 0, 0));
    Pump();
    SetFocus(child);
    HWND popup = Make(nullptr, 300, 300, 80, 80, RGB(0, 0, 255), 0);
    SetWindowLongPtr(popup, GWL_ID, 99); // answers MA_NOACTIVATE
    SetActiveWindow(top);
    SetFocus(child);
    ZQInputMouseButton(310, 310, zmbLeft, true);
    ZQInputMouseButton(310, 310, zmbLeft, false);
    Pump();
    EXPECT_EQ(GetActiveWindow(), top);
    EXPECT_EQ(GetFocus(), child);
    EXPECT_EQ(Count(popup, WM_LBUTTONDOWN), 1); // the click itself still arrives
}

TEST_F(WindowCore, CaptureKeepsMouseMessagesAndReportsItsLoss)
{
    HWND top = Make(nullptr, 0, 0, 300, 100, RGB(200, 200, 200));
    HWND a = Make(top, 0, 0, 50, 50, RGB(255, 0, 0));
    HWND b = Make(top, 100, 0, 50, 50, RGB(0, 255, 0));
    Pump();
    SetCapture(a);
    ZQInputMouseMove(120, 10); // over b, but a has the capture
    Pump();
    EXPECT_EQ(Count(a, WM_MOUSEMOVE), 1);
    EXPECT_EQ(Count(b, WM_MOUSEMOVE), 0);
    SetCapture(b);
    EXPECT_EQ(Count(a, WM_CAPTURECHANGED), 1);
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(WindowCore, ChildrenAndSiblingsAboveAreNeverPaintedOver)
{
    HWND top = Make(nullptr, 0, 0, 200, 200, RGB(255, 255, 255));
    HWND below = Make(top, 10, 10, 100, 100, RGB(255, 0, 0));
    HWND above = Make(top, 50, 50, 100, 100, RGB(0, 0, 255));
    BringWindowToTop(above);
    HWND grandChild = Make(below, 5, 5, 20, 20, RGB(0, 255, 0));
    Pump();
    EXPECT_EQ(ZQScreenPixel(12, 12), RGB(255, 0, 0));
    EXPECT_EQ(ZQScreenPixel(17, 17), RGB(0, 255, 0)); // the grandchild inside "below"
    EXPECT_EQ(ZQScreenPixel(60, 60), RGB(0, 0, 255)); // "above" wins the overlap
    // Repainting the lower window leaves both the window above and its own child alone.
    InvalidateRect(below, nullptr, TRUE);
    Pump();
    EXPECT_EQ(ZQScreenPixel(60, 60), RGB(0, 0, 255));
    EXPECT_EQ(ZQScreenPixel(17, 17), RGB(0, 255, 0));
    // A child is clipped to its parent's client area.
    HWND spill = Make(grandChild, 10, 10, 100, 100, RGB(255, 255, 0));
    Pump();
    EXPECT_EQ(ZQScreenPixel(34, 34), RGB(255, 255, 0));
    EXPECT_EQ(ZQScreenPixel(36, 36), RGB(255, 0, 0)); // outside the grandchild: "below" shows
    (void)spill;
}

TEST_F(WindowCore, ImmediateDrawingStaysUntilPaintedOver)
{
    HWND top = Make(nullptr, 0, 0, 100, 100, RGB(255, 255, 255));
    Pump();
    HDC dc = GetDC(top);
    RECT r{0, 0, 10, 10};
    HBRUSH b = CreateSolidBrush(RGB(0, 0, 0));
    FillRect(dc, &r, b);
    DeleteObject(b);
    ReleaseDC(top, dc);
    Pump();
    EXPECT_EQ(ZQScreenPixel(5, 5), RGB(0, 0, 0)); // nothing invalidated it
    RECT part{0, 0, 5, 5};
    InvalidateRect(top, &part, TRUE);
    Pump();
    EXPECT_EQ(ZQScreenPixel(2, 2), RGB(255, 255, 255)); // repainted
    EXPECT_EQ(ZQScreenPixel(7, 7), RGB(0, 0, 0));       // not part of the update region
}

TEST_F(WindowCore, HidingAWindowUncoversWhatIsBelow)
{
    HWND top = Make(nullptr, 0, 0, 100, 100, RGB(255, 255, 255));
    HWND child = Make(top, 10, 10, 30, 30, RGB(255, 0, 0));
    Pump();
    EXPECT_EQ(ZQScreenPixel(20, 20), RGB(255, 0, 0));
    ShowWindow(child, SW_HIDE);
    Pump();
    EXPECT_EQ(ZQScreenPixel(20, 20), RGB(255, 255, 255));
    SetFocus(child);
    EXPECT_EQ(GetFocus(), child); // a hidden window may hold the focus only if set explicitly
    DestroyWindow(child);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_FALSE(IsWindow(child));
}

TEST_F(WindowCore, OwnedWindowsStayAboveTheirOwnerAndADisabledOwnerRefusesClicks)
{
    HWND owner = Make(nullptr, 0, 0, 200, 200, RGB(255, 0, 0));
    HWND other = Make(nullptr, 50, 50, 200, 200, RGB(0, 255, 0));
    HWND owned = CreateWindowEx(0, "TestWindow", "", WS_POPUP | WS_VISIBLE, 20, 20, 40, 40, owner, nullptr,
                                nullptr, nullptr);
    SetWindowLongPtr(owned, GWL_USERDATA, LONG_PTR(RGB(0, 0, 255)));
    InvalidateRect(owned, nullptr, TRUE);
    SetActiveWindow(other);
    Pump();
    SetActiveWindow(owner);
    Pump();
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_EQ(ZQScreenPixel(30, 30), RGB(0, 0, 255)); // the owned window is still on top
    EnableWindow(owner, FALSE);
    int beeps = ZQBeepCount();
    ZQInputMouseButton(100, 10, zmbLeft, true);
    ZQInputMouseButton(100, 10, zmbLeft, false);
    Pump();
    EXPECT_EQ(Count(owner, WM_LBUTTONDOWN), 0);
    EXPECT_EQ(ZQBeepCount(), beeps + 1);
}
