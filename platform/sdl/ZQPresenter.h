// The presenter: shows the virtual screen in a desktop window through SDL and feeds the window's
// mouse, keyboard, text, clipboard and file drops to the window system. Only programs use it; the
// window system and everything above it never see SDL.
#pragma once

#include <functional>

// Opens a resizable window and sizes the virtual screen to it (and to every later size). Answers
// false, with the reason on stderr, when there is no display to open it on. Installs itself as the
// window system's wait hook and as its clipboard.
bool ZQPresenterStart(const char* Title, int Width, int Height);
// Closes the window and gives the window system back its own waiting and clipboard.
void ZQPresenterStop();
bool ZQPresenterRunning();
// What the window's close button does. The default closes the active window (WM_CLOSE), or posts
// WM_QUIT when no window is active.
void ZQPresenterSetQuitHandler(std::function<void()> Handler);
// Waits up to TimeoutMs for desktop events (-1: no timer is pending; the wait then still ends every
// 50 ms), feeds them in, shows the cursor the window system asks for and presents the screen when it
// changed. The message loop calls this through the wait hook.
void ZQPresenterPump(int TimeoutMs);
