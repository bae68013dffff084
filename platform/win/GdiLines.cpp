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

// The pixels of a one-pixel line from A towards B (B left out), by index along the line.
struct TLineSteps
{
    int64_t Start[2], Step[2]; // per axis: the first pixel's coordinate and the direction (-1, 0, 1)
    int64_t Len[2];            // per axis: the distance covered
    int Major;                 // the axis that moves at every step
    int64_t Count;             // pixels

    TLineSteps(POINT A, POINT B)
    {
        int64_t d[2] = {int64_t(B.x) - A.x, int64_t(B.y) - A.y};
        Start[0] = A.x;
        Start[1] = A.y;
        for (int k = 0; k < 2; ++k) {
            Step[k] = d[k] < 0 ? -1 : 1;
            Len[k] = d[k] < 0 ? -d[k] : d[k];
        }
        Major = Len[0] >= Len[1] ? 0 : 1;
        Count = Len[Major];
    }
    // Steps taken along Axis by pixel I: every one along the major axis, the rounded share along
    // the other. The product needs more than 64 bits for lines across the whole coordinate range.
    int64_t StepsAlong(int Axis, int64_t I) const
    {
        if (Axis == Major)
            return I;
        using W = unsigned __int128;
        W major = W(uint64_t(Len[Major]));
        return int64_t((2 * W(uint64_t(Len[Axis])) * W(uint64_t(I)) + major) / (2 * major));
    }
    int64_t Coord(int Axis, int64_t I) const { return Start[Axis] + Step[Axis] * StepsAlong(Axis, I); }

    // Visits pixels [First, Last) in order, stepping the shorter axis by the running remainder of
    // the same rounded share.
    template <typename F> void Walk(int64_t First, int64_t Last, F Visit) const
    {
        int minor = 1 - Major;
        int64_t twiceMajor = 2 * Len[Major], twiceMinor = 2 * Len[minor];
        int64_t pos[2];
        pos[Major] = Coord(Major, First);
        pos[minor] = Coord(minor, First);
        using W = unsigned __int128;
        int64_t rest = int64_t((W(uint64_t(twiceMinor)) * W(uint64_t(First)) + W(uint64_t(Len[Major]))) %
                               W(uint64_t(twiceMajor)));
        for (int64_t i = First; i < Last; ++i) {
            Visit(int(pos[0]), int(pos[1]));
            pos[Major] += Step[Major];
            rest += twiceMinor;
            if (rest >= twiceMajor) {
                rest -= twiceMajor;
                pos[minor] += Step[minor];
            }
        }
    }

