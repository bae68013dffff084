// A window's own scroll bars (WS_HSCROLL, WS_VSCROLL): painted with the non-client area and
// operated through the system tracking loop, since they lie outside the client area that the
// capture would report in. Their messages go to the window itself with lParam 0.
#include "platform/win/ScrollBarPaint.h"
#include "platform/win/ScrollBarTrack.h"

void ZQPaintWindowScrollBars(TWindow* W, HDC WindowDc)
{
    ZQPaintWindowScrollBar(W, WindowDc, SB_HORZ);
    ZQPaintWindowScrollBar(W, WindowDc, SB_VERT);
}

bool ZQWindowScrollBarMouse(TWindow* W, UINT Msg, POINT ScreenPt)
{
    if (Msg != WM_NCLBUTTONDOWN)
        return false;
    RECT wr = ZQWindowRectOnScreen(W);
    POINT p{ScreenPt.x - wr.left, ScreenPt.y - wr.top};
    int bar = -1;
    for (int b : {SB_VERT, SB_HORZ}) {
        RECT r = ZQWindowScrollBarRect(W, b);
        if (PtInRect(&r, p))
            bar = b;
    }
    HWND h = W->Handle;
    if (bar < 0 || !ZQScrollBarTrackStart(h, bar, ScreenPt))
        return false;
    if (ZQScrollBarTrackActive(h, bar))
        ZQBeginSysTrack([](UINT Msg, POINT Pt) { return ZQScrollBarTrackMouse(Msg, Pt); });
    return true;
}
