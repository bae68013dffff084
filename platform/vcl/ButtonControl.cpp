/*
 * Puts a control on the BUTTON window class and makes it a tab stop.
 */
#include "platform/vcl/ButtonControl.h"

ZQ_IMPLEMENT_CLASS(TButtonControl, TWinControl, ZQ_NO_PROPERTIES)

TButtonControl::TButtonControl(TComponent* AOwner) : TWinControl(AOwner)
{
    TControlStyle style = GetControlStyle();
    style >> csCaptureMouse >> csClickEvents;
    SetControlStyle(style);
    SetTabStop(true);
}

void TButtonControl::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    // Comes after the inherited call, so it adjusts parameters already filled in.
    CreateSubClass(Params, "BUTTON");
}
