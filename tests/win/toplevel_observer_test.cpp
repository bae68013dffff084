// The top-level window observer a presenter mirrors the desktop by: it hears of every change of
// top-level windows, and of nothing that happens to child windows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/win/Windows.h"
#include "tests/support/TestWindows.h"

namespace {
// A recorder is installed as the system's top-level observer, the tests act on windows, and the
// changes noted for one window are compared with an expected list of names. The recorder keeps
// window and change as pairs in order of arrival, and Of filters them by window. ChangeNames is
// indexed by the change value, so its order has to match TZQTopLevelChange.
const char* const ChangeNames[] = {"added",  "removed", "shown",     "hidden",
                                   "bounds", "zorder",  "activated", "text"};

class TRecorder : public IZQTopLevelObserver
{
public:
    void TopLevelChanged(HWND Wnd, TZQTopLevelChange Change) override { Log.emplace_back(Wnd, Change); }
    // The changes of one window, by name, in order.
    std::vector<std::string> Of(HWND Wnd) const
    {
        std::vector<std::string> out;
        for (auto& [w, c] : Log)
            if (w == Wnd)
                out.push_back(ChangeNames[c]);
        return out;
    }
    std::vector<std::pair<HWND, TZQTopLevelChange>> Log;
};

class TopLevelObserver : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZQResetWindowSystem();
        ZQRegisterTestWindowClass("ObservedWindow", DefWindowProc);
        // Installed before a test makes its windows, so their "added" is heard as well.
        ZQSetTopLevelObserver(&Recorder);
    }
    void TearDown() override
    {
        // Taken out before the reset, so that the recorder hears nothing of the clean-up and is
        // not left registered once the fixture is gone.
        ZQSetTopLevelObserver(nullptr);
        ZQResetWindowSystem();
    }
    static HWND Make(HWND Parent, DWORD Style)
    {
        return CreateWindowEx(0, "ObservedWindow", "", Style, 10, 10, 100, 80, Parent, nullptr, nullptr,
                              nullptr);
    }
    TRecorder Recorder;
};
} // namespace

TEST_F(TopLevelObserver, ATopLevelWindowsLifeIsReported)
{
    HWND top = Make(nullptr, WS_POPUP | WS_CAPTION);
    // One call gives three entries: "shown", "zorder" and "activated".
    ShowWindow(top, SW_SHOW);
    SetWindowPos(top, nullptr, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetWindowPos(top, nullptr, 0, 0, 200, 90, SWP_NOMOVE | SWP_NOZORDER);
    SetWindowText(top, "Title");
    ShowWindow(top, SW_HIDE);
    DestroyWindow(top);
    std::vector<std::string> expected{"added",  "shown", "zorder", "activated", "bounds",
                                      "bounds", "text",  "hidden", "removed"};
    EXPECT_EQ(Recorder.Of(top), expected);
}

TEST_F(TopLevelObserver, ChildWindowsAreNotReportedUntilTheyBecomeTopLevel)
{
    HWND top = Make(nullptr, WS_POPUP | WS_VISIBLE);
    HWND child = Make(top, WS_CHILD | WS_VISIBLE);
    MoveWindow(child, 5, 5, 20, 20, TRUE);
    SetWindowText(child, "x");
    EXPECT_TRUE(Recorder.Of(child).empty());
    // Undocked: a child becomes a window of the desktop, and leaves it when docked again.
    SetParent(child, nullptr);
    // "removed" here means leaving the desktop; the window itself lives on as a child.
    SetParent(child, top);
    EXPECT_EQ(Recorder.Of(child), (std::vector<std::string>{"added", "removed"}));
}

TEST_F(TopLevelObserver, ActivationAndItsZOrderAreReported)
{
    HWND a = Make(nullptr, WS_POPUP | WS_VISIBLE);
    HWND b = Make(nullptr, WS_POPUP | WS_VISIBLE);
    // Forgets the reports from creating both windows, leaving only what the activation causes.
    Recorder.Log.clear();
    SetActiveWindow(a);
    EXPECT_EQ(Recorder.Of(a), (std::vector<std::string>{"zorder", "activated"}));
    // Losing the activation is not reported for b; the change is told only for the window that
    // gains it.
    EXPECT_TRUE(Recorder.Of(b).empty());
}
