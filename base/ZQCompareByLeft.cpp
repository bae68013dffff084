/*
 * Reads a position from each object and orders the two.
 */
#include "base/ZQCompareByLeft.h"

namespace {
int32_t LeftOf(TObject* Item)
{
    if (auto* positioned = dynamic_cast<IZQGetLeft*>(Item))
        return positioned->GetLeft();
    TComPtr<IZQGetLeft> positioned;
    if (Item && Supports(Item, positioned))
        return positioned->GetLeft();
    return 0;
}
} // namespace

int ZQCompareByLeft(TObject* Item1, TObject* Item2)
{
    int32_t a = LeftOf(Item1), b = LeftOf(Item2);
    // Compared rather than subtracted, as the difference of far-apart positions could overflow.
    return a < b ? -1 : a > b ? 1 : 0;
}
