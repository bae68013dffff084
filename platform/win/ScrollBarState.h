// Inside the window system: the state of a scroll bar, where it lives and the rules that change it.
// Both kinds of bar (a window's own and the SCROLLBAR control) share them.
#pragma once

#include "platform/win/WindowObject.h"

// The state of a window's own bar (SB_HORZ, SB_VERT) or of a SCROLLBAR control (SB_CTL);
// nullptr for a stale handle, another bar code, or SB_CTL on a window of another class.
const TScrollBarState* ZQScrollBarState(HWND Wnd, int Bar);
TScrollBarState* ZQScrollBarStateOf(TWindow* W, int Bar);

// The tag a SCROLLBAR window's state carries, whatever class name the window was made under.
extern const char ZQScrollBarDataKind;
bool ZQIsScrollBarControl(const TWindow* W);
bool ZQScrollBarVertical(const TWindow* W, int Bar);
// Where the bar is drawn, in screen coordinates (empty when a window bar is not shown).
RECT ZQScrollBarRectOnScreen(TWindow* W, int Bar);
// The bar reacts to input: its window is enabled and not both arrows are disabled.
bool ZQScrollBarUsable(TWindow* W, int Bar);
// SB_LINEUP and SB_LINEDOWN stop when their arrow is disabled; other codes never do.
bool ZQScrollArrowDisabled(const TScrollBarState& S, int Code);

// Applies the fields of Info that its mask names, with the clamping rules; for a window bar
// (WindowBar) also decides Visible. Repainting and the frame change are the caller's.
void ZQApplyScrollInfo(TScrollBarState& S, const SCROLLINFO& Info, bool WindowBar);
// Fills the fields of Info that its mask names; false when the record is not one it knows.
bool ZQReadScrollInfo(const TScrollBarState& S, SCROLLINFO& Info);
bool ZQValidScrollInfoSize(const SCROLLINFO& Info);
// False when the arrows already had that state.
bool ZQSetScrollArrows(TScrollBarState& S, UINT Arrows);

// Sends a scroll code to the bar's owner: a control's parent (lParam: the control), or the window
// itself for its own bars (lParam 0). Answers whether the bar's window outlived the message.
bool ZQScrollBarNotify(HWND Wnd, int Bar, WORD Code, int Pos);

// Repaints a bar now (window bars, through the window DC) or marks it for painting (controls).
void ZQRedrawScrollBar(HWND Wnd, int Bar);
