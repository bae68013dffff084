#include "base/ZQValueStorageKeeper.h"

TZQKeyPathKeeper::TZQKeyPathKeeper(IZQValueStorage* Storage, const String& Path, bool Create, bool Restore)
    : FStorage(Storage), FSavedPath(ZQGetKeyPath(Storage)), FRestore(Restore)
{
    FOpened = Storage && (Path.empty() || ZQOpenKey(Storage, Path, Create));
}

TZQKeyPathKeeper::~TZQKeyPathKeeper()
{
    // When the remembered key was deleted meanwhile, the storage stays where the deletion left it.
    if (FRestore && FStorage)
        ZQOpenAbsoluteKey(FStorage.Get(), FSavedPath, false);
}
