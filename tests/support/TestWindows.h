// For tests that run windows of the window system without the framework's application: a message
// pump and the window class of a test's own windows.
#pragma once

#include "platform/win/Windows.h"

// Handles every posted and synthesized message. Bounded, so that a window that keeps asking to be
// painted fails a test instead of hanging it.
inline void ZQPumpWindowMessages(int Limit = 100000)
{
    MSG m;
    for (int i = 0; i < Limit && PeekMessage(&m, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
}

// Registers a window class for a test's windows unless an earlier test did; Background is a
// system colour index (COLOR_*), or -1 for no background brush.
inline void ZQRegisterTestWindowClass(const char* Name, WNDPROC Proc, int Background = -1)
{
    WNDCLASS wc{};
    if (GetClassInfo(nullptr, Name, &wc))
        return;
    wc = WNDCLASS{};
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = Name;
    if (Background >= 0)
        wc.hbrBackground = reinterpret_cast<HBRUSH>(intptr_t(Background + 1));
    RegisterClass(&wc);
}
