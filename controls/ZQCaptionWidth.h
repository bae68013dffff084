// The auto width of the package's check box and radio button: the caption measured in the
// control's font, plus the room for the glyph and the gap before the text.
#pragma once

#include "platform/vcl/WinControl.h"

// The glyph (about 15 pixels) and the gaps beside it: what the window system's check box and
// radio button leave left of their caption, with the focus frame around it.
constexpr int ZQCheckGlyphRoom = 22;

// The pixel width of the control's caption as stored (an accelerator '&' is measured too), in
// the control's Font, through a device context of its window. The window must exist.
int ZQCaptionPixelWidth(TWinControl* Control);
