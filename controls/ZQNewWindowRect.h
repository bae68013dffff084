// The screen rectangle the package offers applications for a new window; nothing in the
// package reads it.
#pragma once

#include "platform/win/Windows.h"

inline constexpr TRect NewWindowScreenRect{100, 100, 500, 500};
