/*
 * Draws the selection mark and the brush sample straight onto the caller's canvas. Neither routine
 * saves or restores the pen and brush, so a caller must set its own before drawing on.
 */
#include "gdictrls/ZQGdiDrawing.h"

#include <algorithm>

#include "base/ZQDrawing.h"

void DrawColorMark(TCanvas* Canvas, const TRect& Rect, TSelectionMarkStyle Style, TColor Color)
{
    if (!Canvas)
        return;
    TColor mark = ZQInverseRGB(Color);
    TPen* pen = Canvas->GetPen();
    TBrush* brush = Canvas->GetBrush();
    switch (Style) {
    case smRaute: {
        pen->SetWidth(0);
        pen->SetStyle(psSolid);
        pen->SetColor(mark);
        brush->SetStyle(bsSolid);
        brush->SetColor(mark);
        int cx = (Rect.left + Rect.right) / 2;
        int cy = (Rect.top + Rect.bottom) / 2;
        // The inset is a quarter of the shorter side: a 20 by 20 square at 0,0 gives d = 5 and the
        // corners 10,5, 15,10, 10,15 and 5,10.
        int d = std::min(Rect.right - Rect.left, Rect.bottom - Rect.top) / 4;
        Canvas->Polygon({TPoint{cx, Rect.top + d}, TPoint{Rect.right - d, cy}, TPoint{cx, Rect.bottom - d},
                         TPoint{Rect.left + d, cy}});
        break;
    }
    case smFrame:
        pen->SetWidth(2);
        pen->SetColor(mark);
        pen->SetStyle(psInsideFrame);
        // A clear brush keeps the square's own colour visible inside the frame.
        brush->SetStyle(bsClear);
        Canvas->Rectangle(Rect.left, Rect.top, Rect.right, Rect.bottom);
        break;
    case smNone: break;
    }
}

void FillBrushRect(TCanvas* Canvas, const TRect& Rect, TBrushStyle Style, TColor BrushColor,
                   TColor Background)
{
    if (!Canvas)
        return;
    TBrush* brush = Canvas->GetBrush();
    brush->SetStyle(bsSolid);
    brush->SetColor(Background);
    Canvas->FillRect(Rect);
    brush->SetColor(BrushColor);
    brush->SetStyle(Style);
    Canvas->FillRect(Rect);
}
