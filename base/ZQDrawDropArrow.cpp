/*
 * Draws a downward arrow as a stack of shrinking horizontal lines, once when enabled and twice for
 * the embossed look.
 */
#include "base/ZQDrawDropArrow.h"

#include <algorithm>

namespace {
void DrawArrowRows(TCanvas* Canvas, const TRect& R, TColor Color, int Offset)
{
    int width = R.right - R.left;
    // A width of 7 gives 4 rows of 7, 5, 3 and 1 pixels, since LineTo leaves out its end point; a
    // lower rectangle cuts off the tip.
    int rows = std::min((width + 1) / 2, std::max(0, int(R.bottom - R.top)));
    TPen* pen = Canvas->GetPen();
    pen->SetColor(Color);
    pen->SetStyle(psSolid);
    pen->SetWidth(1);
    for (int i = 0; i < rows; ++i) {
        Canvas->MoveTo(R.left + i + Offset, R.top + i + Offset);
        Canvas->LineTo(R.right - i + Offset, R.top + i + Offset);
    }
}
} // namespace

void ZQDrawDropArrow(TCanvas* Canvas, bool Enabled, bool Hot, const TRect& Rect)
{
    if (!Canvas)
        return;
    if (Enabled) {
        DrawArrowRows(Canvas, Rect, Hot ? clHighlight : clBtnText, 0);
        return;
    }
    DrawArrowRows(Canvas, Rect, clBtnHighlight, 1);
    DrawArrowRows(Canvas, Rect, clBtnShadow, 0);
}
