// TControlCanvas: a canvas that gets its device context from a control when first drawn on.
#pragma once

#include "platform/vcl/Canvas.h"

class TControl;

class TControlCanvas : public TCanvas
{
public:
    TControlCanvas() = default;
    ~TControlCanvas() override;

    TControl* GetControl() const { return FControl; }
    void SetControl(TControl* Value);
    // Gives the device context back to the window system (after painting, or before the window
    // goes away).
    void FreeHandle();

protected:
    void CreateHandle() override;

private:
    TControl* FControl = nullptr;
    HDC FDeviceContext = nullptr;
    HWND FWindowHandle = nullptr;
};
