/*
 * Makes a value storage over a new root key held in memory; the base class does the rest.
 */
#include "base/ZQMemoryStorage.h"

#include "base/ZQValueStorageBase.h"

namespace {

class TZQMemoryStorage : public TZQValueStorageBase
{
public:
    TZQMemoryStorage() : TZQValueStorageBase(std::make_unique<TZQValueStorageKey>()) {}
};

} // namespace

TComPtr<IZQValueStorage> ZQCreateMemoryStorage()
{
    return TComPtr<IZQValueStorage>(new TZQMemoryStorage);
}
