// Input routing: hit testing, mouse activation, capture, the focus, key state, cursors, beeps.
#include <algorithm>
#include <cstdlib>

#include "platform/win/Clipboard.h"
#include "platform/win/MMSystem.h"
#include "platform/win/MenuObject.h"
#include "platform/win/Screen.h"

// Turns raw mouse, key, character and drop events into window messages, and keeps the focus,
// activation, capture, key and cursor state they depend on. All of it lives in the shared record
// returned by WM(). A mouse event is offered first to a system tracking loop, then to menu
// tracking, then to the capture window, and last to the window found by hit testing. Input is
// posted to the queue, while activation, focus and capture changes are sent at once, so their
// handlers can change this state or destroy windows in the middle of a call.
void ZQPostToFocus(UINT Msg, WPARAM WParam, LPARAM LParam);
HDROP ZQMakeDrop(const std::vector<std::string>& Files, POINT ClientPt);

namespace {
// The mask keeps the index within 0 to 255.
bool IsDown(int vk)
{
    return WM().KeyDown[vk & 0xFF] != 0;
}

// The deepest visible, enabled window under a screen point, asking each window's WM_NCHITTEST.
HWND HitTest(TWindow* W, POINT Pt, LRESULT* Hit)
{
    // Left and top edges belong to the window, right and bottom do not, so adjoining windows do
    // not both claim a pixel.
    RECT wr = ZQWindowRectOnScreen(W);
    // A disabled child takes no mouse input: its parent gets it.
    if (W->IsChild() && (W->Style & WS_DISABLED))
        return nullptr;
    if (!W->IsVisibleFlag() || Pt.x < wr.left || Pt.x >= wr.right || Pt.y < wr.top || Pt.y >= wr.bottom)
        return nullptr;
    RECT cr = ZQClientRectOnScreen(W);
    bool inClient = Pt.x >= cr.left && Pt.x < cr.right && Pt.y >= cr.top && Pt.y < cr.bottom;
    // The hit-test messages may destroy windows: the walk holds handles, not window records.
    HWND self = W->Handle;
    // A disabled top-level window still answers for itself but its children are not asked.
    // ZQInputMouseButton relies on getting that window back to refuse the press.
    if (inClient && !(W->Style & WS_DISABLED))
        for (size_t i = 0; i < W->Children.size(); ++i) {
            if (HWND h = HitTest(W->Children[i], Pt, Hit))
                return h;
            // The handle is looked up again before W is touched, because a child's answer may have
            // destroyed this window and its Children list.
            if (!ZQWindowOf(self))
                return nullptr;
        }
    LRESULT code = SendMessage(self, WM_NCHITTEST, 0, MAKELPARAM(Pt.x, Pt.y));
    // HTTRANSPARENT passes the point on: the caller goes on to the next window in its list or,
    // after the last child, to the parent itself. Hit is written only once a window has accepted
    // the point.
    if (code == HTTRANSPARENT || !ZQWindowOf(self))
        return nullptr;
    *Hit = code;
    return self;
}

// Double takes precedence over Down, so callers pass it as true only for a press.
UINT ButtonMessage(TZQMouseButton B, bool Down, bool Double)
{
    switch (B) {
    case zmbLeft: return Double ? WM_LBUTTONDBLCLK : Down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case zmbRight: return Double ? WM_RBUTTONDBLCLK : Down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    default: return Double ? WM_MBUTTONDBLCLK : Down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    }
}

int ButtonKey(TZQMouseButton B)
{
    return B == zmbLeft ? VK_LBUTTON : B == zmbRight ? VK_RBUTTON : VK_MBUTTON;
}

// Client-area messages become non-client ones outside the client area (WM_NCLBUTTONDOWN = ...+0x161).
UINT NonClientVariant(UINT Msg)
{
    // The button messages of both families are numbered in the same order, so one constant
    // difference maps them all. WM_RBUTTONUP is 0x205, and less 0x160 it gives 0xA5,
    // WM_NCRBUTTONUP.
    return Msg == WM_MOUSEMOVE ? WM_NCMOUSEMOVE : Msg - (WM_LBUTTONDOWN - WM_NCLBUTTONDOWN);
}

void SetCursorFor(HWND Target, LRESULT Hit, UINT MouseMsg)
{
    if (!Target)
        return;
    SendMessage(Target, WM_SETCURSOR, reinterpret_cast<WPARAM>(Target), MAKELPARAM(int(Hit), int(MouseMsg)));
}

bool ShiftDown()
{
    return IsDown(VK_SHIFT);
}
} // namespace

