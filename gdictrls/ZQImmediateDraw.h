// TZQImmediateDraw: drawing on a control outside WM_PAINT, as the colour controls do from their
// setters and storage events. It draws only while the control's window exists and no form file
// is being read into it (it never creates a window: not for a control without a parent) and gives the
// borrowed device context back when the scope ends.
#pragma once

#include "platform/vcl/ControlCanvas.h"
#include "platform/vcl/CustomControl.h"

class TZQImmediateDraw
{
public:
    TZQImmediateDraw(TWinControl* Control, TCanvas* Canvas)
        : FCanvas(dynamic_cast<TControlCanvas*>(Canvas)),
          FAllowed(Control->HandleAllocated() && !Control->IsDestroying() && !Control->IsLoading()),
          FBorrowed(FAllowed && FCanvas && !FCanvas->HandleAllocated())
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
