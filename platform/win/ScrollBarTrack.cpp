// The held-button behaviour of scroll bars. There is one pointer, so there is at most one press
// at a time; it is kept here rather than in each bar.
#include "platform/win/ScrollBarTrack.h"
#include "platform/win/ScrollBarState.h"

namespace {
// Repeats run on a timer of the bar's window; an id no application picks, so the window's own
// timers stay untouched.
constexpr UINT_PTR RepeatTimerId = 0x5CB0;

struct TPress
{
    bool Active = false;
    HWND Wnd = nullptr;
    int Bar = SB_CTL;
    TZQScrollBarPart Part = zsbNone;
    bool Over = false;  // the pointer is on the pressed arrow or page area
    int GrabOffset = 0; // thumb: from the thumb's start to the pointer, along the bar
};

TPress& Press()
{
    static TPress p;
    return p;
}

int Along(bool Vertical, POINT P)
{
    return Vertical ? P.y : P.x;
}

bool ButtonDown()
{
    return (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
}

// The window of the press, or nullptr when it has gone (and with it the press).
TWindow* PressWindow()
{
    TPress& p = Press();
    if (!p.Active)
        return nullptr;
    TWindow* w = ZQWindowOf(p.Wnd);
    if (!w || !ZQScrollBarStateOf(w, p.Bar))
        p = TPress{};
    return p.Active ? w : nullptr;
}

TZQScrollBarParts PartsOf(TWindow* W, int Bar)
{
    return ZQScrollBarParts(ZQScrollBarRectOnScreen(W, Bar), ZQScrollBarVertical(W, Bar),
                            *ZQScrollBarStateOf(W, Bar));
}

void Finish(bool Cancelled)
{
    // The press ends before the closing messages, so that their handlers find the bar at rest.
    TPress p = Press();
    Press() = TPress{};
    KillTimer(p.Wnd, RepeatTimerId);
    if (p.Part == zsbThumb) {
        TScrollBarState* s = ZQScrollBarStateOf(ZQWindowOf(p.Wnd), p.Bar);
        // The owner reads the track position (SIF_TRACKPOS) while handling SB_THUMBPOSITION.
        if (s && !Cancelled && !ZQScrollBarNotify(p.Wnd, p.Bar, SB_THUMBPOSITION, s->TrackPos))
            return;
        if ((s = ZQScrollBarStateOf(ZQWindowOf(p.Wnd), p.Bar)))
            s->Tracking = false;
    }
    if (ZQScrollBarNotify(p.Wnd, p.Bar, SB_ENDSCROLL, 0))
        ZQRedrawScrollBar(p.Wnd, p.Bar);
}

// The pointer moved on or off the pressed arrow or page area: it is drawn pushed only while on it.
void UpdateOver(TWindow* W, POINT ScreenPt)
{
    TPress& p = Press();
    bool over = ZQScrollBarHitTest(PartsOf(W, p.Bar), ScreenPt) == p.Part;
    if (over == p.Over)
        return;
    p.Over = over;
    ZQRedrawScrollBar(p.Wnd, p.Bar);
}

void RepeatTimer(HWND Wnd, UINT, uintptr_t Id, DWORD)
{
    TWindow* w = PressWindow();
    TPress& p = Press();
    if (!w || p.Wnd != Wnd || p.Part == zsbThumb) {
        KillTimer(Wnd, Id);
        return;
    }
    if (!ButtonDown()) { // the release went elsewhere
        Finish(false);
        return;
    }
    SetTimer(Wnd, RepeatTimerId, ZQScrollRepeatInterval, RepeatTimer);
    POINT pt;
    GetCursorPos(&pt);
    UpdateOver(w, pt);
    // The page area under the pointer shrinks as the owner moves the thumb, so paging stops once
    // the thumb reaches the pointer.
    if (p.Over && ZQScrollBarUsable(w, p.Bar) &&
        !ZQScrollArrowDisabled(*ZQScrollBarStateOf(w, p.Bar), p.Part))
        ZQScrollBarNotify(Wnd, p.Bar, WORD(p.Part), 0);
}
} // namespace

bool ZQScrollBarTrackStart(HWND Wnd, int Bar, POINT ScreenPt)
{
    if (PressWindow())
        Finish(true); // a press whose release never arrived
    TWindow* w = ZQWindowOf(Wnd);
    TScrollBarState* s = ZQScrollBarStateOf(w, Bar);
    if (!s || !ZQScrollBarUsable(w, Bar))
        return false;
    TZQScrollBarParts parts = PartsOf(w, Bar);
    TZQScrollBarPart part = ZQScrollBarHitTest(parts, ScreenPt);
    if (part == zsbNone || ZQScrollArrowDisabled(*s, part))
        return false;
    bool vertical = ZQScrollBarVertical(w, Bar);
    TPress& p = Press();
    p = TPress{true, Wnd, Bar, part, true, 0};
    if (part == zsbThumb) {
        s->Tracking = true;
        s->TrackPos = s->Pos;
        p.GrabOffset = Along(vertical, ScreenPt) - Along(vertical, POINT{parts.Thumb.left, parts.Thumb.top});
        ZQRedrawScrollBar(Wnd, Bar);
    } else {
        ZQRedrawScrollBar(Wnd, Bar);
        SetTimer(Wnd, RepeatTimerId, ZQScrollRepeatDelay, RepeatTimer);
        if (!ZQScrollBarNotify(Wnd, Bar, WORD(part), 0)) {
            Press() = TPress{};
            return true;
        }
    }
    if (PressWindow() && !ButtonDown())
        Finish(false); // released before the press was handled
    return true;
}

bool ZQScrollBarTrackMouse(UINT Msg, POINT ScreenPt)
{
    TWindow* w = PressWindow();
    if (!w)
        return false;
    TPress& p = Press();
    if (Msg == WM_LBUTTONUP) {
        Finish(false);
        return false;
    }
    if (Msg != WM_MOUSEMOVE)
        return true;
    if (p.Part != zsbThumb) {
        UpdateOver(w, ScreenPt);
        return true;
    }
    TScrollBarState* s = ZQScrollBarStateOf(w, p.Bar);
    bool vertical = ZQScrollBarVertical(w, p.Bar);
    int pos = ZQScrollBarPosFromThumb(ZQScrollBarRectOnScreen(w, p.Bar), vertical, *s,
                                      Along(vertical, ScreenPt) - p.GrabOffset);
    if (pos == s->TrackPos)
        return true;
    s->TrackPos = pos;
    ZQRedrawScrollBar(p.Wnd, p.Bar);
    ZQScrollBarNotify(p.Wnd, p.Bar, SB_THUMBTRACK, pos);
    return PressWindow() != nullptr;
}

void ZQScrollBarTrackCancel(HWND Wnd)
{
    if (PressWindow() && Press().Wnd == Wnd)
        Finish(true);
}

bool ZQScrollBarTrackActive(HWND Wnd, int Bar)
{
    return PressWindow() && Press().Wnd == Wnd && Press().Bar == Bar;
}

int ZQScrollBarPushedPart(HWND Wnd, int Bar)
{
    if (!ZQScrollBarTrackActive(Wnd, Bar))
        return zsbNone;
    const TPress& p = Press();
    return p.Part == zsbThumb || p.Over ? p.Part : zsbNone;
}
