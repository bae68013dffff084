/*
 * Keeps a tree of keys in memory and serves it through reference-counted interfaces. Reads and
 * writes of values act on the current key, while calls that take a path go through Resolve, which
 * walks from the root or the current key. Changes to values and keys end in NoteChange, which
 * renews the change count and then calls the descendant's Changed hook. Moving the current key is
 * not a change in itself.
 */
#include "base/ZQValueStorageBase.h"

namespace {
// Change counts come from one sequence for all storages, so that a reader that kept the count of a
// storage that has gone cannot take a new storage at the same address for the old one unchanged.
uint64_t NextChangeCount()
{
    // The increment comes before the return, so the first count handed out is 1. It is atomic
    // because storages on different threads share it.
    static std::atomic<uint64_t> last{0};
    return ++last;
}
} // namespace

// FCurrent has to read FRoot, not Root, which is empty after the move; this relies on FRoot being
// declared first. Root must not be null, since the methods use FCurrent unchecked.
TZQValueStorageBase::TZQValueStorageBase(std::unique_ptr<TZQValueStorageKey> Root)
    : FRoot(std::move(Root)), FCurrent(FRoot.get()), FChangeCount(NextChangeCount())
{
}

void TZQValueStorageBase::NoteChange()
{
    FChangeCount = NextChangeCount();
    // Comes after the new count is set, so an override already sees it.
    Changed();
}

TZQValueStorageBase::~TZQValueStorageBase() = default;

bool TZQValueStorageBase::GetInterface(const TGUID& IID, void** Obj)
{
    // Each cast happens before the pointer becomes void*, because the interface bases may lie at
    // different addresses within the object.
    if (IID == IID_IInterface)
        *Obj = static_cast<IInterface*>(this);
    else if (IID == IID_IZQValueStorage)
        *Obj = static_cast<IZQValueStorage*>(this);
    else if (IID == IID_IZQValueStorageDirectory)
        *Obj = static_cast<IZQValueStorageDirectory*>(this);
    else if (IID == IID_IZQValueStorageChanges)
        *Obj = static_cast<IZQValueStorageChanges*>(this);
    else
        return false;
    return true;
}

HRESULT TZQValueStorageBase::QueryInterface(const TGUID& IID, void** Obj)
{
    if (!Obj)
        return E_POINTER;
    *Obj = nullptr;
    if (!GetInterface(IID, Obj))
        return E_NOINTERFACE;
    // This reference belongs to the caller, who must give it back with _Release.
    _AddRef();
    return S_OK;
}

int32_t TZQValueStorageBase::_AddRef()
{
    return ++FRefCount;
}

int32_t TZQValueStorageBase::_Release()
{
    int32_t n = --FRefCount;
    // The count is tested and returned from the local copy, as FRefCount is gone once the object
    // is deleted.
    if (n == 0)
        delete this;
    return n;
}

TZQValueStorageKey* TZQValueStorageBase::Resolve(const String& Path, bool Create)
{
    TZQValueStorageKey* key = !Path.empty() && Path[0] == '\\' ? FRoot.get() : FCurrent;
    TZQValueStorageKey* firstCreated = nullptr;
    // An empty path makes one pass with an empty step and so yields the starting key.
    for (size_t pos = 0; key && pos <= Path.size();) {
        size_t end = Path.find('\\', pos);
        if (end == String::npos)
            end = Path.size();
        String step = Path.substr(pos, end - pos);
        pos = end + 1;
        // Skipping empty steps lets leading, doubled and trailing backslashes pass.
        if (step.empty() || step == ".")
            continue;
        if (step == "..") {
            // Above the root this gives null, which ends the walk as a failure.
            key = key->GetParent();
            continue;
        }
        TZQValueStorageKey* next = key->FindKey(step);
        if (!next && Create) {
            next = key->AddKey(step);
            // Only the topmost new key is kept, as removing it takes those below along. From the
            // root, "A\..\.." with Create makes A, returns to the root, fails, and A is deleted
            // again.
            if (!firstCreated)
                firstCreated = next;
        }
        key = next;
    }
    if (firstCreated) {
        if (key)
            NoteChange();
        else
            firstCreated->GetParent()->DeleteKey(firstCreated->GetName());
    }
    return key;
}

