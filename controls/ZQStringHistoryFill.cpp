/*
 * Plays a run of adds in memory, on slots that never move. The constructor lays the old entries
 * behind a reserve of one free slot per add. For each add the caller asks Find for an older copy,
 * then DropAndPutFirst frees the slot at the chosen position and fills the next reserved one.
 * FLive, the count tree and FCount must change together, as positions are computed from them.
 */
#include "controls/ZQStringHistoryFill.h"

TZQStringHistoryFill::TZQStringHistoryFill(std::vector<String> Stored, const std::vector<String>& Keys,
                                           size_t Adds)
    : FHead(Adds)
{
    size_t total = Adds + Stored.size();
    FStored.resize(total);
    FKeys.resize(total);
    FLive.assign(total, 0);
    FCounts.assign(total + 1, 0);
    // Backwards, so that each key's list ends with its lowest slot, which Find reads from the
    // back.
    for (size_t i = Stored.size(); i-- > 0;) {
        size_t slot = Adds + i;
        FStored[slot] = std::move(Stored[i]);
        FKeys[slot] = Keys[i];
        FLive[slot] = 1;
        AddToCounts(slot, 1);
        FSlotsOfKey[Keys[i]].push_back(slot);
    }
    FCount = Stored.size();
}

void TZQStringHistoryFill::AddToCounts(size_t Slot, int Delta)
{
    for (size_t i = Slot + 1; i < FCounts.size(); i += i & (~i + 1))
        FCounts[i] += Delta;
}

size_t TZQStringHistoryFill::LiveBefore(size_t Slot) const
{
    long sum = 0;
    for (size_t i = Slot; i > 0; i -= i & (~i + 1))
        sum += FCounts[i];
    return size_t(sum);
}

size_t TZQStringHistoryFill::SlotAt(size_t Position) const
{
    // Descends the tree: the slot before which Position live slots lie and which is live itself.
    size_t step = 1;
    while (step * 2 < FCounts.size())
        step *= 2;
    // With one reserved slot and two entries, SlotAt(1) jumps 2 tree cells (one live slot), cannot
    // pass the third, and returns slot 2.
    size_t at = 0, left = Position;
    for (; step > 0; step /= 2)
        if (at + step < FCounts.size() && size_t(FCounts[at + step]) <= left) {
            at += step;
            left -= size_t(FCounts[at]);
        }
    return at; // tree index at + 1 is slot at
}

long TZQStringHistoryFill::Find(const String& Key) const
{
    auto it = FSlotsOfKey.find(Key);
    if (it == FSlotsOfKey.end())
        return -1;
    std::vector<size_t>& slots = it->second;
    while (!slots.empty() && !FLive[slots.back()])
        slots.pop_back();
    if (slots.empty()) {
        FSlotsOfKey.erase(it);
        return -1;
    }
    return long(LiveBefore(slots.back()));
}

void TZQStringHistoryFill::DropAndPutFirst(size_t Position, const String& Stored, const String& Key)
{
    if (Position < FCount) {
        size_t slot = SlotAt(Position);
        FLive[slot] = 0;
        AddToCounts(slot, -1);
        FStored[slot] = String();
        --FCount;
    }
    // Each call uses up one reserved slot, so there may be no more calls than Adds.
    size_t slot = --FHead;
    FStored[slot] = Stored;
    FKeys[slot] = Key;
    FLive[slot] = 1;
    AddToCounts(slot, 1);
    FSlotsOfKey[Key].push_back(slot); // in front of every other slot
    ++FCount;
}
