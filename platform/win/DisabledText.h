// The platform's look of disabled text: a highlight-coloured copy one pixel down and to the right,
// the text in a shadow colour over it.
#pragma once

#include "platform/win/Gdi.h"
#include "platform/win/Window.h"

// Draws Text as DrawText does with Format, etched, with the upper copy in Face (the grey text or
// button shadow colour). The DC's text colour is left as it was.
void ZQDrawDisabledText(HDC Dc, const char* Text, int Count, RECT* Rect, UINT Format, COLORREF Face);
