// Sending and posting messages, the queue, WM_PAINT synthesis, timers and the clock.
#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/win/WindowObject.h"

namespace {
// A posted key or character message names no window: it goes to whatever window has the focus
// when it is taken from the queue, as the platform's input queue does.
const HWND ToFocus = reinterpret_cast<HWND>(uintptr_t(-16));

struct TTimer
{
    HWND Wnd;
    UINT_PTR Id;
    UINT Elapse;
    DWORD Due;
    TIMERPROC Func;
};

struct TClock
{
    bool Virtual = false;
    DWORD VirtualNow = 0;
    std::vector<TTimer> Timers;
    UINT_PTR NextId = 1;
};

TClock& Clock()
{
    static TClock c;
    return c;
}

bool Matches(const MSG& m, HWND Wnd, UINT Min, UINT Max)
{
    if (Wnd && m.hwnd != Wnd)
        return false;
    if (Min == 0 && Max == 0)
        return true;
    return m.message >= Min && m.message <= Max;
}

bool NeedsPaint(const TWindow* W)
{
    return W->NcPaintNeeded || !W->Update.Empty() || W->InternalPaint;
}

// Collects the windows with something to paint (the non-client area or an update region),
// parents before children, top-level windows in z-order.
void CollectPaintWindows(TWindow* W, std::deque<HWND>& Out)
{
    if (!W->IsVisibleFlag())
        return;
    if (NeedsPaint(W))
        Out.push_back(W->Handle);
    for (TWindow* c : W->Children)
        CollectPaintWindows(c, Out);
}

// The windows found by one walk of the window tree are handed out one WM_PAINT at a time; the
// tree is walked again only when they are used up, so a frame of n windows costs one walk, not n.
std::deque<HWND>& PaintBatch()
{
    static std::deque<HWND> batch;
    return batch;
}

bool TakePaint(MSG& Msg, HWND Filter)
{
    auto& batch = PaintBatch();
    for (int pass = 0; pass < 2; ++pass) {
        if (batch.empty()) {
            if (pass == 1)
                return false;
            for (TWindow* t : WM().TopLevel)
                CollectPaintWindows(t, batch);
        }
        for (auto it = batch.begin(); it != batch.end();) {
            TWindow* w = ZQWindowOf(*it);
            if (!w || !NeedsPaint(w) || !ZQIsShown(w)) {
                it = batch.erase(it);
                continue;
            }
            if (Filter && w->Handle != Filter) {
                ++it;
                continue;
            }
            batch.erase(it);
            Msg = MSG{};
            Msg.hwnd = w->Handle;
            Msg.message = WM_PAINT;
            return true;
        }
        if (!Filter)
            batch.clear();
        else
            return false;
    }
    return false;
}

bool TakeMessage(MSG* Msg, HWND Wnd, UINT Min, UINT Max, bool Remove)
{
    auto& m = WM();
    for (auto it = m.Queue.begin(); it != m.Queue.end(); ++it) {
        MSG candidate = *it;
        if (candidate.hwnd == ToFocus)
            candidate.hwnd = m.Focus ? m.Focus : m.Active;
        if (!Matches(candidate, Wnd, Min, Max))
            continue;
        *Msg = candidate;
        if (Remove)
            m.Queue.erase(it);
        m.MessageTime = Msg->time;
        return true;
    }
    if (m.QuitPosted && !Wnd) {
        *Msg = MSG{};
        Msg->message = WM_QUIT;
        Msg->wParam = WPARAM(m.QuitCode);
        if (Remove)
            m.QuitPosted = false;
        return true;
    }
    if ((Min == 0 && Max == 0) || (WM_PAINT >= Min && WM_PAINT <= Max))
        if (TakePaint(*Msg, Wnd))
            return true;
    if ((Min == 0 && Max == 0) || (WM_TIMER >= Min && WM_TIMER <= Max)) {
        if (ZQTakeDueTimer(*Msg) && (!Wnd || Msg->hwnd == Wnd))
            return true;
    }
    return false;
}
} // namespace

