// TOrderedSet: pointers kept in the order they were added, with adding, finding and removing in
// O(1) time. Removed entries leave a gap that is closed once gaps make up half of the list, so a
// set that thousands of components enter and leave one by one stays linear overall. Most sets
// hold a handful of pointers; those are searched directly, and only a larger set builds a hash
// index, so that small sets cost no allocations beyond their list.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/vcl/FlatHashTable.h"

template <typename T> class TOrderedSet
{
public:
    bool Empty() const { return FCount == 0; }
    size_t Count() const { return FCount; }
    bool Contains(T* Item) const { return Find(Item) >= 0; }

    // False when Item is in the set already.
    bool Add(T* Item)
    {
        if (!Item || Contains(Item))
            return false;
        FItems.push_back(Item);
        ++FCount;
        if (FIndex.Size())
            FIndex.Insert(ZQPointerHash(Item), {Item, FItems.size() - 1});
        else if (FItems.size() > SmallSize)
            BuildIndex();
        return true;
    }

    // False when Item was not in the set.
    bool Remove(T* Item)
    {
        ptrdiff_t i = Find(Item);
        if (i < 0)
            return false;
        FItems[size_t(i)] = nullptr;
        --FCount;
        if (FIndex.Size())
            FIndex.Erase(ZQPointerHash(Item), IsEntryOf(Item));
        while (!FItems.empty() && !FItems.back())
            FItems.pop_back();
        if (FItems.size() > SmallSize && FCount * 2 < FItems.size())
            Compact();
        return true;
    }

    // The last one added that is still in the set; nullptr when it is empty.
    T* Last() const { return FItems.empty() ? nullptr : FItems.back(); }

    // The Index-th member and the position of Item (-1 when it is none): positions count the
    // members only, so the gaps are closed first.
    T* At(size_t Index) const
    {
        CloseGaps();
        return FItems[Index];
    }
    ptrdiff_t IndexOf(T* Item) const
    {
        CloseGaps();
        return Find(Item);
    }

    // Calls Proc for every member in order; Proc must not change the set.
    template <typename F> void ForEach(F&& Proc) const
    {
        for (T* item : FItems)
            if (item)
                Proc(item);
    }

    // The members in order, as a copy that stays valid while the set changes.
    std::vector<T*> Items() const
    {
        std::vector<T*> items;
        items.reserve(FCount);
        ForEach([&](T* item) { items.push_back(item); });
        return items;
    }

private:
    static constexpr size_t SmallSize = 8;

    ptrdiff_t Find(T* Item) const
    {
        if (FIndex.Size()) {
            const TEntry* e = FIndex.Find(ZQPointerHash(Item), IsEntryOf(Item));
            return e ? ptrdiff_t(e->Pos) : -1;
        }
        for (size_t i = 0; i < FItems.size(); ++i)
            if (FItems[i] == Item && Item)
                return ptrdiff_t(i);
        return -1;
    }
    void BuildIndex() const
    {
        FIndex.Clear();
        for (size_t i = 0; i < FItems.size(); ++i)
            if (FItems[i])
                FIndex.Insert(ZQPointerHash(FItems[i]), {FItems[i], i});
    }
    void CloseGaps() const
    {
        if (FCount != FItems.size())
            Compact();
    }
    void Compact() const
    {
        size_t n = 0;
        for (T* item : FItems)
            if (item)
                FItems[n++] = item;
        FItems.resize(n);
        if (n > SmallSize)
            BuildIndex();
        else
            FIndex.Clear();
    }

    struct TEntry
    {
        T* Item;
        size_t Pos; // in FItems
    };
    static auto IsEntryOf(T* Item)
    {
        return [Item](const TEntry& Entry) { return Entry.Item == Item; };
    }

    // Closing the gaps changes no member and no order, so the const readers may do it.
    mutable std::vector<T*> FItems;        // nullptr where a member was removed
    mutable TFlatHashTable<TEntry> FIndex; // empty while the set is small
    size_t FCount = 0;
};
