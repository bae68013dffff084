// TZQObjectList: a list of objects that can own them, keep them sorted, refuse duplicates and hold
// interface references to them.
#pragma once

#include <functional>
#include <vector>

#include "platform/vcl/System.h"

// Answers < 0, 0 or > 0 as Item1 sorts before, with or after Item2.
using TZQObjectCompare = std::function<int(TObject* Item1, TObject* Item2)>;

class TZQObjectList : public TObject
{
public:
    // Items compare with CompareFunc; without one, two items are equal only when they are the
    // same object, and a sorted list orders them by address. A RefCounted list holds an interface
    // reference (_AddRef on insertion, _Release on removal) to every item, which must then be
    // IInterface-capable; the reference count alone decides such an item's life, so OwnsItems
    // has no effect there.
    explicit TZQObjectList(bool OwnsItems = false, bool AcceptDuplicates = true, bool Sorted = false,
                           TZQObjectCompare CompareFunc = nullptr, bool RefCounted = false);
    ~TZQObjectList() override;

    // Appends the item, or, in a sorted list, inserts it after the items that compare equal to
    // it. Answers its index, or -1 when it was refused as a duplicate: the list then has not taken
    // the item, and a caller that handed it over still owns it.
    int32_t Add(TObject* Item);
    // Inserts at Index, clamped to 0..Count. A sorted list puts the item at its sorted place
    // instead. Answers the index as Add does.
    int32_t Insert(TObject* Item, int32_t Index);
    // Removes the item at Index and frees or releases it. Out-of-range indexes are ignored.
    void Delete(int32_t Index);
    // Removes Item (the object itself, not an equal one) and frees or releases it; its former
    // index, -1 when it was not in the list.
    int32_t Remove(TObject* Item);
    // Takes Item out without freeing it; nullptr when it was not in the list. From a RefCounted
    // list the caller inherits the list's reference and must release it.
    TObject* Extract(TObject* Item);
    void Clear();

    TObject* GetItem(int32_t Index) const; // nullptr outside the range
    int32_t GetCount() const { return int32_t(FItems.size()); }
    // The index of Item itself; -1 when it is not in the list.
    int32_t IndexOf(TObject* Item) const;
    // Sorted lists: the index of the first item that does not sort before Item, or of the last
    // item when all do. Unsorted lists: the first item that compares equal to Item. -1 when no
    // item qualifies (always for an empty list).
    int32_t IndexOfNearest(TObject* Item) const;

    // Moves every item from FromIndex on Distance places towards the end of the list, the last
    // ones wrapping round to FromIndex; a negative Distance moves them the other way. Exchange
    // swaps two items. Both keep a sorted list as it is, since its order belongs to the sort, and
    // ignore out-of-range indexes.
    void Rotate(int32_t Distance, int32_t FromIndex = 0);
    void Exchange(int32_t Index1, int32_t Index2);

    bool GetSorted() const { return FSorted; }
    void SetSorted(bool Value); // sorting starts at once and keeps the order of equal items
    // Sorts a sorted list again, for items whose keys changed since they were added; stable.
    void Sort();
    bool GetOwnsItems() const { return FOwnsItems; }
    void SetOwnsItems(bool Value) { FOwnsItems = Value; }
    bool GetAcceptDuplicates() const { return FAcceptDuplicates; }
    bool GetRefCounted() const { return FRefCounted; }

private:
    int Compare(TObject* A, TObject* B) const;
    int32_t LowerBound(TObject* Item) const;
    int32_t UpperBound(TObject* Item) const;
    int32_t IndexOfEqual(TObject* Item) const;
    int32_t InsertAt(TObject* Item, int32_t Index);
    void Dispose(TObject* Item) const;

    std::vector<TObject*> FItems;
    TZQObjectCompare FCompare;
    bool FOwnsItems = false;
    bool FAcceptDuplicates = true;
    bool FSorted = false;
    bool FRefCounted = false;
};
