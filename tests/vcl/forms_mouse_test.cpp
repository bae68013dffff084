// The application tracks the control under the pointer: CM_MOUSELEAVE to the old one, then
// CM_MOUSEENTER to the new one, windowless controls included.
#include "forms_controls.h"

namespace {

class FormMouse : public TZQFixture
{
};

TEST_F(FormMouse, EnterAndLeaveFollowThePointerBetweenControls)
{
    TForm* form = NewForm();
    TFocusBox* windowed = AddBox(form, "Windowed", Bounds(10, 10, 50, 50));
    auto* windowless = new TPlainGraphic(form);
    windowless->SetBounds(100, 10, 50, 50);
    windowless->SetParent(form);
    TEventLog log;
    LogMouseEnterLeave(form, "Form", log);
    LogMouseEnterLeave(windowed, "Windowed", log);
    LogMouseEnterLeave(windowless, "Windowless", log);

    MouseMove(windowed, 5, 5);
    MouseMove(windowed, 20, 20); // moving within a control says nothing
    MouseMove(windowless, 5, 5);
    MouseMove(form, 300, 200);
    ZQInputMouseMove(2, 2); // off every window
    Pump();
    EXPECT_EQ(log, (TEventLog{"enter Windowed", "leave Windowed", "enter Windowless", "leave Windowless",
                              "enter Form", "leave Form"}));
}

TEST_F(FormMouse, AControlFreedUnderThePointerIsNotToldItWasLeft)
{
    TForm* form = NewForm();
    TFocusBox* doomed = AddBox(form, "Doomed", Bounds(10, 10, 50, 50));
    TFocusBox* next = AddBox(form, "Next", Bounds(100, 10, 50, 50));
    TEventLog log;
    LogMouseEnterLeave(doomed, "Doomed", log);
    LogMouseEnterLeave(next, "Next", log);
    MouseMove(doomed, 5, 5);
    delete doomed;
    MouseMove(next, 5, 5);
    EXPECT_EQ(log, (TEventLog{"enter Doomed", "enter Next"}));
}

} // namespace

// A right click on a windowless control asks it for its context menu first; what it leaves
// unhandled goes to its parent.
TEST_F(FormMouse, TheContextMenuIsAskedOfTheWindowlessControlFirst)
{
    TForm* form = NewForm();
    auto* windowless = new TPlainGraphic(form);
    windowless->SetBounds(100, 10, 50, 50);
    windowless->SetParent(form);
    TEventLog log;
    bool handled = false;
    windowless->OnContextPopup = [&](TObject*, TPoint P, bool& Handled) {
        log.push_back("windowless at " + IntToStr(P.x) + "," + IntToStr(P.y));
        Handled = handled;
    };
    form->OnContextPopup = [&](TObject*, TPoint, bool&) { log.push_back("form"); };
    Click(windowless, 5, 6, zmbRight);
    handled = true;
    Click(windowless, 5, 6, zmbRight);
    EXPECT_EQ(log, (TEventLog{"windowless at 5,6", "form", "windowless at 5,6"}));
}
