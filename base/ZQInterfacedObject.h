// TZQInterfacedObject: a plain object that answers IInterface. Reference-counted objects free
// themselves at their last release; the others only count, and whoever owns them (usually a list)
// frees them.
#pragma once

#include "platform/vcl/System.h"

class TZQInterfacedObject : public TObject, public virtual IInterface
{
public:
    explicit TZQInterfacedObject(bool RefCounted = true) : FRefCounted(RefCounted) {}

    bool GetRefCounted() const { return FRefCounted; }
    int32_t GetRefCount() const { return FRefCount; }

    HRESULT QueryInterface(const TGUID& IID, void** Obj) override;
    int32_t _AddRef() override { return ++FRefCount; }
    int32_t _Release() override;

protected:
    // Answers an interface of this object; descendants extend it and call the inherited one.
    virtual bool GetInterface(const TGUID& IID, void** Obj);

private:
    int32_t FRefCount = 0;
    bool FRefCounted;
};
