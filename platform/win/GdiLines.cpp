// Lines: the stroke engine, MoveToEx/LineTo, Polyline.
#include "platform/win/GdiLines.h"

#include <algorithm>
#include <cstdlib>

namespace {

// On/off run lengths of the styled one-pixel pens.
struct TDashPattern
{
    int Runs[6];
    int Count;
};

const TDashPattern* DashOf(UINT Style)
{
    static const TDashPattern dash{{18, 6}, 2};
    static const TDashPattern dot{{3, 3}, 2};
    static const TDashPattern dashDot{{9, 6, 3, 6}, 4};
    static const TDashPattern dashDotDot{{9, 3, 3, 3, 3, 3}, 6};
    switch (Style) {
    case PS_DASH: return &dash;
    case PS_DOT: return &dot;
    case PS_DASHDOT: return &dashDot;
    case PS_DASHDOTDOT: return &dashDotDot;
    default: return nullptr;
    }
}

struct TThinPen
{
    TRaster& R;
    TPaintSource Ink, Gap;
    uint8_t Rop;
    const TDashPattern* Dash;
    int Run = 0, Left = 0;

    void Plot(int X, int Y)
    {
        if (!Dash) {
            R.Pixel(X, Y, Ink, Rop);
            return;
        }
        if (Left == 0)
            Left = Dash->Runs[Run];
        if (Run % 2 == 0)
            R.Pixel(X, Y, Ink, Rop);
        else if (Gap.Kind != TPaintSource::None)
            R.Pixel(X, Y, Gap, Rop);
        if (--Left == 0)
            Run = (Run + 1) % Dash->Count;
    }

    // Every pixel from A towards B, B itself left out.
    void Segment(POINT A, POINT B)
    {
        int dx = std::abs(B.x - A.x), dy = -std::abs(B.y - A.y);
        int sx = A.x < B.x ? 1 : -1, sy = A.y < B.y ? 1 : -1;
        int err = dx + dy;
        int x = A.x, y = A.y;
        while (x != B.x || y != B.y) {
            Plot(x, y);
            int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }
};

void StrokeWide(TGdiDC* D, TRaster& R, const POINT* Pts, int Count, bool Closed, int Width)
{
    RECT box{Pts[0].x, Pts[0].y, Pts[0].x, Pts[0].y};
    for (int i = 1; i < Count; ++i) {
        box.left = std::min(box.left, Pts[i].x);
        box.top = std::min(box.top, Pts[i].y);
        box.right = std::max(box.right, Pts[i].x);
        box.bottom = std::max(box.bottom, Pts[i].y);
    }
    int grow = Width / 2 + 2;
    box = RECT{box.left - grow, box.top - grow, box.right + grow, box.bottom + grow};
    TShapeMask mask(TRegionData::IntersectRects(box, R.Bounds()));
    if (!mask.Cr)
        return;
    cairo_t* cr = mask.Cr;
    cairo_set_line_width(cr, Width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, Pts[0].x + 0.5, Pts[0].y + 0.5);
    for (int i = 1; i < Count; ++i)
        cairo_line_to(cr, Pts[i].x + 0.5, Pts[i].y + 0.5);
    if (Closed)
        cairo_close_path(cr);
    cairo_stroke(cr);
    R.Mask(mask.Bounds.left, mask.Bounds.top, mask.Surface, ZQSolidSource(D->S.Pen->Color),
           ZQRop3OfRop2(D->S.Rop2));
}

} // namespace

TShapeMask::TShapeMask(const RECT& B) : Bounds(B)
{
    if (TRegionData::IsEmptyRect(B))
        return;
    Surface = cairo_image_surface_create(CAIRO_FORMAT_A8, B.right - B.left, B.bottom - B.top);
    Cr = cairo_create(Surface);
    cairo_set_antialias(Cr, CAIRO_ANTIALIAS_NONE);
    cairo_translate(Cr, -B.left, -B.top);
    cairo_set_source_rgba(Cr, 0, 0, 0, 1);
}

TShapeMask::~TShapeMask()
{
    if (Cr)
        cairo_destroy(Cr);
    if (Surface)
        cairo_surface_destroy(Surface);
}

void ZQStrokePolyline(TGdiDC* D, TRaster& R, const POINT* Pts, int Count, bool Closed)
{
    TGdiPen* pen = D->S.Pen;
    if (!pen || pen->Style == PS_NULL || Count < 1)
        return;
    if (pen->Width > 1) {
        StrokeWide(D, R, Pts, Count, Closed, pen->Width);
        return;
    }
    TThinPen t{R, ZQSolidSource(pen->Color), {}, ZQRop3OfRop2(D->S.Rop2), DashOf(pen->Style)};
    if (D->S.BkMode == OPAQUE)
        t.Gap = ZQSolidSource(D->S.BkColor);
    for (int i = 1; i < Count; ++i)
        t.Segment(Pts[i - 1], Pts[i]);
    if (Closed) {
        if (Count == 1 || (Pts[Count - 1] == Pts[0] && Count == 2))
            t.Plot(Pts[0].x, Pts[0].y);
        else
            t.Segment(Pts[Count - 1], Pts[0]);
    }
}

BOOL MoveToEx(HDC Dc, int X, int Y, POINT* Old)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d)
        return FALSE;
    if (Old)
        *Old = d->S.CurPos;
    d->S.CurPos = POINT{X, Y};
    return TRUE;
}

BOOL GetCurrentPositionEx(HDC Dc, POINT* Pt)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d || !Pt)
        return FALSE;
    *Pt = d->S.CurPos;
    return TRUE;
}

BOOL LineTo(HDC Dc, int X, int Y)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d)
        return FALSE;
    POINT pts[2] = {d->ToSurface(d->S.CurPos), d->ToSurface(POINT{X, Y})};
    {
        TRaster r(d);
        ZQStrokePolyline(d, r, pts, 2, false);
    }
    d->S.CurPos = POINT{X, Y};
    return TRUE;
}

BOOL Polyline(HDC Dc, const POINT* Pts, int Count)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d || !Pts || Count < 2)
        return FALSE;
    std::vector<POINT> s(Pts, Pts + Count);
    for (POINT& p : s)
        p = d->ToSurface(p);
    TRaster r(d);
    ZQStrokePolyline(d, r, s.data(), Count, false);
    return TRUE;
}

BOOL PolylineTo(HDC Dc, const POINT* Pts, DWORD Count)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d || !Pts || Count == 0)
        return FALSE;
    std::vector<POINT> s;
    s.reserve(Count + 1);
    s.push_back(d->ToSurface(d->S.CurPos));
    for (DWORD i = 0; i < Count; ++i)
        s.push_back(d->ToSurface(Pts[i]));
    {
        TRaster r(d);
        ZQStrokePolyline(d, r, s.data(), int(s.size()), false);
    }
    d->S.CurPos = Pts[Count - 1];
    return TRUE;
}
