/*
 * Draws an up or down arrow from horizontal lines, centred vertically in its rectangle; a disabled
 * arrow is drawn twice for an embossed look.
 */
#include "base/ZQDropArrow.h"

#include <algorithm>

#include "platform/win/Windows.h"

namespace {
// One row per pixel line, each one pixel shorter at both ends than the one before.
void DrawArrowRows(TCanvas* Canvas, const TRect& R, bool PointsUp, TColor Color, int Offset)
{
    int w = R.right - R.left;
    int rows = std::min((w + 1) / 2, std::max(0, int(R.bottom - R.top)));
    // With a height of 10 and 4 rows, the arrow starts 3 pixels below the top.
    int top = R.top + (R.bottom - R.top - rows) / 2;
    Canvas->GetPen()->SetColor(Color);
    Canvas->GetPen()->SetStyle(psSolid);
    Canvas->GetPen()->SetWidth(1);
    for (int i = 0; i < rows; ++i) {
        // Row 0 is the widest, so pointing up puts it at the bottom.
        int y = PointsUp ? top + rows - 1 - i : top + i;
        Canvas->MoveTo(R.left + i + Offset, y + Offset);
        Canvas->LineTo(R.right - i + Offset, y + Offset);
    }
}
} // namespace

void ZQDrawDropArrow(TCanvas* Canvas, const TRect& Rect, bool Enabled, bool PointsUp)
{
    if (!Canvas)
        return;
    if (Enabled) {
        DrawArrowRows(Canvas, Rect, PointsUp, clBtnText, 0);
        return;
    }
    // The highlight goes first, one pixel right and down, so the shadow arrow covers all but its
    // edge.
    DrawArrowRows(Canvas, Rect, PointsUp, clBtnHighlight, 1);
    DrawArrowRows(Canvas, Rect, PointsUp, clBtnShadow, 0);
}
