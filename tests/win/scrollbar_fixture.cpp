/*
 * Runs scroll bar tests against a window system that is reset around each test and a clock that
 * moves when told to. Simulated input is queued and then pumped; the resulting scroll messages
 * reach OwnerProc, which appends them to the static Log and hands them to the static OnScroll
 * hook. A test may set the hook itself or let ApplyScrolls install one that moves the bar. SetUp
 * has to run before a window is made, and MakeOwner before MakeControl, which takes Owner as its
 * parent.
 */
#include "scrollbar_fixture.h"
#include "tests/support/TestWindows.h"

namespace {
constexpr const char* OwnerClass = "ZQScrollBarTestOwner";

// A control puts its window handle into lParam, while a window's own bar sends 0 there and is told
// apart by the message.
int BarOf(HWND Owner, UINT Msg, LPARAM LParam, HWND* Wnd)
{
    *Wnd = LParam ? reinterpret_cast<HWND>(LParam) : Owner;
    return LParam ? SB_CTL : Msg == WM_VSCROLL ? SB_VERT : SB_HORZ;
}

LRESULT OwnerProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    if (Msg == WM_VSCROLL || Msg == WM_HSCROLL) {
        HWND barWnd;
        int bar = BarOf(Wnd, Msg, LParam, &barWnd);
        SCROLLINFO si;
        // Read while the message is being handled, because after a drag the track position falls
        // back to the stored position.
        si.fMask = SIF_TRACKPOS;
        GetScrollInfo(barWnd, bar, &si);
        TScrollMsg m{Msg, LOWORD(WParam), HIWORD(WParam), LParam, si.nTrackPos};
        // Logged before the hook runs, so the message counts even when the hook destroys the bar.
        ScrollBarFixture::Log.push_back(m);
        // A copy: the handler may replace itself.
        if (auto hook = ScrollBarFixture::OnScroll)
            hook(Wnd, m);
        return 0;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}
} // namespace

void ScrollBarFixture::SetUp()
{
    ZQResetWindowSystem();
    // Timers then depend on Wait instead of real time, which lets tests check a delay to the
    // millisecond.
    ZQUseVirtualClock(true);
    Log.clear();
    OnScroll = nullptr;
    ZQRegisterTestWindowClass(OwnerClass, OwnerProc, COLOR_WINDOW);
}

void ScrollBarFixture::TearDown()
{
    // OnScroll is static and outlives the test object, while a test's lambda may hold a pointer to
    // that object.
    OnScroll = nullptr;
    ZQResetWindowSystem();
}

HWND ScrollBarFixture::MakeOwner(DWORD Style, int Width, int Height)
{
    Owner = CreateWindowEx(0, OwnerClass, "", WS_POPUP | WS_VISIBLE | Style, 0, 0, Width, Height, nullptr,
                           nullptr, nullptr, nullptr);
    Pump();
    return Owner;
}

HWND ScrollBarFixture::MakeControl(DWORD Style, RECT B)
{
    HWND h = CreateWindowEx(0, "SCROLLBAR", "", WS_CHILD | WS_VISIBLE | Style, B.left, B.top, B.Width(),
                            B.Height(), Owner, nullptr, nullptr, nullptr);
    Pump();
    return h;
}

void ScrollBarFixture::SetInfo(HWND Wnd, int Bar, int Min, int Max, UINT Page, int Pos, UINT Extra)
{
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | Extra;
    si.nMin = Min;
    si.nMax = Max;
    si.nPage = Page;
    si.nPos = Pos;
    SetScrollInfo(Wnd, Bar, &si, TRUE);
}

SCROLLINFO ScrollBarFixture::Info(HWND Wnd, int Bar)
{
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    EXPECT_TRUE(GetScrollInfo(Wnd, Bar, &si));
    return si;
}

void ScrollBarFixture::Pump()
{
    ZQPumpWindowMessages();
}

void ScrollBarFixture::Press(int X, int Y)
{
    ZQInputMouseMove(X, Y);
    ZQInputMouseButton(X, Y, zmbLeft, true);
    Pump();
}

void ScrollBarFixture::Release(int X, int Y)
{
    ZQInputMouseButton(X, Y, zmbLeft, false);
    Pump();
}

void ScrollBarFixture::Click(int X, int Y)
{
    Press(X, Y);
    Release(X, Y);
    // Far apart in time, so that the next click is no double click.
    Wait(1000);
}

void ScrollBarFixture::Move(int X, int Y)
{
    ZQInputMouseMove(X, Y);
    Pump();
}

void ScrollBarFixture::Wait(DWORD Ms)
{
    ZQAdvanceClock(Ms);
    Pump();
}

// Positions are computed without a range check, since SetScrollPos clamps them. A code without a
// case, such as SB_ENDSCROLL, sets the present position again.
void ScrollBarFixture::ApplyScrolls()
{
    OnScroll = [](HWND Owner, const TScrollMsg& M) {
        HWND wnd;
        int bar = BarOf(Owner, M.Msg, M.Bar, &wnd);
        SCROLLINFO si;
        si.fMask = SIF_ALL;
        GetScrollInfo(wnd, bar, &si);
        int pos = si.nPos;
        switch (M.Code) {
        case SB_LINEUP: --pos; break;
        case SB_LINEDOWN: ++pos; break;
        case SB_PAGEUP: pos -= int(si.nPage); break;
        case SB_PAGEDOWN: pos += int(si.nPage); break;
        case SB_THUMBTRACK:
        // nTrackPos has 32 bits, whereas the position in the message is cut to 16.
        case SB_THUMBPOSITION: pos = si.nTrackPos; break;
        case SB_TOP: pos = si.nMin; break;
        case SB_BOTTOM: pos = si.nMax; break;
        }
        SetScrollPos(wnd, bar, pos, TRUE);
    };
}

size_t ScrollBarFixture::Count(WORD Code)
{
    size_t n = 0;
    for (const TScrollMsg& m : Log)
        n += m.Code == Code;
    return n;
}
