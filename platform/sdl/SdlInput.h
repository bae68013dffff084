// Turns SDL's input events into calls of the window system's input functions.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/win/WinTypes.h"

class TSdlInput
{
public:
    // Where a desktop window's top-left pixel is on the virtual screen; unset: at its origin (the
    // single window that shows the whole screen).
    std::function<POINT(Uint32 WindowId)> Origin;

    // Handles mouse, keyboard, text and drop events; answers false for any other event.
    bool Handle(const SDL_Event& Event);
    // Key-ups for every key still down: when the window loses the keyboard, the keys released
    // elsewhere would otherwise stay down for the window system (a stuck Alt after Alt+Tab).
    void ReleaseKeys();

private:
    void Key(const SDL_KeyboardEvent& Event);
    void SendKey(WORD VirtKey, bool Down);
    void Text(const char* Utf8);
    void Composition(const char* Utf8, int Cursor);
    POINT OnScreen(Uint32 WindowId, int X, int Y) const;
    void DropFile(const SDL_DropEvent& Event);
    void FinishDrop(Uint32 WindowId);

    POINT FPointer;
    bool FHeld[256] = {};
    SDL_Keycode FLastKeySym = 0; // the unshifted character of the last key pressed
    bool FAltGr = false;         // a Control held for the right Alt, which turned out to be AltGr
    bool FDropping = false;
    bool FComposing = false;
    std::vector<std::string> FDropped;
};
