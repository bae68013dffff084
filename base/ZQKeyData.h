// Storing objects in sub-keys of a value storage, asking objects for interfaces with an error
// that names the caller, and copying a key's contents.
#pragma once

#include <functional>

#include "base/ZQValueStorage.h"

// The object as an interface (every component is one); nullptr for nullptr or an object that
// is none.
IInterface* ZQObjAsIntf(TObject* Obj);
// The object behind an interface; nullptr when it is no framework object.
TObject* ZQIntfAsObj(IInterface* Intf);

// Answers Obj's interface IID in Intf, with a reference. Raises EZQException naming
// RoutineName when Obj is nullptr or lacks the interface.
void ZQCheckQueryInterface(IInterface* Obj, const TGUID& IID, void** Intf, const String& RoutineName);
template <typename I> TComPtr<I> ZQCheckQueryInterface(IInterface* Obj, const String& RoutineName)
{
    void* p = nullptr;
    ZQCheckQueryInterface(Obj, I::IID, &p, RoutineName);
    TComPtr<I> out;
    out.Attach(static_cast<I*>(p));
    return out;
}

// Opens (creating it) the sub-key KeyName of the current key, writes "ClassName" (the class of
// the object behind Obj) and, when Obj has IZQLoadStoreData, its StoreData there. The current
// key is the caller's again afterwards, also when StoreData raises.
void ZQStoreToKey(IZQValueStorage* Storage, const String& KeyName, IInterface* Obj);
using TZQLoadFromKeyProc = std::function<void(IZQValueStorage* Storage)>;
// Opens the sub-key KeyName of the current key without creating it and calls Load there; false
// (Load not called) when it is missing. The caller's key is current again afterwards.
bool ZQLoadFromKey(IZQValueStorage* Storage, const String& KeyName, const TZQLoadFromKeyProc& Load);

// Replaces the contents of the absolute key ToPath (created when missing) by a copy of the
// values and sub-keys of the absolute key FromPath, with their types and order. False when
// FromPath is missing. The current key is the caller's again afterwards.
bool ZQCopyAbsoluteKey(IZQValueStorage* Storage, const String& FromPath, const String& ToPath);
