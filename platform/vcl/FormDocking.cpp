// A form as a dock client: dragged by its caption, docked as a borderless child of a dock site,
// floating as a top-level window of its own.
#include "platform/vcl/CustomForm.h"
#include "platform/vcl/DragObject.h"

TWinControl* TCustomForm::CreateFloatingDockSite(const TRect& Bounds)
{
    // Only a floating class other than the form's own wraps it in a floating window.
    TClass cls = GetFloatingDockSiteClass();
    if (!cls || cls == ClassType())
        return nullptr;
    return TScrollingWinControl::CreateFloatingDockSite(Bounds);
}

void TCustomForm::DoDock(TWinControl* NewDockSite, TRect& ARect)
{
    // Floating: the form becomes a top-level window again, its new bounds on the screen. The
    // window is made anew either way, with or without its caption.
    if (!NewDockSite && FParent)
        SetParent(nullptr);
    TScrollingWinControl::DoDock(NewDockSite, ARect);
}

void TCustomForm::WMNCLButtonDown(TMessage& Message)
{
    if (Message.WParam == HTCAPTION && GetDragKind() == dkDock && !IsDesigning()) {
        // The caption starts a dock drag instead of a move; dropped where no site takes it, the
        // form floats there, which moves it.
        BeginDrag(false);
        Message.Result = 0;
        return;
    }
    TScrollingWinControl::Dispatch(Message);
}

void TCustomForm::SetParent(TWinControl* AParent)
{
    bool wasTopLevel = !FParent;
    TScrollingWinControl::SetParent(AParent);
    if (HandleAllocated() && wasTopLevel != !FParent)
        RecreateWnd();
    // A form that leaves its parent shows again as a window of its own.
    if (!FParent && FVisible)
        UpdateShowing();
}
