// The SCROLLBAR window class: a bar as a window of its own, SBS_HORZ or SBS_VERT, that tells its
// parent what the user asks for (WM_HSCROLL/WM_VSCROLL, lParam the bar) and leaves the position to
// the parent.
#include "platform/win/ScrollBarPaint.h"
#include "platform/win/ScrollBarState.h"
#include "platform/win/ScrollBarTrack.h"

namespace {
TScrollBarState* StateOf(HWND Wnd)
{
    return ZQScrollBarStateOf(ZQWindowOf(Wnd), SB_CTL);
}

void CreateState(TWindow* W)
{
    // A new control has an empty range, unlike a window's own bars (0..100).
    auto* s = new TScrollBarState;
    s->Min = s->Max = 0;
    W->ClassData = s;
    W->ClassDataKind = &ZQScrollBarDataKind;
    W->FreeClassData = [](TWindow* w) {
        delete static_cast<TScrollBarState*>(w->ClassData);
        w->ClassData = nullptr;
        w->ClassDataKind = nullptr;
    };
}

void Paint(HWND Wnd)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(Wnd, &ps);
    TWindow* w = ZQWindowOf(Wnd);
    if (dc && w) {
        RECT r;
        GetClientRect(Wnd, &r);
        ZQDrawScrollBar(dc, r, ZQScrollBarVertical(w, SB_CTL), *StateOf(Wnd),
                        ZQScrollBarPushedPart(Wnd, SB_CTL), IsWindowEnabled(Wnd));
    }
    EndPaint(Wnd, &ps);
}

void ButtonDown(HWND Wnd, LPARAM LParam)
{
    if (GetWindowLong(Wnd, GWL_STYLE) & WS_TABSTOP)
        SetFocus(Wnd);
    POINT pt{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
    ClientToScreen(Wnd, &pt);
    // Taken before the first message goes out, so that the pointer's input stays with the bar even
    // when the owner pumps messages while handling it.
    SetCapture(Wnd);
    ZQScrollBarTrackStart(Wnd, SB_CTL, pt);
    if (!ZQScrollBarTrackActive(Wnd, SB_CTL) && GetCapture() == Wnd)
        ReleaseCapture();
}

void PointerInput(HWND Wnd, UINT Msg, LPARAM LParam)
{
    if (!ZQScrollBarTrackActive(Wnd, SB_CTL))
        return;
    POINT pt{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
    ClientToScreen(Wnd, &pt);
    // The release's closing messages go out while the capture is still held: losing it first
    // would cancel the press.
    if (!ZQScrollBarTrackMouse(Msg, pt) && GetCapture() == Wnd)
        ReleaseCapture();
}

// Keys, as the platform maps them: either arrow pair works whatever the bar's direction.
void KeyDown(HWND Wnd, WPARAM Key)
{
    WORD code;
    switch (Key) {
    case VK_UP:
    case VK_LEFT: code = SB_LINEUP; break;
    case VK_DOWN:
    case VK_RIGHT: code = SB_LINEDOWN; break;
    case VK_PRIOR: code = SB_PAGEUP; break;
    case VK_NEXT: code = SB_PAGEDOWN; break;
    case VK_HOME: code = SB_TOP; break;
    case VK_END: code = SB_BOTTOM; break;
    default: return;
    }
    TWindow* w = ZQWindowOf(Wnd);
    const TScrollBarState* s = StateOf(Wnd);
    // Keys obey the same switches as the mouse: a disabled arrow stops its line key.
    if (!ZQScrollBarUsable(w, SB_CTL) || ZQScrollArrowDisabled(*s, code))
        return;
    if (ZQScrollBarNotify(Wnd, SB_CTL, code, 0))
        ZQScrollBarNotify(Wnd, SB_CTL, SB_ENDSCROLL, 0);
}

LRESULT SetInfo(HWND Wnd, TScrollBarState& S, const SCROLLINFO& Info, bool Redraw)
{
    ZQApplyScrollInfo(S, Info, false);
    if (Redraw)
        ZQRedrawScrollBar(Wnd, SB_CTL);
    return S.Pos;
}

LRESULT SetRange(HWND Wnd, TScrollBarState& S, int Min, int Max, bool Redraw)
{
    LRESULT old = S.Pos;
    SCROLLINFO si;
    si.fMask = SIF_RANGE;
    si.nMin = Min;
    si.nMax = Max;
    SetInfo(Wnd, S, si, Redraw);
    return old;
}

// The SBM_ messages; the calls of ScrollBar.h arrive here for SB_CTL.
LRESULT ScrollBarMessage(HWND Wnd, TScrollBarState& S, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    switch (Msg) {
    case SBM_SETSCROLLINFO: {
        auto* si = reinterpret_cast<const SCROLLINFO*>(LParam);
        return si && ZQValidScrollInfoSize(*si) ? SetInfo(Wnd, S, *si, WParam != 0) : 0;
    }
    case SBM_GETSCROLLINFO: {
        auto* si = reinterpret_cast<SCROLLINFO*>(LParam);
        return si && ZQReadScrollInfo(S, *si);
    }
    case SBM_SETPOS: {
        LRESULT old = S.Pos;
        SCROLLINFO si;
        si.fMask = SIF_POS;
        si.nPos = int(WParam);
        SetInfo(Wnd, S, si, LParam != 0);
        return old;
    }
    case SBM_GETPOS: return S.Pos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: return SetRange(Wnd, S, int(WParam), int(LParam), Msg == SBM_SETRANGEREDRAW);
    case SBM_GETRANGE:
        if (WParam)
            *reinterpret_cast<int*>(WParam) = S.Min;
        if (LParam)
            *reinterpret_cast<int*>(LParam) = S.Max;
        return 0;
    case SBM_ENABLE_ARROWS:
        if (!ZQSetScrollArrows(S, UINT(WParam)))
            return FALSE;
        ZQRedrawScrollBar(Wnd, SB_CTL);
        return TRUE;
    }
    return 0;
}

LRESULT ScrollBarProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return 0;
    if (Msg == WM_NCCREATE)
        CreateState(w);
    TScrollBarState* s = StateOf(Wnd);
    if (!s)
        return DefWindowProc(Wnd, Msg, WParam, LParam);
    switch (Msg) {
    case SBM_SETPOS:
    case SBM_GETPOS:
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
    case SBM_GETRANGE:
    case SBM_ENABLE_ARROWS:
    case SBM_SETSCROLLINFO:
    case SBM_GETSCROLLINFO: return ScrollBarMessage(Wnd, *s, Msg, WParam, LParam);
    case WM_PAINT: Paint(Wnd); return 0;
    case WM_ERASEBKGND: return 1; // the painter covers every pixel
    case WM_ENABLE: InvalidateRect(Wnd, nullptr, FALSE); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: ButtonDown(Wnd, LParam); return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP: PointerInput(Wnd, Msg, LParam); return 0;
    case WM_CAPTURECHANGED: ZQScrollBarTrackCancel(Wnd); return 0;
    case WM_CANCELMODE:
        ZQScrollBarTrackCancel(Wnd);
        if (GetCapture() == Wnd)
            ReleaseCapture();
        return 0;
    case WM_KEYDOWN: KeyDown(Wnd, WParam); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}
} // namespace

void ZQRegisterScrollBarClass()
{
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ScrollBarProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "SCROLLBAR";
    RegisterClass(&wc);
}
