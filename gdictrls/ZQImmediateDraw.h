// TZQImmediateDraw: drawing on a control outside WM_PAINT, as the colour controls do from their
// setters and storage events. It draws only while the control's window exists and no form file is
// being read into it (or inside a paint); it never creates a window, so a control without a parent
// never raises. A device context it borrows goes back when the scope ends.
#pragma once

#include "platform/vcl/ControlCanvas.h"
#include "platform/vcl/CustomControl.h"

class TZQImmediateDraw
{
public:
    TZQImmediateDraw(TWinControl* Control, TCanvas* Canvas)
        : FCanvas(dynamic_cast<TControlCanvas*>(Canvas)), FPainting(FCanvas && FCanvas->HandleAllocated()),
          FAllowed(Control->HandleAllocated() && !Control->IsDestroying() &&
                   (FPainting || !Control->IsLoading())),
          FBorrowed(FAllowed && FCanvas && !FPainting)
    {
    }
    ~TZQImmediateDraw()
    {
        if (FBorrowed)
            FCanvas->FreeHandle();
    }
    TZQImmediateDraw(const TZQImmediateDraw&) = delete;
    TZQImmediateDraw& operator=(const TZQImmediateDraw&) = delete;
    // False: there is no window to draw on now; the next paint shows the state.
    bool Allowed() const { return FAllowed; }

private:
    TControlCanvas* FCanvas;
    bool FPainting; // inside a paint: the canvas has its device context already
    bool FAllowed;
    bool FBorrowed;
};

// Repaints at once, except while a form file is read: then the control only asks for a paint,
// which comes once every property is in.
inline void ZQRepaintNow(TWinControl* Control)
{
    if (Control->IsLoading())
        Control->Invalidate();
    else
        Control->Repaint();
}
