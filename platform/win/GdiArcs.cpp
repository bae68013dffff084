// Arc, Pie and Chord: parts of an ellipse picked by angle from the pixels of the whole ellipse, so
// they line up exactly with what Ellipse draws in the same box. The curved part is a one-pixel line
// whatever the pen's width.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/win/GdiFigure.h"
#include "platform/win/GdiLines.h"

namespace {

enum TArcKind { akArc, akPie, akChord };

constexpr double kTurn = 2 * std::numbers::pi;

double Wrap(double A)
{
    A = std::fmod(A, kTurn);
    return A < 0 ? A + kTurn : A;
}

struct TArcGeometry
{
    RECT Box;
    double Cx, Cy, Rx, Ry;
    double Start, Sweep; // screen angles, counterclockwise as seen (y grows downwards)

    double AngleOf(double X, double Y) const { return std::atan2(Cy - Y, X - Cx); }
    bool Within(double X, double Y) const { return Wrap(AngleOf(X, Y) - Start) <= Sweep; }
    // The pixel where the radial at screen angle A leaves the ellipse.
    POINT OnEllipse(double A) const
    {
        double c = std::cos(A), s = std::sin(A);
        double t = 1 / std::sqrt((c / Rx) * (c / Rx) + (s / Ry) * (s / Ry));
        int x = std::clamp(int(std::floor(Cx + t * c)), int(Box.left), int(Box.right) - 1);
        int y = std::clamp(int(std::floor(Cy - t * s)), int(Box.top), int(Box.bottom) - 1);
        return POINT{x, y};
    }
};

BOOL DrawArc(HDC Dc, TArcKind Kind, RECT Box, POINT From, POINT To)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d)
        return FALSE;
    RECT s = d->ToSurface(Box);
    TArcGeometry g;
    g.Box = RECT{std::min(s.left, s.right), std::min(s.top, s.bottom), std::max(s.left, s.right),
                 std::max(s.top, s.bottom)};
    if (g.Box.right <= g.Box.left || g.Box.bottom <= g.Box.top)
        return TRUE;
    // In doubles: the box may span more than the integer range.
    g.Cx = (double(g.Box.left) + g.Box.right) / 2.0;
    g.Cy = (double(g.Box.top) + g.Box.bottom) / 2.0;
    g.Rx = (double(g.Box.right) - g.Box.left) / 2.0;
    g.Ry = (double(g.Box.bottom) - g.Box.top) / 2.0;
    POINT from = d->ToSurface(From), to = d->ToSurface(To);
    g.Start = g.AngleOf(from.x, from.y);
    g.Sweep = Wrap(g.AngleOf(to.x, to.y) - g.Start);
    if (g.Sweep == 0)
        g.Sweep = kTurn;
    POINT ps = g.OnEllipse(g.Start), pe = g.OnEllipse(g.Start + g.Sweep);
    POINT pm = g.OnEllipse(g.Start + g.Sweep / 2);
    auto side = [&](double X, double Y) {
        return (pe.x - ps.x) * (Y - ps.y - 0.5) - (pe.y - ps.y) * (X - ps.x - 0.5);
    };
    double arcSide = side(pm.x + 0.5, pm.y + 0.5);
    auto inside = [&](int X, int Y) {
        double px = X + 0.5, py = Y + 0.5;
        if (Kind == akPie)
            return g.Within(px, py);
        double sd = side(px, py);
        return sd == 0 || (sd > 0) == (arcSide > 0);
    };

    TRaster r(d);
    uint8_t rop = ZQRop3OfRop2(d->S.Rop2);
    TGdiPen* pen = d->S.Pen;
    bool hasPen = pen && pen->Style != PS_NULL;
    TPaintSource ink = hasPen ? ZQSolidSource(pen->Color) : TPaintSource{};
    TPaintSource brush = Kind == akArc ? TPaintSource{} : ZQBrushSource(d, d->S.Brush);
    auto row = [&](int Y, int& A, int& B) { return ZQOvalRow(g.Box, Y, A, B); };
    // Only the rows and columns on the raster: an ellipse far larger than the surface costs what its
    // visible part costs.
    const RECT& seen = r.Bounds();
    for (int y = std::max(g.Box.top, seen.top); y < std::min(g.Box.bottom, seen.bottom); ++y) {
        int a, b, ia, ib;
        if (!row(y, a, b))
            continue;
        ZQInteriorOfRow(row, y, a, b, ia, ib);
        for (int x = std::max(a, int(seen.left)); x < std::min(b, int(seen.right)); ++x) {
            bool outline = x < ia || x >= ib;
            if (outline && hasPen) {
                if (g.Within(x + 0.5, y + 0.5))
                    r.Pixel(x, y, ink, rop);
                else if (Kind != akArc && inside(x, y) && brush.Kind != TPaintSource::None)
                    r.Pixel(x, y, brush, rop);
            } else if (Kind != akArc && brush.Kind != TPaintSource::None && inside(x, y)) {
                r.Pixel(x, y, brush, rop);
            }
        }
    }
    if (!hasPen || Kind == akArc)
        return TRUE;
    if (Kind == akPie) {
        POINT centre{int(std::floor(g.Cx)), int(std::floor(g.Cy))};
        POINT pts[3] = {ps, centre, pe};
        ZQStrokePolyline(d, r, pts, 3, false);
    } else {
        POINT pts[2] = {pe, ps};
        ZQStrokePolyline(d, r, pts, 2, false);
    }
    return TRUE;
}

} // namespace

BOOL Arc(HDC Dc, int Left, int Top, int Right, int Bottom, int XStart, int YStart, int XEnd, int YEnd)
{
    return DrawArc(Dc, akArc, RECT{Left, Top, Right, Bottom}, POINT{XStart, YStart}, POINT{XEnd, YEnd});
}

BOOL Pie(HDC Dc, int Left, int Top, int Right, int Bottom, int XStart, int YStart, int XEnd, int YEnd)
{
    return DrawArc(Dc, akPie, RECT{Left, Top, Right, Bottom}, POINT{XStart, YStart}, POINT{XEnd, YEnd});
}

BOOL Chord(HDC Dc, int Left, int Top, int Right, int Bottom, int XStart, int YStart, int XEnd, int YEnd)
{
    return DrawArc(Dc, akChord, RECT{Left, Top, Right, Bottom}, POINT{XStart, YStart}, POINT{XEnd, YEnd});
}
