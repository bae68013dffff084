// The key helpers of ZQValueStorage.h that work on plain name vectors.
#include "base/ZQValueStorage.h"

namespace {

// Asks the storage for its directory interface; the result stays empty when that is not supported,
// so callers test it before use.
TComPtr<IZQValueStorageDirectory> DirectoryOf(IZQValueStorage* Storage)
{
    TComPtr<IZQValueStorageDirectory> dir;
    Supports(Storage, dir);
    return dir;
}

} // namespace

bool ZQOpenAbsoluteKey(IZQValueStorage* Storage, const String& Path, bool Create)
{
    auto dir = DirectoryOf(Storage);
    return dir && dir->OpenKey("\\" + Path, Create);
}

bool ZQOpenKey(IZQValueStorage* Storage, const String& RelPath, bool Create)
{
    // Leading backslashes are cut, since ZQOpenAbsoluteKey uses one to mark a path from the root:
    // \A\B is opened as A\B below the current key, and a path of backslashes alone becomes empty.
    size_t start = RelPath.find_first_not_of('\\');
    auto dir = DirectoryOf(Storage);
    return dir && dir->OpenKey(start == String::npos ? String() : RelPath.substr(start), Create);
}

String ZQGetKeyPath(IZQValueStorage* Storage)
{
    return Storage ? Storage->GetCurrentPath() : String();
}

void ZQReadValueNames(IZQValueStorage* Storage, std::vector<String>& Names)
{
    // Cleared first, so a storage without directories gives an empty list and not the caller's old
    // names.
    Names.clear();
    if (auto dir = DirectoryOf(Storage))
        dir->GetValueNames(Names);
}

void ZQReadSubKeyNames(IZQValueStorage* Storage, std::vector<String>& Names)
{
    Names.clear();
    if (auto dir = DirectoryOf(Storage))
        dir->GetSubKeyNames(Names);
}

bool ZQDeleteValue(IZQValueStorage* Storage, const String& Name)
{
    return Storage && Storage->DeleteValue(Name);
}

bool ZQDeleteAbsoluteKey(IZQValueStorage* Storage, const String& Path)
{
    auto dir = DirectoryOf(Storage);
    return dir && dir->DeleteKey("\\" + Path);
}

bool ZQGetChangeCount(IZQValueStorage* Storage, uint64_t& Count)
{
    TComPtr<IZQValueStorageChanges> changes;
    // On false, Count keeps what the caller put there.
    if (!Supports(Storage, changes))
        return false;
    Count = changes->GetChangeCount();
    return true;
}
