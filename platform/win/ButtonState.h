// Inside the BUTTON window class: the state each button window keeps (its window's ClassData) and
// what its pieces share. Button.cpp holds the window procedure (input and state), ButtonCheck.cpp
// the check states of check boxes and radio buttons, ButtonPaint.cpp what every kind of button
// paints alike, and one painter per kind draws the rest (PushButtonPaint.cpp, CheckBoxPaint.cpp,
// RadioButtonPaint.cpp).
#pragma once

#include <string>

#include "platform/win/Gdi.h"
#include "platform/win/Window.h"

struct TButtonState
{
    HWND Wnd = nullptr;
    HFONT Font = nullptr;         // nullptr: the stock DEFAULT_GUI_FONT
    bool Pushed = false;          // drawn pushed in (BST_PUSHED)
    bool Focused = false;         // has the keyboard focus (BST_FOCUS)
    bool MouseTracking = false;   // the left button went down on it; the capture is ours
    bool SpaceDown = false;       // Space went down on it and is not released yet
    bool MouseFocusing = false;   // the focus comes from a press of the left button
    WPARAM Check = BST_UNCHECKED; // check boxes and radio buttons: BST_CHECKED, BST_INDETERMINATE
};

TButtonState* ButtonStateOf(HWND Wnd);
DWORD ButtonType(HWND Wnd); // the BS_TYPEMASK part of the style
HFONT ButtonFont(const TButtonState& S);

// Check boxes (BS_CHECKBOX, BS_AUTOCHECKBOX, BS_3STATE, BS_AUTO3STATE) and radio buttons
// (BS_RADIOBUTTON, BS_AUTORADIOBUTTON), by the type part of the style.
bool ButtonIsCheckBox(DWORD Type);
bool ButtonIsRadio(DWORD Type);
// BM_SETCHECK: Value limited to what the type can show (push buttons keep no check state).
void ButtonSetCheck(TButtonState& S, WPARAM Value);
// What a click does to the check state of the automatic types, before the parent hears of it.
void ButtonClickCheck(TButtonState& S);

// What a painter draws from: a DC prepared with the button's font, the client area already filled
// with the parent's background brush.
struct TButtonPaint
{
    HDC Dc;
    RECT Client;
    DWORD Style;
    bool Enabled;
    bool Pushed;
    bool Focused;
    WPARAM Check; // BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE
    std::string Text;
};

// Paints the button into Dc, or between BeginPaint and EndPaint when Dc is nullptr.
void ButtonPaint(TButtonState& S, HDC Dc);
// The caption in Rect with Format (DrawText flags), in the button text colour, or etched when the
// button is disabled. '&' marks the mnemonic.
void ButtonDrawCaption(const TButtonPaint& P, RECT Rect, UINT Format);

// Painters, one per kind of button.
void PushButtonPaint(const TButtonPaint& P);
void CheckBoxPaint(const TButtonPaint& P);
void RadioButtonPaint(const TButtonPaint& P);
// What check boxes and radio buttons share: the glyph that DrawFrameControl draws for GlyphState
// (DFC_BUTTON; pushed and inactive are added here), the caption beside it, the focus rectangle.
void CheckButtonPaint(const TButtonPaint& P, UINT GlyphState);
