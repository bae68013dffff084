// The push button's look: the body of the shared frame painter, raised or pushed in; a default
// button has a one-pixel dark frame around it and shows pushed as a flat shadow frame; the caption
// is centred on one line and moves one pixel right and down while pushed; the focus rectangle lies
// 4 pixels inside the edge.
#include "platform/win/ButtonState.h"

namespace {
constexpr int FocusInset = 4;
}

void PushButtonPaint(const TButtonPaint& P)
{
    RECT body = P.Client;
    bool isDefault = (P.Style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    if (isDefault) {
        FrameRect(P.Dc, &body, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&body, -1, -1);
    }
    UINT state = DFCS_BUTTONPUSH | DFCS_ADJUSTRECT;
    if (P.Pushed)
        state |= DFCS_PUSHED | (isDefault ? DFCS_FLAT : 0);
    if (!P.Enabled)
        state |= DFCS_INACTIVE;
    RECT inside = body;
    DrawFrameControl(P.Dc, &inside, DFC_BUTTON, state);

    RECT text = inside;
    if (P.Pushed)
        OffsetRect(&text, 1, 1);
    ButtonDrawCaption(P, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    if (P.Focused) {
        RECT focus = P.Client;
        InflateRect(&focus, -FocusInset, -FocusInset);
        if (focus.right > focus.left && focus.bottom > focus.top)
            DrawFocusRect(P.Dc, &focus);
    }
}
