/*
 * Draws the text twice, the shifted highlight first so that the Face copy lies over it, then
 * restores the DC's text colour.
 */
#include "platform/win/DisabledText.h"

void ZQDrawDisabledText(HDC Dc, const char* Text, int Count, RECT* Rect, UINT Format, COLORREF Face)
{
    COLORREF before = GetTextColor(Dc);
    RECT lit = *Rect;
    OffsetRect(&lit, 1, 1);
    SetTextColor(Dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawText(Dc, Text, Count, &lit, Format);
    SetTextColor(Dc, Face);
    DrawText(Dc, Text, Count, Rect, Format);
    SetTextColor(Dc, before);
}