// Builds the MK_ flags from the stored key state. Button events update that state before posting,
// so a press includes its own button and a release no longer does.
WPARAM ZQMouseKeyFlags()
{
    WPARAM f = 0;
    if (IsDown(VK_LBUTTON))
        f |= MK_LBUTTON;
    if (IsDown(VK_RBUTTON))
        f |= MK_RBUTTON;
    if (IsDown(VK_MBUTTON))
        f |= MK_MBUTTON;
    if (ShiftDown())
        f |= MK_SHIFT;
    if (IsDown(VK_CONTROL))
        f |= MK_CONTROL;
    return f;
}

HWND ZQHitTestWindow(POINT Pt, LRESULT* Hit)
{
    *Hit = HTNOWHERE;
    // Index 0 is the frontmost window, so the first hit is the one the user sees.
    auto& top = WM().TopLevel;
    for (size_t i = 0; i < top.size(); ++i)
        if (HWND h = HitTest(top[i], Pt, Hit))
            return h;
    return nullptr;
}

void ZQPostMouseMessage(HWND Target, UINT Msg, POINT ScreenPt, LRESULT Hit)
{
    TWindow* w = ZQWindowOf(Target);
    if (!w)
        return;
    // Under capture the target gets client messages wherever the pointer is. Client coordinates
    // can then be negative: -3 is stored as 0xFFFD in its half of the parameter, and the receiver
    // must read it as a signed 16-bit value.
    if (Hit == HTCLIENT || WM().Capture == Target) {
        POINT p = ScreenPt;
        ScreenToClient(Target, &p);
        PostMessage(Target, Msg, ZQMouseKeyFlags(), MAKELPARAM(p.x, p.y));
    } else {
        // Non-client messages carry the hit code and screen coordinates instead of key flags and
        // client coordinates.
        PostMessage(Target, NonClientVariant(Msg), WPARAM(Hit), MAKELPARAM(ScreenPt.x, ScreenPt.y));
    }
}

namespace {
// Feeds a mouse event to a running system tracking loop; true when the loop took it.
bool FeedSysTrack(UINT Msg)
{
    auto& m = WM();
    if (!m.SysTrack)
        return false;
    // The callback runs from a copy, because assigning m.SysTrack during the call would otherwise
    // destroy the function being executed.
    auto track = m.SysTrack; // the loop may end itself, or start another
    // A false result ends the loop. The event that ended it still counts as taken and goes no
    // further.
    if (!track(Msg, m.CursorPos) && m.SysTrack)
        m.SysTrack = nullptr;
    return true;
}
} // namespace

void ZQBeginSysTrack(std::function<bool(UINT Msg, POINT ScreenPt)> Track)
{
    auto& m = WM();
    // The press that starts a loop is handled after the input functions ran, so a quick tap has
    // queued its release already, and that release would never reach the loop. The loop takes it
    // from the queue and ends at once, as it would have had it been running.
    auto released = std::find_if(m.Queue.begin(), m.Queue.end(), [](const MSG& Msg) {
        return Msg.message == WM_LBUTTONUP || Msg.message == WM_NCLBUTTONUP;
    });
    if (released != m.Queue.end()) {
        // The position is copied first, since erasing invalidates the iterator. With the release
        // gone from the queue, no window sees it as well.
        POINT at = released->pt;
        m.Queue.erase(released);
        Track(WM_LBUTTONUP, at);
        return;
    }
    // Here the release has already left the queue, so the loop is told about it at the current
    // cursor position and is not installed. It would otherwise keep running with no button held.
    if (!IsDown(VK_LBUTTON)) {
        Track(WM_LBUTTONUP, m.CursorPos);
        return;
    }
    m.SysTrack = std::move(Track);
}

