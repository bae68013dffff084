// TZQValueStorageKey: one key of a storage tree in memory, with its values and sub-keys in
// creation order and name lookup without letter case. The memory and the file storage share it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ZQValueStorageValue.h"

class TZQValueStorageKey
{
public:
    static constexpr int32_t MaxDepth = ZQMaxKeyDepth;

    TZQValueStorageKey() = default; // a root
    TZQValueStorageKey(const TZQValueStorageKey&) = delete;
    TZQValueStorageKey& operator=(const TZQValueStorageKey&) = delete;

    // Not empty, no backslash, not "." or "..": a name that a path can reach.
    static bool IsValidKeyName(const String& Name);

    const String& GetName() const { return FName; }
    TZQValueStorageKey* GetParent() const { return FParent; }
    int32_t GetDepth() const { return FDepth; } // 0 for the root
    String GetPath() const;
    // True when this key is Key or lies below it.
    bool IsWithin(const TZQValueStorageKey* Key) const;

    int32_t GetValueCount() const { return FValues.GetCount(); }
    const String& GetValueName(int32_t Index) const { return FValues.GetName(Index); }
    const TZQStorageValue& GetValue(int32_t Index) const { return FValues.GetItem(Index); }
    const TZQStorageValue* FindValue(const String& Name) const;
    // Adds or replaces the value; answers whether anything changed. Names and string values that
    // are not valid UTF-8 are stored with U+FFFD in place of the bad bytes.
    bool SetValue(const String& Name, TZQStorageValue Value);
    // Adds the value unless one of that name exists already (then false, and nothing changes).
    bool AddValue(const String& Name, TZQStorageValue Value);
    bool DeleteValue(const String& Name);

    int32_t GetKeyCount() const { return FKeys.GetCount(); }
    TZQValueStorageKey* GetKey(int32_t Index) const { return FKeys.GetItem(Index).get(); }
    TZQValueStorageKey* FindKey(const String& Name) const;
    // Appends a new sub-key; nullptr when the name is taken or invalid, or the key would lie
    // deeper than MaxDepth.
    TZQValueStorageKey* AddKey(const String& Name);
    // Deletes the sub-key with everything below it; false when there is none of that name.
    bool DeleteKey(const String& Name);

private:
    // Entries in creation order, with a hash index by folded name beside them, so that finding
    // and appending cost O(1) however many entries a key holds. The index is a flat table of
    // entry numbers with open addressing: one small array, where a node per entry would cost a
    // cache miss per step.
    template <typename T> class TNamedEntries
    {
    public:
        int32_t GetCount() const { return int32_t(FEntries.size()); }
        const String& GetName(int32_t Index) const { return FEntries[size_t(Index)].Name; }
        const T& GetItem(int32_t Index) const { return FEntries[size_t(Index)].Item; }
        T& GetItem(int32_t Index) { return FEntries[size_t(Index)].Item; }
        // Folded names come from FoldTextUnicode; callers that look up and then append fold once.
        int32_t IndexOf(const String& Folded) const;
        void Append(String Name, const String& Folded, T Item);
        void Erase(int32_t Index);

    private:
        struct TEntry
        {
            String Name;
            size_t Hash;
            T Item;
        };
        // An entry number (-1 where free) with its name's hash.
        struct TSlot
        {
            int32_t Entry = -1;
            size_t Hash = 0;
        };
        static size_t HashOf(const String& Folded);
        void Index(int32_t Entry, size_t Hash);
        void Rebuild(size_t SlotCount); // from the entries, after they moved
        void Grow();                    // twice the slots, from the slots

        std::vector<TEntry> FEntries;
        std::vector<TSlot> FSlots; // a power of two, at most half full
    };

    String FName;
    TZQValueStorageKey* FParent = nullptr;
    int32_t FDepth = 0;
    TNamedEntries<TZQStorageValue> FValues;
    TNamedEntries<std::unique_ptr<TZQValueStorageKey>> FKeys;
};
