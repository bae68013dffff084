// TZQStringHistory: a most-recent-first history of texts kept directly in a value storage, for
// applications that want a history without a control. Under the absolute key KeyPath, entry i
// (0 = the most recent) is the string value ValuePrefix + i, for i below MaxCount; line feeds
// and carriage returns are stored as the characters U+00FE and U+00FF. No copy is kept: every
// operation reads the storage, opening the key once and reading each value at most once, so that
// an Add costs time linear in the number of entries.
#pragma once

#include <vector>

#include "base/ZQValueStorage.h"

class TZQStringHistory : public TObject
{
public:
    TZQStringHistory(IZQValueStorage* Storage, const String& ValuePrefix, const String& KeyPath,
                     int32_t MaxCount);

    // Raises EAssertionFailed when ValuePrefix or KeyPath is empty or there is no storage; every
    // other operation checks this first.
    void CheckAssignments() const;
    // Deletes every value of the key whose name begins with ValuePrefix.
    void Clear();
    // The values of the key whose names begin with ValuePrefix, at most MaxCount.
    int32_t Count() const;
    // Entry Index with its line breaks; the empty string outside 0 .. MaxCount - 1.
    String GetItem(int32_t Index) const;
    // The first entry equal to Text, letter case ignored; Index is -1 when there is none.
    bool Find(const String& Text, int32_t& Index) const;
    // Puts Text (without "&" and surrounding blanks) at position 0; the entries before it move
    // one place on, and an older copy of it goes. An empty Text is not added.
    void Add(const String& Text);
    // Adds each of Texts in turn and leaves the storage as those adds one by one would. Where the
    // entries are named by their positions and none is empty (as adds leave them), the key is read
    // once and each position written once, so filling a history costs time linear in its size
    // rather than a renumbering of all entries for every text.
    void AddAll(const std::vector<String>& Texts);

    int32_t GetMaxCount() const { return FMaxCount; }
    IZQValueStorage* GetStorage() const { return FStorage.Get(); }
    const String& GetValuePrefix() const { return FValuePrefix; }
    const String& GetKeyPath() const { return FKeyPath; }

private:
    bool OpenKey(bool Create) const;
    String ValueName(int32_t Index) const;
    // The same, for a key that is open already: each reads the key's names or values once.
    int32_t CountOpen() const;
    String ItemOpen(int32_t Index) const;
    // Stored, when given, receives the stored form of the entries read on the way, from 0 on.
    int32_t FindOpen(const String& Text, std::vector<String>* Stored = nullptr) const;
    // Stored := the stored entries 0 .. n - 1, when the key's values with the prefix are exactly
    // those and none is empty; false otherwise.
    bool ReadPlainEntries(std::vector<String>& Stored) const;
    bool AddRunAtOnce(const std::vector<String>& Texts, size_t First, size_t Last);

    int32_t FMaxCount;
    TComPtr<IZQValueStorage> FStorage;
    String FValuePrefix;
    String FKeyPath;
};
