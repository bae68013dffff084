// The standard EDIT window class: single- and multi-line text editing with the platform's ES_*
// styles, EM_* messages and EN_* notifications. Text is UTF-8 in WM_SETTEXT/WM_GETTEXT and
// EM_REPLACESEL/EM_GETLINE (their counts are bytes); every other position counts characters (code
// points), a line break of a multi-line edit counting two (CR LF).
//
// Differences from the platform worth knowing: EM_POSFROMCHAR answers the point after the last
// character for the index equal to the text's length (not -1); a password character also works
// in a multi-line edit.
#pragma once

#include "platform/win/WinTypes.h"

// EM_SETMARGINS flags.
constexpr WPARAM EC_LEFTMARGIN = 0x0001;
constexpr WPARAM EC_RIGHTMARGIN = 0x0002;
constexpr WPARAM EC_USEFONTINFO = 0xFFFF;

void ZQRegisterEditClass();
