// The small drop-down arrow of buttons that open a popup: a filled triangle in the pen colour,
// or embossed in the shadow and highlight colours when disabled.
#pragma once

#include "platform/vcl/Graphics.h"

// Draws the arrow in Rect: as wide as Rect and (width + 1) / 2 high, centred; pointing down, or
// up when PointsUp.
void ZQDrawDropArrow(TCanvas* Canvas, const TRect& Rect, bool Enabled, bool PointsUp);
