// Inside the window system: the visible children of a window by their rectangles, in z-order.
//
// A window is clipped to the siblings above it, so every paint of a child asks which of the
// siblings in front of it overlap it. A grid of buckets over the children's bounding box answers
// that from the few siblings near the child rather than from all of them, so that painting n
// children costs n and not n squared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/win/WinTypes.h"

class TChildStack
{
public:
    bool IsCurrent(uint64_t Generation) const { return FGeneration == Generation; }
    // Rects: the children's rectangles in the parent's client coordinates, front first, empty for
    // hidden ones.
    void Rebuild(std::vector<RECT> Rects, uint64_t Generation);
    // Appends the rectangles of the children in front of child Index that overlap Area, in no
    // particular order.
    void Above(size_t Index, const RECT& Area, std::vector<RECT>& Out);

private:
    static constexpr int kCell = 64;       // pixels per bucket side
    static constexpr size_t kScanned = 32; // up to this many children a plain scan is cheaper

    std::vector<RECT> FRects;
    uint64_t FGeneration = 0;
    POINT FOrigin{}; // of the grid, in the parent's client coordinates
    int64_t FCell = kCell;
    int FColumns = 0, FRows = 0;
    std::vector<std::vector<uint32_t>> FBuckets; // child indexes, ascending
    std::vector<uint32_t> FSeen;                 // per child: the last query that met it
    uint32_t FQuery = 0;
};
