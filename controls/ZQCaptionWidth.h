// The auto width of the package's check box and radio button: the caption measured in the
// control's font, plus the room for the glyph and the gap before the text.
#pragma once

#include "platform/vcl/WinControl.h"
#include "platform/win/CheckButtonLayout.h"
#include "platform/win/Screen.h"

// The room for the glyph and the gap before the text that the auto width adds to the caption. The
// window system's check button needs CheckButtonCaptionExtra pixels beside its caption to show all
// of it with its focus rectangle; the package's room keeps one pixel more. Both are lengths at 96
// dpi, grown with the screen's resolution where they are used.
constexpr int ZQCheckGlyphRoom = 22;
static_assert(ZQCheckGlyphRoom >= CheckButtonCaptionExtra,
              "an auto-sized check box must show its whole caption and focus rectangle");

// The pixel width of the control's caption as stored (an accelerator '&' is measured too), in
// the control's Font, through a device context of its window. The window must exist.
int ZQCaptionPixelWidth(TWinControl* Control);
