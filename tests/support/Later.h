// Runs an action once, a while from now, from a timer without a window: the way a test acts
// while a modal loop (ShowModal, a dialog) runs.
#pragma once

#include <functional>

#include "platform/win/Windows.h"

inline std::function<void()>& ZQPendingLater()
{
    static std::function<void()> pending;
    return pending;
}

inline void ZQLater(UINT After, std::function<void()> Action)
{
    ZQPendingLater() = std::move(Action);
    SetTimer(nullptr, 0, After, [](HWND, UINT, uintptr_t Id, DWORD) {
        KillTimer(nullptr, Id);
        auto action = std::move(ZQPendingLater());
        action();
    });
}
