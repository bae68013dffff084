/*
 * Finds which children in front of a given one meet an area, without testing them all when there
 * are many. Rebuild takes the rectangles front to back and enters their indexes in a grid of
 * square buckets; Above looks only in the buckets the area touches. Short lists get no grid, and
 * an empty FBuckets makes Above scan the list instead. Queries stamp FSeen, so a lookup changes
 * state too.
 */
#include "platform/win/ChildStack.h"

#include <algorithm>
#include <cmath>

#include "platform/win/Region.h"

namespace {
constexpr int64_t kMaxBuckets = 4096;
} // namespace

void TChildStack::Rebuild(std::vector<RECT> Rects, uint64_t Generation)
{
    FRects = std::move(Rects);
    FGeneration = Generation;
    FBuckets.clear();
    FColumns = FRows = 0;
    if (FRects.size() <= kScanned)
        return;
    // The buckets cover the children's bounding box; an area outside it meets no child.
    RECT box{};
    bool any = false;
    for (const RECT& r : FRects) {
        if (TRegionData::IsEmptyRect(r))
            continue;
        box = any ? RECT{std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
                         std::max(box.bottom, r.bottom)}
                  : r;
        any = true;
    }
    if (!any)
        return;
    FOrigin = POINT{box.left, box.top};
    // A box of 6400 by 6400 gives sqrt(40960000 / 4096) = 100: cells of 100 pixels, unless kCell
    // is larger, and 64 by 64 buckets.
    int64_t w = int64_t(box.right) - box.left, h = int64_t(box.bottom) - box.top;
    // Buckets of at least kCell pixels, and not too many of them for children spread far apart.
    FCell = std::max<int64_t>(kCell, int64_t(std::ceil(std::sqrt(double(w) * double(h) / kMaxBuckets))));
    FColumns = int((w + FCell - 1) / FCell);
    FRows = int((h + FCell - 1) / FCell);
    FBuckets.assign(size_t(FColumns) * size_t(FRows), {});
    FSeen.assign(FRects.size(), 0);
    FQuery = 0;
    for (size_t i = 0; i < FRects.size(); ++i) {
        const RECT& r = FRects[i];
        if (TRegionData::IsEmptyRect(r))
            continue;
        // Right and bottom edges are exclusive: with cells of 100, a child from 0 to 100 stays in
        // column 0. Ascending i keeps each bucket sorted, which lets Above stop early.
        for (int64_t y = (r.top - FOrigin.y) / FCell; y <= (r.bottom - 1 - FOrigin.y) / FCell; ++y)
            for (int64_t x = (r.left - FOrigin.x) / FCell; x <= (r.right - 1 - FOrigin.x) / FCell; ++x)
                FBuckets[size_t(y) * size_t(FColumns) + size_t(x)].push_back(uint32_t(i));
    }
}

void TChildStack::Above(size_t Index, const RECT& Area, std::vector<RECT>& Out)
{
    Index = std::min(Index, FRects.size());
    if (FBuckets.empty()) {
        for (size_t i = 0; i < Index; ++i)
            if (TRegionData::Overlap(FRects[i], Area))
                Out.push_back(FRects[i]);
        return;
    }
    RECT grid{FOrigin.x, FOrigin.y, LONG(FOrigin.x + int64_t(FColumns) * FCell),
              LONG(FOrigin.y + int64_t(FRows) * FCell)};
    // Clipping keeps the bucket numbers below inside the grid.
    RECT a = TRegionData::IntersectRects(Area, grid);
    if (TRegionData::IsEmptyRect(a))
        return;
    if (++FQuery == 0) { // the stamps wrapped round: start them again
        std::fill(FSeen.begin(), FSeen.end(), 0);
        FQuery = 1;
    }
    for (int64_t y = (a.top - FOrigin.y) / FCell; y <= (a.bottom - 1 - FOrigin.y) / FCell; ++y)
        for (int64_t x = (a.left - FOrigin.x) / FCell; x <= (a.right - 1 - FOrigin.x) / FCell; ++x)
            for (uint32_t i : FBuckets[size_t(y) * size_t(FColumns) + size_t(x)]) {
                if (i >= Index)
                    break; // the rest lie behind the child
                // A child spanning several buckets is met in each but reported once; Out follows
                // bucket order here, not front to back.
                if (FSeen[i] == FQuery)
                    continue;
                FSeen[i] = FQuery;
                if (TRegionData::Overlap(FRects[i], Area))
                    Out.push_back(FRects[i]);
            }
}
