// TZQSplitter: a thin windowless control aligned to one side of its parent, next to a neighbour
// aligned the same way. Dragging it resizes the neighbour; with KeepSizeRatio the neighbour keeps
// SizeRatio of the parent's client extent whenever the parent aligns its children, and the ratio
// can be kept in a value storage through IZQLoadStoreData.
//
// The neighbour never gets smaller than 10 pixels through the splitter, and never so large that
// the splitter would leave its parent's client area (where it could not be grabbed again).
#pragma once

#include "base/ZQCtlBase.h"
#include "base/ZQInvalidPoint.h"
#include "base/ZQPositionObj.h"
#include "controls/ZQScreenDirection.h"

// An entry of the list through which the splitter finds its nearest neighbour.
class TZQControlPosObject : public TZQPositionObj
{
public:
    TZQControlPosObject(TControl* const Control, const int32_t Position, const bool Flag)
        : TZQPositionObj(Position, Flag), Control(Control)
    {
    }
    TControl* const Control;
};

class TZQSplitter : public TZQWindowlessControl, public IZQLoadStoreData
{
    ZQ_CLASS(TZQSplitter)
public:
    explicit TZQSplitter(TComponent* AOwner);
    ~TZQSplitter() override;

    // The value name of the ratio in a storage: the component name followed by "SizeRatio".
    String PersistentName() const;
    void LoadData(IZQValueStorage* Storage) override;
    void StoreData(IZQValueStorage* Storage) override;

    TScreenDirection SplitDirection() const;
    bool IsDragging() const { return FClickPoint.x != -1 && FClickPoint.y != -1; }
    // The neighbour: the one remembered at loading time, else the visible sibling nearest to the
    // splitter's inner edge.
    TControl* ControlToResize();
    // Sets the neighbour's width (Size.x) and/or height (Size.y), a component of 0 leaving that
    // dimension alone, and lets the parent realign when the size really changed.
    void DoControlResize(TControl* Control, const TPoint& Size);

    String GetAbout() const;
    void SetAbout(const String&) {}
    bool GetKeepSizeRatio() const { return FKeepSizeRatio; }
    void SetKeepSizeRatio(bool Value) { FKeepSizeRatio = Value; }
    double GetSizeRatio() const { return FSizeRatio; }
    // Clamped to 0.01..0.99; a NaN is ignored.
    void SetSizeRatio(const double Value);
    TControl* GetResizeControl() const { return FResizeControl; }

    void Loaded() override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    TZQControlFrameClass FrameClass() const override { return TZQNoFrameProperties::StaticClass(); }

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void RequestAlign() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    bool GetInterface(const TGUID& IID, void** Obj) override;

private:
    void SetResizeControl(TControl* Value);
    // +1 when the neighbour grows as the mouse moves right or down, -1 when it shrinks, 0 for
    // alignments that have no neighbour.
    int DragSign() const;
    // The neighbour's extent along the split and the parent's client extent.
    int ExtentOf(const TControl* Control) const;
    int ParentClientExtent() const;
    // How far the splitter may still move away from its neighbour before it leaves the parent's
    // client area (negative when it is outside already).
    int RoomBeyondSplitter() const;
    // The neighbour's new extent: Wanted, kept inside the limits above.
    int LimitedExtent(const TControl* Neighbour, int Wanted) const;

    TPoint FClickPoint = CInvalidClickPoint;
    double FSizeRatio = 0.0;
    bool FKeepSizeRatio = true;
    TControl* FResizeControl = nullptr;
};
