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

// With many siblings the ones in front of a window are found through buckets over the parent;
// moving, hiding and restacking them must reach those as well.
TEST_F(WindowCore, ManySiblingsAboveAreNeverPaintedOver)
{
    HWND top = Make(nullptr, 0, 0, 400, 300, RGB(255, 255, 255));
    // Forty blue tiles, each made on top of the ones before, then a red window at the bottom.
    std::vector<HWND> tiles;
    for (int i = 0; i < 40; ++i)
        tiles.push_back(Make(top, (i % 8) * 50, (i / 8) * 50, 40, 40, RGB(0, 0, 255)));
    HWND below = Make(top, 0, 0, 400, 300, RGB(255, 0, 0));
    SetWindowPos(below, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Pump();
    auto repaintBelow = [&] {
        InvalidateRect(below, nullptr, TRUE);
        Pump();
    };
    repaintBelow();
    EXPECT_EQ(ZQScreenPixel(20, 20), RGB(0, 0, 255));   // a tile
    EXPECT_EQ(ZQScreenPixel(370, 220), RGB(0, 0, 255)); // the last tile
    EXPECT_EQ(ZQScreenPixel(45, 45), RGB(255, 0, 0));   // between tiles
    EXPECT_EQ(ZQScreenPixel(20, 270), RGB(255, 0, 0));  // below all of them

    SetWindowPos(tiles[39], nullptr, 0, 250, 40, 40, SWP_NOZORDER); // moved into the free row
    ShowWindow(tiles[0], SW_HIDE);
    repaintBelow();
    EXPECT_EQ(ZQScreenPixel(370, 220), RGB(255, 0, 0));
    EXPECT_EQ(ZQScreenPixel(20, 270), RGB(0, 0, 255));
    EXPECT_EQ(ZQScreenPixel(20, 20), RGB(255, 0, 0));

    BringWindowToTop(below); // now in front of every tile
    repaintBelow();
    EXPECT_EQ(ZQScreenPixel(70, 20), RGB(255, 0, 0));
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

// A window over the whole screen is the screen; a window over part of it, the drag frame, or one
// moved off the corner bring the copied screen back, and an image answered stays valid until the
// next compose even when its window goes.
TEST_F(WindowCore, AWindowOverTheWholeScreenIsTheScreen)
{
    ZQScreenSetSize(320, 240);
    HWND below = Make(nullptr, 0, 0, 100, 100, RGB(0, 0, 255));
    HWND whole = Make(nullptr, 0, 0, 320, 240, RGB(255, 0, 0));
    Pump();
    cairo_surface_t* screen = ZQComposeScreen();
    EXPECT_EQ(screen, ZQWindowImage(whole));
    EXPECT_EQ(ZQScreenPixel(50, 50), RGB(255, 0, 0)); // the window under it does not show

    HWND small = Make(nullptr, 200, 150, 40, 40, RGB(0, 255, 0));
    Pump();
    EXPECT_NE(ZQComposeScreen(), ZQWindowImage(whole));
    EXPECT_EQ(ZQScreenPixel(210, 160), RGB(0, 255, 0));
    EXPECT_EQ(ZQScreenPixel(50, 50), RGB(255, 0, 0));
    DestroyWindow(small);
    Pump();

    RECT frame{10, 10, 60, 60};
    ZQSetDragFrame(&frame, 2);
    EXPECT_EQ(ZQScreenPixel(10, 10), RGB(0, 255, 255)); // red inverted
    EXPECT_EQ(ZQScreenPixel(30, 30), RGB(255, 0, 0));
    ZQSetDragFrame(nullptr, 0);

    SetWindowPos(whole, nullptr, 1, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    EXPECT_EQ(ZQScreenPixel(0, 50), RGB(0, 0, 255)); // the window below shows at the left edge
    SetWindowPos(whole, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();

    screen = ZQComposeScreen();
    ASSERT_EQ(screen, ZQWindowImage(whole));
    DestroyWindow(whole);
    const uint8_t* row = cairo_image_surface_get_data(screen) + 5 * cairo_image_surface_get_stride(screen);
    EXPECT_EQ(reinterpret_cast<const uint32_t*>(row)[5] & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(ZQScreenPixel(50, 50), RGB(0, 0, 255));
    DestroyWindow(below);
}
