// Runs an action later from a timer without a window: how a test acts inside a modal loop
// (ShowModal, a dialog's Execute), which it cannot reach from outside. Actions nest: one may
// schedule the next before it opens a dialog of its own.
#pragma once

#include <functional>
#include <map>

#include "platform/win/Windows.h"

inline std::map<UINT_PTR, std::function<void()>>& ZQLaterActions()
{
    static std::map<UINT_PTR, std::function<void()>> actions;
    return actions;
}

inline void ZQLater(UINT After, std::function<void()> Action)
{
    UINT_PTR id = SetTimer(nullptr, 0, After, [](HWND, UINT, UINT_PTR Id, DWORD) {
        KillTimer(nullptr, Id);
        auto node = ZQLaterActions().extract(Id);
        if (!node.empty())
            node.mapped()();
    });
    ZQLaterActions()[id] = std::move(Action);
}
