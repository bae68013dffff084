/*
 * Holds lines and their objects in one vector and reports edits through OnChanging and OnChange.
 * An edit checks its arguments, calls Changing, alters FList and calls Changed, so a refused call
 * fires no event; inside an update bracket the single calls stay silent and the bracket fires one
 * pair. While FSorted is set, Find relies on FList being in CompareStrings order, which is why Put
 * and inserts at a chosen index are refused and a new case rule sorts again.
 */
#include "platform/vcl/StringList.h"

#include <algorithm>
#include <numeric>

#include "platform/vcl/SysUtils.h"

ZQ_IMPLEMENT_CLASS(TStringList, TStrings, ZQ_NO_PROPERTIES)

namespace {
constexpr const char* SListIndexError = "List index out of bounds (%d)";
constexpr const char* SDuplicateString = "String list does not allow duplicates";
constexpr const char* SSortedListError = "Operation not allowed on sorted list";
} // namespace

TStringList::~TStringList()
{
    // No events while going away: the handlers' owners may be half destroyed already.
    OnChange = nullptr;
    OnChanging = nullptr;
    std::vector<TStringItem> items = std::move(FList);
    FList.clear();
    if (FOwnsObjects)
        for (auto& item : items)
            delete item.FObject;
}

void TStringList::CheckIndex(int Index) const
{
    if (Index < 0 || Index >= GetCount())
        Error(SListIndexError, Index);
}

void TStringList::Changed()
{
    // Silent while a bracket is open. SetUpdateState still gets through, because the count is 0
    // when either end of the bracket calls it.
    if (GetUpdateCount() == 0 && OnChange)
        OnChange(this);
}

void TStringList::Changing()
{
    if (GetUpdateCount() == 0 && OnChanging)
        OnChanging(this);
}

void TStringList::SetUpdateState(bool Updating)
{
    // Entering a bracket announces the change, leaving it reports it: one pair per bracket.
    if (Updating)
        Changing();
    else
        Changed();
}

int TStringList::CompareStrings(const String& S1, const String& S2) const
{
    if (FCaseSensitive)
        return S1.compare(S2) < 0 ? -1 : S1 == S2 ? 0 : 1;
    return CompareTextUnicode(S1, S2);
}

int TStringList::Add(const String& S)
{
    return AddObject(S, nullptr);
}

int TStringList::AddObject(const String& S, TObject* AObject)
{
    // An unsorted list appends. In a sorted one Find sets index even when it finds nothing: adding
    // b to a, c gives 1. With dupIgnore the existing line's index comes back and AObject is not
    // stored; with dupAccept the new line goes ahead of its equals.
    int index = GetCount();
    if (FSorted && Find(S, index)) {
        if (FDuplicates == dupIgnore)
            return index;
        if (FDuplicates == dupError)
            throw EListError(SDuplicateString);
    }
    InsertItem(index, S, AObject);
    return index;
}

void TStringList::InsertItem(int Index, const String& S, TObject* AObject)
{
    Changing();
    FList.insert(FList.begin() + Index, TStringItem{S, AObject});
    Changed();
}

void TStringList::Insert(int Index, const String& S)
{
    InsertObject(Index, S, nullptr);
}

void TStringList::InsertObject(int Index, const String& S, TObject* AObject)
{
    if (FSorted)
        throw EListError(SSortedListError);
    if (Index < 0 || Index > GetCount())
        Error(SListIndexError, Index);
    InsertItem(Index, S, AObject);
}

void TStringList::Clear()
{
    if (FList.empty())
        return;
    Changing();
    // Detach first: an object's destructor may look at this list.
    std::vector<TStringItem> items = std::move(FList);
    FList.clear();
    if (FOwnsObjects)
        for (auto& item : items)
            delete item.FObject;
    Changed();
}

void TStringList::Delete(int Index)
{
    CheckIndex(Index);
    Changing();
    TObject* obj = FList[size_t(Index)].FObject;
    // The line leaves the list before its object is freed, so the object's destructor no longer
    // finds it there.
    FList.erase(FList.begin() + Index);
    if (FOwnsObjects)
        delete obj;
    Changed();
}

