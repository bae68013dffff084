// Reading whole numbers out of what a user typed.
#pragma once

#include "platform/vcl/System.h"

// The integer that S holds, as decimal text: every character but the signs and the digits
// 0 to 9 is dropped (blanks, letters, separators, a decimal point), and what remains is read as
// one optional sign followed by digits. When that is no 32-bit integer (nothing left, a lone or
// doubled sign, a sign between digits, a number beyond the range), the answer is Default.
// The result is always a valid integer text, so reading it back never fails.
String ZQMakeInteger(const String& S, int32_t Default);