void ZQInputMouseMove(int X, int Y)
{
    auto& m = WM();
    // Set before tracking is asked, since FeedSysTrack passes on the stored position rather than
    // taking one.
    m.CursorPos = POINT{X, Y};
    if (FeedSysTrack(WM_MOUSEMOVE) || ZQMenuTrackMouse(WM_MOUSEMOVE, m.CursorPos))
        return;
    LRESULT hit = HTCLIENT;
    HWND target = m.Capture;
    if (!target)
        target = ZQHitTestWindow(m.CursorPos, &hit);
    if (!target)
        return;
    // While the mouse is captured the cursor shape is left to the capturing window.
    if (!m.Capture)
        SetCursorFor(target, hit, WM_MOUSEMOVE);
    ZQPostMouseMessage(target, WM_MOUSEMOVE, m.CursorPos, hit);
}

void ZQInputMouseButton(int X, int Y, TZQMouseButton Button, bool Down)
{
    auto& m = WM();
    m.CursorPos = POINT{X, Y};
    // Recorded before tracking can take the event, so the key state stays right even when no
    // window gets a message.
    m.KeyDown[ButtonKey(Button)] = Down;
    if (FeedSysTrack(ButtonMessage(Button, Down, false)) ||
        ZQMenuTrackMouse(ButtonMessage(Button, Down, false), m.CursorPos))
        return;
    LRESULT hit = HTCLIENT;
    HWND target = m.Capture;
    if (!target)
        target = ZQHitTestWindow(m.CursorPos, &hit);
    if (!target)
        return;
    // A disabled top-level window (behind a modal form) refuses the mouse with a beep.
    if (TWindow* t = ZQTopLevelOf(ZQWindowOf(target)); !m.Capture && t && (t->Style & WS_DISABLED)) {
        if (Down)
            MessageBeep(MB_OK);
        return;
    }
    bool dbl = false;
    if (Down) {
        DWORD now = ZQNow();
        // A double click needs the same window and button, at most 500 ms between presses and at
        // most 2 pixels of movement on each axis. The second press of a pair cannot start another:
        // presses at 0, 200, 400 and 600 ms count as single, double, single, double. The unsigned
        // subtraction stays correct when the clock wraps.
        dbl = !m.LastClickWasDouble && m.LastClickWnd == target && m.LastClickButton == int(Button) &&
              now - m.LastClickTime <= 500 && std::abs(X - m.LastClickPos.x) <= 2 &&
              std::abs(Y - m.LastClickPos.y) <= 2;
        TWindow* w = ZQWindowOf(target);
        // Classes without CS_DBLCLKS get a plain press instead, and it is remembered as a single
        // one.
        dbl = dbl && w && (w->Class->Info.style & CS_DBLCLKS);
        m.LastClickWasDouble = dbl;
        m.LastClickTime = now;
        m.LastClickPos = m.CursorPos;
        m.LastClickWnd = target;
        m.LastClickButton = int(Button);
        if (!m.Capture) {
            // Mouse activation: a window that answers MA_NOACTIVATE never takes activation or focus.
            HWND top = GetAncestorTopLevel(target);
            LRESULT ma = SendMessage(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                                     MAKELPARAM(int(hit), int(ButtonMessage(Button, true, false))));
            if (!IsWindow(target))
                return;
            if ((ma == MA_ACTIVATE || ma == MA_ACTIVATEANDEAT) && top != m.Active)
                ZQActivate(top, WA_CLICKACTIVE);
            // The ANDEAT answers swallow the press itself, after any activation has been done.
            if (ma == MA_ACTIVATEANDEAT || ma == MA_NOACTIVATEANDEAT)
                return;
            // Checked again, because ZQActivate sends messages whose handlers may destroy the
            // target.
            if (!IsWindow(target))
                return;
            SetCursorFor(target, hit, ButtonMessage(Button, true, false));
        }
    }
    ZQPostMouseMessage(target, ButtonMessage(Button, Down, dbl), m.CursorPos, hit);
}

