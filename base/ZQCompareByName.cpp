#include "base/ZQCompareByName.h"

#include "platform/vcl/Strings.h"

namespace {
String NameOf(TObject* Item)
{
    // Most callers hand objects that implement the interface themselves: the cast is much cheaper
    // than asking QueryInterface, which sorted inserts would do for every comparison.
    if (auto* named = dynamic_cast<IZQGetName*>(Item))
        return named->GetName();
    TComPtr<IZQGetName> named;
    if (Item && Supports(Item, named))
        return named->GetName();
    return String();
}
} // namespace

int ZQCompareByName(TObject* Item1, TObject* Item2)
{
    return CompareTextUnicode(NameOf(Item1), NameOf(Item2));
}