    // Narrows [First, Last) to the pixels whose coordinate on Axis lies in [Lo, Hi). The coordinate
    // moves one way only, so the ends are found by bisection.
    void Limit(int Axis, int64_t Lo, int64_t Hi, int64_t& First, int64_t& Last) const
    {
        auto inside = [&](int64_t I) { return Coord(Axis, I) >= Lo && Coord(Axis, I) < Hi; };
        // Pixels before the range: those on the near side of it.
        auto before = [&](int64_t I) { return Step[Axis] > 0 ? Coord(Axis, I) < Lo : Coord(Axis, I) >= Hi; };
        First = Bisect(First, Last, before);
        Last = Bisect(First, Last, [&](int64_t I) { return inside(I); });
    }
    // The first index in [From, To) at which Pred turns false (Pred is true on a prefix).
    template <typename P> static int64_t Bisect(int64_t From, int64_t To, P Pred)
    {
        while (From < To) {
            int64_t mid = From + (To - From) / 2;
            if (Pred(mid))
                From = mid + 1;
            else
                To = mid;
        }
        return From;
    }
};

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

    // Moves the dash pattern on by Count pixels without painting them.
    void Skip(int64_t Count)
    {
        if (!Dash || Count <= 0)
            return;
        int period = 0;
        for (int i = 0; i < Dash->Count; ++i)
            period += Dash->Runs[i];
        // A whole period brings the pattern back to where it was.
        for (int64_t left = Count % period; left > 0;) {
            if (Left == 0)
                Left = Dash->Runs[Run];
            int take = int(std::min<int64_t>(Left, left));
            Left -= take;
            left -= take;
            if (Left == 0)
                Run = (Run + 1) % Dash->Count;
        }
    }

    // Every pixel from A towards B, B itself left out, as the stepping line algorithm places them:
    // pixel I lies I steps along the longer axis and round(I * Minor / Major) steps along the
    // shorter one, ties rounding down. Only the pixels inside the raster's bounds are visited, so a
    // line between far-away points costs what its visible part costs; the dash pattern still runs
    // on over the rest.
    void Segment(POINT A, POINT B)
    {
        TLineSteps l(A, B);
        if (l.Count == 0)
            return;
        const RECT& clip = R.Bounds();
        int64_t first = 0, last = l.Count; // [first, last) of the pixels to visit
        l.Limit(0, clip.left, clip.right, first, last);
        l.Limit(1, clip.top, clip.bottom, first, last);
        if (first >= last) {
            Skip(l.Count);
            return;
        }
        Skip(first);
        l.Walk(first, last, [this](int X, int Y) { Plot(X, Y); });
        Skip(l.Count - last);
    }
};
// Cuts the segment A-B (pixel centres) to Box; false when nothing of it lies there.
bool ClipSegment(double Box[4], double& AX, double& AY, double& BX, double& BY)
{
    double t0 = 0, t1 = 1, dx = BX - AX, dy = BY - AY;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {AX - Box[0], Box[2] - AX, AY - Box[1], Box[3] - AY};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    double ax = AX, ay = AY;
    AX = ax + t0 * dx;
    AY = ay + t0 * dy;
    BX = ax + t1 * dx;
    BY = ay + t1 * dy;
    return true;
}

// Wide pens are round at their ends and joins, so the stroke is the union of its segments' round
// capsules: each segment is cut to the visible part grown by the pen's width and stroked on its own.
// That keeps cairo's fixed-point coordinates small whatever the points are.
void StrokeWide(TGdiDC* D, TRaster& R, const POINT* Pts, int Count, bool Closed, int Width)
{
    int64_t box[4] = {Pts[0].x, Pts[0].y, Pts[0].x, Pts[0].y};
    for (int i = 1; i < Count; ++i) {
        box[0] = std::min<int64_t>(box[0], Pts[i].x);
        box[1] = std::min<int64_t>(box[1], Pts[i].y);
        box[2] = std::max<int64_t>(box[2], Pts[i].x);
        box[3] = std::max<int64_t>(box[3], Pts[i].y);
    }
    int64_t grow = Width / 2 + 2;
    const RECT& seen = R.Bounds();
    RECT bounds{int(std::max<int64_t>(box[0] - grow, seen.left)),
                int(std::max<int64_t>(box[1] - grow, seen.top)),
                int(std::min<int64_t>(box[2] + grow, seen.right)),
                int(std::min<int64_t>(box[3] + grow, seen.bottom))};
    TShapeMask mask(bounds);
    if (!mask.Cr)
        return;
    cairo_t* cr = mask.Cr;
    cairo_set_line_width(cr, Width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    double reach = Width + 2.0;
    double cut[4] = {mask.Bounds.left - reach, mask.Bounds.top - reach, mask.Bounds.right + reach,
                     mask.Bounds.bottom + reach};
    int segments = Closed ? Count : Count - 1;
    if (Count == 1) {
        cairo_move_to(cr, Pts[0].x + 0.5, Pts[0].y + 0.5);
        cairo_close_path(cr);
    }
    for (int i = 0; i < segments; ++i) {
        const POINT& a = Pts[i];
        const POINT& b = Pts[(i + 1) % Count];
        double ax = a.x + 0.5, ay = a.y + 0.5, bx = b.x + 0.5, by = b.y + 0.5;
        if (!ClipSegment(cut, ax, ay, bx, by))
            continue;
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
    }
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
