// Input-method composition. While an input method composes text (pre-edit), the focus window
// shows the composition at its caret; the input method commits it as characters (WM_CHAR) or
// drops it. The window asks for the composition when WM_IME_COMPOSITION arrives, and tells where
// its caret is so the input method can put its candidate list beside it.
#pragma once

#include <string>

#include "platform/win/WinTypes.h"

constexpr UINT WM_IME_STARTCOMPOSITION = 0x010D;
constexpr UINT WM_IME_ENDCOMPOSITION = 0x010E;
constexpr UINT WM_IME_COMPOSITION = 0x010F;
constexpr LPARAM GCS_COMPSTR = 0x0008;
constexpr LPARAM GCS_CURSORPOS = 0x0080;

struct TZQComposition
{
    std::string Text; // UTF-8, empty when nothing is being composed
    int Cursor = 0;   // in characters from the start of Text
};

// The composition the input method holds for Wnd (empty for any window but the one it composes for).
TZQComposition ZQImeGetComposition(HWND Wnd);
// Wnd's caret in its client coordinates; only the focus window's is kept.
void ZQImeSetCaretRect(HWND Wnd, const RECT& Rect);
// The focus window's caret on the screen; false when the focus window told none.
bool ZQImeCaretRectOnScreen(RECT& Rect);
// Forgets composition and caret (a fresh window system).
void ZQImeReset();
