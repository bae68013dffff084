/*
 * Answers interface queries and counts references, deleting a counted object when the count falls
 * to zero.
 */
#include "base/ZQInterfacedObject.h"

HRESULT TZQInterfacedObject::QueryInterface(const TGUID& IID, void** Obj)
{
    if (!Obj)
        return E_POINTER;
    if (!GetInterface(IID, Obj)) {
        *Obj = nullptr;
        return E_NOINTERFACE;
    }
    // GetInterface adds no reference, so the caller's is counted here.
    _AddRef();
    return S_OK;
}

int32_t TZQInterfacedObject::_Release()
{
    int32_t n = --FRefCount;
    if (n == 0 && FRefCounted)
        delete this;
    // The local copy is returned because FRefCount is gone after the delete.
    return n;
}

bool TZQInterfacedObject::GetInterface(const TGUID& IID, void** Obj)
{
    if (IID == IID_IInterface) {
        *Obj = static_cast<IInterface*>(this);
        return true;
    }
    return false;
}
