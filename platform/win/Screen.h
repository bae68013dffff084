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
// The backing image of a top-level window (nullptr for a child or a stale handle): what a
// presenter shows as that window. Valid until the window is resized or destroyed.
cairo_surface_t* ZQWindowImage(HWND TopLevel);

// ---- Resolution ------------------------------------------------------------------------------
// Pixels per logical inch (96 unless set). GetDeviceCaps(LOGPIXELSX/Y) answers it, and the
// system metrics, the caption font and the stock fonts grow with it, so a window drawn at 192 is
// the window drawn at 96 at twice the size in real pixels. Set it before the first window is made;
// the framework reads it for its fonts and form scaling.
void ZQScreenSetPixelsPerInch(int PixelsPerInch);
int ZQScreenPixelsPerInch();
// A length of the 96-dpi design in pixels of the screen's resolution.
int ZQScaleToScreen(int Length96);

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
// The text an input method is composing for the focus window (UTF-8; Cursor in characters from
// its start). The window shows it at its caret until the input method commits it, which arrives
// as characters; empty text ends the composition.
void ZQInputComposition(const std::string& Text, int Cursor);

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
// The desktop clipboard and primary selection, while a presenter runs. Empty members leave that
// part in process.
struct TZQClipboardHooks
{
    std::function<void(const std::string&)> SetText;
    std::function<bool(std::string&)> GetText;
    std::function<void(const std::string&)> SetPrimaryText;
    std::function<bool(std::string&)> GetPrimaryText;
};
void ZQSetClipboardHooks(TZQClipboardHooks Hooks);

// What changed about a top-level window. A presenter that shows every top-level window as a
// desktop window of its own follows these; its own work waits for its next pump, since the
// window system is in the middle of a change when it reports one.
enum TZQTopLevelChange {
    ztcAdded,   // a new top-level window, or a child that became one
    ztcRemoved, // destroyed, or made a child; the handle may be stale when this arrives later
    ztcShown,
    ztcHidden,
    ztcBounds, // moved or resized
    ztcZOrder,
    ztcActivated, // became the active window
    ztcText,      // its caption text
};
class IZQTopLevelObserver
{
public:
    virtual void TopLevelChanged(HWND Wnd, TZQTopLevelChange Change) = 0;

protected:
    ~IZQTopLevelObserver() = default;
};
// One observer at a time; nullptr removes it.
void ZQSetTopLevelObserver(IZQTopLevelObserver* Observer);
