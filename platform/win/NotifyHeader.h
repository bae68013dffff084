// The header every WM_NOTIFY message carries: who sends it and which notification it is.
#pragma once

#include "platform/win/WinTypes.h"

struct NMHDR
{
    HWND hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    int code = 0;
};