void ZQInputWheel(int X, int Y, int Delta)
{
    auto& m = WM();
    m.CursorPos = POINT{X, Y};
    // The wheel follows the focus, or the active window when nothing has it, not the window under
    // the pointer. The coordinates stay in screen terms.
    HWND target = m.Focus ? m.Focus : m.Active;
    if (!target)
        return;
    WPARAM wp = MAKEWPARAM(int(ZQMouseKeyFlags()), Delta);
    PostMessage(target, WM_MOUSEWHEEL, wp, MAKELPARAM(X, Y));
}

void ZQInputKey(WORD VirtKey, bool Down)
{
    auto& m = WM();
    int vk = VirtKey & 0xFF;
    bool wasDown = m.KeyDown[vk];
    m.KeyDown[vk] = Down;
    // The toggle flips only on a fresh press, so holding the key down does not flip it with each
    // repeat.
    if (Down && !wasDown)
        m.KeyToggled[vk] ^= 1;
    // Left/right variants share the generic key state.
    if (vk == VK_LSHIFT || vk == VK_RSHIFT)
        m.KeyDown[VK_SHIFT] = m.KeyDown[VK_LSHIFT] || m.KeyDown[VK_RSHIFT];
    if (vk == VK_LCONTROL || vk == VK_RCONTROL)
        m.KeyDown[VK_CONTROL] = m.KeyDown[VK_LCONTROL] || m.KeyDown[VK_RCONTROL];
    if (vk == VK_LMENU || vk == VK_RMENU)
        m.KeyDown[VK_MENU] = m.KeyDown[VK_LMENU] || m.KeyDown[VK_RMENU];
    bool alt = IsDown(VK_MENU);
    // Ctrl and Alt together are what AltGr produces, so that pair yields ordinary key messages.
    bool sys = alt && !IsDown(VK_CONTROL);
    // Bit 0 is a repeat count of 1. A release sets bits 30 and 31 (was down, now going up), and an
    // auto-repeated press sets bit 30 alone.
    LPARAM lp = 1 | (alt ? KF_ALTDOWN_BIT : 0) | (Down ? 0 : (LPARAM(3) << 30)) |
                (wasDown && Down ? LPARAM(1) << 30 : 0);
    // VK_MENU is tested by itself because on its release the Alt state is already cleared and sys
    // is false.
    UINT msg = Down ? (sys || vk == VK_MENU || vk == VK_F10 ? WM_SYSKEYDOWN : WM_KEYDOWN)
                    : (sys || vk == VK_MENU || vk == VK_F10 ? WM_SYSKEYUP : WM_KEYUP);
    if (ZQMenuTrackKey(msg, WORD(vk)))
        return;
    ZQPostToFocus(msg, vk, lp);
}

// The whole code point goes into one message. Characters typed with Ctrl and Alt together arrive
// as WM_CHAR, so AltGr input is treated as text.
void ZQInputChar(char32_t Ch)
{
    if (ZQMenuTrackChar(Ch))
        return;
    bool alt = IsDown(VK_MENU) && !IsDown(VK_CONTROL);
    ZQPostToFocus(alt ? WM_SYSCHAR : WM_CHAR, WPARAM(Ch), 1 | (alt ? KF_ALTDOWN_BIT : 0));
}

void ZQInputDropFiles(int X, int Y, const std::vector<std::string>& Files)
{
    LRESULT hit;
    HWND h = ZQHitTestWindow(POINT{X, Y}, &hit);
    // The window there, or its nearest ancestor that accepts files.
    for (TWindow* w = ZQWindowOf(h); w; w = w->IsChild() ? w->Parent : nullptr)
        if (w->ExStyle & WS_EX_ACCEPTFILES) {
            POINT p{X, Y};
            ScreenToClient(w->Handle, &p);
            PostMessage(w->Handle, WM_DROPFILES, reinterpret_cast<WPARAM>(ZQMakeDrop(Files, p)), 0);
            return;
        }
}

