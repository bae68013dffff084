// Translation tables between SDL's vocabulary and the window system's: keys to virtual-key codes,
// cursor ids to system cursors, and UTF-8 text to characters. Pure functions, so they can be tried
// without a display.
#pragma once

#include <SDL.h>

#include <string_view>
#include <vector>

#include "platform/win/WinTypes.h"

// The virtual-key code of a key, 0 for a key the platform has no code for. Letters follow the
// keyboard layout (Ctrl+Z is the key labelled Z); keys whose layout gives no Latin letter, digit or
// known punctuation fall back to their position on a US keyboard.
WORD ZQSdlVirtKey(const SDL_Keysym& Key);
// For a left or right Shift, Control or Alt key, the generic code (VK_SHIFT, VK_CONTROL, VK_MENU)
// that the platform reports beside it; 0 for any other key.
WORD ZQSdlGenericModifier(WORD VirtKey);
// The system cursor that shows an IDC_ cursor id; the arrow for ids without one.
SDL_SystemCursor ZQSdlSystemCursor(int CursorId);
// The characters of UTF-8 text; a malformed sequence becomes one U+FFFD.
std::vector<char32_t> ZQUtf8CodePoints(std::string_view Text);
