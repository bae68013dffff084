// Handles every posted and synthesized message of the window system, for tests that run windows
// without the framework's application. Bounded, so that a window that keeps asking to be painted
// fails a test instead of hanging it.
#pragma once

#include "platform/win/Windows.h"

inline void ZQPumpWindowMessages(int Limit = 100000)
{
    MSG m;
    for (int i = 0; i < Limit && PeekMessage(&m, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
}
