// Inside the window system: the one painter every scroll bar is drawn with.
#pragma once

#include "platform/win/ScrollBarGeometry.h"

// Draws a whole bar into R: arrow buttons, the checked track, the pushed page area and the raised
// thumb. PressedPart is a TZQScrollBarPart drawn pushed (zsbNone for none); a bar that is not
// Enabled, or whose both arrows are disabled, is drawn inactive and without a thumb.
void ZQDrawScrollBar(HDC Dc, const RECT& R, bool Vertical, const TScrollBarState& S, int PressedPart,
                     bool Enabled);

// Paints one of W's own bars (SB_HORZ, SB_VERT) through a DC of the whole window.
void ZQPaintWindowScrollBar(TWindow* W, HDC WindowDc, int Bar);
