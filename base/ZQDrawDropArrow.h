// The small downward arrow of drop buttons (pickers, the chevron): a filled triangle as wide as
// the rectangle, one pixel line shorter at each end per row.
#pragma once

#include "platform/vcl/Graphics.h"

// Draws the arrow in Rect in the button text colour, the highlight colour when Hot, or embossed in
// the shadow and highlight colours when not Enabled. The pen is left on the canvas.
void ZQDrawDropArrow(TCanvas* Canvas, bool Enabled, bool Hot, const TRect& Rect);
