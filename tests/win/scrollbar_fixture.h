// A fresh window system with an owner window that records the scroll messages it gets, for the
// scroll bar tests. Input travels the real path: the input functions, then the message pump.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/win/ScrollBar.h"
#include "platform/win/ScrollBarGeometry.h"
#include "platform/win/ScrollBarState.h"
#include "platform/win/ScrollBarTrack.h"
#include "platform/win/Windows.h"

struct TScrollMsg
{
    UINT Msg = 0;
    WORD Code = 0;
    WORD Pos = 0;     // HIWORD of wParam
    LPARAM Bar = 0;   // lParam: the control, or 0 for a window's own bar
    int TrackPos = 0; // SIF_TRACKPOS read while the message was handled
    bool operator==(const TScrollMsg& o) const
    {
        return Msg == o.Msg && Code == o.Code && Pos == o.Pos && Bar == o.Bar;
    }
};

inline std::ostream& operator<<(std::ostream& os, const TScrollMsg& m)
{
    return os << (m.Msg == WM_VSCROLL ? "WM_VSCROLL" : "WM_HSCROLL") << "(code " << m.Code << ", pos "
              << m.Pos << ", bar " << m.Bar << ")";
}

class ScrollBarFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A visible top-level owner at the screen's origin, without frame: screen, window and client
    // coordinates agree (less the owner's own scroll bars).
    HWND MakeOwner(DWORD Style, int Width, int Height);
    HWND MakeControl(DWORD Style, RECT Bounds);
    static void SetInfo(HWND Wnd, int Bar, int Min, int Max, UINT Page, int Pos, UINT Extra = 0);
    static SCROLLINFO Info(HWND Wnd, int Bar);

    static void Pump();
    static void Press(int X, int Y);
    static void Release(int X, int Y);
    static void Click(int X, int Y);
    static void Move(int X, int Y);
    static void Wait(DWORD Ms);

    // The owner moves its bars the way an application does: line 1, page the page size, the
    // thumb to the track position read with GetScrollInfo.
    static void ApplyScrolls();
    static size_t Count(WORD Code);

    HWND Owner = nullptr;

public:
    // What the owner got, in order, and what it does on each message; the owner's window
    // procedure fills and calls them.
    static inline std::vector<TScrollMsg> Log;
    static inline std::function<void(HWND Owner, const TScrollMsg&)> OnScroll;
};
