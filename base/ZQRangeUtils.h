// Range helpers shared by the controls: setters clamp rather than reject out-of-range values.
#pragma once

#include "platform/vcl/System.h"

// Clamps V into [AMin, AMax]. When the bounds cross (AMin > AMax) one of them has to win: AMin
// when MinWins is true (a control never goes below its minimum, even if its maximum shrank below
// it), AMax otherwise.
constexpr int32_t ZQBoundedInt(int32_t V, int32_t AMin, int32_t AMax, bool MinWins = true)
{
    // The bound applied last is the one that holds.
    return MinWins ? Max(Min(V, AMax), AMin) : Min(Max(V, AMin), AMax);
}

// True when AMin <= V <= AMax; crossed bounds hold nothing.
constexpr bool ZQIsInRange(int32_t V, int32_t AMin, int32_t AMax)
{
    return AMin <= V && V <= AMax;
}

// ZQBoundedInt for floating-point values. A NaN compares false with everything and would pass
// through the two comparisons unchanged: it answers the bound that wins instead, so the result is
// always a number within the bounds.
constexpr double ZQBoundedDouble(double V, double AMin, double AMax, bool MinWins = true)
{
    if (V != V) // NaN
        return MinWins ? AMin : AMax;
    return MinWins ? Max(Min(V, AMax), AMin) : Min(Max(V, AMin), AMax);
}
