// The component palette: a tab per registered palette page, a button per class with the class's
// icon (or a default one drawn here). Clicking a button chooses the class for the next click on
// the form; dragging it onto the form places it where it is let go.
#pragma once

#include <functional>
#include <memory>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/CustomControl.h"

class TFormDesigner;

class TPaletteButton : public TCustomControl
{
public:
    TPaletteButton(TComponent* AOwner, TClass AClass, TFormDesigner* ADesigner);

    TClass GetComponentClass() const { return FClass; }
    static constexpr int ButtonSize = 30;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    TClass FClass;
    TFormDesigner* FDesigner;
    std::unique_ptr<TBitmap> FIcon;
    TPoint FPressedAt;
    bool FPressed = false;
    bool FDragging = false;
};

// The icon of a class: its registered palette bitmap, or a default icon with the class's
// initials.
std::unique_ptr<TBitmap> PaletteIcon(TClass Class);

// Fills PageControl with a page per palette page.
void BuildPalette(TPageControl* Pages, TFormDesigner* Designer);
