#include "platform/win/CheckButtonLayout.h"

#include "platform/win/Screen.h"

namespace {
// The glyph and the gap before the caption grow with the screen's resolution; the one-pixel gaps
// stay one pixel.
int GlyphSize()
{
    return ZQScaleToScreen(CheckGlyphSize);
}
int TextGap()
{
    return ZQScaleToScreen(CheckTextGap);
}
} // namespace

RECT CheckButtonGlyphRect(const RECT& Client, bool LeftText)
{
    int size = GlyphSize();
    int left = LeftText ? Client.right - CheckEdgeGap - size : Client.left + CheckEdgeGap;
    int top = Client.top + (Client.bottom - Client.top - size) / 2;
    return RECT{left, top, left + size, top + size};
}

RECT CheckButtonCaptionRoom(const RECT& Client, bool LeftText)
{
    RECT glyph = CheckButtonGlyphRect(Client, LeftText);
    RECT room = Client;
    room.left =
        LeftText ? Client.left + CheckEdgeGap + CheckFocusGap : glyph.right + TextGap() + CheckFocusGap;
    room.right =
        LeftText ? glyph.left - TextGap() - CheckFocusGap : Client.right - CheckEdgeGap - CheckFocusGap;
    return room;
}
