// Answers to the framework's CM_HINTSHOW.
#pragma once

#include "platform/win/WinTypes.h"

// The CM_HINTSHOW result for a hint text, indexed by whether the text is non-empty: a handler that
// rewrote the text answers CHintShowMsgResult[!Text.empty()], so an empty text shows no hint window
// (any non-zero result cancels the hint) and a non-empty one shows.
inline constexpr LRESULT CHintShowMsgResult[2] = {1, 0};
