// Inside the window system: what a held mouse button does on a scroll bar. The SCROLLBAR control
// (with the capture) and a window's own bars (through the system tracking loop) share it.
//
//   pressed on   sends at once        while held                           on release
//   an arrow     SB_LINEUP/LINEDOWN   repeats while the pointer is on it   SB_ENDSCROLL
//   page area    SB_PAGEUP/PAGEDOWN   repeats while the pointer is on it   SB_ENDSCROLL
//                                     (so it stops when the thumb gets there)
//   the thumb    nothing              SB_THUMBTRACK at each new position   SB_THUMBPOSITION, SB_ENDSCROLL
//
// Repeats start after RepeatDelay and follow every RepeatInterval. The bar's position is left to
// the owner, who answers the messages with SetScrollInfo; only the thumb's drawn place follows
// the pointer while it is dragged.
#pragma once

#include "platform/win/ScrollBarGeometry.h"

constexpr UINT ZQScrollRepeatDelay = 350;
constexpr UINT ZQScrollRepeatInterval = 50;

// Starts the action of a press at ScreenPt on a bar of Wnd. False when the press does nothing:
// no part there, a disabled bar, or a disabled arrow.
bool ZQScrollBarTrackStart(HWND Wnd, int Bar, POINT ScreenPt);
// The press's later pointer input (WM_MOUSEMOVE, WM_LBUTTONUP), screen coordinates. False once
// the press has ended.
bool ZQScrollBarTrackMouse(UINT Msg, POINT ScreenPt);
// Ends a press on Wnd without its closing thumb message, as when the capture is taken away.
void ZQScrollBarTrackCancel(HWND Wnd);
bool ZQScrollBarTrackActive(HWND Wnd, int Bar);
// The part of the bar drawn pushed now, zsbNone when none.
int ZQScrollBarPushedPart(HWND Wnd, int Bar);
