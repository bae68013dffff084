// Inside the BUTTON window class: the state each button window keeps (its window's ClassData) and
// what its pieces share. Button.cpp holds the window procedure (input and state), ButtonPaint.cpp
// what every kind of button paints alike, and one painter per kind draws the rest
// (PushButtonPaint.cpp).
#pragma once

#include <string>

#include "platform/win/Gdi.h"
#include "platform/win/Window.h"

struct TButtonState
{
    HWND Wnd = nullptr;
    HFONT Font = nullptr;       // nullptr: the stock DEFAULT_GUI_FONT
    bool Pushed = false;        // drawn pushed in (BST_PUSHED)
    bool Focused = false;       // has the keyboard focus (BST_FOCUS)
    bool MouseTracking = false; // the left button went down on it; the capture is ours
    bool SpaceDown = false;     // Space went down on it and is not released yet
};

TButtonState* ButtonStateOf(HWND Wnd);
DWORD ButtonType(HWND Wnd); // the BS_TYPEMASK part of the style
HFONT ButtonFont(const TButtonState& S);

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
    std::string Text;
};

// Paints the button into Dc, or between BeginPaint and EndPaint when Dc is nullptr.
void ButtonPaint(TButtonState& S, HDC Dc);
// The caption in Rect with Format (DrawText flags), in the button text colour, or etched when the
// button is disabled. '&' marks the mnemonic.
void ButtonDrawCaption(const TButtonPaint& P, RECT Rect, UINT Format);

// Painters, one per kind of button.
void PushButtonPaint(const TButtonPaint& P);
