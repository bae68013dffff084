/*
 * Keeps the values and sub-keys of one key in two entry lists, each paired with a slot table that
 * finds an entry by its folded name. Finding, adding and deleting by name first repair the name to
 * valid UTF-8, then fold it, then ask IndexOf, so spellings that differ only in letter case meet
 * at one entry. Append and Erase keep list and table in step. A key owns its sub-keys, while
 * FParent points back up without owning.
 */
#include "base/ZQValueStorageKey.h"

#include <algorithm>
#include <functional>

#include "platform/vcl/Strings.h"
#include "platform/vcl/SysUtils.h"

namespace {

bool IsAscii(const String& S)
{
    return std::all_of(S.begin(), S.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Every string of the tree is valid UTF-8, so whatever a storage holds can be written as JSON.
String ValidUtf8(const String& S)
{
    if (IsAscii(S))
        return S;
    std::u32string cps = Utf8ToUtf32(S); // bad bytes become U+FFFD here
    // Surrogate halves and numbers above 0x10FFFF are not valid code points, so encoding them
    // would bring malformed text back into the tree.
    for (Char& c : cps)
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            c = 0xFFFD;
    return Utf32ToUtf8(cps);
}

// A string value as the tree keeps it; the common case, plain ASCII, is not copied.
TZQStorageValue WithValidText(TZQStorageValue Value)
{
    if (const String* s = std::get_if<String>(&Value.GetData()); s && !IsAscii(*s))
        return TZQStorageValue::FromString(ValidUtf8(*s));
    return Value;
}

} // namespace

template <typename T> size_t TZQValueStorageKey::TNamedEntries<T>::HashOf(const String& Folded)
{
    return std::hash<String>()(Folded);
}

template <typename T> int32_t TZQValueStorageKey::TNamedEntries<T>::IndexOf(const String& Folded) const
{
    if (FSlots.empty())
        return -1;
    // The slot count is a power of two, so masking with size - 1 wraps a probe to the front: with
    // 8 slots, slot 7 is followed by (7 + 1) & 7 = 0. The loop needs a free slot to end on, which
    // the half-full limit in Append provides.
    const size_t hash = HashOf(Folded), mask = FSlots.size() - 1;
    // The slot's copy of the hash turns away other names without reading their entries.
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const TSlot& slot = FSlots[i];
        if (slot.Entry < 0)
            return -1;
        // Different names can share a hash, so the folded names are compared too.
        if (slot.Hash == hash && FoldTextUnicode(FEntries[size_t(slot.Entry)].Name) == Folded)
            return slot.Entry;
    }
}

// Takes the first free slot on the same walk that IndexOf makes. It neither looks for duplicates
// nor grows the table, so callers must make room first.
template <typename T> void TZQValueStorageKey::TNamedEntries<T>::Index(int32_t Entry, size_t Hash)
{
    const size_t mask = FSlots.size() - 1;
    size_t i = Hash & mask;
    while (FSlots[i].Entry >= 0)
        i = (i + 1) & mask;
    FSlots[i] = TSlot{Entry, Hash};
}

template <typename T> void TZQValueStorageKey::TNamedEntries<T>::Rebuild(size_t SlotCount)
{
    FSlots.assign(SlotCount, TSlot{});
    for (int32_t i = 0; i < GetCount(); ++i)
        Index(i, FEntries[size_t(i)].Hash);
}

template <typename T> void TZQValueStorageKey::TNamedEntries<T>::Grow()
{
    // From the old slots alone: the entries, far larger, are not read again.
    std::vector<TSlot> old(std::max<size_t>(8, FSlots.size() * 2));
    old.swap(FSlots);
    for (const TSlot& slot : old)
        if (slot.Entry >= 0)
            Index(slot.Entry, slot.Hash);
}

template <typename T>
void TZQValueStorageKey::TNamedEntries<T>::Append(String Name, const String& Folded, T Item)
{
    size_t hash = HashOf(Folded);
    FEntries.push_back(TEntry{std::move(Name), hash, std::move(Item)});
    // The first entry brings 8 slots and the fifth 16, as 5 * 2 > 8. Growing comes before Index
    // because the new entry is not in the old slots and an empty table has no slot to give.
    if (FEntries.size() * 2 > FSlots.size())
        Grow();
    Index(GetCount() - 1, hash);
}

template <typename T> void TZQValueStorageKey::TNamedEntries<T>::Erase(int32_t Index)
{
    // Later entries move down by one, so every slot after them changes: the index is rebuilt.
    FEntries.erase(FEntries.begin() + Index);
    Rebuild(FSlots.size());
}

bool TZQValueStorageKey::IsValidKeyName(const String& Name)
{
    return !Name.empty() && Name != "." && Name != ".." && Name.find('\\') == String::npos;
}

String TZQValueStorageKey::GetPath() const
{
    String path;
    // Walks up and puts each name in front; the root adds nothing, so its own path is empty and
    // Edit1 below HistoryLists gives HistoryLists\Edit1.
    for (const TZQValueStorageKey* k = this; k->FParent; k = k->FParent)
        path = path.empty() ? k->FName : k->FName + "\\" + path;
    return path;
}

bool TZQValueStorageKey::IsWithin(const TZQValueStorageKey* Key) const
{
    for (const TZQValueStorageKey* k = this; k; k = k->FParent)
        if (k == Key)
            return true;
    return false;
}

const TZQStorageValue* TZQValueStorageKey::FindValue(const String& Name) const
{
    int32_t i = FValues.IndexOf(FoldTextUnicode(ValidUtf8(Name)));
    // The pointer leads into the entry list, so adding or deleting a value of this key can leave
    // it dangling.
    return i < 0 ? nullptr : &FValues.GetItem(i);
}

bool TZQValueStorageKey::SetValue(const String& Name, TZQStorageValue Value)
{
    // Repaired before the comparison below, so that storing the same malformed text twice counts
    // as no change.
    Value = WithValidText(std::move(Value));
    String name = ValidUtf8(Name), folded = FoldTextUnicode(name);
    int32_t i = FValues.IndexOf(folded);
    if (i < 0) {
        FValues.Append(std::move(name), folded, std::move(Value));
        return true;
    }
    if (FValues.GetItem(i) == Value)
        return false;
    // Only the value is replaced; the name keeps the letter case it was first written with.
    FValues.GetItem(i) = std::move(Value);
    return true;
}

bool TZQValueStorageKey::AddValue(const String& Name, TZQStorageValue Value)
{
    String name = ValidUtf8(Name), folded = FoldTextUnicode(name);
    if (FValues.IndexOf(folded) >= 0)
        return false;
    Value = WithValidText(std::move(Value));
    FValues.Append(std::move(name), folded, std::move(Value));
    return true;
}

bool TZQValueStorageKey::DeleteValue(const String& Name)
{
    int32_t i = FValues.IndexOf(FoldTextUnicode(ValidUtf8(Name)));
    if (i < 0)
        return false;
    FValues.Erase(i);
    return true;
}

TZQValueStorageKey* TZQValueStorageKey::FindKey(const String& Name) const
{
    int32_t i = FKeys.IndexOf(FoldTextUnicode(ValidUtf8(Name)));
    return i < 0 ? nullptr : FKeys.GetItem(i).get();
}

TZQValueStorageKey* TZQValueStorageKey::AddKey(const String& Name)
{
    String name = ValidUtf8(Name), folded = FoldTextUnicode(name);
    // A key at MaxDepth takes no sub-keys, so depths run from 0 to MaxDepth inclusive.
    if (!IsValidKeyName(name) || FDepth >= MaxDepth || FKeys.IndexOf(folded) >= 0)
        return nullptr;
    auto key = std::make_unique<TZQValueStorageKey>();
    key->FName = name;
    key->FParent = this;
    key->FDepth = FDepth + 1;
    // Taken before ownership moves into FKeys. It stays valid when the list reallocates, since
    // only the owning pointer moves, and ends when the key or one above it is deleted.
    TZQValueStorageKey* result = key.get();
    FKeys.Append(std::move(name), folded, std::move(key));
    return result;
}

bool TZQValueStorageKey::DeleteKey(const String& Name)
{
    int32_t i = FKeys.IndexOf(FoldTextUnicode(ValidUtf8(Name)));
    if (i < 0)
        return false;
    FKeys.Erase(i);
    return true;
}
