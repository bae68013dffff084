#include "base/ZQKeyData.h"

#include <vector>

#include "base/ZQException.h"
#include "base/ZQIntf.h"
#include "base/ZQValueStorageKeeper.h"

IInterface* ZQObjAsIntf(TObject* Obj)
{
    return dynamic_cast<IInterface*>(Obj);
}

TObject* ZQIntfAsObj(IInterface* Intf)
{
    return dynamic_cast<TObject*>(Intf);
}

void ZQCheckQueryInterface(IInterface* Obj, const TGUID& IID, void** Intf, const String& RoutineName)
{
    *Intf = nullptr;
    if (Obj && Obj->QueryInterface(IID, Intf) == S_OK && *Intf)
        return;
    *Intf = nullptr;
    throw EZQException(RoutineName + ": the object does not offer the interface it needs", nullptr,
                       RoutineName);
}

void ZQStoreToKey(IZQValueStorage* Storage, const String& KeyName, IInterface* Obj)
{
    if (!Storage || !Obj)
        return;
    TZQKeyPathKeeper keeper(Storage, KeyName, true);
    if (!keeper.GetOpened())
        throw EZQException("ZQStoreToKey: the key " + KeyName + " cannot be made", nullptr, "ZQStoreToKey");
    if (TObject* object = ZQIntfAsObj(Obj))
        Storage->WriteString("ClassName", object->ClassName());
    TComPtr<IZQLoadStoreData> data;
    if (Supports(Obj, data))
        data->StoreData(Storage);
}

bool ZQLoadFromKey(IZQValueStorage* Storage, const String& KeyName, const TZQLoadFromKeyProc& Load)
{
    if (!Storage)
        return false;
    TZQKeyPathKeeper keeper(Storage, KeyName, false);
    if (!keeper.GetOpened())
        return false;
    if (Load)
        Load(Storage);
    return true;
}

namespace {
// Copies the current key's contents below From to To, key by key. Values are read with From's
// key current and written with To's, so the storage moves between the two; the walk keeps an
// explicit stack, so the depth of the tree costs no native stack.
void CopyTree(IZQValueStorage* Storage, const String& From, const String& To)
{
    struct TStep
    {
        String From, To;
    };
    std::vector<TStep> todo{{From, To}};
    while (!todo.empty()) {
        TStep step = std::move(todo.back());
        todo.pop_back();
        if (!ZQOpenAbsoluteKey(Storage, step.From, false))
            continue;
        std::vector<String> values, keys;
        ZQReadValueNames(Storage, values);
        ZQReadSubKeyNames(Storage, keys);
        // Values one at a time: they may be many, and a copy of all of them would double the
        // memory the key takes.
        for (const String& name : values) {
            TZQValueType type;
            ZQOpenAbsoluteKey(Storage, step.From, false);
            if (!Storage->GetValueType(name, type))
                continue;
            String s;
            int32_t i = 0;
            bool b = false;
            double d = 0;
            switch (type) {
            case vtString: s = Storage->ReadString(name, String()); break;
            case vtInteger: i = Storage->ReadInteger(name, 0); break;
            case vtBoolean: b = Storage->ReadBoolean(name, false); break;
            case vtDouble: d = Storage->ReadDouble(name, 0.0); break;
            }
            if (!ZQOpenAbsoluteKey(Storage, step.To, true))
                throw EZQException("The key " + step.To + " cannot be made", nullptr, "ZQCopyAbsoluteKey");
            switch (type) {
            case vtString: Storage->WriteString(name, s); break;
            case vtInteger: Storage->WriteInteger(name, i); break;
            case vtBoolean: Storage->WriteBoolean(name, b); break;
            case vtDouble: Storage->WriteDouble(name, d); break;
            }
        }
        if (!ZQOpenAbsoluteKey(Storage, step.To, true))
            throw EZQException("The key " + step.To + " cannot be made", nullptr, "ZQCopyAbsoluteKey");
        // Sub-keys are made here in their order, so that the copy enumerates as the original.
        for (const String& key : keys)
            ZQOpenAbsoluteKey(Storage, step.To + "\\" + key, true);
        for (auto it = keys.rbegin(); it != keys.rend(); ++it)
            todo.push_back({step.From + "\\" + *it, step.To + "\\" + *it});
    }
}
} // namespace

bool ZQCopyAbsoluteKey(IZQValueStorage* Storage, const String& FromPath, const String& ToPath)
{
    if (!Storage)
        return false;
    TZQKeyPathKeeper keeper(Storage);
    if (!ZQOpenAbsoluteKey(Storage, FromPath, false))
        return false;
    ZQDeleteAbsoluteKey(Storage, ToPath);
    CopyTree(Storage, FromPath, ToPath);
    return true;
}
