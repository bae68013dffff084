#include "platform/win/CheckButtonLayout.h"

RECT CheckButtonGlyphRect(const RECT& Client, bool LeftText)
{
    int left = LeftText ? Client.right - CheckEdgeGap - CheckGlyphSize : Client.left + CheckEdgeGap;
    int top = Client.top + (Client.bottom - Client.top - CheckGlyphSize) / 2;
    return RECT{left, top, left + CheckGlyphSize, top + CheckGlyphSize};
}

RECT CheckButtonCaptionRoom(const RECT& Client, bool LeftText)
{
    RECT glyph = CheckButtonGlyphRect(Client, LeftText);
    RECT room = Client;
    room.left =
        LeftText ? Client.left + CheckEdgeGap + CheckFocusGap : glyph.right + CheckTextGap + CheckFocusGap;
    room.right =
        LeftText ? glyph.left - CheckTextGap - CheckFocusGap : Client.right - CheckEdgeGap - CheckFocusGap;
    return room;
}
