#include "resources/ZQBitmaps.h"

#include "base/ZQCtlUtils.h"

namespace {
// Glyph colours: olive is the transparent background; arrows are dark blue, bright blue when hot.
constexpr TColor Background = clOlive;
constexpr TColor Arrow = clNavy;
constexpr TColor ArrowHot = clBlue;
constexpr TColor DropArrow = clBlack;

// A filled triangle of rows with widths Width, Width - 2, ..., 1 (pointing down) or the reverse
// (pointing up), centred on column CenterX, its widest row at row WideRow.
void DrawTriangle(TCanvas* C, int CenterX, int FirstRow, int Rows, bool PointsUp, TColor Color)
{
    for (int i = 0; i < Rows; ++i) {
        int half = PointsUp ? i : Rows - 1 - i;
        for (int x = CenterX - half; x <= CenterX + half; ++x)
            C->SetPixels(x, FirstRow + i, Color);
    }
}

void FillBackground(TBitmap* B, int Width, int Height)
{
    B->SetWidth(Width);
    B->SetHeight(Height);
    TCanvas* c = B->GetCanvas();
    c->GetBrush()->SetColor(Background);
    c->GetBrush()->SetStyle(bsSolid);
    c->FillRect(Rect(0, 0, Width, Height));
}

void PaintSpinButtons(TBitmap* B)
{
    FillBackground(B, 36, 6);
    TCanvas* c = B->GetCanvas();
    // up, up hot, down, down hot: triangles four rows high in rows 1 to 4
    DrawTriangle(c, 4, 1, 4, true, Arrow);
    DrawTriangle(c, 9 + 4, 1, 4, true, ArrowHot);
    DrawTriangle(c, 18 + 4, 1, 4, false, Arrow);
    DrawTriangle(c, 27 + 4, 1, 4, false, ArrowHot);
}

void PaintDropDownArrow(TBitmap* B)
{
    FillBackground(B, 14, 7);
    TCanvas* c = B->GetCanvas();
    DrawTriangle(c, 3, 2, 4, false, DropArrow);
    DrawTriangle(c, 7 + 3, 2, 4, false, ArrowHot);
}
} // namespace

void ZQRegisterPackageBitmaps()
{
    ZQRegisterBitmapResource(ResSpinButtons, PaintSpinButtons);
    ZQRegisterBitmapResource(ResDropDownArrow, PaintDropDownArrow);
}

void ZQUnregisterPackageBitmaps()
{
    ZQUnregisterBitmapResource(ResSpinButtons);
    ZQUnregisterBitmapResource(ResDropDownArrow);
}
