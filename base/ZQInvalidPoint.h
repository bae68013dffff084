// A point that no pointer position can be: marks "no drag running" in controls that remember
// where a drag began.
#pragma once

#include "platform/win/WinTypes.h"

inline constexpr TPoint CInvalidClickPoint{-1, -1};
