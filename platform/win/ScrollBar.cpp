// The scroll bar calls. A window's own bars are handled here; SB_CTL becomes the SBM_ message of
// the SCROLLBAR control, as on the platform, so a subclassed control sees every change.
#include "platform/win/ScrollBar.h"
#include "platform/win/ScrollBarState.h"

namespace {
bool IsWindowBar(int Bar)
{
    return Bar == SB_HORZ || Bar == SB_VERT;
}

// Anything other than SB_VERT counts as horizontal, so callers test the code with IsWindowBar
// first; SB_CTL or SB_BOTH would otherwise pick WS_HSCROLL.
DWORD StyleBit(int Bar)
{
    return Bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
}

// The style bit is the bar's visibility: styles set directly keep both in step.
bool StyleShows(const TWindow* W, int Bar)
{
    return (W->Style & StyleBit(Bar)) != 0;
}

// Shows or hides the bars named by their style bits; when that changes anything, the window
// recomputes its client area once.
void ShowWindowBars(HWND Wnd, DWORD Bits, bool Show)
{
    // Used without a null check: callers must already have resolved Wnd to a live window.
    TWindow* w = ZQWindowOf(Wnd);
    DWORD before = w->Style;
    w->Style = Show ? (w->Style | Bits) : (w->Style & ~Bits);
    // Both flags are derived again from the style, whichever bits were passed, so a flag that had
    // drifted from its style bit is corrected here too.
    w->VScroll.Visible = StyleShows(w, SB_VERT);
    w->HScroll.Visible = StyleShows(w, SB_HORZ);
    if (w->Style != before)
        SetWindowPos(Wnd, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
} // namespace

// Updates the state first, then brings the window's frame into line with it. A result of 0 may
// mean a refused call or simply position 0.
int SetScrollInfo(HWND Wnd, int Bar, const SCROLLINFO* Info, BOOL Redraw)
{
    if (!Info || !ZQValidScrollInfoSize(*Info))
        return 0;
    if (Bar == SB_CTL)
        return int(SendMessage(Wnd, SBM_SETSCROLLINFO, WPARAM(Redraw), reinterpret_cast<LPARAM>(Info)));
    TWindow* w = ZQWindowOf(Wnd);
    TScrollBarState* s = IsWindowBar(Bar) ? ZQScrollBarStateOf(w, Bar) : nullptr;
    if (!s)
        return 0;
    // This may flip Visible but leaves the style alone, and the mismatch tells the code below that
    // the frame must change. With range 0..100 and page 101 nothing scrolls, so Visible turns
    // false while WS_VSCROLL is still set, and ShowWindowBars then removes the bit, even when
    // Redraw is FALSE.
    ZQApplyScrollInfo(*s, *Info, true);
    // Read before the frame change or repaint, so the answer is the position this call clamped.
    int pos = s->Pos;
    if (s->Visible != StyleShows(w, Bar))
        ShowWindowBars(Wnd, StyleBit(Bar), s->Visible);
    else if (Redraw)
        ZQRedrawScrollBar(Wnd, Bar);
    return pos;
}

BOOL GetScrollInfo(HWND Wnd, int Bar, SCROLLINFO* Info)
{
    if (!Info)
        return FALSE;
    if (Bar == SB_CTL)
        return BOOL(SendMessage(Wnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(Info)));
    const TScrollBarState* s = IsWindowBar(Bar) ? ZQScrollBarState(Wnd, Bar) : nullptr;
    return s && ZQReadScrollInfo(*s, *Info);
}

int SetScrollPos(HWND Wnd, int Bar, int Pos, BOOL Redraw)
{
    if (Bar == SB_CTL)
        return int(SendMessage(Wnd, SBM_SETPOS, WPARAM(Pos), LPARAM(Redraw)));
    const TScrollBarState* s = IsWindowBar(Bar) ? ZQScrollBarState(Wnd, Bar) : nullptr;
    if (!s)
        return 0;
    // Saved first because SetScrollInfo answers the new position. With range 0..100, page 11 and
    // position 20, asking for 95 stores 90 and returns 20.
    int old = s->Pos;
    SCROLLINFO si;
    si.fMask = SIF_POS;
    si.nPos = Pos;
    SetScrollInfo(Wnd, Bar, &si, Redraw);
    return old;
}

int GetScrollPos(HWND Wnd, int Bar)
{
    if (Bar == SB_CTL)
        return int(SendMessage(Wnd, SBM_GETPOS, 0, 0));
    const TScrollBarState* s = IsWindowBar(Bar) ? ZQScrollBarState(Wnd, Bar) : nullptr;
    return s ? s->Pos : 0;
}

BOOL SetScrollRange(HWND Wnd, int Bar, int Min, int Max, BOOL Redraw)
{
    if (Bar == SB_CTL) {
        // Min and Max fill both message parameters, so the redraw wish is carried by the choice of
        // message.
        SendMessage(Wnd, Redraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, WPARAM(Min), LPARAM(Max));
        return IsWindow(Wnd);
    }
    // Checked here because the 0 that SetScrollInfo gives on failure can't be told from position
    // 0.
    if (!IsWindowBar(Bar) || !ZQScrollBarState(Wnd, Bar))
        return FALSE;
    SCROLLINFO si;
    si.fMask = SIF_RANGE;
    si.nMin = Min;
    si.nMax = Max;
    SetScrollInfo(Wnd, Bar, &si, Redraw);
    return TRUE;
}

BOOL GetScrollRange(HWND Wnd, int Bar, int* Min, int* Max)
{
    if (!Min || !Max)
        return FALSE;
    if (Bar == SB_CTL) {
        *Min = *Max = 0;
        SendMessage(Wnd, SBM_GETRANGE, reinterpret_cast<WPARAM>(Min), reinterpret_cast<LPARAM>(Max));
        return IsWindow(Wnd);
    }
    const TScrollBarState* s = IsWindowBar(Bar) ? ZQScrollBarState(Wnd, Bar) : nullptr;
    if (!s)
        return FALSE;
    *Min = s->Min;
    *Max = s->Max;
    return TRUE;
}

BOOL EnableScrollBar(HWND Wnd, UINT SBFlags, UINT Arrows)
{
    if (SBFlags == UINT(SB_CTL))
        return BOOL(SendMessage(Wnd, SBM_ENABLE_ARROWS, WPARAM(Arrows), 0));
    if (SBFlags == UINT(SB_BOTH)) {
        // Both calls run before the results are combined; a direct || would skip the vertical bar
        // whenever the horizontal one changed.
        bool h = EnableScrollBar(Wnd, SB_HORZ, Arrows), v = EnableScrollBar(Wnd, SB_VERT, Arrows);
        return h || v;
    }
    TScrollBarState* s =
        IsWindowBar(int(SBFlags)) ? ZQScrollBarStateOf(ZQWindowOf(Wnd), int(SBFlags)) : nullptr;
    // Arrows already in the requested state give FALSE without a repaint.
    if (!s || !ZQSetScrollArrows(*s, Arrows))
        return FALSE;
    ZQRedrawScrollBar(Wnd, int(SBFlags));
    return TRUE;
}

BOOL ShowScrollBar(HWND Wnd, int Bar, BOOL Show)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return FALSE;
    if (Bar == SB_CTL) {
        ShowWindow(Wnd, Show ? SW_SHOW : SW_HIDE);
        return TRUE;
    }
    // Passing both bits together costs one frame change rather than two.
    if (Bar == SB_BOTH)
        ShowWindowBars(Wnd, WS_HSCROLL | WS_VSCROLL, Show);
    else if (IsWindowBar(Bar))
        ShowWindowBars(Wnd, StyleBit(Bar), Show);
    else
        return FALSE;
    return TRUE;
}
