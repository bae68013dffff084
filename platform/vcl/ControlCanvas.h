// TControlCanvas: a canvas that gets its device context from a control when first drawn on.
#pragma once

#include <memory>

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

// The canvas a control paints itself on, made when first asked for. A canvas holds a font, a pen
// and a brush, and most controls of a large form are never painted, so making it with the
// control would cost every control of every form that is read.
class TLazyControlCanvas
{
public:
    explicit TLazyControlCanvas(TControl* Control) : FControl(Control) {}
    TControlCanvas* Get() const
    {
        if (!FCanvas) {
            FCanvas = std::make_unique<TControlCanvas>();
            FCanvas->SetControl(FControl);
        }
        return FCanvas.get();
    }
    TControlCanvas* operator->() const { return Get(); }

private:
    TControl* FControl;
    mutable std::unique_ptr<TControlCanvas> FCanvas;
};
