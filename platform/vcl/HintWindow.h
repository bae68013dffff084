// THintWindow: the small popup that shows a control's hint. It never takes the activation or the
// focus, and the mouse goes through it to the window below.
#pragma once

#include "platform/vcl/CustomControl.h"

class THintWindow : public TCustomControl
{
    ZQ_CLASS(THintWindow)
public:
    explicit THintWindow(TComponent* AOwner);

    // Shows AHint with the window at Rect (screen), kept on the screen, without activating it.
    virtual void ActivateHint(TRect Rect, const String& AHint);
    // The window rectangle (at 0, 0) that AHint needs, its lines broken at MaxWidth.
    virtual TRect CalcHintRect(int MaxWidth, const String& AHint, void* AData = nullptr);
    // Takes the hint off the screen.
    void ReleaseHandle();

    void Dispatch(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;

    void WMNCHitTest(TWMNCHitTest Message);
    void WMMouseActivate(TMessage& Message);

private:
    void PrepareCanvas();
};

// The class the application makes its hint window from; a control may ask for another one in
// CM_HINTSHOW (THintInfo::HintWindowClass). Set by ZQInitApplication.
extern TClass HintWindowClass;
