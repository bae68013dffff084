// TFlatHashTable: values kept in one array by open addressing (linear probing), each beside the
// hash it was filed under. Finding a value reads only that array, never the objects the values
// point to until a hash matches, so an index over thousands of objects stays in a few cache lines
// per lookup however scattered the objects are in memory. The caller supplies the hash and, for
// finding and erasing, a predicate that recognises the value; equal values are the caller's
// business (Insert adds without looking).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

template <typename V> class TFlatHashTable
{
public:
    size_t Size() const { return FSize; }

    void Insert(size_t Hash, V Value)
    {
        if ((FSize + 1) * 4 > FSlots.size() * 3)
            Grow();
        Place(Filed(Hash), Value);
        ++FSize;
    }

    // The first value filed under Hash that Matches accepts, or nullptr.
    template <typename P> V* Find(size_t Hash, P&& Matches)
    {
        const ptrdiff_t i = Locate(Filed(Hash), Matches);
        return i < 0 ? nullptr : &FSlots[size_t(i)].Value;
    }
    template <typename P> const V* Find(size_t Hash, P&& Matches) const
    {
        return const_cast<TFlatHashTable*>(this)->Find(Hash, Matches);
    }

    // Removes the first value filed under Hash that Matches accepts; false when there is none.
    template <typename P> bool Erase(size_t Hash, P&& Matches)
    {
        const ptrdiff_t found = Locate(Filed(Hash), Matches);
        if (found < 0)
            return false;
        // Backward-shift deletion: the values after the hole that would no longer be found move
        // into it, so no tombstones build up as values come and go.
        const size_t mask = FSlots.size() - 1;
        size_t hole = size_t(found);
        for (size_t next = (hole + 1) & mask; FSlots[next].Hash != Empty; next = (next + 1) & mask) {
            const size_t home = FSlots[next].Hash & mask;
            // The value at next may fill the hole when its home is not between the hole and it.
            const bool homeAfterHole = ((next - home) & mask) < ((next - hole) & mask);
            if (!homeAfterHole) {
                FSlots[hole] = FSlots[next];
                hole = next;
            }
        }
        FSlots[hole] = Slot();
        --FSize;
        return true;
    }

    void Clear()
    {
        FSlots.clear();
        FSize = 0;
    }

    // Calls Proc for every value, in no particular order; Proc must not change the table.
    template <typename F> void ForEach(F&& Proc) const
    {
        for (const Slot& s : FSlots)
            if (s.Hash != Empty)
                Proc(s.Value);
    }

private:
    static constexpr size_t Empty = 0;
    struct Slot
    {
        size_t Hash = Empty;
        V Value{};
    };

    // Hash 0 marks an empty slot, so a value filed under 0 goes under 1.
    static size_t Filed(size_t Hash) { return Hash == Empty ? 1 : Hash; }

    template <typename P> ptrdiff_t Locate(size_t Hash, P& Matches) const
    {
        if (FSlots.empty())
            return -1;
        const size_t mask = FSlots.size() - 1;
        for (size_t i = Hash & mask; FSlots[i].Hash != Empty; i = (i + 1) & mask)
            if (FSlots[i].Hash == Hash && Matches(FSlots[i].Value))
                return ptrdiff_t(i);
        return -1;
    }
    void Place(size_t Hash, const V& Value)
    {
        const size_t mask = FSlots.size() - 1;
        size_t i = Hash & mask;
        while (FSlots[i].Hash != Empty)
            i = (i + 1) & mask;
        FSlots[i] = Slot{Hash, Value};
    }
    void Grow()
    {
        std::vector<Slot> old(FSlots.size() ? FSlots.size() * 2 : 8);
        old.swap(FSlots);
        for (const Slot& s : old)
            if (s.Hash != Empty)
                Place(s.Hash, s.Value);
    }

    std::vector<Slot> FSlots; // a power of two in size, at most three quarters full
    size_t FSize = 0;
};

// A hash of a pointer with its low bits (always zero for aligned objects) mixed into the rest.
inline size_t ZQPointerHash(const void* P)
{
    uint64_t x = uint64_t(reinterpret_cast<uintptr_t>(P));
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    return size_t(x);
}
