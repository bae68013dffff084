#include "controls/ZQStringHistory.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/ZQAssertion.h"
#include "base/ZQTextUtils.h"
#include "controls/ZQStringHistoryFill.h"
#include "platform/vcl/Strings.h"
#include "platform/vcl/SysUtils.h"

namespace {
// Stored texts keep to one line: a line feed is stored as U+00FE, a carriage return as U+00FF.
const String CLineBreaks = "\n\r";
const String CStoredBreaks = "\xC3\xBE\xC3\xBF"; // U+00FE U+00FF in UTF-8
const String CBlanks = " \t\n\r";

bool HasPrefix(const String& Name, const String& Prefix)
{
    return ZQIsPrefixStr(Prefix, Name, true);
}

// Both stored break characters begin with the byte 0xC3 in UTF-8: a text without it has none.
String Restored(const String& Stored)
{
    return Stored.find('\xC3') == String::npos ? Stored : ZQReplaceChars(Stored, CStoredBreaks, CLineBreaks);
}

String StoredForm(const String& Text)
{
    return Text.find_first_of(CLineBreaks) == String::npos ? Text
                                                           : ZQReplaceChars(Text, CLineBreaks, CStoredBreaks);
}

// What an add stores: the text without "&" and without surrounding blanks.
String Cleaned(const String& Text)
{
    return ZQStrip(ZQDeleteChars(Text, "&"), CBlanks);
}

// Entries equal as CompareText sees them have equal keys.
String SearchKey(const String& Text)
{
    return LowerCase(Text);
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
    const String t = Cleaned(Text);
    // The search reads the entries that move: each is read once and written once.
    std::vector<String> stored;
    int32_t n = FindOpen(t, &stored);
    if (n < 0)
        n = std::min(int32_t(stored.size()), FMaxCount);
    for (int32_t i = n; i >= 1; --i)
        if (!stored[size_t(i - 1)].empty())
            FStorage->WriteString(ValueName(i), stored[size_t(i - 1)]);
    FStorage->WriteString(ValueName(0), StoredForm(t));
}

void TZQStringHistory::AddAll(const std::vector<String>& Texts)
{
    CheckAssignments();
    for (size_t first = 0; first < Texts.size();) {
        // A text that is blank once cleaned is stored as an empty value, which the adds after it
        // do not move: such a text is added on its own, and the runs between them at once.
        size_t last = first;
        while (last < Texts.size() && !Cleaned(Texts[last]).empty())
            ++last;
        if (last > first && !AddRunAtOnce(Texts, first, last))
            for (size_t i = first; i < last; ++i)
                Add(Texts[i]);
        if (last < Texts.size())
            Add(Texts[last]);
        first = last + 1;
    }
}

bool TZQStringHistory::ReadPlainEntries(std::vector<String>& Stored) const
{
    std::vector<String> names;
    ZQReadValueNames(FStorage.Get(), names);
    std::vector<char> seen(names.size(), 0);
    size_t count = 0;
    for (const String& name : names) {
        if (!HasPrefix(name, FValuePrefix))
            continue;
        // Only ValuePrefix followed by a position in its shortest decimal form.
        String digits = name.substr(FValuePrefix.size());
        if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == '0') ||
            digits.find_first_not_of("0123456789") != String::npos)
            return false;
        size_t at = size_t(std::stoul(digits));
        if (name != ValueName(int32_t(at)) || at >= seen.size() || seen[at])
            return false;
        seen[at] = 1;
        ++count;
    }
    // Distinct positions below the count are all of 0 .. count - 1.
    if (std::find(seen.begin(), seen.begin() + long(count), 0) != seen.begin() + long(count))
        return false;
    Stored.clear();
    for (size_t i = 0; i < count; ++i) {
        Stored.push_back(FStorage->ReadString(ValueName(int32_t(i)), String()));
        if (Stored.back().empty())
            return false;
    }
    return true;
}

// The adds of Texts[First, Last), none blank once cleaned, made on a copy of the entries, which
// is written back once. Answers false, having changed nothing, unless the key's entries are plain:
// named exactly by their positions 0 .. n - 1 and none empty. Adds to such entries move them as a
// whole and keep them plain; any other entries are left to Add, one text at a time.
bool TZQStringHistory::AddRunAtOnce(const std::vector<String>& Texts, size_t First, size_t Last)
{
    if (!OpenKey(true))
        return true; // as each Add would, nothing is added
    std::vector<String> stored;
    if (!ReadPlainEntries(stored))
        return false;
    std::vector<String> keys;
    for (const String& s : stored)
        keys.push_back(SearchKey(Restored(s)));
    TZQStringHistoryFill fill(std::move(stored), keys, Last - First);
    const size_t readable = size_t(std::max(FMaxCount, 0));
    size_t written = 0; // positions 0 .. written - 1 are those some add writes
    for (size_t i = First; i < Last; ++i) {
        const String t = Cleaned(Texts[i]);
        const String key = SearchKey(t);
        size_t count = std::min(fill.Count(), readable);
        long found = fill.Find(key);
        size_t n = found >= 0 && size_t(found) < count ? size_t(found) : count;
        fill.DropAndPutFirst(n, StoredForm(t), key);
        written = std::max(written, n + 1);
    }
    fill.ForEach([&](size_t Position, const String& Stored) {
        if (Position >= written)
            return false;
        FStorage->WriteString(ValueName(int32_t(Position)), Stored);
        return true;
    });
    return true;
}