int16_t GetKeyState(int VirtKey)
{
    auto& m = WM();
    int vk = VirtKey & 0xFF;
    // The high bit makes the 16-bit result negative while the key is down; the low bit is the
    // toggle state.
    return int16_t((m.KeyDown[vk] ? 0x8000 : 0) | (m.KeyToggled[vk] & 1));
}

int16_t GetAsyncKeyState(int VirtKey)
{
    return int16_t(GetKeyState(VirtKey) & 0x8000);
}

BOOL GetCursorPos(POINT* Pt)
{
    if (!Pt)
        return FALSE;
    *Pt = WM().CursorPos;
    return TRUE;
}

BOOL SetCursorPos(int X, int Y)
{
    // Moves the stored position without posting a mouse move or updating the cursor shape.
    WM().CursorPos = POINT{X, Y};
    return TRUE;
}

// ---- Focus and activation --------------------------------------------------------------------

void ZQActivate(HWND TopLevel, WPARAM How)
{
    auto& m = WM();
    TWindow* t = ZQWindowOf(TopLevel);
    if (t && (t->ExStyle & WS_EX_NOACTIVATE))
        return;
    if (m.Active == TopLevel)
        return;
    HWND old = m.Active;
    // Changed before the messages go out, so their handlers already see the new active window.
    m.Active = TopLevel;
    if (IsWindow(old)) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(TopLevel));
        t = ZQWindowOf(TopLevel); // the window that lost the activation may have destroyed it
        if (!t && m.Active == TopLevel)
            m.Active = nullptr;
    }
    if (t) {
        SetWindowPos(TopLevel, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        // Windows it owns (popups, dialogs) stay above it.
        std::vector<HWND> owned;
        for (TWindow* o : m.TopLevel)
            if (o->Owner == t && o->IsVisibleFlag())
                owned.push_back(o->Handle);
        // The list runs front to back, so raising in reverse keeps the order: with A in front of
        // B, B is raised first and A ends on top. Handles are collected beforehand because
        // SetWindowPos reorders the list being read.
        for (auto it = owned.rbegin(); it != owned.rend(); ++it)
            SetWindowPos(*it, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ZQNotifyTopLevel(t, ztcActivated);
        SendMessage(TopLevel, WM_NCACTIVATE, TRUE, 0);
        SendMessage(TopLevel, WM_ACTIVATE, How, reinterpret_cast<LPARAM>(old));
    } else if (m.Focus && IsWindow(old)) {
        // With no window left to activate, the focus is dropped too.
        SetFocus(nullptr);
    }
}

HWND SetActiveWindow(HWND Wnd)
{
    HWND old = WM().Active;
    ZQActivate(GetAncestorTopLevel(Wnd), WA_ACTIVE);
    return old;
}

HWND GetActiveWindow()
{
    return WM().Active;
}
HWND GetForegroundWindow()
{
    return WM().Active;
}
BOOL SetForegroundWindow(HWND Wnd)
{
    SetActiveWindow(Wnd);
    return TRUE;
}

// Moves the focus, activating the window's top-level window first if needed. Returns the previous
// focus window, or null when the request is refused.
HWND SetFocus(HWND Wnd)
{
    auto& m = WM();
    HWND old = m.Focus;
    if (Wnd && !IsWindow(Wnd))
        return nullptr;
    if (Wnd == old)
        return old;
    if (Wnd) {
        TWindow* w = ZQWindowOf(Wnd);
        TWindow* top = ZQTopLevelOf(w);
        if (top->ExStyle & WS_EX_NOACTIVATE)
            return nullptr; // a non-activating popup never takes the focus
        if (m.Active != top->Handle) {
            ZQActivate(top->Handle, WA_ACTIVE);
            // A handler run by the activation may already have set this focus or destroyed the
            // window. Otherwise the previous focus is read again, since activation may have moved
            // it.
            if (m.Focus == Wnd || !IsWindow(Wnd))
                return old;
            old = m.Focus;
        }
    }
    // Stored before WM_KILLFOCUS, so a handler calling GetFocus sees the new window and can
    // redirect the focus from there.
    m.Focus = Wnd;
    if (IsWindow(old))
        SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(Wnd), 0);
    // A WM_KILLFOCUS handler may have moved the focus elsewhere already.
    if (m.Focus == Wnd && IsWindow(Wnd))
        SendMessage(Wnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    ZQMarkScreenChanged();
    return old;
}

HWND GetFocus()
{
    return WM().Focus;
}

// Moves the capture and tells the previous holder who has it now. A handle that is no window
// clears the capture.
HWND SetCapture(HWND Wnd)
{
    auto& m = WM();
    HWND old = m.Capture;
    if (old == Wnd)
        return old;
    m.Capture = IsWindow(Wnd) ? Wnd : nullptr;
    if (IsWindow(old))
        SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(m.Capture));
    return old;
}

