/*
 * Measures, places and paints the hint popup. CalcHintRect gives the size for a text, ActivateHint
 * puts the window at a rectangle and shows it, and Paint draws the caption that ActivateHint
 * stored. Measuring and painting both go through PrepareCanvas and break words alike, so the text
 * fits the size calculated for it.
 */
#include "platform/vcl/HintWindow.h"

#include <algorithm>

#include "platform/vcl/FormsScreen.h"
#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(THintWindow, TCustomControl, ZQ_NO_PROPERTIES)

TClass HintWindowClass = nullptr;

namespace {
// Text inset from the client area, and the extra size of the window around the text (border,
// inset and a little air at the right and bottom).
constexpr int TextInset = 2;
constexpr int FrameExtra = 6;
} // namespace

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner)
{
    // The window starts hidden and appears through ActivateHint.
    FVisible = false;
    SetColor(clInfoBk);
    if (Screen)
        GetFont()->Assign(Screen->GetHintFont());
}

void THintWindow::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    // Replaces the inherited style instead of adding to it: a popup is a top-level window, so it
    // needs no parent and is not clipped to a form.
    Params.Style = WS_POPUP | WS_BORDER;
    Params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
    Params.WndParent = nullptr;
    Params.WindowClass.style |= CS_SAVEBITS;
}

void THintWindow::PrepareCanvas()
{
    TCanvas* c = GetCanvas();
    c->GetFont()->Assign(GetFont());
    c->GetFont()->SetColor(clInfoText);
}

TRect THintWindow::CalcHintRect(int MaxWidth, const String& AHint, void*)
{
    // The width is the limit for line breaks; DT_CALCRECT then sets the real size in r and draws
    // nothing.
    TRect r = Rect(0, 0, MaxWidth, 0);
    PrepareCanvas();
    DrawText(GetCanvas()->GetHandle(), AHint.c_str(), -1, &r,
             DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    // Measuring borrowed a DC of the window; painting brings its own.
    static_cast<TControlCanvas*>(GetCanvas())->FreeHandle();
    // A text 100 pixels wide yields a window 106 wide.
    r.right += FrameExtra;
    r.bottom += FrameExtra;
    return r;
}

void THintWindow::ActivateHint(TRect Rect, const String& AHint)
{
    SetCaption(AHint);
    int w = Rect.Width(), h = Rect.Height();
    TRect screen = Screen ? Screen->GetDesktopRect()
                          : ::Rect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    // The right edge is applied first and the left edge last. On a 1024-pixel screen a hint 200
    // wide at 900 moves to 824; one wider than the screen starts at the left edge, so the
    // beginning of the text stays visible.
    int x = std::max(int(screen.left), std::min(int(Rect.left), int(screen.right) - w));
    int y = std::max(int(screen.top), std::min(int(Rect.top), int(screen.bottom) - h));
    SetBounds(x, y, w, h);
    // Raises the window above the other topmost ones; the flags keep the bounds just set and the
    // activation where it is.
    SetWindowPos(GetHandle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ShowWithCommand(SW_SHOWNA);
    Invalidate();
}

void THintWindow::ReleaseHandle()
{
    SetVisible(false);
}

void THintWindow::Paint()
{
    TCanvas* c = GetCanvas();
    TRect r = GetClientRect();
    c->GetBrush()->SetColor(GetColor());
    c->FillRect(r);
    PrepareCanvas();
    r.left += TextInset;
    r.top += TextInset;
    HDC dc = c->GetHandle();
    // Keeps the text from painting its own background over the fill.
    SetBkMode(dc, TRANSPARENT);
    String text = GetCaption();
    DrawText(dc, text.c_str(), -1, &r, DT_LEFT | DT_NOPREFIX | DT_WORDBREAK);
}

void THintWindow::WMNCHitTest(TWMNCHitTest Message)
{
    Message.Result = HTTRANSPARENT;
}
void THintWindow::WMMouseActivate(TMessage& Message)
{
    Message.Result = MA_NOACTIVATE;
}

void THintWindow::Dispatch(TMessage& Message)
{
    // clang-format off
    switch (Message.Msg) {
    case WM_NCHITTEST: WMNCHitTest(TWMNCHitTest{Message}); break;
    case WM_MOUSEACTIVATE: WMMouseActivate(Message); break;
    default: TCustomControl::Dispatch(Message);
    }
    // clang-format on
}
