// The standard BUTTON window class. Push buttons (BS_PUSHBUTTON, BS_DEFPUSHBUTTON) so far: they
// show pushed while the left button or Space holds them, tell the parent BN_CLICKED through
// WM_COMMAND when released over the button, and answer BM_CLICK, BM_GETSTATE, BM_SETSTATE,
// BM_SETSTYLE and WM_GETDLGCODE as the platform does. The parent's WM_CTLCOLORBTN answer fills the
// background; the caption uses the font of WM_SETFONT (DEFAULT_GUI_FONT until one is set).
//
// The other button types are accepted but look and behave as push buttons for now.
#pragma once

void ZQRegisterButtonClass();
