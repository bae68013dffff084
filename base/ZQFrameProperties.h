// Frame objects: the published `Frame` of framed controls. A frame keeps nothing itself; it reads
// and writes the bevel settings of its control through the control's IZQFramedControl, so the
// framework draws the frame. Each frame class gives a new control its own look.
#pragma once

#include "base/ZQIntf.h"

struct TZQFrameSettings
{
    TBevelKind FrameKind = bkNone;
    TBevelCut InnerFrame = bvNone;
    TBevelCut OuterFrame = bvNone;
    TBevelEdges FramedEdges{beLeft, beTop, beRight, beBottom};
    int32_t AdditionalSpace = 0;
    bool FrameLook3D = true;
    bool operator==(const TZQFrameSettings&) const = default;
};

class TZQControlFrameProperties : public TPersistent
{
    ZQ_CLASS(TZQControlFrameProperties)
public:
    // Control: the framed control (it must answer IZQFramedControl); the frame applies its
    // defaults to it.
    explicit TZQControlFrameProperties(TComponent* Control);
    using TCreatedWithOwner = void; // frame classes are made for a control (ZQCreateFrame)

    TComponent* GetControl() const { return FControl; }
    TPersistent* GetOwner() const override { return FControl; }
    void Assign(TPersistent* Source) override;
    // The settings a control gets from this frame class.
    virtual TZQFrameSettings DefaultSettings() const { return TZQFrameSettings{}; }
    TZQFrameSettings GetSettings() const;
    void SetSettings(const TZQFrameSettings& Value);
    void ApplyDefaults() { SetSettings(DefaultSettings()); }

    TBevelKind GetFrameKind() const;
    void SetFrameKind(TBevelKind Value);
    TBevelCut GetInnerFrame() const;
    void SetInnerFrame(TBevelCut Value);
    TBevelCut GetOuterFrame() const;
    void SetOuterFrame(TBevelCut Value);
    TBevelEdges GetFramedEdges() const;
    void SetFramedEdges(TBevelEdges Value);
    int32_t GetAdditionalSpace() const;
    void SetAdditionalSpace(int32_t Value);
    bool GetFrameLook3D() const;
    void SetFrameLook3D(bool Value);
    // The width and the height the frame takes from its control: both sides together.
    TSize GetFrameExtent() const;

    // A setting is written to form files when it differs from what the frame class gives.
    bool IsFrameKindStored() const { return GetFrameKind() != DefaultSettings().FrameKind; }
    bool IsInnerFrameStored() const { return GetInnerFrame() != DefaultSettings().InnerFrame; }
    bool IsOuterFrameStored() const { return GetOuterFrame() != DefaultSettings().OuterFrame; }
    bool IsFramedEdgesStored() const { return GetFramedEdges() != DefaultSettings().FramedEdges; }
    bool IsAdditionalSpaceStored() const { return GetAdditionalSpace() != DefaultSettings().AdditionalSpace; }
    bool IsFrameLook3DStored() const { return GetFrameLook3D() != DefaultSettings().FrameLook3D; }

private:
    IZQFramedControl* Framed() const;
    TComponent* FControl;
};

// A sunken 3D frame of two pixels, the look of edits and memos.
class TZQ3DSunkenFrameProperties : public TZQControlFrameProperties
{
    ZQ_CLASS(TZQ3DSunkenFrameProperties)
public:
    using TZQControlFrameProperties::TZQControlFrameProperties;
    TZQFrameSettings DefaultSettings() const override;
};

// A raised one-pixel frame, the look of small buttons.
class TZQInnerRaisedFrameProperties : public TZQControlFrameProperties
{
    ZQ_CLASS(TZQInnerRaisedFrameProperties)
public:
    using TZQControlFrameProperties::TZQControlFrameProperties;
    TZQFrameSettings DefaultSettings() const override;
};

// No frame at all.
class TZQNoFrameProperties : public TZQControlFrameProperties
{
    ZQ_CLASS(TZQNoFrameProperties)
public:
    using TZQControlFrameProperties::TZQControlFrameProperties;
};

using TZQControlFrameClass = TClass; // a class inheriting TZQControlFrameProperties
// Makes a frame object of the given frame class for a control.
TZQControlFrameProperties* ZQCreateFrame(TZQControlFrameClass FrameClass, TComponent* Control);
