// TZQValueStorageBase: IZQValueStorage and IZQValueStorageDirectory over a key tree in memory,
// with the current key and the reference count. A storage lives as long as someone holds a
// reference to it; descendants decide where the tree comes from and goes to.
#pragma once

#include <atomic>
#include <memory>

#include "base/ZQValueStorageKey.h"

class TZQValueStorageBase : public IZQValueStorage,
                            public IZQValueStorageDirectory,
                            public IZQValueStorageChanges
{
public:
    TZQValueStorageBase(const TZQValueStorageBase&) = delete;
    TZQValueStorageBase& operator=(const TZQValueStorageBase&) = delete;

    HRESULT QueryInterface(const TGUID& IID, void** Obj) override;
    int32_t _AddRef() override;
    int32_t _Release() override;

    String ReadString(const String& Name, const String& Default) override;
    void WriteString(const String& Name, const String& Value) override;
    int32_t ReadInteger(const String& Name, int32_t Default) override;
    bool ReadBoolean(const String& Name, bool Default) override;
    double ReadDouble(const String& Name, double Default) override;
    void WriteInteger(const String& Name, int32_t Value) override;
    void WriteBoolean(const String& Name, bool Value) override;
    void WriteDouble(const String& Name, double Value) override;
    bool ValueExists(const String& Name) override;
    bool GetValueType(const String& Name, TZQValueType& Type) override;
    bool DeleteValue(const String& Name) override;
    bool KeyExists(const String& Path) override;
    String GetCurrentPath() override;

    bool OpenKey(const String& Path, bool Create) override;
    void GetValueNames(std::vector<String>& Names) override;
    void GetSubKeyNames(std::vector<String>& Names) override;
    bool DeleteKey(const String& Path) override;

    uint64_t GetChangeCount() override { return FChangeCount; }

protected:
    explicit TZQValueStorageBase(std::unique_ptr<TZQValueStorageKey> Root);
    virtual ~TZQValueStorageBase();

    // Descendants answer their own interfaces here and then call the inherited one.
    virtual bool GetInterface(const TGUID& IID, void** Obj);
    // Runs after every change of the tree.
    virtual void Changed() {}
    const TZQValueStorageKey& GetRoot() const { return *FRoot; }

private:
    // The key Path names, or nullptr. With Create, missing keys are made; when the path fails
    // after that, they are taken away again, so a failed call changes nothing.
    TZQValueStorageKey* Resolve(const String& Path, bool Create);
    void Write(const String& Name, TZQStorageValue Value);
    void NoteChange();

    std::unique_ptr<TZQValueStorageKey> FRoot;
    TZQValueStorageKey* FCurrent = nullptr;
    std::atomic<int32_t> FRefCount = 0;
    uint64_t FChangeCount; // a value no other storage of the process has had
};
