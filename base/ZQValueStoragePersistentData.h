// TZQPersistentData: a component that hands a value storage to the controls linked to it, so
// that a form decides in one place where its controls keep their state.
#pragma once

#include "base/ZQValueStorage.h"
#include "platform/vcl/Component.h"

class TZQPersistentData : public TComponent
{
    ZQ_CLASS(TZQPersistentData)
public:
    explicit TZQPersistentData(TComponent* AOwner);

    // The storage it holds a reference to; nullptr until one is set.
    IZQValueStorage* GetStorage() const { return FStorage.Get(); }
    void SetStorage(IZQValueStorage* Value);

private:
    TComPtr<IZQValueStorage> FStorage;
};
