// TCustomControl: a windowed control that paints itself on a canvas.
#pragma once

#include "platform/vcl/ControlCanvas.h"
#include "platform/vcl/WinControl.h"

// Lets a derived class draw by overriding Paint: PaintWindow locks the canvas, binds it to the
// paint DC, calls Paint and unbinds it again; the default Paint draws nothing.
class TCustomControl : public TWinControl
{
    ZQ_CLASS(TCustomControl)
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;
    TCanvas* GetCanvas() const { return FCanvas.Get(); }
    void Dispatch(TMessage& Message) override;

protected:
    virtual void Paint() {}
    void PaintWindow(HDC Dc) override;
    void WMPaint(TWMPaint Message);

private:
    TLazyControlCanvas FCanvas{this};
};
