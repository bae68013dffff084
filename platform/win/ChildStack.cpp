#include "platform/win/ChildStack.h"

#include <algorithm>

#include "platform/win/Region.h"

void TChildStack::Rebuild(std::vector<RECT> Rects, SIZE Client, uint64_t Generation)
{
    FRects = std::move(Rects);
    FGeneration = Generation;
    FBuckets.clear();
    FColumns = FRows = 0;
    if (FRects.size() <= kScanned || Client.cx <= 0 || Client.cy <= 0)
        return;
    FColumns = (Client.cx + kCell - 1) / kCell;
    FRows = (Client.cy + kCell - 1) / kCell;
    FBuckets.assign(size_t(FColumns) * size_t(FRows), {});
    FSeen.assign(FRects.size(), 0);
    FQuery = 0;
    RECT client{0, 0, Client.cx, Client.cy};
    for (size_t i = 0; i < FRects.size(); ++i) {
        // What lies outside the client area never meets an area inside it.
        RECT r = TRegionData::IntersectRects(FRects[i], client);
        if (TRegionData::IsEmptyRect(r))
            continue;
        for (int y = r.top / kCell; y <= (r.bottom - 1) / kCell; ++y)
            for (int x = r.left / kCell; x <= (r.right - 1) / kCell; ++x)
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
    RECT a = TRegionData::IntersectRects(Area, RECT{0, 0, LONG(FColumns) * kCell, LONG(FRows) * kCell});
    if (TRegionData::IsEmptyRect(a))
        return;
    if (++FQuery == 0) { // the stamps wrapped round: start them again
        std::fill(FSeen.begin(), FSeen.end(), 0);
        FQuery = 1;
    }
    for (int y = a.top / kCell; y <= (a.bottom - 1) / kCell; ++y)
        for (int x = a.left / kCell; x <= (a.right - 1) / kCell; ++x)
            for (uint32_t i : FBuckets[size_t(y) * size_t(FColumns) + size_t(x)]) {
                if (i >= Index)
                    break; // the rest lie behind the child
                if (FSeen[i] == FQuery)
                    continue;
                FSeen[i] = FQuery;
                if (TRegionData::Overlap(FRects[i], Area))
                    Out.push_back(FRects[i]);
            }
}
