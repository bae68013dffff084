/*
 * Implements the state shared by images: setters that alter something go through Changed, which
 * sets the modified flag before calling OnChange, while SetModified(false) clears the flag
 * silently.
 */
#include "platform/vcl/Graphic.h"

ZQ_IMPLEMENT_CLASS(TGraphic, TPersistent, ZQ_NO_PROPERTIES)

void TGraphic::SetSize(int32_t AWidth, int32_t AHeight)
{
    SetWidth(AWidth);
    SetHeight(AHeight);
}

void TGraphic::SetTransparent(bool Value)
{
    if (Value == FTransparent)
        return;
    FTransparent = Value;
    Changed();
}

void TGraphic::SetModified(bool Value)
{
    if (Value)
        Changed();
    else
        FModified = false;
}

void TGraphic::Changed()
{
    FModified = true;
    if (OnChange)
        OnChange(this);
}
