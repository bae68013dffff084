/*
 * Compares positions with relational operators because subtracting distant int32_t values could
 * overflow; a null item counts as 0.
 */
#include "base/ZQPositionObj.h"

namespace {
int32_t PositionOf(TObject* Item)
{
    auto* p = dynamic_cast<TZQPositionObj*>(Item);
    return p ? p->GetPosition() : 0;
}
} // namespace

int ZQCompareByPosition(TObject* Item1, TObject* Item2)
{
    int32_t a = PositionOf(Item1), b = PositionOf(Item2);
    return a < b ? -1 : a > b ? 1 : 0;
}
