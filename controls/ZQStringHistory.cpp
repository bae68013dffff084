#include "controls/ZQStringHistory.h"

#include <vector>

#include "base/ZQAssertion.h"
#include "base/ZQTextUtils.h"
#include "platform/vcl/Strings.h"

namespace {
// Stored texts keep to one line: a line feed is stored as U+00FE, a carriage return as U+00FF.
const String CLineBreaks = "\n\r";
const String CStoredBreaks = "\xC3\xBE\xC3\xBF"; // U+00FE U+00FF in UTF-8
const String CBlanks = " \t\n\r";

bool HasPrefix(const String& Name, const String& Prefix)
{
    return ZQIsPrefixStr(Prefix, Name, true);
}
} // namespace

TZQStringHistory::TZQStringHistory(IZQValueStorage* Storage, const String& ValuePrefix, const String& KeyPath,
                                   int32_t MaxCount)
    : FMaxCount(MaxCount), FStorage(Storage), FValuePrefix(ValuePrefix), FKeyPath(KeyPath)
{
}

void TZQStringHistory::CheckAssignments() const
{
    if (FValuePrefix.empty())
        ZQAssertionFailure("ZQControls", "the string history has no value prefix");
    if (FKeyPath.empty())
        ZQAssertionFailure("ZQControls", "the string history has no key path");
    if (!FStorage)
        ZQAssertionFailure("ZQControls", "the string history has no storage");
}

bool TZQStringHistory::OpenKey(bool Create) const
{
    return ZQOpenAbsoluteKey(FStorage.Get(), FKeyPath, Create);
}

String TZQStringHistory::ValueName(int32_t Index) const
{
    return Format("%s%d", FValuePrefix.c_str(), Index);
}

void TZQStringHistory::Clear()
{
    CheckAssignments();
    if (!OpenKey(false))
        return;
    std::vector<String> names; // a snapshot: deleting changes the key's list
    ZQReadValueNames(FStorage.Get(), names);
    for (const String& name : names)
        if (HasPrefix(name, FValuePrefix))
            ZQDeleteValue(FStorage.Get(), name);
}

int32_t TZQStringHistory::Count() const
{
    CheckAssignments();
    if (!OpenKey(false))
        return 0;
    std::vector<String> names;
    ZQReadValueNames(FStorage.Get(), names);
    int32_t n = 0;
    for (const String& name : names) {
        if (n >= FMaxCount)
            break;
        if (HasPrefix(name, FValuePrefix))
            ++n;
    }
    return n;
}

String TZQStringHistory::GetItem(int32_t Index) const
{
    CheckAssignments();
    if (Index < 0 || Index >= FMaxCount || !OpenKey(false))
        return String();
    return ZQReplaceChars(FStorage->ReadString(ValueName(Index), String()), CStoredBreaks, CLineBreaks);
}

bool TZQStringHistory::Find(const String& Text, int32_t& Index) const
{
    CheckAssignments();
    Index = -1;
    if (!OpenKey(false))
        return false;
    int32_t n = Count();
    for (int32_t i = 0; i < n; ++i)
        if (CompareText(Text, GetItem(i)) == 0) {
            Index = i;
            return true;
        }
    return false;
}

// The entries newer than the old copy (or all, when there is none) move one place away from 0;
// a full history pushes its oldest entry to position MaxCount, where no read reaches it.
void TZQStringHistory::Add(const String& Text)
{
    CheckAssignments();
    if (Text.empty() || !OpenKey(true))
        return;
    const String t = ZQStrip(ZQDeleteChars(Text, "&"), CBlanks);
    int32_t n = 0;
    if (!Find(t, n))
        n = std::min(Count(), FMaxCount);
    for (int32_t i = n; i >= 1; --i) {
        String v = FStorage->ReadString(ValueName(i - 1), String());
        if (!v.empty())
            FStorage->WriteString(ValueName(i), v);
    }
    FStorage->WriteString(ValueName(0), ZQReplaceChars(t, CLineBreaks, CStoredBreaks));
}
