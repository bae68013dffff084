// TButtonControl: the common ancestor of the framework's controls on the window system's BUTTON
// class. The window class draws the button, tracks its presses and reports the click (BN_CLICKED,
// reflected as CN_COMMAND), so the control neither captures the mouse nor makes clicks of its own.
#pragma once

#include "platform/vcl/WinControl.h"

class TButtonControl : public TWinControl
{
    ZQ_CLASS(TButtonControl)
public:
    explicit TButtonControl(TComponent* AOwner);

protected:
    void CreateParams(TCreateParams& Params) override;
};
