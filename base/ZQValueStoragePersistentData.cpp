/*
 * Holds a reference to one value storage, swapping it only when a different storage is set.
 */
#include "base/ZQValueStoragePersistentData.h"

ZQ_IMPLEMENT_CLASS(TZQPersistentData, TComponent, ZQ_NO_PROPERTIES)

TZQPersistentData::TZQPersistentData(TComponent* AOwner) : TComponent(AOwner) {}

void TZQPersistentData::SetStorage(IZQValueStorage* Value)
{
    if (Value != FStorage.Get())
        FStorage = TComPtr<IZQValueStorage>(Value);
}
