// ZQRaiseLastError: turns a failed call into the system's error exception.
#pragma once

#include "platform/vcl/SysUtils.h"

// Raises EOSError naming the call that failed. The window system keeps no error code of its own,
// so the text says which call it was rather than why it failed.
[[noreturn]] void ZQRaiseLastError(const String& FailedCall);
