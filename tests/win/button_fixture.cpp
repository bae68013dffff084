/*
 * Drives real BUTTON windows for the tests and records what their parent hears. Input helpers turn
 * client points into screen points, feed them to the input functions and pump, so the messages are
 * handled before a helper returns. The parent's window procedure writes to static members, which
 * the tests then read. Pixel helpers read the composed screen, so they see what was painted and
 * not what the button reports.
 */
#include "button_fixture.h"
#include "tests/support/TestWindows.h"

namespace {
constexpr const char* ParentClass = "ZQButtonTestParent";

LRESULT ParentProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    switch (Msg) {
    case WM_COMMAND: {
        HWND from = reinterpret_cast<HWND>(LParam);
        ButtonFixture::Notes.push_back({LOWORD(WParam), HIWORD(WParam), from});
        // The note is stored before this runs, so a handler that destroys the button still leaves
        // its record. Calling an empty std::function would throw.
        if (ButtonFixture::OnCommand)
            ButtonFixture::OnCommand(from);
        return 0;
    }
    // Records the question only; the break leads to DefWindowProc, which gives the answer.
    case WM_CTLCOLORBTN: ButtonFixture::ColourAsks.push_back(reinterpret_cast<HWND>(LParam)); break;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

// Pt is a copy, so the caller keeps its client coordinates.
POINT OnScreen(HWND Wnd, POINT Pt)
{
    ClientToScreen(Wnd, &Pt);
    return Pt;
}
} // namespace

void ButtonFixture::SetUp()
{
    ZQResetWindowSystem();
    ZQUseVirtualClock(true);
    // These members are static and outlive each fixture object, so notes of an earlier test would
    // be counted in this one.
    Notes.clear();
    ColourAsks.clear();
    OnCommand = nullptr;
    // The class must be registered before the window below can be created from it.
    ZQRegisterTestWindowClass(ParentClass, ParentProc, COLOR_BTNFACE);
    Parent = CreateWindowEx(0, ParentClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                            nullptr, nullptr);
}

void ButtonFixture::TearDown()
{
    // Drops the test's callback before the windows go, so that nothing it captured can be used
    // later.
    OnCommand = nullptr;
    ZQResetWindowSystem();
}

HWND ButtonFixture::MakeButton(DWORD Style, RECT B, const char* Text, WORD Id)
{
    // For a child window the menu argument carries the control's id, which comes back in
    // WM_COMMAND.
    HWND h = CreateWindowEx(0, "BUTTON", Text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | Style, B.left, B.top,
                            B.right - B.left, B.bottom - B.top, Parent,
                            reinterpret_cast<HMENU>(uintptr_t(Id)), nullptr, nullptr);
    Pump();
    return h;
}

void ButtonFixture::Pump()
{
    ZQPumpWindowMessages();
}

void ButtonFixture::MoveTo(HWND Wnd, POINT Pt)
{
    POINT s = OnScreen(Wnd, Pt);
    ZQInputMouseMove(s.x, s.y);
    Pump();
}

void ButtonFixture::Press(HWND Wnd, POINT Pt)
{
    // Far apart in time, so that presses never pair up into double clicks.
    ZQAdvanceClock(1000);
    POINT s = OnScreen(Wnd, Pt);
    ZQInputMouseMove(s.x, s.y);
    ZQInputMouseButton(s.x, s.y, zmbLeft, true);
    Pump();
}

void ButtonFixture::Release(HWND Wnd, POINT Pt)
{
    POINT s = OnScreen(Wnd, Pt);
    ZQInputMouseMove(s.x, s.y);
    ZQInputMouseButton(s.x, s.y, zmbLeft, false);
    Pump();
}

void ButtonFixture::Key(WORD Vk, bool Down)
{
    ZQInputKey(Vk, Down);
    Pump();
}

// Asks the window for its id, so Wnd must still exist.
int ButtonFixture::Clicks(HWND Wnd)
{
    int n = 0;
    for (const TNote& note : Notes)
        n += note.Code == BN_CLICKED && note.From == Wnd && note.Id == GetWindowLongPtr(Wnd, GWL_ID);
    return n;
}

COLORREF ButtonFixture::PixelAt(HWND Wnd, int X, int Y)
{
    POINT s = OnScreen(Wnd, POINT{X, Y});
    return ZQScreenPixel(s.x, s.y);
}

namespace {
// Visits the client pixels of Wnd inside R, read from one composed screen.
template <class F> void ForEachPixel(HWND Wnd, RECT R, F Visit)
{
    // One composed image serves the whole scan, so all pixels come from the same moment.
    cairo_surface_t* screen = ZQComposeScreen();
    RECT client;
    GetClientRect(Wnd, &client);
    // Clipping to the client area lets callers pass a rectangle that sticks out of the button.
    IntersectRect(&R, &R, &client);
    const uint8_t* data = cairo_image_surface_get_data(screen);
    int stride = cairo_image_surface_get_stride(screen);
    for (int y = R.top; y < R.bottom; ++y)
        for (int x = R.left; x < R.right; ++x) {
            POINT s = OnScreen(Wnd, POINT{x, y});
            // The stride is in bytes, so the row offset is added before the cast to 32-bit pixels.
            uint32_t px = reinterpret_cast<const uint32_t*>(data + s.y * stride)[s.x];
            // Cairo keeps red in bits 16 to 23 and COLORREF keeps it lowest: 0x00FF8000 becomes
            // 0x000080FF.
            Visit(x, y, RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF));
        }
}
} // namespace

int ButtonFixture::CountOfColour(HWND Wnd, RECT R, COLORREF C)
{
    int n = 0;
    ForEachPixel(Wnd, R, [&](int, int, COLORREF P) { n += P == C; });
    return n;
}

RECT ButtonFixture::BoundsWhere(HWND Wnd, const std::function<bool(COLORREF)>& Test)
{
    RECT client;
    GetClientRect(Wnd, &client);
    // Starts inside out, so the first match sets all four edges; with no match left stays above
    // right and the result is empty.
    RECT found{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    ForEachPixel(Wnd, client, [&](int X, int Y, COLORREF P) {
        if (!Test(P))
            return;
        found.left = std::min<LONG>(found.left, X);
        found.top = std::min<LONG>(found.top, Y);
        // Right and bottom are exclusive: a single match at 3,4 gives {3, 4, 4, 5}.
        found.right = std::max<LONG>(found.right, X + 1);
        found.bottom = std::max<LONG>(found.bottom, Y + 1);
    });
    return found.left > found.right ? RECT{} : found;
}
