/*
 * Builds focus boxes that report to a test's event log, and wraps a control's window procedure to
 * log the pointer entering and leaving. Both keep only a pointer or reference to the caller's log,
 * so the log must outlive the events.
 */
#include "forms_controls.h"

ZQ_IMPLEMENT_CLASS(TFocusBox, TCustomControl, [](TClassBuilder<TFocusBox>& B) {
    B.Bool("TabStop", &TFocusBox::GetTabStop, &TFocusBox::SetTabStop).Default(true);
})
ZQ_IMPLEMENT_CLASS(TPlainGraphic, TGraphicControl, ZQ_NO_PROPERTIES)

TFocusBox* AddBox(TWinControl* Parent, const char* Name, TRect Bounds, TEventLog* Log)
{
    auto* box = new TFocusBox(Parent);
    box->SetName(Name);
    box->SetBoundsRect(Bounds);
    box->SetParent(Parent);
    if (Log) {
        std::string name = Name;
        box->OnEnter = [Log, name](TObject*) { Log->push_back("enter " + name); };
        box->OnExit = [Log, name](TObject*) { Log->push_back("exit " + name); };
    }
    return box;
}

void LogMouseEnterLeave(TControl* C, const char* Name, TEventLog& Log)
{
    TWndMethod inherited = C->WindowProc;
    std::string name = Name;
    C->WindowProc = [inherited, name, &Log](TMessage& M) {
        if ((M.Msg == CM_MOUSEENTER || M.Msg == CM_MOUSELEAVE) && M.LParam == 0)
            Log.push_back((M.Msg == CM_MOUSEENTER ? "enter " : "leave ") + name);
        // The saved procedure still gets each message, so the hook only observes.
        inherited(M);
    };
}
