// A value storage that hands every call on to another one and counts how often the names of a
// key's values are listed: a reader of a whole key lists them once per reading. With
// OfferChangeCount it also hands on the inner storage's change count.
#pragma once

#include "base/ZQValueStorage.h"

// Wraps an inner storage and forwards the value, key and change count calls to it, adding one to
// NameListings at each GetValueNames. The constructor asks the inner storage for its directory and
// change count interfaces, and QueryInterface decides which of them a caller may see. The two
// Offer flags act only there, so a test can present the same storage with fewer abilities. The
// object is reference counted and deletes itself on the last release.
class TCountingStorage final : public IZQValueStorage,
                               public IZQValueStorageDirectory,
                               public IZQValueStorageChanges
{
public:
    // Without OfferDirectory it answers values only, with no way to move between keys.
    TCountingStorage(TComPtr<IZQValueStorage> Inner, bool OfferChangeCount, bool OfferDirectory = true)
        : FInner(std::move(Inner)), FOfferChangeCount(OfferChangeCount), FOfferDirectory(OfferDirectory)
    {
        // The directory calls below go through FDir, so the inner storage has to offer a directory
        // if callers are to use one here.
        Supports(FInner.Get(), FDir);
        Supports(FInner.Get(), FChanges);
    }
    virtual ~TCountingStorage() = default;
    int NameListings = 0;

    HRESULT QueryInterface(const TGUID& IID, void** Obj) override
    {
        // Each interface is a separate base with its own address, so the casts matter. IInterface
        // is reached through IZQValueStorage, which gives one and the same pointer for it every
        // time.
        if (IID == IZQValueStorage::IID || IID == IInterface::IID)
            *Obj = static_cast<IZQValueStorage*>(this);
        else if (IID == IZQValueStorageDirectory::IID && FOfferDirectory)
            *Obj = static_cast<IZQValueStorageDirectory*>(this);
        else if (IID == IZQValueStorageChanges::IID && FOfferChangeCount && FChanges)
            *Obj = static_cast<IZQValueStorageChanges*>(this);
        else {
            *Obj = nullptr;
            return E_NOINTERFACE;
        }
        // The caller receives a reference of its own and has to release it.
        _AddRef();
        return S_OK;
    }
    int32_t _AddRef() override { return ++FRefs; }
    int32_t _Release() override
    {
        // The count is kept in a local because FRefs no longer exists after the delete.
        int32_t n = --FRefs;
        if (n == 0)
            delete this;
        return n;
    }
    String ReadString(const String& N, const String& D) override { return FInner->ReadString(N, D); }
    void WriteString(const String& N, const String& V) override { FInner->WriteString(N, V); }
    int32_t ReadInteger(const String& N, int32_t D) override { return FInner->ReadInteger(N, D); }
    bool ReadBoolean(const String& N, bool D) override { return FInner->ReadBoolean(N, D); }
    double ReadDouble(const String& N, double D) override { return FInner->ReadDouble(N, D); }
    void WriteInteger(const String& N, int32_t V) override { FInner->WriteInteger(N, V); }
    void WriteBoolean(const String& N, bool V) override { FInner->WriteBoolean(N, V); }
    void WriteDouble(const String& N, double V) override { FInner->WriteDouble(N, V); }
    bool ValueExists(const String& N) override { return FInner->ValueExists(N); }
    bool GetValueType(const String& N, TZQValueType& T) override { return FInner->GetValueType(N, T); }
    bool DeleteValue(const String& N) override { return FInner->DeleteValue(N); }
    bool KeyExists(const String& P) override { return FInner->KeyExists(P); }
    String GetCurrentPath() override { return FInner->GetCurrentPath(); }
    bool OpenKey(const String& P, bool C) override { return FDir->OpenKey(P, C); }
    void GetValueNames(std::vector<String>& Names) override
    {
        // Only listings of value names count; listing subkeys or reading single values leaves the
        // number alone.
        ++NameListings;
        FDir->GetValueNames(Names);
    }
    void GetSubKeyNames(std::vector<String>& Names) override { FDir->GetSubKeyNames(Names); }
    bool DeleteKey(const String& P) override { return FDir->DeleteKey(P); }
    // QueryInterface gives out this interface only when FChanges is set.
    uint64_t GetChangeCount() override { return FChanges->GetChangeCount(); }

private:
    TComPtr<IZQValueStorage> FInner;
    TComPtr<IZQValueStorageDirectory> FDir;
    TComPtr<IZQValueStorageChanges> FChanges;
    bool FOfferChangeCount;
    bool FOfferDirectory;
    // Starts at zero, so the first holder's _AddRef makes it 1, and the object lives until that is
    // given back.
    int32_t FRefs = 0;
};
