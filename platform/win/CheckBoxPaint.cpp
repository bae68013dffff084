// The check box's look, and what it shares with the radio button: the glyph and the caption where
// the check button layout puts them.
#include <algorithm>

#include "platform/win/ButtonState.h"
#include "platform/win/CheckButtonLayout.h"

void CheckButtonPaint(const TButtonPaint& P, UINT GlyphState)
{
    const RECT& c = P.Client;
    bool leftText = (P.Style & BS_LEFTTEXT) != 0;
    RECT glyph = CheckButtonGlyphRect(c, leftText);
    if (P.Pushed)
        GlyphState |= DFCS_PUSHED;
    if (!P.Enabled)
        GlyphState |= DFCS_INACTIVE;
    DrawFrameControl(P.Dc, &glyph, DFC_BUTTON, GlyphState);

    if (P.Text.empty())
        return;
    // The room the caption may take, then the part it does take: drawing and the focus frame use
    // the same rectangle.
    RECT room = CheckButtonCaptionRoom(c, leftText);
    RECT size{0, 0, 0, 0};
    DrawText(P.Dc, P.Text.c_str(), int(P.Text.size()), &size, DT_CALCRECT | DT_SINGLELINE);
    int h = size.bottom - size.top;
    int top = c.top + (c.bottom - c.top - h) / 2;
    RECT text{room.left, top, std::min<LONG>(room.right, room.left + (size.right - size.left)), top + h};
    if (text.right <= text.left)
        return;
    ButtonDrawCaption(P, text, DT_LEFT | DT_TOP | DT_SINGLELINE);
    if (P.Focused) {
        RECT focus = text;
        InflateRect(&focus, CheckFocusGap, CheckFocusGap);
        IntersectRect(&focus, &focus, &c);
        if (!IsRectEmpty(&focus))
            DrawFocusRect(P.Dc, &focus);
    }
}

void CheckBoxPaint(const TButtonPaint& P)
{
    UINT state = DFCS_BUTTONCHECK;
    if (P.Check == BST_CHECKED)
        state |= DFCS_CHECKED;
    else if (P.Check == BST_INDETERMINATE)
        state |= DFCS_CHECKED | DFCS_BUTTON3STATE;
    CheckButtonPaint(P, state);
}
