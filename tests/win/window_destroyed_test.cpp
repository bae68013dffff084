// Window procedures that destroy a window while the window system is still inside a call for it:
// each case lets a window's procedure destroy a window when one message arrives, causes that
// message, and checks that the window is gone and the window system goes on. Run under the
// address sanitizer, nothing may read the destroyed window's record afterwards.
#include <gtest/gtest.h>

#include "platform/win/Windows.h"
#include "tests/support/NamedCases.h"
#include "tests/support/TestWindows.h"

namespace {
// Which window destroys which, on what message; set by the test before it acts.
struct TRule
{
    HWND Hearer = nullptr; // the window whose procedure destroys
    UINT Msg = 0;
    HWND Victim = nullptr;
    bool Done = false;
};

TRule& Rule()
{
    static TRule rule;
    return rule;
}

LRESULT CALLBACK_Destroying(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    TRule& r = Rule();
    if (!r.Done && Wnd == r.Hearer && Msg == r.Msg) {
        r.Done = true;
        DestroyWindow(r.Victim);
        if (!IsWindow(Wnd))
            return 0;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

struct TWindows
{
    HWND Top = nullptr;   // a captioned top-level window at (100, 100), 300 x 200
    HWND Child = nullptr; // a child of it at (10, 10), 100 x 50 of its client area
    HWND Other = nullptr; // a second top-level window at (500, 400)
};

struct TDestroyCase
{
    const char* Name;
    UINT Msg;
    // Who hears the message and who goes; then how the message is caused.
    HWND (*Hearer)(const TWindows&);
    HWND (*Victim)(const TWindows&);
    void (*Cause)(const TWindows&);
};
ZQ_PRINTS_CASE_NAME(TDestroyCase)

HWND TopOf(const TWindows& W)
{
    return W.Top;
}
HWND ChildOf(const TWindows& W)
{
    return W.Child;
}
HWND OtherOf(const TWindows& W)
{
    return W.Other;
}

void ClickChild(const TWindows&)
{
    ZQInputMouseMove(150, 150);
    ZQInputMouseButton(150, 150, zmbLeft, true);
    ZQPumpWindowMessages();
    ZQInputMouseButton(150, 150, zmbLeft, false);
    ZQPumpWindowMessages();
}
void MoveOverChild(const TWindows&)
{
    ZQInputMouseMove(150, 150);
    ZQPumpWindowMessages();
}
void ResizeTop(const TWindows& W)
{
    SetWindowPos(W.Top, nullptr, 0, 0, 320, 220, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
void ResizeChild(const TWindows& W)
{
    SetWindowPos(W.Child, nullptr, 0, 0, 120, 60, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
void MoveTop(const TWindows& W)
{
    SetWindowPos(W.Top, nullptr, 120, 110, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
void HideTop(const TWindows& W)
{
    ShowWindow(W.Top, SW_HIDE);
}
void FocusThenHideTop(const TWindows& W)
{
    SetFocus(W.Child);
    HideTop(W);
}
void CaptureThenHideTop(const TWindows& W)
{
    SetCapture(W.Child);
    HideTop(W);
}
void ActivateOther(const TWindows& W)
{
    SetActiveWindow(W.Other);
}
void FocusOther(const TWindows& W)
{
    SetFocus(W.Child);
    SetFocus(W.Other);
}

const TDestroyCase CCases[] = {
    {"Resize, WM_NCCALCSIZE destroys the child", WM_NCCALCSIZE, ChildOf, ChildOf, ResizeChild},
    {"Resize, WM_WINDOWPOSCHANGING destroys the window", WM_WINDOWPOSCHANGING, TopOf, TopOf, ResizeTop},
    {"Resize, WM_WINDOWPOSCHANGED destroys the window", WM_WINDOWPOSCHANGED, TopOf, TopOf, ResizeTop},
    {"Resize, WM_SIZE destroys the window", WM_SIZE, TopOf, TopOf, ResizeTop},
    {"Move, WM_MOVE destroys the window", WM_MOVE, TopOf, TopOf, MoveTop},
    {"Hide, WM_SHOWWINDOW destroys the window", WM_SHOWWINDOW, TopOf, TopOf, HideTop},
    {"Hide, the focused child destroys the window on WM_KILLFOCUS", WM_KILLFOCUS, ChildOf, TopOf,
     FocusThenHideTop},
    {"Hide, the capturing child destroys the window on WM_CAPTURECHANGED", WM_CAPTURECHANGED, ChildOf, TopOf,
     CaptureThenHideTop},
    {"Activation, the window losing it destroys the one gaining it", WM_ACTIVATE, TopOf, OtherOf,
     ActivateOther},
    {"Focus, the child losing it destroys the window gaining it", WM_KILLFOCUS, ChildOf, OtherOf, FocusOther},
    {"Pointer, WM_NCHITTEST destroys the child", WM_NCHITTEST, ChildOf, ChildOf, MoveOverChild},
    {"Pointer, the parent destroys the child on WM_SETCURSOR", WM_SETCURSOR, TopOf, ChildOf, MoveOverChild},
    {"Click, the parent destroys the child on WM_MOUSEACTIVATE", WM_MOUSEACTIVATE, TopOf, ChildOf,
     ClickChild},
    {"Click, the child destroys the window on WM_LBUTTONDOWN", WM_LBUTTONDOWN, ChildOf, TopOf, ClickChild},
};

class WindowDestroyedInCall : public ::testing::TestWithParam<TDestroyCase>
{
protected:
    void SetUp() override
    {
        ZQResetWindowSystem();
        ZQUseVirtualClock(true);
        Rule() = TRule{};
        ZQRegisterTestWindowClass("ZQDestroyingTest", CALLBACK_Destroying);
        W.Top = CreateWindowEx(0, "ZQDestroyingTest", "Top", WS_CAPTION | WS_VISIBLE, 100, 100, 300, 200,
                               nullptr, nullptr, nullptr, nullptr);
        W.Child = CreateWindowEx(0, "ZQDestroyingTest", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 50, W.Top,
                                 nullptr, nullptr, nullptr);
        W.Other = CreateWindowEx(0, "ZQDestroyingTest", "Other", WS_CAPTION | WS_VISIBLE, 500, 400, 200, 150,
                                 nullptr, nullptr, nullptr, nullptr);
        SetActiveWindow(W.Top);
        ZQPumpWindowMessages();
    }
    void TearDown() override { ZQResetWindowSystem(); }
    TWindows W;
};

TEST_P(WindowDestroyedInCall, TheWindowSystemLeavesItsRecordAlone)
{
    const TDestroyCase& c = GetParam();
    TRule& r = Rule();
    r.Hearer = c.Hearer(W);
    r.Victim = c.Victim(W);
    r.Msg = c.Msg;
    HWND victim = r.Victim;
    c.Cause(W);
    ZQPumpWindowMessages();
    ASSERT_TRUE(r.Done) << "the message never came";
    EXPECT_FALSE(IsWindow(victim));
    // The window system goes on: the focus, the activation and the pointer find live windows.
    HWND fresh = CreateWindowEx(0, "ZQDestroyingTest", "Fresh", WS_CAPTION | WS_VISIBLE, 50, 50, 200, 100,
                                nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(IsWindow(fresh));
    ClickChild(W);
    ZQInputMouseMove(60, 70);
    ZQPumpWindowMessages();
    EXPECT_TRUE(GetFocus() == nullptr || IsWindow(GetFocus()));
    EXPECT_TRUE(GetActiveWindow() == nullptr || IsWindow(GetActiveWindow()));
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowDestroyedInCall, ::testing::ValuesIn(CCases), TZQCaseName());
} // namespace
