/*
 * Keeps object pointers in one vector, either in the caller's order or sorted by Compare. Add and
 * Insert both go through InsertAt, which refuses duplicates and takes a reference where the list
 * counts them. Delete and Clear take items out first and then let Dispose release or delete them.
 * IndexOf looks for the very same pointer, while IndexOfEqual asks Compare, so the two can give
 * different answers.
 */
#include "base/ZQObjectList.h"

#include <algorithm>

#include "base/ZQException.h"
#include "base/ZQRangeUtils.h"

namespace {

IInterface* InterfaceOf(TObject* Item)
{
    return dynamic_cast<IInterface*>(Item);
}

} // namespace

TZQObjectList::TZQObjectList(bool OwnsItems, bool AcceptDuplicates, bool Sorted, TZQObjectCompare CompareFunc,
                             bool RefCounted)
    : FCompare(std::move(CompareFunc)), FOwnsItems(OwnsItems), FAcceptDuplicates(AcceptDuplicates),
      FSorted(Sorted), FRefCounted(RefCounted)
{
}

TZQObjectList::~TZQObjectList()
{
    Clear();
}

int TZQObjectList::Compare(TObject* A, TObject* B) const
{
    if (FCompare)
        return FCompare(A, B);
    // Without a compare function the order is by address; std::less orders unrelated pointers
    // reliably, which a plain < does not promise.
    return std::less<TObject*>()(A, B) ? -1 : (A == B ? 0 : 1);
}

int32_t TZQObjectList::LowerBound(TObject* Item) const
{
    auto it = std::lower_bound(FItems.begin(), FItems.end(), Item,
                               [this](TObject* a, TObject* b) { return Compare(a, b) < 0; });
    return int32_t(it - FItems.begin());
}

int32_t TZQObjectList::UpperBound(TObject* Item) const
{
    auto it = std::upper_bound(FItems.begin(), FItems.end(), Item,
                               [this](TObject* a, TObject* b) { return Compare(a, b) < 0; });
    return int32_t(it - FItems.begin());
}

int32_t TZQObjectList::IndexOfEqual(TObject* Item) const
{
    if (FSorted) {
        int32_t i = LowerBound(Item);
        // LowerBound may answer the end or a greater item, so both are ruled out before it counts
        // as found.
        return i < GetCount() && Compare(FItems[size_t(i)], Item) == 0 ? i : -1;
    }
    auto it = std::find_if(FItems.begin(), FItems.end(), [&](TObject* o) { return Compare(o, Item) == 0; });
    return it == FItems.end() ? -1 : int32_t(it - FItems.begin());
}

int32_t TZQObjectList::InsertAt(TObject* Item, int32_t Index)
{
    // On -1 the list has not taken the item, and the caller must still free it.
    if (!FAcceptDuplicates && IndexOfEqual(Item) >= 0)
        return -1;
    IInterface* intf = nullptr;
    if (FRefCounted && Item) {
        intf = InterfaceOf(Item);
        if (!intf)
            throw EZQException("A reference-counted object list takes only objects with interfaces", Item,
                               "TZQObjectList.Insert");
    }
    // A sorted list ignores Index and puts the item after its equals: 5 added to 3, 5, 5, 8 lands
    // at index 3.
    Index = FSorted ? UpperBound(Item) : ZQBoundedInt(Index, 0, GetCount());
    FItems.insert(FItems.begin() + Index, Item);
    // Counted only once the item is in, so a failed insertion leaves no stray reference.
    if (intf)
        intf->_AddRef();
    return Index;
}

int32_t TZQObjectList::Add(TObject* Item)
{
    return InsertAt(Item, GetCount());
}

int32_t TZQObjectList::Insert(TObject* Item, int32_t Index)
{
    return InsertAt(Item, Index);
}

void TZQObjectList::Dispose(TObject* Item) const
{
    if (!Item)
        return;
    // Reference counting takes precedence over FOwnsItems. The cast cannot give null here, as
    // InsertAt refused items without an interface.
    if (FRefCounted)
        InterfaceOf(Item)->_Release();
    else if (FOwnsItems)
        delete Item;
}

void TZQObjectList::Delete(int32_t Index)
{
    if (!ZQIsInRange(Index, 0, GetCount() - 1))
        return;
    // Out of the list before it goes, so that a destructor that looks the item up (or removes it
    // itself) finds a consistent list.
    TObject* item = FItems[size_t(Index)];
    FItems.erase(FItems.begin() + Index);
    Dispose(item);
}

int32_t TZQObjectList::Remove(TObject* Item)
{
    int32_t i = IndexOf(Item);
    // A missing item gives -1, which Delete ignores as out of range.
    Delete(i);
    return i;
}

TObject* TZQObjectList::Extract(TObject* Item)
{
    int32_t i = IndexOf(Item);
    if (i < 0)
        return nullptr;
    // No Dispose here: ownership, or the reference the list held, passes to the caller.
    FItems.erase(FItems.begin() + i);
    return Item;
}

void TZQObjectList::Clear()
{
    std::vector<TObject*> items;
    // Emptied before any item goes, so a destructor that calls back meets an empty list.
    items.swap(FItems);
    for (TObject* item : items)
        Dispose(item);
}

TObject* TZQObjectList::GetItem(int32_t Index) const
{
    return ZQIsInRange(Index, 0, GetCount() - 1) ? FItems[size_t(Index)] : nullptr;
}

int32_t TZQObjectList::IndexOf(TObject* Item) const
{
    auto it = std::find(FItems.begin(), FItems.end(), Item);
    return it == FItems.end() ? -1 : int32_t(it - FItems.begin());
}

int32_t TZQObjectList::IndexOfNearest(TObject* Item) const
{
    if (FItems.empty())
        return -1;
    // Sorted, this is the first item not below Item, or the last one: in 3, 5, 8 a 4 gives index 1
    // and a 9 gives 2. Unsorted, only an equal item counts.
    return FSorted ? std::min(LowerBound(Item), GetCount() - 1) : IndexOfEqual(Item);
}

void TZQObjectList::Rotate(int32_t Distance, int32_t FromIndex)
{
    if (FSorted || !ZQIsInRange(FromIndex, 0, GetCount() - 1))
        return;
    int64_t n = GetCount() - FromIndex;
    // Brings any distance into 0 to n - 1. With five items, -1 becomes 4, so the last four move to
    // the front and A B C D E turns into B C D E A.
    int64_t shift = ((int64_t(Distance) % n) + n) % n;
    std::rotate(FItems.begin() + FromIndex, FItems.end() - shift, FItems.end());
}

void TZQObjectList::Exchange(int32_t Index1, int32_t Index2)
{
    int32_t last = GetCount() - 1;
    if (FSorted || !ZQIsInRange(Index1, 0, last) || !ZQIsInRange(Index2, 0, last))
        return;
    std::swap(FItems[size_t(Index1)], FItems[size_t(Index2)]);
}

void TZQObjectList::SetSorted(bool Value)
{
    if (Value == FSorted)
        return;
    // Set before the call, because Sort returns at once while the flag is off.
    FSorted = Value;
    if (Value)
        Sort();
}

void TZQObjectList::Sort()
{
    if (!FSorted)
        return;
    // Sorted on a copy: a compare function that throws leaves the list as it was.
    std::vector<TObject*> items = FItems;
    // Stable, so items that compare equal keep their present order.
    std::stable_sort(items.begin(), items.end(),
                     [this](TObject* a, TObject* b) { return Compare(a, b) < 0; });
    FItems.swap(items);
}