BOOL ReleaseCapture()
{
    auto& m = WM();
    HWND old = m.Capture;
    if (!old)
        return TRUE;
    // Cleared before the message is sent, so a handler that calls ReleaseCapture again returns at
    // once.
    m.Capture = nullptr;
    if (IsWindow(old))
        SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture()
{
    return WM().Capture;
}

// Drops the handles of a dying window without sending messages. Clearing the last click keeps a
// later press from pairing with one on this window.
void ZQWindowDestroyed(TWindow* W)
{
    auto& m = WM();
    if (m.Capture == W->Handle)
        m.Capture = nullptr;
    if (m.Focus == W->Handle)
        m.Focus = nullptr;
    if (m.Active == W->Handle)
        m.Active = nullptr;
    if (m.LastClickWnd == W->Handle)
        m.LastClickWnd = nullptr;
}

// ---- Cursors and beeps -----------------------------------------------------------------------

HCURSOR LoadCursor(HINSTANCE, int CursorId)
{
    // The identifier itself serves as the handle, so nothing is loaded or needs freeing, and
    // ZQCursorId can convert it back.
    return reinterpret_cast<HCURSOR>(uintptr_t(CursorId));
}

HCURSOR SetCursor(HCURSOR Cursor)
{
    HCURSOR old = WM().Cursor;
    WM().Cursor = Cursor;
    return old;
}

HCURSOR GetCursor()
{
    return WM().Cursor;
}
int ZQCursorId(HCURSOR Cursor)
{
    return Cursor ? int(reinterpret_cast<uintptr_t>(Cursor)) : 0;
}

// Records the beep in a count and the last type, which the two functions below report.
BOOL MessageBeep(UINT Type)
{
    ++WM().BeepCount;
    WM().LastBeep = Type;
    return TRUE;
}

int ZQBeepCount()
{
    return WM().BeepCount;
}
UINT ZQLastBeep()
{
    return WM().LastBeep;
}

void ZQSetWaitHook(std::function<void(int)> Hook)
{
    WM().WaitHook = std::move(Hook);
}

void ZQResetWindowSystem()
{
    auto& m = WM();
    ZQMenuResetTracking();
    // Top-level windows first; DestroyWindow takes the children with them.
    while (!m.TopLevel.empty())
        DestroyWindow(m.TopLevel.back()->Handle);
    // Emptied after the windows are gone, so messages posted while they were being destroyed are
    // discarded too.
    m.Queue.clear();
    m.QuitPosted = false;
    m.Focus = m.Active = m.Capture = m.MouseOver = nullptr;
    std::fill(std::begin(m.KeyDown), std::end(m.KeyDown), 0);
    std::fill(std::begin(m.KeyToggled), std::end(m.KeyToggled), 0);
    m.CursorPos = POINT{};
    m.Cursor = nullptr;
    m.SysTrack = nullptr;
    m.DragFrame = RECT{};
    m.DragFrameWidth = 0;
    m.BeepCount = 0;
    m.LastBeep = 0;
    m.LastClickWnd = nullptr;
    m.LastClickTime = 0;
    m.LastClickWasDouble = false;
    m.ScreenSize = SIZE{1024, 768};
    ZQScreenSetPixelsPerInch(96);
    ZQImeReset();
    ZQResetMenus();
    ZQResetSound();
    ZQResetTimers();
    ZQResetClipboard();
    ZQMarkScreenChanged();
}
