// A fresh window system with a parent window holding BUTTON children, for the button tests. The
// parent records the WM_COMMAND notifications and WM_CTLCOLORBTN questions it gets; input travels
// the real path (the input functions, then a message pump with TranslateMessage).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/win/Button.h"
#include "platform/win/Windows.h"

class ButtonFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The parent is a borderless popup at the screen's origin, so that screen and parent client
    // coordinates agree.
    HWND MakeButton(DWORD Style, RECT Bounds, const char* Text = "", WORD Id = 5);

    static void Pump();
    // Mouse input at client coordinates of Wnd.
    static void MoveTo(HWND Wnd, POINT Pt);
    static void Press(HWND Wnd, POINT Pt);
    static void Release(HWND Wnd, POINT Pt);
    static void Key(WORD Vk, bool Down);

    // BN_CLICKED notifications from Wnd so far.
    static int Clicks(HWND Wnd);
    static UINT State(HWND Wnd) { return UINT(SendMessage(Wnd, BM_GETSTATE, 0, 0)); }

    // Pixels at client coordinates of Wnd, through the composed screen.
    static COLORREF PixelAt(HWND Wnd, int X, int Y);
    // The smallest rectangle of client pixels of Wnd that pass Test (empty when none).
    static RECT BoundsWhere(HWND Wnd, const std::function<bool(COLORREF)>& Test);
    static RECT BoundsOfColour(HWND Wnd, COLORREF C)
    {
        return BoundsWhere(Wnd, [C](COLORREF P) { return P == C; });
    }
    // The caption's pixels: text is smoothed, so its edges are only darker than the face; the
    // darkest edges of the button (3D shadows, frames) stay brighter than this.
    static RECT InkBounds(HWND Wnd)
    {
        return BoundsWhere(Wnd, [](COLORREF P) { return Brightness(P) < 200; });
    }
    // Client pixels of Wnd inside R that have colour C.
    static int CountOfColour(HWND Wnd, RECT R, COLORREF C);
    static int Brightness(COLORREF C) { return GetRValue(C) + GetGValue(C) + GetBValue(C); }

    HWND Parent = nullptr;

public:
    struct TNote
    {
        WORD Id;
        WORD Code;
        HWND From;
    };
    static inline std::vector<TNote> Notes;
    static inline std::vector<HWND> ColourAsks; // lParam of each WM_CTLCOLORBTN
    // Runs inside the parent's WM_COMMAND handler, after the note is recorded.
    static inline std::function<void(HWND From)> OnCommand;
};
