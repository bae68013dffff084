// Drawing routines of the colour and brush controls: the selection mark of a colour square and
// the sample of a brush style.
#pragma once

#include "platform/vcl/Graphics.h"

// How the selected square of a colour grid is marked: a filled diamond or a 2-pixel frame, both
// in the inverse of the square's colour.
enum TSelectionMarkStyle { smNone, smRaute, smFrame };

// Nothing without a canvas. The pen and brush settings are left on the canvas.
void DrawColorMark(TCanvas* Canvas, const TRect& Rect, TSelectionMarkStyle Style, TColor Color);
// Rect filled with Background, then with a brush of Style in BrushColor: hatched brushes add
// only their lines, bsClear adds nothing and bsSolid covers the rectangle.
void FillBrushRect(TCanvas* Canvas, const TRect& Rect, TBrushStyle Style, TColor BrushColor,
                   TColor Background);
