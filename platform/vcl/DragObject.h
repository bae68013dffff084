// Drag objects: what a drag carries while the drag loop moves it. A plain drag carries a control
// to drop on another control; a dock drag carries a control to dock into a dock site or to float,
// and shows the rectangle it would take as a frame on the screen.
#pragma once

#include "platform/vcl/WinControl.h"

// How drags start: at once on a press, or after the pointer moved Threshold pixels.
class TMouse
{
public:
    bool GetDragImmediate() const { return FDragImmediate; }
    void SetDragImmediate(bool Value) { FDragImmediate = Value; }
    int GetDragThreshold() const { return FDragThreshold; }
    void SetDragThreshold(int Value) { FDragThreshold = Value; }

private:
    bool FDragImmediate = true;
    int FDragThreshold = 5;
};
extern TMouse* Mouse;

class TDragObject : public TObject
{
public:
    TDragObject() = default;
    ~TDragObject() override;
    TDragObject(const TDragObject&) = delete;
    TDragObject& operator=(const TDragObject&) = delete;

    // The pointer on the screen, the control under it (a dock site for dock drags; nullptr when
    // none takes the object) and the pointer in that control's client coordinates.
    TPoint GetDragPos() const { return FDragPos; }
    void SetDragPos(const TPoint& Value) { FDragPos = Value; }
    TControl* GetDragTarget() const { return FDragTarget; }
    void SetDragTarget(TControl* Value) { FDragTarget = Value; }
    TPoint GetDragTargetPos() const { return FDragTargetPos; }
    void SetDragTargetPos(const TPoint& Value) { FDragTargetPos = Value; }
    // The window that holds the mouse capture while the drag runs.
    HWND GetDragHandle() const { return FDragHandle; }
    // Set while the drag ends; a second end (the capture going away meanwhile) does nothing.
    bool GetCancelling() const { return FCancelling; }
    bool GetDropped() const { return FDropped; }
    // Where in the dragged control's width and height the pointer took hold of it (0 to 1).
    double GetMouseDeltaX() const { return FMouseDeltaX; }
    double GetMouseDeltaY() const { return FMouseDeltaY; }

    virtual TCursor GetDragCursor(bool Accepted, int X, int Y);
    virtual void HideDragImage() {}
    virtual void ShowDragImage() {}
    // The drag ended on Target at (X, Y) in its client coordinates; Accepted when the drop took.
    virtual void Finished(TObject* Target, int X, int Y, bool Accepted);

protected:
    // Messages of the capture window: pointer moves, the release, Esc and Ctrl, losing capture.
    virtual void WndProc(TMessage& Message);

private:
    friend class TDragLoop;

    TPoint FDragPos{};
    TControl* FDragTarget = nullptr;
    TPoint FDragTargetPos{};
    HWND FDragHandle = nullptr;
    bool FCancelling = false;
    bool FDropped = false;
    double FMouseDeltaX = 0;
    double FMouseDeltaY = 0;
};

// A drag object for one control; a drag that was not accepted tells the control.
class TBaseDragControlObject : public TDragObject
{
public:
    explicit TBaseDragControlObject(TControl* AControl) : FControl(AControl) {}
    TControl* GetControl() const { return FControl; }
    void SetControl(TControl* Value) { FControl = Value; }
    void Finished(TObject* Target, int X, int Y, bool Accepted) override;

protected:
    virtual void EndDrag(TObject* Target, int X, int Y) = 0;

private:
    TControl* FControl;
};

// A plain drag of a control: OnDragOver and OnDragDrop of the controls below, OnEndDrag at the end.
class TDragControlObject : public TBaseDragControlObject
{
public:
    using TBaseDragControlObject::TBaseDragControlObject;
    TCursor GetDragCursor(bool Accepted, int X, int Y) override;

protected:
    void EndDrag(TObject* Target, int X, int Y) override;
};

// A dock drag: the rectangle the control would take (screen coordinates), whether it would float
// there, and the frame that shows it.
class TDragDockObject : public TBaseDragControlObject
{
public:
    explicit TDragDockObject(TControl* AControl) : TBaseDragControlObject(AControl) {}

    TRect GetDockRect() const { return FDockRect; }
    void SetDockRect(const TRect& Value) { FDockRect = Value; }
    // The rectangle the frame shows now (drawn by the last DrawDragDockImage).
    TRect GetEraseDockRect() const { return FEraseDockRect; }
    void SetEraseDockRect(const TRect& Value) { FEraseDockRect = Value; }
    bool GetFloating() const { return FFloating; }
    void SetFloating(bool Value) { FFloating = Value; }
    TAlign GetDropAlign() const { return FDropAlign; }
    void SetDropAlign(TAlign Value) { FDropAlign = Value; }
    TControl* GetDropOnControl() const { return FDropOnControl; }
    void SetDropOnControl(TControl* Value) { FDropOnControl = Value; }
    virtual int GetFrameWidth() const { return FFloating ? 3 : 1; }

    // The drag loop calls these whenever the position changes: first the erase of what was drawn,
    // then the draw at the new dock rectangle.
    virtual void DrawDragDockImage();
    virtual void EraseDragDockImage();
    virtual void AdjustDockRect(TRect& ARect) { (void)ARect; }

protected:
    void EndDrag(TObject* Target, int X, int Y) override;

private:
    TRect FDockRect{};
    TRect FEraseDockRect{};
    bool FFloating = false;
    TAlign FDropAlign = alNone;
    TControl* FDropOnControl = nullptr;
};

// The drag that runs now, nullptr when none; CancelDrag ends it as Esc does.
TDragObject* ZQActiveDragObject();
TControl* ZQDragControl();
void CancelDrag();
// The dock site that would take Client with the pointer at ScreenPos (its influence rectangle holds
// the point and it can dock the client), nullptr when none.
TWinControl* ZQFindDockSite(TControl* Client, const TPoint& ScreenPos);
// The hidden window that holds the capture during a drag: the application hands it the keys.
bool ZQIsDragCaptureWindow(HWND Wnd);
