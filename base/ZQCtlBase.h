// Unit ZQCtlBase: the base classes of the package's own controls.
#pragma once

#include "base/ZQControlMixins.h"
#include "base/ZQOwnedFrame.h"

// A windowed control with a canvas that paints its background in its Color; it answers the
// colour, font and property-object interfaces.
class TZQWinControl : public TZQPropertyIntfMixin<TZQFontMixin<TZQColorMixin<TCustomControl>>>
{
    ZQ_CLASS(TZQWinControl)
public:
    explicit TZQWinControl(TComponent* AOwner);

protected:
    void Paint() override;
};

// A windowed control with a frame object (published as Frame) drawn by the framework's bevels.
// The frame class decides the look of a new control; descendants pass theirs to the constructor.
class TZQFramedWinControl : public TZQFramedMixin<TZQWinControl>
{
    ZQ_CLASS(TZQFramedWinControl)
public:
    explicit TZQFramedWinControl(TComponent* AOwner,
                                 TZQControlFrameClass FrameClass = TZQ3DSunkenFrameProperties::StaticClass());
    TZQControlFrameProperties* GetFrame() const { return FFrame.Get(); }
    void SetFrame(TZQControlFrameProperties* Value) { FFrame.Assign(Value); }
    virtual TZQControlFrameClass FrameClass() const { return FFrame.Class(); }

private:
    TZQOwnedFrame FFrame;
};

// A windowless control with its own canvas, colour and frame; the frame is painted with the
// control, inside its bounds.
class TZQWindowlessControl : public TZQPropertyIntfMixin<TZQFontMixin<TZQColorMixin<TGraphicControl>>>,
                             public IZQFramedControl
{
    ZQ_CLASS(TZQWindowlessControl)
public:
    explicit TZQWindowlessControl(TComponent* AOwner,
                                  TZQControlFrameClass FrameClass = TZQNoFrameProperties::StaticClass());
    TZQControlFrameProperties* GetFrame() const { return FFrame.Get(); }
    void SetFrame(TZQControlFrameProperties* Value) { FFrame.Assign(Value); }
    virtual TZQControlFrameClass FrameClass() const { return FFrame.Class(); }
    // The area inside the frame.
    TRect GetClientRect() const override;

    TBevelKind GetFrameKind() override { return FBevel.Kind; }
    TBevelCut GetInnerFrame() override { return FBevel.Inner; }
    TBevelCut GetOuterFrame() override { return FBevel.Outer; }
    TBevelEdges GetFramedEdges() override { return FBevel.Edges; }
    int32_t GetAdditionalSpace() override { return FAdditionalSpace; }
    bool GetFrameLook3D() override { return FBevel.Ctl3D; }
    void SetFrameKind(const TBevelKind Value) override;
    void SetInnerFrame(const TBevelCut Value) override;
    void SetOuterFrame(const TBevelCut Value) override;
    void SetFramedEdges(const TBevelEdges Value) override;
    void SetAdditionalSpace(const int32_t Value) override;
    void SetFrameLook3D(const bool Value) override;

protected:
    bool GetInterface(const TGUID& IID, void** Obj) override;
    void Paint() override;
    // The frame: painted by Paint; descendants that paint differently call it themselves.
    // Sunken swaps raised and lowered bevels (a pressed button); Visible false keeps the room
    // the frame takes without drawing it.
    void PaintFrame(TRect& R, bool Sunken = false, bool Visible = true);

private:
    void FrameChanged();

    TBevelSettings FBevel{bkNone, bvNone, bvNone, {beLeft, beTop, beRight, beBottom}, 1, true};
    int32_t FAdditionalSpace = 0;
    TZQOwnedFrame FFrame; // last: the frame's defaults go into the settings above
};
