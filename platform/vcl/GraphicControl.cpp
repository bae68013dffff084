#include "platform/vcl/GraphicControl.h"

ZQ_IMPLEMENT_CLASS(TGraphicControl, TControl, ZQ_NO_PROPERTIES)

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}

TGraphicControl::~TGraphicControl()
{
    Destroying();
}

// The parent paints its windowless children with their origin moved to their top-left corner
// and the clip narrowed to their bounds.
void TGraphicControl::WMPaint(TWMPaint Message)
{
    if (!Message.DC())
        return;
    FCanvas->Lock();
    FCanvas->SetHandle(Message.DC());
    Paint();
    FCanvas->SetHandle(nullptr);
    FCanvas->Unlock();
}

void TGraphicControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_PAINT: WMPaint(TWMPaint{Message}); break;
    default: TControl::Dispatch(Message);
    }
}
