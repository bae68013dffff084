#include "platform/vcl/ControlCanvas.h"

#include "platform/vcl/WinControl.h"

TControlCanvas::~TControlCanvas()
{
    FreeHandle();
}

void TControlCanvas::SetControl(TControl* Value)
{
    if (FControl == Value)
        return;
    FreeHandle();
    FControl = Value;
}

void TControlCanvas::FreeHandle()
{
    if (!FDeviceContext)
        return;
    SetHandle(nullptr);
    ReleaseDC(FWindowHandle, FDeviceContext);
    FDeviceContext = nullptr;
    FWindowHandle = nullptr;
}

// Drawing outside WM_PAINT: a DC of the control's window (its parent's, moved to the control's
// place, for a windowless control). What is drawn stays until it is painted over.
void TControlCanvas::CreateHandle()
{
    if (!FControl)
        return;
    if (auto* w = dynamic_cast<TWinControl*>(FControl)) {
        FWindowHandle = w->GetHandle();
        FDeviceContext = GetDC(FWindowHandle);
    } else if (TWinControl* p = FControl->GetParent()) {
        FWindowHandle = p->GetHandle();
        FDeviceContext = GetDC(FWindowHandle);
        SetViewportOrgEx(FDeviceContext, FControl->GetLeft(), FControl->GetTop(), nullptr);
        IntersectClipRect(FDeviceContext, 0, 0, FControl->GetWidth(), FControl->GetHeight());
    }
    if (FDeviceContext)
        SetHandle(FDeviceContext);
}
