// TZQKeyPathKeeper: remembers a storage's current key and puts it back when the keeper goes out
// of scope, whatever happens in between, so that code which walks the tree (and may throw) leaves
// its caller's position as it found it.
#pragma once

#include "base/ZQValueStorage.h"

class TZQKeyPathKeeper
{
public:
    // Remembers the current key, then opens Path relative to it (creating it when Create is set)
    // unless Path is empty. With Restore false the remembered key is only noted, not put back.
    explicit TZQKeyPathKeeper(IZQValueStorage* Storage, const String& Path = String(), bool Create = false,
                              bool Restore = true);
    ~TZQKeyPathKeeper();
    TZQKeyPathKeeper(const TZQKeyPathKeeper&) = delete;
    TZQKeyPathKeeper& operator=(const TZQKeyPathKeeper&) = delete;

    // Whether Path was opened (true for an empty path with a storage).
    bool GetOpened() const { return FOpened; }
    const String& GetSavedPath() const { return FSavedPath; }

private:
    TComPtr<IZQValueStorage> FStorage;
    String FSavedPath;
    bool FOpened = false;
    bool FRestore = true;
};
