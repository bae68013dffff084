// Closed figures: Rectangle, RoundRect, Ellipse, Polygon, PolyPolygon.
//
// Rectangles, rounded rectangles and ellipses are computed row by row as one span per row, which
// keeps them symmetric and lets the pen and the brush share the pixels exactly: the outline is
// every pixel of the figure that is not interior, so a one-pixel outline is closed and never
// doubled, and the brush fills only the interior (the XOR modes stay exact).
#include <algorithm>
#include <cmath>

#include "platform/win/GdiFigure.h"
#include "platform/win/GdiLines.h"

namespace {

struct TFigure
{
    enum TKind { Box, Oval, Rounded };
    TKind Kind = Box;
    RECT R;
    int EW = 0, EH = 0; // corner ellipse of a rounded rectangle

    // The pixels [A, B) of row Y inside the figure.
    bool Row(int Y, int& A, int& B) const
    {
        if (Y < R.top || Y >= R.bottom || R.right <= R.left)
            return false;
        switch (Kind) {
        case Box:
            A = R.left;
            B = R.right;
            return true;
        case Oval: return ZQOvalRow(R, Y, A, B);
        case Rounded: {
            int ew = int(std::min<int64_t>(EW, int64_t(R.right) - R.left));
            int eh = int(std::min<int64_t>(EH, int64_t(R.bottom) - R.top));
            RECT corner;
            if (ew < 2 || eh < 2 || (Y >= R.top + eh / 2 && Y < R.bottom - eh / 2)) {
                A = R.left;
                B = R.right;
                return true;
            }
            corner = Y < R.top + eh / 2 ? RECT{R.left, R.top, R.left + ew, R.top + eh}
                                        : RECT{R.left, R.bottom - eh, R.left + ew, R.bottom};
            int a, b;
            if (!ZQOvalRow(corner, Y, a, b))
                return false;
            int inset = a - R.left;
            A = R.left + inset;
            B = R.right - inset;
            return A < B;
        }
        }
        return false;
    }

    TFigure Deflated(int N) const
    {
        TFigure f = *this;
        f.R = RECT{ZQClampToLong(int64_t(R.left) + N), ZQClampToLong(int64_t(R.top) + N),
                   ZQClampToLong(int64_t(R.right) - N), ZQClampToLong(int64_t(R.bottom) - N)};
        f.EW = std::max(0, EW - 2 * N);
        f.EH = std::max(0, EH - 2 * N);
        return f;
    }
};

RECT Normalized(int L, int T, int R, int B)
{
    return RECT{std::min(L, R), std::min(T, B), std::max(L, R), std::max(T, B)};
}

// The rows of Figure that can reach the raster: a figure far larger than the surface costs what
// its visible part costs. Interior tests look one row up and down, which Row answers for any row.
void VisibleRows(const RECT& Figure, const TRaster& R, int& First, int& End)
{
    First = std::max(Figure.top, R.Bounds().top);
    End = std::min(Figure.bottom, R.Bounds().bottom);
}

void Span(TRaster& R, int Y, int A, int B, const TPaintSource& P, uint8_t Rop)
{
    if (A < B)
        R.Span(Y, A, B, P, Rop);
}

// Fills and outlines a figure given in logical units with the DC's pen and brush.
BOOL DrawFigure(HDC Dc, TFigure F)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d)
        return FALSE;
    F.R = d->ToSurface(F.R);
    F.R = Normalized(F.R.left, F.R.top, F.R.right, F.R.bottom);
    TGdiPen* pen = d->S.Pen;
    uint8_t rop = ZQRop3OfRop2(d->S.Rop2);
    TPaintSource brush = ZQBrushSource(d, d->S.Brush);
    TRaster r(d);

    if (!pen || pen->Style == PS_NULL) {
        // Without a pen the platform's figures lose their right and bottom pixel.
        F.R.right -= 1;
        F.R.bottom -= 1;
        int first, end;
        VisibleRows(F.R, r, first, end);
        for (int y = first; y < end; ++y) {
            int a, b;
            if (F.Row(y, a, b))
                Span(r, y, a, b, brush, rop);
        }
        return TRUE;
    }

    bool styled = pen->Width == 1 && pen->Style >= PS_DASH && pen->Style <= PS_DASHDOTDOT;
    int w = pen->Width;
    if (w > 1 && pen->Style != PS_INSIDEFRAME) {
        // A centred pen reaches out by half its width.
        int out = (w - 1) / 2;
        F.R = RECT{ZQClampToLong(int64_t(F.R.left) - out), ZQClampToLong(int64_t(F.R.top) - out),
                   ZQClampToLong(int64_t(F.R.right) + out), ZQClampToLong(int64_t(F.R.bottom) + out)};
    }
    TFigure inner = F.Deflated(w);
    TPaintSource ink = ZQSolidSource(pen->Color);
    int first, end;
    VisibleRows(F.R, r, first, end);
    for (int y = first; y < end; ++y) {
        int a, b;
        if (!F.Row(y, a, b))
            continue;
        // Interior: inside the figure with all four neighbours inside too, and inside the inner
        // figure for wide pens.
        int ia, ib;
        ZQInteriorOfRow([&](int Y, int& A, int& B) { return F.Row(Y, A, B); }, y, a, b, ia, ib);
        if (w > 1) {
            int ja, jb;
            if (inner.Row(y, ja, jb)) {
                ia = std::max(ia, ja);
                ib = std::min(ib, jb);
            } else {
                ib = ia;
            }
        }
        if (ia < ib)
            Span(r, y, ia, ib, brush, rop);
        else
            ia = ib = b;
        if (!styled) {
            Span(r, y, a, ia, ink, rop);
            Span(r, y, ib, b, ink, rop);
        }
    }
    if (styled) {
        // Styled outlines follow the figure's path so the dashes run around it.
        if (F.Kind == TFigure::Box) {
            POINT pts[4] = {{F.R.left, F.R.top},
                            {F.R.right - 1, F.R.top},
                            {F.R.right - 1, F.R.bottom - 1},
                            {F.R.left, F.R.bottom - 1}};
            ZQStrokePolyline(d, r, pts, 4, true);
        } else {
            // Only the rows near the surface: a dash pattern of a curved figure larger than the
            // surface starts at its first row there.
            std::vector<POINT> left, right;
            for (int y = std::max(F.R.top, first - 1); y < std::min(F.R.bottom, end + 1); ++y) {
                int a, b;
                if (F.Row(y, a, b)) {
                    right.push_back(POINT{b - 1, y});
                    left.push_back(POINT{a, y});
                }
            }
            std::vector<POINT> path(right.begin(), right.end());
            path.insert(path.end(), left.rbegin(), left.rend());
            if (!path.empty())
                ZQStrokePolyline(d, r, path.data(), int(path.size()), true);
        }
    }
    return TRUE;
}

