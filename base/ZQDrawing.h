// Drawing helpers of the base package shared by controls that paint themselves.
#pragma once

#include "platform/vcl/Graphics.h"

// The focus rectangle along the inside of Rect: drawn (dotted) when Focused, painted out in Color
// otherwise. The edge is first painted in Color either way, so calling it twice with the same
// state leaves the same pixels, unlike the inverting DrawFocusRect alone.
void ZQDrawFocusRect(TCanvas* Canvas, const TRect& Rect, bool Focused, TColor Color);
// Fills Rect with Color through the canvas's brush (solid), leaving the brush so.
void ZQFillCanvas(TCanvas* Canvas, const TRect& Rect, TColor Color);
