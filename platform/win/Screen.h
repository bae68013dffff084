// The virtual screen and the input functions. Tests and the presenter drive the window system
// through these calls only, so both travel the same path a user's input takes.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/win/WinTypes.h"

// ---- Screen ----------------------------------------------------------------------------------
void ZQScreenSetSize(int Width, int Height);
SIZE ZQScreenSize();
// Composes the screen from the top-level windows' backing images (bottom to top) and answers it.
// The surface belongs to the window system and stays valid until the next call.
cairo_surface_t* ZQComposeScreen();
COLORREF ZQScreenPixel(int X, int Y); // composes first
bool ZQSaveScreenPng(const char* Path);
// Counts changes of anything on screen; the presenter redraws when it moves.
uint64_t ZQScreenGeneration();

// ---- Drag frame ------------------------------------------------------------------------------
// A frame Width pixels thick along the inside of Rect (screen coordinates), shown over every
// window by inverting what is below it, as a drag shows where its object would go. One frame at a
// time: a new one replaces the old; nullptr removes it.
void ZQSetDragFrame(const RECT* Rect, int Width);
// The frame shown now; false when there is none.
bool ZQGetDragFrame(RECT* Rect, int* Width);

// ---- Input -----------------------------------------------------------------------------------
enum TZQMouseButton { zmbLeft, zmbRight, zmbMiddle };
void ZQInputMouseMove(int X, int Y);
void ZQInputMouseButton(int X, int Y, TZQMouseButton Button, bool Down);
void ZQInputWheel(int X, int Y, int Delta); // Delta in WHEEL_DELTA units (120 a notch), positive away
void ZQInputKey(WORD VirtKey, bool Down);
void ZQInputChar(char32_t Ch);
void ZQInputDropFiles(int X, int Y, const std::vector<std::string>& Files);

// ---- Clock, beeps, reset ---------------------------------------------------------------------
// With the virtual clock, time moves only by ZQAdvanceClock; timers fire as it passes them.
void ZQUseVirtualClock(bool On);
void ZQAdvanceClock(DWORD Milliseconds);
int ZQBeepCount();
UINT ZQLastBeep();
// Destroys every window and clears queue, timers, focus, capture, key state and clipboard:
// a fresh window system for each test.
void ZQResetWindowSystem();

// ---- Presenter hooks -------------------------------------------------------------------------
// Called by GetMessage/WaitMessage when nothing is queued; it should feed input or sleep up to
// TimeoutMs (-1: no timer pending). Without a hook, waiting returns at once.
void ZQSetWaitHook(std::function<void(int TimeoutMs)> Hook);
// The desktop clipboard, while a presenter runs.
struct TZQClipboardHooks
{
    std::function<void(const std::string&)> SetText;
    std::function<bool(std::string&)> GetText;
};
void ZQSetClipboardHooks(TZQClipboardHooks Hooks);