// Fills polygons (logical units) with the brush by the DC's fill mode, then outlines each.
BOOL DrawPolygons(HDC Dc, const POINT* Pts, const int* Counts, int Polygons)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d || !Pts || !Counts || Polygons < 1)
        return FALSE;
    std::vector<POINT> s;
    int total = 0;
    for (int i = 0; i < Polygons; ++i) {
        if (Counts[i] < 2)
            return FALSE;
        total += Counts[i];
    }
    s.reserve(size_t(total));
    RECT box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int i = 0; i < total; ++i) {
        POINT p = d->ToSurface(Pts[i]);
        s.push_back(p);
        box = RECT{std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x + 1),
                   std::max(box.bottom, p.y + 1)};
    }
    TRaster r(d);
    TPaintSource brush = ZQBrushSource(d, d->S.Brush);
    uint8_t rop = ZQRop3OfRop2(d->S.Rop2);
    if (brush.Kind != TPaintSource::None) {
        TShapeMask mask(TRegionData::IntersectRects(box, r.Bounds()));
        if (mask.Cr) {
            cairo_set_fill_rule(mask.Cr, d->S.PolyFillMode == WINDING ? CAIRO_FILL_RULE_WINDING
                                                                      : CAIRO_FILL_RULE_EVEN_ODD);
            const POINT* p = s.data();
            for (int i = 0; i < Polygons; p += Counts[i], ++i) {
                cairo_move_to(mask.Cr, p[0].x, p[0].y);
                for (int k = 1; k < Counts[i]; ++k)
                    cairo_line_to(mask.Cr, p[k].x, p[k].y);
                cairo_close_path(mask.Cr);
            }
            cairo_fill(mask.Cr);
            r.Mask(mask.Bounds.left, mask.Bounds.top, mask.Surface, brush, rop);
        }
    }
    const POINT* p = s.data();
    for (int i = 0; i < Polygons; p += Counts[i], ++i)
        ZQStrokePolyline(d, r, p, Counts[i], true);
    return TRUE;
}

} // namespace

BOOL Rectangle(HDC Dc, int Left, int Top, int Right, int Bottom)
{
    TFigure f;
    f.R = RECT{Left, Top, Right, Bottom};
    return DrawFigure(Dc, f);
}

BOOL RoundRect(HDC Dc, int Left, int Top, int Right, int Bottom, int EllipseWidth, int EllipseHeight)
{
    TFigure f;
    f.Kind = TFigure::Rounded;
    f.R = RECT{Left, Top, Right, Bottom};
    f.EW = std::abs(EllipseWidth);
    f.EH = std::abs(EllipseHeight);
    return DrawFigure(Dc, f);
}

BOOL Ellipse(HDC Dc, int Left, int Top, int Right, int Bottom)
{
    TFigure f;
    f.Kind = TFigure::Oval;
    f.R = RECT{Left, Top, Right, Bottom};
    return DrawFigure(Dc, f);
}

BOOL Polygon(HDC Dc, const POINT* Pts, int Count)
{
    return DrawPolygons(Dc, Pts, &Count, 1);
}

BOOL PolyPolygon(HDC Dc, const POINT* Pts, const int* Counts, int Polygons)
{
    return DrawPolygons(Dc, Pts, Counts, Polygons);
}
