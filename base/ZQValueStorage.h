// The value storage: a tree of keys, each holding typed values and sub-keys, with one current key
// that reads and writes go to. Controls persist their state through it; where the tree lives
// (memory, a settings file) is the implementation's business.
//
// Names. Key and value names compare without letter case and keep the letter case they were
// first written with. Sub-keys and values enumerate in the order they were created; writing an
// existing value again keeps its place.
//
// Paths. Key names are joined by a backslash. Empty steps are skipped, "." stays where it is and
// ".." goes to the parent key (a path that climbs above the root names no key). A key name can
// therefore never be empty, hold a backslash, or be "." or "..". Where a path may be either, one
// that begins with a backslash starts at the root and any other at the current key.
//
// Values are strings, 32-bit integers, Booleans or doubles. A read answers its default when the
// value is missing, and converts a value of another type where that is sensible:
//
//   stored as  | ReadString        | ReadInteger        | ReadBoolean          | ReadDouble
//   string     | itself            | decimal or $hex    | True/False/1/0       | a decimal number
//   integer    | decimal           | itself             | not 0                | itself
//   Boolean    | "True" / "False"  | 1 / 0              | itself               | (default)
//   double     | shortest exact    | whole and in range | (default)            | itself
//
// Text that does not convert answers the default as well. Strings are UTF-8; bytes that are not
// valid UTF-8 are stored as U+FFFD, so every storage can also save what it holds.
#pragma once

#include <vector>

#include "platform/vcl/System.h"

class TStrings;

enum TZQValueType { vtString, vtInteger, vtBoolean, vtDouble };

// Keys lie at most this many levels below the root; deeper ones cannot be created or read from a
// file, so that every tree can be written out and read back without exhausting the stack.
constexpr int32_t ZQMaxKeyDepth = 256;

// {6F3B0C1E-94A2-4E57-8D1B-3A2C7E9F5B40}
constexpr TGUID IID_IZQValueStorage = {
    0x6F3B0C1E, 0x94A2, 0x4E57, {0x8D, 0x1B, 0x3A, 0x2C, 0x7E, 0x9F, 0x5B, 0x40}};
// {E8696A1E-B597-46CD-ABA3-0376EC82609D}
constexpr TGUID IID_IZQValueStorageDirectory = {
    0xE8696A1E, 0xB597, 0x46CD, {0xAB, 0xA3, 0x03, 0x76, 0xEC, 0x82, 0x60, 0x9D}};

// {5A741DD0-3FE6-4FD7-A8B6-9A17DCD085CC}
constexpr TGUID IID_IZQValueStorageChanges = {
    0x5A741DD0, 0x3FE6, 0x4FD7, {0xA8, 0xB6, 0x9A, 0x17, 0xDC, 0xD0, 0x85, 0xCC}};

// Values of the current key.
class IZQValueStorage : public virtual IInterface
{
public:
    static constexpr const TGUID& IID = IID_IZQValueStorage;

    virtual String ReadString(const String& Name, const String& Default) = 0;
    virtual void WriteString(const String& Name, const String& Value) = 0;
    virtual int32_t ReadInteger(const String& Name, int32_t Default) = 0;
    virtual bool ReadBoolean(const String& Name, bool Default) = 0;
    virtual double ReadDouble(const String& Name, double Default) = 0;
    virtual void WriteInteger(const String& Name, int32_t Value) = 0;
    virtual void WriteBoolean(const String& Name, bool Value) = 0;
    virtual void WriteDouble(const String& Name, double Value) = 0;

    virtual bool ValueExists(const String& Name) = 0;
    // The type the value was written with; false when it is missing.
    virtual bool GetValueType(const String& Name, TZQValueType& Type) = 0;
    virtual bool DeleteValue(const String& Name) = 0; // false when it was missing
    virtual bool KeyExists(const String& Path) = 0;
    // The names from the root to the current key, joined by backslashes without a leading one;
    // empty at the root.
    virtual String GetCurrentPath() = 0;

protected:
    ~IZQValueStorage() = default;
};

// Moving between keys and listing them; a storage offers it beside IZQValueStorage.
class IZQValueStorageDirectory : public virtual IInterface
{
public:
    static constexpr const TGUID& IID = IID_IZQValueStorageDirectory;

    // Makes the key at Path current, creating the missing keys on the way when Create is set.
    // False, with the current key unchanged and nothing created, when the key is missing and not
    // created or the path cannot name a key.
    virtual bool OpenKey(const String& Path, bool Create) = 0;
    virtual void GetValueNames(std::vector<String>& Names) = 0;  // of the current key
    virtual void GetSubKeyNames(std::vector<String>& Names) = 0; // of the current key
    // Deletes the key at Path with everything below it; false when it is missing or is the root.
    // When the current key goes with it, its parent becomes current.
    virtual bool DeleteKey(const String& Path) = 0;

protected:
    ~IZQValueStorageDirectory() = default;
};

// A count that moves on with every change of a storage's tree (a value written anew or deleted, a
// key created or deleted) and that no other storage of the process has had. A storage may offer it
// beside IZQValueStorage, so that a reader can tell that what it read before is still what the
// storage holds without reading it again.
class IZQValueStorageChanges : public virtual IInterface
{
public:
    static constexpr const TGUID& IID = IID_IZQValueStorageChanges;
    virtual uint64_t GetChangeCount() = 0;

protected:
    ~IZQValueStorageChanges() = default;
};

// Key helpers. All take a storage that may be nullptr (they then fail or do nothing) and need
// its IZQValueStorageDirectory to move between keys.
bool ZQOpenAbsoluteKey(IZQValueStorage* Storage, const String& Path, bool Create);
// Path is taken relative to the current key even when it begins with a backslash.
bool ZQOpenKey(IZQValueStorage* Storage, const String& RelPath, bool Create);
String ZQGetKeyPath(IZQValueStorage* Storage);
// Replace the contents of Names with the names of the current key, in creation order.
void ZQReadValueNames(IZQValueStorage* Storage, std::vector<String>& Names);
void ZQReadValueNames(IZQValueStorage* Storage, TStrings& Names);
void ZQReadSubKeyNames(IZQValueStorage* Storage, std::vector<String>& Names);
void ZQReadSubKeyNames(IZQValueStorage* Storage, TStrings& Names);
bool ZQDeleteValue(IZQValueStorage* Storage, const String& Name);
bool ZQDeleteAbsoluteKey(IZQValueStorage* Storage, const String& Path);
// The storage's change count; false when it keeps none (every read must then be taken as new).
bool ZQGetChangeCount(IZQValueStorage* Storage, uint64_t& Count);
