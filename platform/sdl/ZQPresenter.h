// The presenter: shows the window system on the desktop through SDL and feeds the desktop's
// mouse, keyboard, input-method text, clipboard, primary selection and file drops to it. Only
// programs use it; the window system and everything above it never see SDL.
#pragma once

#include <functional>

enum TZQPresenterMode {
    // Every top-level window is a desktop window of its own, at its place on the screen, which
    // takes the size of the desktop.
    zpmDesktopWindows,
    // One resizable desktop window shows the whole virtual screen, which takes its size.
    zpmSingleWindow,
};

// Opens the display (and in the single-window mode the window, Title at Width x Height). Answers
// false, with the reason on stderr, when there is no display. Installs itself as the window
// system's wait hook and as its clipboard and primary selection.
bool ZQPresenterStart(const char* Title, int Width, int Height, TZQPresenterMode Mode = zpmDesktopWindows);
// Closes the windows and gives the window system back its own waiting and clipboard.
void ZQPresenterStop();
bool ZQPresenterRunning();
// The scale the desktop asks for: ZQ_SCALE when it is set, otherwise the display's resolution
// against 96 dpi in quarter steps, never below 1; 1 without a display. Programs set the window
// system's resolution from it before they make their first window.
double ZQPresenterDisplayScale();
// ZQ_SCALE alone, without asking the display; 0 when it is not set to a number above 0.
double ZQScaleFromEnvironment();
// What closing a window from the desktop does (its close button in the single-window mode, the
// window manager's close in the other). The default closes the active window (WM_CLOSE), or the
// closed one, or posts WM_QUIT when there is none.
void ZQPresenterSetQuitHandler(std::function<void()> Handler);
// Waits up to TimeoutMs for desktop events (-1: no timer is pending; the wait then still ends every
// 50 ms), feeds them in, mirrors the windows, shows the cursor the window system asks for and
// presents what changed. The message loop calls this through the wait hook.
void ZQPresenterPump(int TimeoutMs);
