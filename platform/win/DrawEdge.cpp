// DrawEdge: the 3D borders every control shares.
//
// An edge is up to two one-pixel rings, outer then inner. Each ring paints its top and left lines
// in one colour, then its bottom and right lines in the other over them, so the top-right and
// bottom-left corner pixels belong to the bottom-right colour, as on the platform:
//
//   ring            top-left             bottom-right         (with BF_SOFT, top-left)
//   raised outer    COLOR_3DLIGHT        COLOR_3DDKSHADOW     COLOR_BTNHIGHLIGHT
//   raised inner    COLOR_BTNHIGHLIGHT   COLOR_BTNSHADOW      COLOR_3DLIGHT
//   sunken outer    COLOR_BTNSHADOW      COLOR_BTNHIGHLIGHT   COLOR_3DDKSHADOW
//   sunken inner    COLOR_3DDKSHADOW     COLOR_3DLIGHT        COLOR_BTNSHADOW
//
// BF_FLAT paints the outer ring COLOR_BTNSHADOW and the inner COLOR_BTNFACE all round; BF_MONO the
// outer COLOR_WINDOWFRAME and the inner COLOR_WINDOW.
#include "platform/win/Gdi.h"
#include "platform/win/GdiRaster.h"

namespace {

// The lines of one edge, painted through one raster of the DC: an edge is up to nine rectangles,
// and each FillRect of its own would set up the DC's pixels anew.
class TEdgePainter
{
public:
    explicit TEdgePainter(TGdiDC* D) : FDC(D), FRaster(D) {}
    void Fill(LONG L, LONG T, LONG R, LONG B, int Color)
    {
        // As FillRect paints with the colour's system brush; a ring's sides share their colours.
        if (Color != FColor) {
            TGdiBrush* b = ZQBrushFromHandle(GetSysColorBrush(Color));
            if (!b)
                return;
            FSource = ZQBrushSource(FDC, b);
            FColor = Color;
        }
        FRaster.Rect(FDC->ToSurface(RECT{L, T, R, B}), FSource, kRopPatCopy);
    }

private:
    TGdiDC* FDC;
    TRaster FRaster;
    int FColor = -1;
    TPaintSource FSource;
};

// One ring on the sides in Flags; those sides move in by one pixel.
void Ring(TEdgePainter& P, RECT& R, int TopLeft, int BottomRight, UINT Flags)
{
    if (R.right <= R.left || R.bottom <= R.top)
        return;
    if (Flags & BF_TOP)
        P.Fill(R.left, R.top, R.right, R.top + 1, TopLeft);
    if (Flags & BF_LEFT)
        P.Fill(R.left, R.top, R.left + 1, R.bottom, TopLeft);
    if (Flags & BF_BOTTOM)
        P.Fill(R.left, R.bottom - 1, R.right, R.bottom, BottomRight);
    if (Flags & BF_RIGHT)
        P.Fill(R.right - 1, R.top, R.right, R.bottom, BottomRight);
    if (Flags & BF_LEFT)
        ++R.left;
    if (Flags & BF_TOP)
        ++R.top;
    if (Flags & BF_RIGHT)
        --R.right;
    if (Flags & BF_BOTTOM)
        --R.bottom;
}

} // namespace

BOOL DrawEdge(HDC Dc, RECT* Rect, UINT Edge, UINT Flags)
{
    if (!Rect)
        return FALSE;
    if (Flags & BF_DIAGONAL)
        return TRUE; // diagonal edges are not drawn here
    TGdiDC* d = ZQDCOf(Dc);
    if (!d)
        return FALSE;
    TEdgePainter painter(d);
    RECT r = *Rect;
    bool soft = (Flags & BF_SOFT) != 0;
    UINT outer = Edge & BDR_OUTER, inner = Edge & BDR_INNER;
    if (outer) {
        int tl, br;
        if (Flags & BF_MONO) {
            tl = br = COLOR_WINDOWFRAME;
        } else if (Flags & BF_FLAT) {
            tl = br = COLOR_BTNSHADOW;
        } else if (outer & BDR_RAISEDOUTER) {
            tl = soft ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT;
            br = COLOR_3DDKSHADOW;
        } else {
            tl = soft ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW;
            br = COLOR_BTNHIGHLIGHT;
        }
        Ring(painter, r, tl, br, Flags);
    }
    if (inner) {
        int tl, br;
        if (Flags & BF_MONO) {
            tl = br = COLOR_WINDOW;
        } else if (Flags & BF_FLAT) {
            tl = br = COLOR_BTNFACE;
        } else if (inner & BDR_RAISEDINNER) {
            tl = soft ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT;
            br = COLOR_BTNSHADOW;
        } else {
            tl = soft ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW;
            br = COLOR_3DLIGHT;
        }
        Ring(painter, r, tl, br, Flags);
    }
    if ((Flags & BF_MIDDLE) && r.right > r.left && r.bottom > r.top)
        painter.Fill(r.left, r.top, r.right, r.bottom, (Flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE);
    if (Flags & BF_ADJUST)
        *Rect = r;
    return TRUE;
}
