// TPopupListSizeGrip: a square in the popup list's scroll strip that resizes the list when
// dragged. The bottom grip (sdNWSE) moves the bottom-right corner; the top grip (sdSWNE), shown
// when the list opened above its combo box, moves the top edge and keeps the bottom where it is.
#pragma once

#include "base/ZQInvalidPoint.h"
#include "platform/vcl/CustomControl.h"

class TZQPopupListWindow;

enum TSizeDirection { sdSWNE, sdNWSE };

class TPopupListSizeGrip : public TCustomControl
{
    ZQ_CLASS(TPopupListSizeGrip)
public:
    explicit TPopupListSizeGrip(TComponent* AOwner, TSizeDirection ADirection = sdNWSE);

    TSizeDirection GetDirection() const { return FDirection; }
    TZQPopupListWindow* GetPopupWindow() const { return FPopupWindow; }
    void SetPopupWindow(TZQPopupListWindow* Value) { FPopupWindow = Value; }
    // Where the drag began (screen coordinates); CInvalidClickPoint while none runs.
    TPoint GetClickPoint() const { return FClickPoint; }

protected:
    void Paint() override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Dispatch(TMessage& Message) override;
    void WMMouseActivate(TMessage& Message);

private:
    TZQPopupListWindow* FPopupWindow = nullptr;
    TSizeDirection FDirection;
    TPoint FClickPoint = CInvalidClickPoint;
    TRect FStartBounds; // the popup's bounds when the drag began
};
