// The screen's resolution in pixels per logical inch.
#include <algorithm>

#include "platform/win/Screen.h"

namespace {
int& PixelsPerInch()
{
    static int ppi = 96;
    return ppi;
}
} // namespace

void ZQScreenSetPixelsPerInch(int Value)
{
    // Below a quarter or above eight times the design size nothing fits any more.
    PixelsPerInch() = std::clamp(Value, 24, 768);
}

int ZQScreenPixelsPerInch()
{
    return PixelsPerInch();
}

int ZQScaleToScreen(int Length96)
{
    int ppi = PixelsPerInch();
    if (ppi == 96)
        return Length96;
    // Rounded half away from zero, as MulDiv does.
    long long n = 1LL * Length96 * ppi;
    return int(n >= 0 ? (n + 48) / 96 : -((-n + 48) / 96));
}
