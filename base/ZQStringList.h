// TZQStringList: the framework's string list with the base package's free-objects switch and a
// nearest-entry lookup for lists that complete typed text.
#pragma once

#include "platform/vcl/StringList.h"

class TZQStringList : public TStringList
{
    ZQ_CLASS(TZQStringList)
public:
    explicit TZQStringList(bool FreeObjects = false, bool Sorted = false, TDuplicates Duplicates = dupIgnore);

    // Sorted lists: the index of the first entry that does not sort before S, or of the last
    // entry when all do. Unsorted lists: the entry equal to S (IndexOf). -1 when none qualifies.
    int32_t IndexOfNearest(const String& S) const;

    // Whether the list frees the objects of the lines it loses; the list's OwnsObjects.
    bool GetFreeObjects() const { return GetOwnsObjects(); }
    void SetFreeObjects(bool Value) { SetOwnsObjects(Value); }
};
