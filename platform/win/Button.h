// The standard BUTTON window class. Push buttons (BS_PUSHBUTTON, BS_DEFPUSHBUTTON) and the others
// show pushed while the left button or Space holds them, tell the parent BN_CLICKED through
// WM_COMMAND when released over the button, and answer BM_CLICK, BM_GETSTATE, BM_SETSTATE,
// BM_SETSTYLE and WM_GETDLGCODE as the platform does. The parent's WM_CTLCOLORBTN answer fills the
// background; the caption uses the font of WM_SETFONT (DEFAULT_GUI_FONT until one is set).
//
// Check boxes (BS_CHECKBOX, BS_AUTOCHECKBOX, BS_3STATE, BS_AUTO3STATE) and radio buttons
// (BS_RADIOBUTTON, BS_AUTORADIOBUTTON) keep a check state (BM_GETCHECK, BM_SETCHECK); the automatic
// ones change it on a click, an automatic radio button unchecking the others of its group. The
// glyph sits at the left of the caption, or at its right with BS_LEFTTEXT. Other types look and
// behave as push buttons for now.
#pragma once

void ZQRegisterButtonClass();
