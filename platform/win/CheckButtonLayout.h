// Where a check box or radio button puts its glyph and its caption: a 13-pixel glyph centred
// vertically, one pixel in from the left edge (from the right edge with BS_LEFTTEXT), the caption on
// one line beside it, the focus rectangle one pixel around the caption. The painter lays a button
// out with these, and controls that size themselves to their caption ask the same numbers. The
// lengths are those at 96 dpi: the glyph and its text gap grow with the screen's resolution.
#pragma once

#include "platform/win/WinTypes.h"

constexpr int CheckGlyphSize = 13;
constexpr int CheckEdgeGap = 1;  // between the client edge and the glyph or the caption's focus frame
constexpr int CheckTextGap = 4;  // between the glyph and the caption's focus frame
constexpr int CheckFocusGap = 1; // between the caption and its focus frame

// The width beside the caption that a button needs to show all of its caption with the focus
// rectangle: the glyph and its gaps on one side, the focus frame and the edge gap on the other.
constexpr int CheckButtonCaptionExtra =
    CheckEdgeGap + CheckGlyphSize + CheckTextGap + CheckFocusGap + CheckFocusGap + CheckEdgeGap;

// The glyph's square in a client rectangle.
RECT CheckButtonGlyphRect(const RECT& Client, bool LeftText);
// The room the caption may take (its focus frame fits around it), before it is cut to the text.
RECT CheckButtonCaptionRoom(const RECT& Client, bool LeftText);
