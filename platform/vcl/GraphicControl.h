// TGraphicControl: a control without a window, painted by its parent on a canvas of its own.
#pragma once

#include "platform/vcl/ControlCanvas.h"
#include "platform/vcl/WinControl.h"

class TGraphicControl : public TControl
{
    ZQ_CLASS(TGraphicControl)
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;
    TCanvas* GetCanvas() const { return FCanvas.Get(); }
    void Dispatch(TMessage& Message) override;

protected:
    virtual void Paint() {}
    void WMPaint(TWMPaint Message);

private:
    TLazyControlCanvas FCanvas{this};
};
