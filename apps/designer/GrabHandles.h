// The grab handles around the selected controls and the frame of a rubber band: small windows on
// the designed form, above its controls, that belong to the designer and are never written.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/vcl/CustomControl.h"

class TForm;

// Which edges a handle moves: the corners move two, the middles one.
enum TGrabEdge { geLeft = 1, geTop = 2, geRight = 4, geBottom = 8 };

class TGrabHandle : public TCustomControl
{
public:
    TGrabHandle(TControl* ATarget, int AEdges, bool AActive);

    TControl* GetTarget() const { return FTarget; }
    int GetEdges() const { return FEdges; }

    // Where a drag of the handle goes: the screen point at each step, and the end.
    std::function<void(TGrabHandle*, TPoint ScreenPoint)> OnDragStart, OnDragMove, OnDragEnd;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    TControl* FTarget;
    int FEdges;
    bool FActive;
    bool FDragging = false;
};

constexpr int GrabHandleSize = 6;

// The handles of a selection on one form.
class TGrabHandles
{
public:
    // Handles of a single selected control resize it; with several, they only mark them.
    void Show(TForm* Form, const std::vector<TControl*>& Controls);
    void Clear();
    const std::vector<TGrabHandle*>& Handles() const { return FHandles; }
    std::function<void(TGrabHandle*, TPoint)> OnDragStart, OnDragMove, OnDragEnd;

    // The rubber band's frame, in the form's client coordinates; an empty rectangle hides it.
    void ShowBand(TForm* Form, const TRect& Rect);

private:
    std::vector<TGrabHandle*> FHandles;
    std::vector<TCustomControl*> FBand;
};
