// The key helpers of ZQValueStorage.h that fill the framework's string lists.
#include "base/ZQValueStorage.h"

#include "platform/vcl/Strings.h"

namespace {

void Fill(TStrings& List, const std::vector<String>& Names)
{
    // One change notification for the whole list, not one per name.
    List.BeginUpdate();
    TScopeGuard end([&] { List.EndUpdate(); });
    List.Clear();
    for (const String& name : Names)
        List.Add(name);
}

} // namespace

void ZQReadValueNames(IZQValueStorage* Storage, TStrings& Names)
{
    std::vector<String> names;
    ZQReadValueNames(Storage, names);
    Fill(Names, names);
}

void ZQReadSubKeyNames(IZQValueStorage* Storage, TStrings& Names)
{
    std::vector<String> names;
    ZQReadSubKeyNames(Storage, names);
    Fill(Names, names);
}