DWORD ZQNow()
{
    if (Clock().Virtual)
        return Clock().VirtualNow;
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return DWORD(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

DWORD GetTickCount()
{
    return ZQNow();
}
DWORD GetMessageTime()
{
    return WM().MessageTime;
}

void ZQUseVirtualClock(bool On)
{
    Clock().VirtualNow = On ? ZQNow() : 0;
    Clock().Virtual = On;
}

void ZQAdvanceClock(DWORD Milliseconds)
{
    Clock().VirtualNow += Milliseconds;
}

UINT_PTR SetTimer(HWND Wnd, UINT_PTR Id, UINT Elapse, TIMERPROC Func)
{
    auto& c = Clock();
    if (Wnd && !IsWindow(Wnd))
        return 0;
    if (!Wnd)
        Id = c.NextId++;
    Elapse = std::max<UINT>(Elapse, 1);
    for (TTimer& t : c.Timers)
        if (t.Wnd == Wnd && t.Id == Id) {
            t.Elapse = Elapse;
            t.Due = ZQNow() + Elapse;
            t.Func = Func;
            return Id;
        }
    c.Timers.push_back(TTimer{Wnd, Id, Elapse, ZQNow() + Elapse, Func});
    return Wnd ? (Id ? Id : 1) : Id;
}

BOOL KillTimer(HWND Wnd, UINT_PTR Id)
{
    auto& v = Clock().Timers;
    auto it = std::find_if(v.begin(), v.end(), [&](const TTimer& t) { return t.Wnd == Wnd && t.Id == Id; });
    if (it == v.end())
        return FALSE;
    v.erase(it);
    return TRUE;
}

void ZQKillWindowTimers(HWND Wnd)
{
    auto& v = Clock().Timers;
    v.erase(std::remove_if(v.begin(), v.end(), [&](const TTimer& t) { return t.Wnd == Wnd; }), v.end());
}

void ZQResetTimers()
{
    Clock().Timers.clear();
    Clock().Virtual = false;
}

int ZQNextTimerTimeout()
{
    auto& v = Clock().Timers;
    if (v.empty())
        return -1;
    DWORD now = ZQNow();
    int best = INT32_MAX;
    for (const TTimer& t : v)
        best = std::min(best, int(int32_t(t.Due - now)));
    return std::max(0, best);
}

bool ZQTakeDueTimer(MSG& Msg)
{
    auto& v = Clock().Timers;
    DWORD now = ZQNow();
    // The most overdue timer first; a timer fires once however much time has passed.
    TTimer* due = nullptr;
    for (TTimer& t : v)
        if (int32_t(now - t.Due) >= 0 && (!due || int32_t(due->Due - t.Due) > 0))
            due = &t;
    if (!due)
        return false;
    due->Due = now + due->Elapse;
    Msg = MSG{};
    Msg.hwnd = due->Wnd;
    Msg.message = WM_TIMER;
    Msg.wParam = due->Id;
    Msg.lParam = reinterpret_cast<LPARAM>(due->Func);
    Msg.time = now;
    return true;
}

LRESULT SendMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return 0;
    return CallWindowProc(w->Proc, Wnd, Msg, WParam, LParam);
}

BOOL PostMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    if (Wnd && Wnd != ToFocus && !IsWindow(Wnd))
        return FALSE;
    MSG m;
    m.hwnd = Wnd;
    m.message = Msg;
    m.wParam = WParam;
    m.lParam = LParam;
    m.time = ZQNow();
    m.pt = WM().CursorPos;
    WM().Queue.push_back(m);
    return TRUE;
}

void ZQPostToFocus(UINT Msg, WPARAM WParam, LPARAM LParam)
{
    PostMessage(ToFocus, Msg, WParam, LParam);
}

void PostQuitMessage(int ExitCode)
{
    WM().QuitPosted = true;
    WM().QuitCode = ExitCode;
}

BOOL PeekMessage(MSG* Msg, HWND Wnd, UINT Min, UINT Max, UINT RemoveMsg)
{
    return TakeMessage(Msg, Wnd, Min, Max, (RemoveMsg & PM_REMOVE) != 0);
}

BOOL WaitMessage()
{
    auto& m = WM();
    if (!m.Queue.empty() || m.QuitPosted)
        return TRUE;
    MSG probe;
    if (TakeMessage(&probe, nullptr, WM_PAINT, WM_PAINT, false))
        return TRUE;
    int timeout = ZQNextTimerTimeout();
    if (timeout == 0)
        return TRUE;
    if (m.WaitHook)
        m.WaitHook(timeout);
    else if (!Clock().Virtual && timeout > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(timeout, 50)));
    return TRUE;
}

BOOL GetMessage(MSG* Msg, HWND Wnd, UINT Min, UINT Max)
{
    for (int spins = 0;; ++spins) {
        if (TakeMessage(Msg, Wnd, Min, Max, true))
            return Msg->message != WM_QUIT;
        if (!WM().WaitHook && Clock().Virtual) {
            // Nothing will ever arrive in a headless run on a stopped clock: report a null message
            // rather than block forever.
            *Msg = MSG{};
            return TRUE;
        }
        WaitMessage();
    }
}

BOOL TranslateMessage(const MSG* Msg)
{
    // Printable characters arrive as their own input events; the keys that the platform turns into
    // control characters do it here.
    if (Msg->message != WM_KEYDOWN && Msg->message != WM_SYSKEYDOWN)
        return FALSE;
    char32_t ch = 0;
    bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    bool alt = (GetKeyState(VK_MENU) & 0x8000) != 0;
    switch (Msg->wParam) {
    case VK_RETURN: ch = ctrl ? 10 : 13; break;
    case VK_TAB: ch = 9; break;
    case VK_ESCAPE: ch = 27; break;
    case VK_BACK: ch = ctrl ? 127 : 8; break;
    default:
        if (ctrl && !alt && Msg->wParam >= 'A' && Msg->wParam <= 'Z')
            ch = char32_t(Msg->wParam - 'A' + 1);
        break;
    }
    if (!ch)
        return FALSE;
    MSG m = *Msg;
    m.message = Msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    m.wParam = ch;
    WM().Queue.push_front(m);
    return TRUE;
}

LRESULT DispatchMessage(const MSG* Msg)
{
    if (Msg->message == WM_TIMER && Msg->lParam) {
        reinterpret_cast<TIMERPROC>(Msg->lParam)(Msg->hwnd, WM_TIMER, Msg->wParam, Msg->time);
        return 0;
    }
    TWindow* w = ZQWindowOf(Msg->hwnd);
    if (!w)
        return 0;
    if (Msg->message == WM_PAINT) {
        HWND h = Msg->hwnd;
        LRESULT r = SendMessage(h, WM_PAINT, 0, 0);
        // A window procedure that does not validate would be asked again and again.
        if (TWindow* after = ZQWindowOf(h)) {
            after->Update.Clear();
            after->NcPaintNeeded = false;
            after->InternalPaint = false;
        }
        return r;
    }
    return SendMessage(Msg->hwnd, Msg->message, Msg->wParam, Msg->lParam);
}
