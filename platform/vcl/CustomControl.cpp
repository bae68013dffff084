/*
 * Routes WM_PAINT through the inherited handling with csCustomPaint set, and lends the DC that
 * PaintWindow receives to the canvas while Paint runs.
 */
#include "platform/vcl/CustomControl.h"

ZQ_IMPLEMENT_CLASS(TCustomControl, TWinControl, ZQ_NO_PROPERTIES)

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {}

TCustomControl::~TCustomControl()
{
    // The members are destroyed after this body, so FCanvas still exists during the call.
    Destroying();
}

void TCustomControl::WMPaint(TWMPaint Message)
{
    FControlState << csCustomPaint;
    TWinControl::Dispatch(Message);
    FControlState >> csCustomPaint;
}

void TCustomControl::PaintWindow(HDC Dc)
{
    FCanvas->Lock();
    FCanvas->SetHandle(Dc);
    // A Paint that raises must not leave the canvas on the paint DC, or locked.
    TScopeGuard restore([this] {
        FCanvas->SetHandle(nullptr);
        FCanvas->Unlock();
    });
    Paint();
}

void TCustomControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_PAINT: WMPaint(TWMPaint{Message}); break;
    default: TWinControl::Dispatch(Message);
    }
}
