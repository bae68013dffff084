/*
 * Does set arithmetic on areas of the screen, each held as a list of rectangles that never
 * overlap. Adding first cuts away what is already covered, subtracting splits rectangles around
 * the hole, and intersecting only shrinks or drops them, so the list stays disjoint without a
 * clean-up pass. Single rectangles go through one splitting helper; a batch of holes goes through
 * a sweep over horizontal bands instead. Right and bottom edges are exclusive throughout, so
 * neighbouring pieces can share an edge without sharing a pixel.
 */
#include "platform/win/Region.h"

#include <algorithm>
#include <set>

RECT TRegionData::Bounds() const
{
    if (FRects.empty())
        return RECT{};
    // Starting from a real rectangle rather than from zeros keeps the origin out of the bounds.
    RECT b = FRects.front();
    for (const RECT& r : FRects) {
        b.left = std::min(b.left, r.left);
        b.top = std::min(b.top, r.top);
        b.right = std::max(b.right, r.right);
        b.bottom = std::max(b.bottom, r.bottom);
    }
    return b;
}

bool TRegionData::Contains(POINT p) const
{
    return std::any_of(FRects.begin(), FRects.end(), [&](const RECT& r) {
        return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
    });
}

bool TRegionData::Intersects(const RECT& r) const
{
    return std::any_of(FRects.begin(), FRects.end(), [&](const RECT& q) { return Overlap(q, r); });
}

namespace {
// Appends the parts of `a` outside `b` (at most four rectangles).
void AppendDifference(const RECT& a, const RECT& b, std::vector<RECT>& out)
{
    RECT i = TRegionData::IntersectRects(a, b);
    if (TRegionData::IsEmptyRect(i)) {
        out.push_back(a);
        return;
    }
    // The strips above and below take the full width, and the side pieces only the height of the
    // overlap, so no pieces overlap. Taking 3..6 square out of 0..10 square gives strips of 30 and
    // 40 pixels and sides of 9 and 12: 91, which is 100 less 9.
    if (a.top < i.top)
        out.push_back({a.left, a.top, a.right, i.top});
    if (i.bottom < a.bottom)
        out.push_back({a.left, i.bottom, a.right, a.bottom});
    if (a.left < i.left)
        out.push_back({a.left, i.top, i.left, i.bottom});
    if (i.right < a.right)
        out.push_back({i.right, i.top, a.right, i.bottom});
}
} // namespace

void TRegionData::Add(const RECT& r)
{
    if (IsEmptyRect(r))
        return;
    // Keep the rectangles disjoint: add only the parts of r that no rectangle covers yet.
    std::vector<RECT> pieces{r};
    // Each existing rectangle trims what the earlier ones left of r. FRects is not touched until
    // the loop is done, so returning early, when r is fully covered, leaves the region as it was.
    for (const RECT& q : FRects) {
        std::vector<RECT> next;
        for (const RECT& p : pieces)
            AppendDifference(p, q, next);
        pieces.swap(next);
        if (pieces.empty())
            return;
    }
    FRects.insert(FRects.end(), pieces.begin(), pieces.end());
}

void TRegionData::Add(const TRegionData& other)
{
    for (const RECT& r : other.FRects)
        Add(r);
}

void TRegionData::Subtract(const RECT& r)
{
    // A rectangle that touches nothing returns here and spares rebuilding the list.
    if (IsEmptyRect(r) || !Intersects(r))
        return;
    std::vector<RECT> next;
    for (const RECT& q : FRects)
        AppendDifference(q, r, next);
    FRects.swap(next);
}

void TRegionData::Subtract(const TRegionData& other)
{
    for (const RECT& r : other.FRects)
        Subtract(r);
}

void TRegionData::Intersect(const RECT& r)
{
    // In place: every rectangle only shrinks or goes, so those kept move up in their order.
    size_t kept = 0;
    // kept never runs ahead of k, so a write cannot overwrite a rectangle that is still to be
    // read.
    for (size_t k = 0; k < FRects.size(); ++k) {
        RECT i = IntersectRects(FRects[k], r);
        if (!IsEmptyRect(i))
            FRects[kept++] = i;
    }
    FRects.resize(kept);
}

// Both lists are disjoint, so the pairwise overlaps are too and can be appended without going
// through Add.
void TRegionData::Intersect(const TRegionData& other)
{
    std::vector<RECT> next;
    for (const RECT& q : FRects)
        for (const RECT& r : other.FRects) {
            RECT i = IntersectRects(q, r);
            if (!IsEmptyRect(i))
                next.push_back(i);
        }
    FRects.swap(next);
}

void TRegionData::Offset(LONG dx, LONG dy)
{
    for (RECT& r : FRects)
        r = ZQShifted(r, dx, dy);
}

namespace {
// The parts of Base outside the holes, band by band: each band between two consecutive hole
// edges is cut into the x-intervals that no hole covers.
void AppendBandDifference(const RECT& Base, std::vector<RECT> Holes, std::vector<RECT>& Out)
{
    std::vector<LONG> ys{Base.top, Base.bottom};
    for (RECT& h : Holes) {
        // Clipping to Base keeps hole edges outside it from making bands. Holes is a by-value
        // copy, so the caller's list stays whole for the next base rectangle.
        h = TRegionData::IntersectRects(h, Base);
        if (TRegionData::IsEmptyRect(h))
            continue;
        ys.push_back(h.top);
        ys.push_back(h.bottom);
    }
    std::erase_if(Holes, [](const RECT& h) { return TRegionData::IsEmptyRect(h); });
    if (Holes.empty()) {
        Out.push_back(Base);
        return;
    }
    std::sort(ys.begin(), ys.end());
    // Equal edges would otherwise make bands of no height.
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    // Holes sorted by top let each band look only at the holes that can reach it.
    std::sort(Holes.begin(), Holes.end(), [](const RECT& a, const RECT& b) { return a.top < b.top; });
    // These point into Holes, which must not change after the sort.
    std::vector<const RECT*> active;
    size_t next = 0;
    std::vector<std::pair<LONG, LONG>> spans;
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        LONG top = ys[i], bottom = ys[i + 1];
        // Hole edges are all band edges, so a hole that has started and not yet ended covers the
        // band's full height; only its x-range matters from here.
        while (next < Holes.size() && Holes[next].top <= top)
            active.push_back(&Holes[next++]);
        std::erase_if(active, [top](const RECT* h) { return h->bottom <= top; });
        spans.clear();
        for (const RECT* h : active)
            spans.emplace_back(h->left, h->right);
        std::sort(spans.begin(), spans.end());
        // x is the right end of what is covered so far. For a base of 0..100 and spans 10..40,
        // 20..30 and 60..100 the output is 0..10 and 40..60; the max keeps the nested span from
        // pulling x back to 30.
        LONG x = Base.left;
        for (auto [l, r] : spans) {
            if (l > x)
                Out.push_back(RECT{x, top, l, bottom});
            x = std::max(x, r);
        }
        if (x < Base.right)
            Out.push_back(RECT{x, top, Base.right, bottom});
    }
}
} // namespace

void TRegionData::SubtractMany(const std::vector<RECT>& Holes)
{
    if (Holes.empty() || FRects.empty())
        return;
    std::vector<RECT> out;
    for (const RECT& base : FRects)
        AppendBandDifference(base, Holes, out);
    FRects.swap(out);
}