void TZQValueStorageBase::Write(const String& Name, TZQStorageValue Value)
{
    if (FCurrent->SetValue(Name, std::move(Value)))
        NoteChange();
}

String TZQValueStorageBase::ReadString(const String& Name, const String& Default)
{
    String v;
    // A missing value and one that does not convert both give Default; the other typed reads work
    // alike.
    const TZQStorageValue* value = FCurrent->FindValue(Name);
    return value && value->ToString(v) ? v : Default;
}

int32_t TZQValueStorageBase::ReadInteger(const String& Name, int32_t Default)
{
    int32_t v = 0;
    const TZQStorageValue* value = FCurrent->FindValue(Name);
    return value && value->ToInteger(v) ? v : Default;
}

bool TZQValueStorageBase::ReadBoolean(const String& Name, bool Default)
{
    bool v = false;
    const TZQStorageValue* value = FCurrent->FindValue(Name);
    return value && value->ToBoolean(v) ? v : Default;
}

double TZQValueStorageBase::ReadDouble(const String& Name, double Default)
{
    double v = 0;
    const TZQStorageValue* value = FCurrent->FindValue(Name);
    return value && value->ToDouble(v) ? v : Default;
}

void TZQValueStorageBase::WriteString(const String& Name, const String& Value)
{
    Write(Name, TZQStorageValue::FromString(Value));
}

void TZQValueStorageBase::WriteInteger(const String& Name, int32_t Value)
{
    Write(Name, TZQStorageValue::FromInteger(Value));
}

void TZQValueStorageBase::WriteBoolean(const String& Name, bool Value)
{
    Write(Name, TZQStorageValue::FromBoolean(Value));
}

void TZQValueStorageBase::WriteDouble(const String& Name, double Value)
{
    Write(Name, TZQStorageValue::FromDouble(Value));
}

bool TZQValueStorageBase::ValueExists(const String& Name)
{
    return FCurrent->FindValue(Name) != nullptr;
}

bool TZQValueStorageBase::GetValueType(const String& Name, TZQValueType& Type)
{
    const TZQStorageValue* value = FCurrent->FindValue(Name);
    // Type stays untouched when the value does not exist.
    if (value)
        Type = value->GetType();
    return value != nullptr;
}

bool TZQValueStorageBase::DeleteValue(const String& Name)
{
    if (!FCurrent->DeleteValue(Name))
        return false;
    NoteChange();
    return true;
}

bool TZQValueStorageBase::KeyExists(const String& Path)
{
    return Resolve(Path, false) != nullptr;
}

String TZQValueStorageBase::GetCurrentPath()
{
    return FCurrent->GetPath();
}

bool TZQValueStorageBase::OpenKey(const String& Path, bool Create)
{
    TZQValueStorageKey* key = Resolve(Path, Create);
    // A failed open leaves the current key where it was.
    if (key)
        FCurrent = key;
    return key != nullptr;
}

void TZQValueStorageBase::GetValueNames(std::vector<String>& Names)
{
    Names.clear();
    for (int32_t i = 0; i < FCurrent->GetValueCount(); ++i)
        Names.push_back(FCurrent->GetValueName(i));
}

void TZQValueStorageBase::GetSubKeyNames(std::vector<String>& Names)
{
    Names.clear();
    for (int32_t i = 0; i < FCurrent->GetKeyCount(); ++i)
        Names.push_back(FCurrent->GetKey(i)->GetName());
}

bool TZQValueStorageBase::DeleteKey(const String& Path)
{
    TZQValueStorageKey* key = Resolve(Path, false);
    // The root has no parent and cannot be deleted.
    if (!key || !key->GetParent())
        return false;
    TZQValueStorageKey* parent = key->GetParent();
    // FCurrent must leave the branch before it is deleted, or it would dangle: with "A\B\C"
    // current, deleting "\A\B" makes A current.
    if (FCurrent->IsWithin(key))
        FCurrent = parent;
    parent->DeleteKey(key->GetName());
    NoteChange();
    return true;
}
