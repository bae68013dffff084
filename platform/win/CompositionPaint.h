// Shared by the edit window classes: an input method's composition drawn at the caret.
#pragma once

#include <string_view>

#include "platform/win/Gdi.h"

// Draws Composition at At (the caret's top) in the DC's font, over what is there, underlined on
// the line's last pixel row, with the caret after its first Cursor characters; answers the caret
// rectangle, which the input method is told.
RECT ZQPaintComposition(HDC Dc, POINT At, int LineHeight, std::u32string_view Composition, int Cursor,
                        COLORREF TextColor, HBRUSH Background);
