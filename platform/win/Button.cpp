// The BUTTON class's window procedure: the press and release of the mouse and of Space, focus,
// enabling, text, font and the BM_* messages. Push buttons, check boxes and radio buttons share
// it; they differ in their look, in their check state (ButtonCheck.cpp) and in WM_GETDLGCODE.
//
// A press, by either input, shows the button pushed; its release over the button clicks:
//
//   event                         pushed          then
//   left button down              yes             focus to the button, capture taken
//   pointer moves (captured)      while over it
//   left button up                no              capture released; BN_CLICKED if over it
//   capture lost, focus lost      no              the press is cancelled, no click
//   Space down (no mouse press)   yes
//   Space up after its down       no              BN_CLICKED
//
// A click first lets an automatic check box or radio button change its check state. A radio
// button that gets the focus other than by a mouse press, while it is not checked, clicks itself:
// that is how the arrow keys of a dialog choose among the radio buttons of a group.
#include "platform/win/Button.h"

#include "platform/win/ButtonState.h"
#include "platform/win/WindowObject.h"

namespace {

void Redraw(const TButtonState& S)
{
    InvalidateRect(S.Wnd, nullptr, FALSE);
}

void SetPushed(TButtonState& S, bool Pushed)
{
    if (S.Pushed == Pushed)
        return;
    S.Pushed = Pushed;
    Redraw(S);
}

bool OverButton(HWND Wnd, LPARAM LParam)
{
    RECT r;
    GetClientRect(Wnd, &r);
    return PtInRect(&r, POINT{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)}) != 0;
}

// The parent may destroy the button while it handles the notification: callers return at once
// after it and touch no state.
void NotifyClicked(HWND Wnd)
{
    if (!(GetWindowLong(Wnd, GWL_STYLE) & WS_CHILD))
        return;
    if (HWND parent = GetParent(Wnd))
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(int(GetWindowLongPtr(Wnd, GWL_ID)), BN_CLICKED),
                    reinterpret_cast<LPARAM>(Wnd));
}

// Ends a press without a click: the capture was taken away, the focus left, the window was disabled.
void CancelPress(TButtonState& S)
{
    bool tracking = S.MouseTracking;
    S.MouseTracking = false;
    S.SpaceDown = false;
    SetPushed(S, false);
    if (tracking && GetCapture() == S.Wnd)
        ReleaseCapture();
}

void MouseDown(HWND Wnd)
{
    if (!IsWindowEnabled(Wnd))
        return;
    // A radio button focused by this press clicks on the release, not when the focus arrives.
    if (TButtonState* s = ButtonStateOf(Wnd))
        s->MouseFocusing = true;
    SetFocus(Wnd);
    // Whoever handled the focus change may have destroyed or disabled the button.
    TButtonState* s = ButtonStateOf(Wnd);
    if (!s)
        return;
    s->MouseFocusing = false;
    if (!IsWindowEnabled(Wnd))
        return;
    s->SpaceDown = false;
    s->MouseTracking = true;
    SetCapture(Wnd);
    SetPushed(*s, true);
}

void MouseMove(TButtonState& S, LPARAM LParam)
{
    if (S.MouseTracking)
        SetPushed(S, OverButton(S.Wnd, LParam));
}

// The check state changes first, so that the parent sees the new state when it hears the click.
void ClickNow(TButtonState& S)
{
    HWND wnd = S.Wnd;
    ButtonClickCheck(S);
    // Siblings unchecked by a radio button may have destroyed it.
    if (ButtonStateOf(wnd) == &S)
        NotifyClicked(wnd);
}

void MouseUp(TButtonState& S, LPARAM LParam)
{
    if (!S.MouseTracking)
        return;
    bool click = OverButton(S.Wnd, LParam);
    // Tracking ends before the capture goes, so that losing it does not count as a cancel.
    S.MouseTracking = false;
    SetPushed(S, false);
    HWND wnd = S.Wnd;
    if (GetCapture() == wnd)
        ReleaseCapture();
    // Releasing the capture may have let someone destroy the button.
    if (click && ButtonStateOf(wnd) == &S)
        ClickNow(S);
}

void KeyDown(TButtonState& S, WPARAM Key)
{
    if (Key != VK_SPACE || S.SpaceDown || S.MouseTracking)
        return;
    S.SpaceDown = true;
    SetPushed(S, true);
}

void KeyUp(TButtonState& S, WPARAM Key)
{
    if (Key != VK_SPACE || !S.SpaceDown)
        return;
    S.SpaceDown = false;
    SetPushed(S, false);
    ClickNow(S);
}

