// Internal to TZQStringHistory: the entries of a history while many texts are added at once.
//
// One add puts its text at position 0 and moves the entries before the old copy of the text (or
// before the end) one place on, which drops the entry at that position. Kept as a plain array that
// move costs the whole history per add; here every entry keeps one slot for its lifetime, new
// entries take slots in front of all others, a dropped entry only leaves its slot, and a tree of
// counts answers an entry's position. Each add then costs the logarithm of the entries.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/vcl/System.h"

class TZQStringHistoryFill
{
public:
    // Stored: the stored form of the entries at positions 0, 1, ...; Keys: the matching search
    // keys. Adds: how many texts will be added at most.
    TZQStringHistoryFill(std::vector<String> Stored, const std::vector<String>& Keys, size_t Adds);

    size_t Count() const { return FCount; }
    // The position of the first entry whose key is Key, or -1 when there is none.
    long Find(const String& Key) const;
    // Drops the entry at Position (when there is one) and puts Stored at position 0.
    void DropAndPutFirst(size_t Position, const String& Stored, const String& Key);
    // Calls Visit(Position, Stored) for the entries from position 0 on, while it answers true.
    template <class F> void ForEach(F Visit) const
    {
        size_t position = 0;
        for (size_t slot = FHead; slot < FStored.size(); ++slot)
            if (FLive[slot] && !Visit(position++, FStored[slot]))
                return;
    }

private:
    void AddToCounts(size_t Slot, int Delta);
    size_t LiveBefore(size_t Slot) const; // the live slots in front of Slot: its position
    size_t SlotAt(size_t Position) const;

    std::vector<String> FStored; // by slot; the first FHead slots wait for new entries
    std::vector<String> FKeys;
    std::vector<char> FLive;
    std::vector<int> FCounts; // a binary indexed tree over FLive
    // The slots of each key, the first (the lowest position) last; slots of dropped entries stay
    // until they come last.
    mutable std::unordered_map<String, std::vector<size_t>> FSlotsOfKey;
    size_t FHead;
    size_t FCount = 0;
};
