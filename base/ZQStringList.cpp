/*
 * Extends TStringList with a lookup that falls back to the last entry when S sorts after
 * everything.
 */
#include "base/ZQStringList.h"

ZQ_IMPLEMENT_CLASS(TZQStringList, TStringList, ZQ_NO_PROPERTIES)

TZQStringList::TZQStringList(bool FreeObjects, bool Sorted, TDuplicates Duplicates) : TStringList(FreeObjects)
{
    SetDuplicates(Duplicates);
    SetSorted(Sorted);
}

int32_t TZQStringList::IndexOfNearest(const String& S) const
{
    if (!GetSorted())
        return IndexOf(S);
    if (GetCount() == 0)
        return -1;
    int index = -1;
    Find(S, index); // the match, or where S would go
    // With three entries that all sort before S, Find gives 3 and the answer is 2.
    return index < GetCount() ? index : GetCount() - 1;
}
