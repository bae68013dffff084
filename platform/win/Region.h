// A region as a list of disjoint rectangles: enough for clipping windows and for update areas.
#pragma once

#include <vector>

#include "platform/win/WinTypes.h"

class TRegionData
{
public:
    TRegionData() = default;
    explicit TRegionData(const RECT& r) { Add(r); }

    static bool IsEmptyRect(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
    static RECT IntersectRects(const RECT& a, const RECT& b)
    {
        RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
               a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
        return IsEmptyRect(r) ? RECT{} : r;
    }
    static bool Overlap(const RECT& a, const RECT& b)
    {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }

    const std::vector<RECT>& Rects() const { return FRects; }
    bool Empty() const { return FRects.empty(); }
    RECT Bounds() const;
    bool Contains(POINT p) const;
    bool Intersects(const RECT& r) const;

    void Clear() { FRects.clear(); }
    void Add(const RECT& r);            // union with a rectangle
    void Add(const TRegionData& other); // union with a region
    void Subtract(const RECT& r);
    void Subtract(const TRegionData& other);
    // Subtracts many rectangles at once with a sweep over horizontal bands: linear in the number
    // of rectangles for the usual layouts, where one Subtract after another would be quadratic.
    void SubtractMany(const std::vector<RECT>& Holes);
    void Intersect(const RECT& r);
    void Intersect(const TRegionData& other);
    void Offset(LONG dx, LONG dy);

private:
    std::vector<RECT> FRects; // disjoint
};