void SetStyle(TButtonState& S, WPARAM Style, LPARAM Repaint)
{
    // The type bits belong to the button; changing them is no style change the window hears of.
    if (TWindow* w = ZQWindowOf(S.Wnd))
        w->Style = (w->Style & ~BS_TYPEMASK) | (DWORD(Style) & BS_TYPEMASK);
    if (LOWORD(uintptr_t(Repaint)))
        Redraw(S);
}

LRESULT DialogCode(DWORD Type)
{
    if (ButtonIsRadio(Type))
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    if (ButtonIsCheckBox(Type))
        return DLGC_BUTTON;
    return DLGC_BUTTON | (Type == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

void SetFocused(TButtonState& S)
{
    S.Focused = true;
    Redraw(S);
    if (ButtonIsRadio(ButtonType(S.Wnd)) && !S.MouseFocusing && S.Check != BST_CHECKED)
        ClickNow(S);
}

void CreateState(TWindow* W)
{
    auto* s = new TButtonState;
    s->Wnd = W->Handle;
    W->ClassData = s;
    W->FreeClassData = [](TWindow* w) {
        delete static_cast<TButtonState*>(w->ClassData);
        w->ClassData = nullptr;
    };
}

LRESULT ButtonProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    if (Msg == WM_NCCREATE) {
        if (TWindow* w = ZQWindowOf(Wnd))
            CreateState(w);
        return DefWindowProc(Wnd, Msg, WParam, LParam);
    }
    TButtonState* s = ButtonStateOf(Wnd);
    if (!s)
        return DefWindowProc(Wnd, Msg, WParam, LParam);
    switch (Msg) {
    case WM_PAINT: ButtonPaint(*s, reinterpret_cast<HDC>(WParam)); return 0;
    case WM_ERASEBKGND: return 1; // painting covers every pixel
    case WM_SIZE:
        Redraw(*s); // the caption is centred: all of it moves
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: MouseDown(Wnd); return 0;
    case WM_MOUSEMOVE: MouseMove(*s, LParam); return 0;
    case WM_LBUTTONUP: MouseUp(*s, LParam); return 0;
    case WM_CAPTURECHANGED:
        if (s->MouseTracking && reinterpret_cast<HWND>(LParam) != Wnd)
            CancelPress(*s);
        return 0;
    case WM_CANCELMODE: CancelPress(*s); return 0;
    case WM_KEYDOWN: KeyDown(*s, WParam); return 0;
    case WM_KEYUP: KeyUp(*s, WParam); return 0;
    case WM_SETFOCUS: SetFocused(*s); return 0;
    case WM_KILLFOCUS:
        s->Focused = false;
        CancelPress(*s);
        Redraw(*s);
        return 0;
    case WM_ENABLE:
        if (!WParam)
            CancelPress(*s);
        Redraw(*s);
        return 0;
    case WM_SETTEXT:
        DefWindowProc(Wnd, Msg, WParam, LParam);
        Redraw(*s);
        return TRUE;
    case WM_SETFONT:
        s->Font = reinterpret_cast<HFONT>(WParam);
        if (LOWORD(uintptr_t(LParam)))
            Redraw(*s);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(ButtonFont(*s));
    case WM_GETDLGCODE: return DialogCode(ButtonType(Wnd));
    case BM_CLICK:
        // A press and release in the button's corner, as the platform does: the button takes the
        // focus and the parent hears the click from the release.
        if (IsWindowEnabled(Wnd)) {
            SendMessage(Wnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
            SendMessage(Wnd, WM_LBUTTONUP, 0, 0);
        }
        return 0;
    case BM_GETCHECK: return LRESULT(s->Check);
    case BM_SETCHECK: ButtonSetCheck(*s, WParam); return 0;
    case BM_GETSTATE: return LRESULT(s->Check) | (s->Pushed ? BST_PUSHED : 0) | (s->Focused ? BST_FOCUS : 0);
    case BM_SETSTATE: SetPushed(*s, WParam != 0); return 0;
    case BM_SETSTYLE: SetStyle(*s, WParam, LParam); return 0;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}
} // namespace

TButtonState* ButtonStateOf(HWND Wnd)
{
    TWindow* w = ZQWindowOf(Wnd);
    return w ? static_cast<TButtonState*>(w->ClassData) : nullptr;
}

DWORD ButtonType(HWND Wnd)
{
    return DWORD(GetWindowLong(Wnd, GWL_STYLE)) & BS_TYPEMASK;
}

HFONT ButtonFont(const TButtonState& S)
{
    return S.Font ? S.Font : GetStockObject(DEFAULT_GUI_FONT);
}

void ZQRegisterButtonClass()
{
    WNDCLASS wc;
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ButtonProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = nullptr; // the parent's WM_CTLCOLORBTN brush, at paint time
    wc.lpszClassName = "BUTTON";
    RegisterClass(&wc);
}
