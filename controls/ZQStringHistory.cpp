#include "controls/ZQStringHistory.h"

#include <string>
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

String Restored(const String& Stored)
{
    return ZQReplaceChars(Stored, CStoredBreaks, CLineBreaks);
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
    return FValuePrefix + std::to_string(Index);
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
    return OpenKey(false) ? CountOpen() : 0;
}

int32_t TZQStringHistory::CountOpen() const
{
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
    return ItemOpen(Index);
}

String TZQStringHistory::ItemOpen(int32_t Index) const
{
    return Restored(FStorage->ReadString(ValueName(Index), String()));
}

bool TZQStringHistory::Find(const String& Text, int32_t& Index) const
{
    CheckAssignments();
    Index = OpenKey(false) ? FindOpen(Text) : -1;
    return Index >= 0;
}

int32_t TZQStringHistory::FindOpen(const String& Text, std::vector<String>* Stored) const
{
    for (int32_t i = 0, n = CountOpen(); i < n; ++i) {
        String stored = FStorage->ReadString(ValueName(i), String());
        bool found = CompareText(Text, Restored(stored)) == 0;
        if (Stored)
            Stored->push_back(std::move(stored));
        if (found)
            return i;
    }
    return -1;
}

// The entries newer than the old copy (or all, when there is none) move one place away from 0;
// a full history pushes its oldest entry to position MaxCount, where no read reaches it.
void TZQStringHistory::Add(const String& Text)
{
    CheckAssignments();
    if (Text.empty() || !OpenKey(true))
        return;
    const String t = ZQStrip(ZQDeleteChars(Text, "&"), CBlanks);
    // The search reads the entries that move: each is read once and written once.
    std::vector<String> stored;
    int32_t n = FindOpen(t, &stored);
    if (n < 0)
        n = std::min(int32_t(stored.size()), FMaxCount);
    for (int32_t i = n; i >= 1; --i)
        if (!stored[size_t(i - 1)].empty())
            FStorage->WriteString(ValueName(i), stored[size_t(i - 1)]);
    FStorage->WriteString(ValueName(0), ZQReplaceChars(t, CLineBreaks, CStoredBreaks));
}
