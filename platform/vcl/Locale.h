// The user's number format, as far as the controls need it.
#pragma once

#include "platform/vcl/System.h"

// The decimal separator of the C library's numeric locale (LC_NUMERIC). It is read at every call,
// so a program that changes the locale with setlocale sees the new separator at once; '.' when the
// locale names none.
Char DecimalSeparator();