void TStringList::Exchange(int Index1, int Index2)
{
    CheckIndex(Index1);
    CheckIndex(Index2);
    Changing();
    std::swap(FList[size_t(Index1)], FList[size_t(Index2)]);
    Changed();
}

void TStringList::Move(int CurIndex, int NewIndex)
{
    // Refuse before anything moves: the inherited Move deletes first and would lose the line.
    if (FSorted && CurIndex != NewIndex)
        throw EListError(SSortedListError);
    CheckIndex(CurIndex);
    if (NewIndex < 0 || NewIndex >= GetCount())
        Error(SListIndexError, NewIndex);
    // The inherited Move works through PutObject, Delete and InsertObject inside one bracket, so
    // handlers see a single change.
    TStrings::Move(CurIndex, NewIndex);
}

String TStringList::Get(int Index) const
{
    CheckIndex(Index);
    return FList[size_t(Index)].FString;
}

void TStringList::Put(int Index, const String& S)
{
    if (FSorted)
        throw EListError(SSortedListError);
    CheckIndex(Index);
    Changing();
    FList[size_t(Index)].FString = S;
    Changed();
}

TObject* TStringList::GetObject(int Index) const
{
    CheckIndex(Index);
    return FList[size_t(Index)].FObject;
}

void TStringList::PutObject(int Index, TObject* AObject)
{
    CheckIndex(Index);
    Changing();
    // The previous object is not freed, even by an owning list; the inherited Move needs this to
    // carry an object past Delete.
    FList[size_t(Index)].FObject = AObject;
    Changed();
}

bool TStringList::Find(const String& S, int& Index) const
{
    // Narrows the range until lo is the first line not less than S, which is also where S would be
    // inserted.
    int lo = 0, hi = GetCount() - 1;
    bool found = false;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        int c = CompareStrings(FList[size_t(mid)].FString, S);
        if (c < 0)
            lo = mid + 1;
        else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                // Without dupAccept, lo = mid ends the loop at the first hit. With it the search
                // goes on to the left: for b in b, b, b it matches at 1, then at 0, and answers 0.
                if (FDuplicates != dupAccept)
                    lo = mid;
            }
        }
    }
    Index = lo;
    return found;
}

int TStringList::IndexOf(const String& S) const
{
    if (!FSorted)
        return TStrings::IndexOf(S);
    int index;
    return Find(S, index) ? index : -1;
}

void TStringList::SortItems(const TStringListSortCompare& Compare)
{
    if (FList.size() < 2)
        return;
    Changing();
    // Sort a permutation: Compare reads the list by index, so the list must not move meanwhile.
    std::vector<int> order(FList.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so lines that compare equal keep their order. For c, a, b the permutation becomes 1,
    // 2, 0.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return Compare(this, a, b) < 0; });
    std::vector<TStringItem> sorted;
    sorted.reserve(FList.size());
    for (int i : order)
        sorted.push_back(std::move(FList[size_t(i)]));
    FList = std::move(sorted);
    Changed();
}

int TStringList::CompareItems(TStringList* List, int Index1, int Index2)
{
    return List->CompareStrings(List->FList[size_t(Index1)].FString, List->FList[size_t(Index2)].FString);
}

void TStringList::Sort()
{
    CustomSort(CompareItems);
}

void TStringList::CustomSort(const TStringListSortCompare& Compare)
{
    // A sorted list keeps itself in order; sorting it by another rule would break Find.
    if (!FSorted)
        SortItems(Compare);
}

void TStringList::SetSorted(bool Value)
{
    if (FSorted == Value)
        return;
    // Must come before FSorted is set, since CustomSort does nothing on a sorted list. Duplicates
    // already present stay.
    if (Value)
        Sort();
    FSorted = Value;
}

void TStringList::SetCaseSensitive(bool Value)
{
    if (FCaseSensitive == Value)
        return;
    FCaseSensitive = Value;
    // Calls SortItems directly, because Sort has no effect once FSorted is set. The order does
    // change: B precedes a when case counts and follows it otherwise.
    if (FSorted)
        SortItems(CompareItems);
}
