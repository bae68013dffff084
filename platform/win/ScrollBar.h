// Scroll bar calls of the window system: a window's own scroll bars (SB_HORZ, SB_VERT) and the
// SCROLLBAR window class (SB_CTL), with the platform's names, numbers and clamping rules.
//
// Range, page and position follow one set of rules for both kinds of bar: the page is kept
// within 0 .. Max - Min + 1 and the position within Min .. Max - max(Page - 1, 0). A window
// scroll bar whose range is not needed (Max - Min < Page, or Min == Max) is hidden, or disabled
// instead when the call carries SIF_DISABLENOSCROLL; a SCROLLBAR control is never hidden by it.
#pragma once

#include "platform/win/WinConsts.h"
#include "platform/win/WinTypes.h"

// Answers the position after clamping.
int SetScrollInfo(HWND Wnd, int Bar, const SCROLLINFO* Info, BOOL Redraw);
BOOL GetScrollInfo(HWND Wnd, int Bar, SCROLLINFO* Info);
// Answers the previous position.
int SetScrollPos(HWND Wnd, int Bar, int Pos, BOOL Redraw);
int GetScrollPos(HWND Wnd, int Bar);
BOOL SetScrollRange(HWND Wnd, int Bar, int Min, int Max, BOOL Redraw);
BOOL GetScrollRange(HWND Wnd, int Bar, int* Min, int* Max);
// SBFlags: SB_HORZ, SB_VERT, SB_CTL or SB_BOTH; Arrows: ESB_*. FALSE when nothing changed.
BOOL EnableScrollBar(HWND Wnd, UINT SBFlags, UINT Arrows);
// SB_HORZ, SB_VERT, SB_BOTH: adds or removes WS_HSCROLL/WS_VSCROLL and recomputes the client
// area; SB_CTL shows or hides the control window.
BOOL ShowScrollBar(HWND Wnd, int Bar, BOOL Show);
