/*
 * Draws a focus rectangle that can be repeated without flicker of state, and fills areas with a
 * solid colour.
 */
#include "base/ZQDrawing.h"

void ZQDrawFocusRect(TCanvas* Canvas, const TRect& Rect, bool Focused, TColor Color)
{
    TBrush* brush = Canvas->GetBrush();
    TColor oldColor = brush->GetColor();
    TBrushStyle oldStyle = brush->GetStyle();
    brush->SetColor(Color);
    brush->SetStyle(bsSolid);
    // DrawFocusRect inverts pixels, so the edge is reset first; otherwise a second call would
    // erase the dots.
    Canvas->FrameRect(Rect);
    if (Focused)
        Canvas->DrawFocusRect(Rect);
    brush->SetColor(oldColor);
    brush->SetStyle(oldStyle);
}

void ZQFillCanvas(TCanvas* Canvas, const TRect& Rect, TColor Color)
{
    if (!Canvas)
        return;
    Canvas->GetBrush()->SetColor(Color);
    Canvas->GetBrush()->SetStyle(bsSolid);
    Canvas->FillRect(Rect);
}
