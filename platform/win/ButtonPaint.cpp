// Painting of the BUTTON class: what every kind of button does alike (the parent's background, the
// font, the caption), then the painter of the button's kind.
#include "platform/win/ButtonState.h"
#include "platform/win/DisabledText.h"
#include "platform/win/WindowObject.h"

namespace {
using TPainter = void (*)(const TButtonPaint&);

// Types without a look of their own yet (group boxes, owner-drawn buttons) are drawn as push
// buttons.
TPainter PainterFor(DWORD Type)
{
    if (ButtonIsCheckBox(Type))
        return CheckBoxPaint;
    if (ButtonIsRadio(Type))
        return RadioButtonPaint;
    switch (Type) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
    default: return PushButtonPaint;
    }
}

std::string WindowText(HWND Wnd)
{
    int n = GetWindowTextLength(Wnd);
    std::string s(size_t(n) + 1, '\0');
    s.resize(size_t(GetWindowText(Wnd, s.data(), n + 1)));
    return s;
}

// The parent chooses the background: it answers a brush to WM_CTLCOLORBTN. Without a parent, or
// when it answers none, the button face is the default.
HBRUSH Background(HWND Wnd, HDC Dc)
{
    HBRUSH answer = ZQAskControlColor(Wnd, Dc, WM_CTLCOLORBTN);
    return answer ? answer : GetSysColorBrush(COLOR_BTNFACE);
}
} // namespace

void ButtonPaint(TButtonState& S, HDC Given)
{
    HWND wnd = S.Wnd;
    PAINTSTRUCT ps;
    HDC dc = Given ? Given : BeginPaint(wnd, &ps);
    if (!dc)
        return;
    int saved = SaveDC(dc);
    HBRUSH brush = Background(wnd, dc);
    // The parent's handler may have destroyed the button.
    if (ButtonStateOf(wnd) == &S) {
        TButtonPaint p{dc,
                       RECT{},
                       DWORD(GetWindowLong(wnd, GWL_STYLE)),
                       IsWindowEnabled(wnd) != 0,
                       S.Pushed,
                       S.Focused,
                       S.Check,
                       WindowText(wnd)};
        GetClientRect(wnd, &p.Client);
        FillRect(dc, &p.Client, brush);
        SelectObject(dc, ButtonFont(S));
        SetBkMode(dc, TRANSPARENT);
        PainterFor(p.Style & BS_TYPEMASK)(p);
    }
    RestoreDC(dc, saved);
    if (!Given)
        EndPaint(wnd, &ps);
}

void ButtonDrawCaption(const TButtonPaint& P, RECT Rect, UINT Format)
{
    if (P.Text.empty())
        return;
    int len = int(P.Text.size());
    if (P.Enabled) {
        SetTextColor(P.Dc, GetSysColor(COLOR_BTNTEXT));
        DrawText(P.Dc, P.Text.c_str(), len, &Rect, Format);
        return;
    }
    ZQDrawDisabledText(P.Dc, P.Text.c_str(), len, &Rect, Format, GetSysColor(COLOR_GRAYTEXT));
}
