// The check box's look, and the layout it shares with the radio button: a 13-pixel glyph centred
// vertically, one pixel in from the left edge (from the right edge with BS_LEFTTEXT), the caption on
// one line beside it, and the focus rectangle one pixel around the caption. The caption starts 19
// pixels from the left, so a button as wide as its caption plus 22 pixels shows all of it with its
// focus rectangle. These are the lengths at 96 dpi; the glyph and its gap grow with the screen's
// resolution, the one-pixel lines stay one pixel.
#include <algorithm>

#include "platform/win/ButtonState.h"
#include "platform/win/Screen.h"

namespace {
constexpr int EdgeGap = 1;  // between the client edge and the glyph or the caption's focus frame
constexpr int FocusGap = 1; // between the caption and its focus frame
} // namespace

void CheckButtonPaint(const TButtonPaint& P, UINT GlyphState)
{
    const int GlyphSize = ZQScaleToScreen(13);
    const int TextGap = ZQScaleToScreen(4); // between the glyph and the caption's focus frame
    const RECT& c = P.Client;
    bool leftText = (P.Style & BS_LEFTTEXT) != 0;
    int glyphLeft = leftText ? c.right - EdgeGap - GlyphSize : c.left + EdgeGap;
    int glyphTop = c.top + (c.bottom - c.top - GlyphSize) / 2;
    RECT glyph{glyphLeft, glyphTop, glyphLeft + GlyphSize, glyphTop + GlyphSize};
    if (P.Pushed)
        GlyphState |= DFCS_PUSHED;
    if (!P.Enabled)
        GlyphState |= DFCS_INACTIVE;
    DrawFrameControl(P.Dc, &glyph, DFC_BUTTON, GlyphState);

    if (P.Text.empty())
        return;
    // The room the caption may take, then the part it does take: drawing and the focus frame use
    // the same rectangle.
    int left = leftText ? c.left + EdgeGap + FocusGap : glyph.right + TextGap + FocusGap;
    int right = leftText ? glyph.left - TextGap - FocusGap : c.right - EdgeGap - FocusGap;
    RECT size{0, 0, 0, 0};
    DrawText(P.Dc, P.Text.c_str(), int(P.Text.size()), &size, DT_CALCRECT | DT_SINGLELINE);
    int h = size.bottom - size.top;
    int top = c.top + (c.bottom - c.top - h) / 2;
    RECT text{left, top, std::min<LONG>(right, left + (size.right - size.left)), top + h};
    if (text.right <= text.left)
        return;
    ButtonDrawCaption(P, text, DT_LEFT | DT_TOP | DT_SINGLELINE);
    if (P.Focused) {
        RECT focus = text;
        InflateRect(&focus, FocusGap, FocusGap);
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
