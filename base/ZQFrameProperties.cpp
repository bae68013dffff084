/*
 * Publishes a control's frame settings as an object that stores none of them itself. Each getter
 * and setter passes through Framed to the control's IZQFramedControl, so the control holds the
 * only copy and decides how to react to a change. The frame classes differ in the default settings
 * they supply, and ZQCreateFrame makes a frame of a given class and applies those defaults to the
 * control. GetFrameExtent works out how much room the frame takes.
 */
#include "base/ZQFrameProperties.h"

#include "base/ZQException.h"

ZQ_IMPLEMENT_CLASS(TZQControlFrameProperties, TPersistent, [](TClassBuilder<TZQControlFrameProperties>& B) {
    using T = TZQControlFrameProperties;
    B.Enum("FrameKind", &T::GetFrameKind, &T::SetFrameKind, BevelKindNames).Stored(&T::IsFrameKindStored);
    B.Enum("InnerFrame", &T::GetInnerFrame, &T::SetInnerFrame, BevelCutNames).Stored(&T::IsInnerFrameStored);
    B.Enum("OuterFrame", &T::GetOuterFrame, &T::SetOuterFrame, BevelCutNames).Stored(&T::IsOuterFrameStored);
    B.Set("FramedEdges", &T::GetFramedEdges, &T::SetFramedEdges, BevelEdgeNames)
        .Stored(&T::IsFramedEdgesStored);
    B.Integer("AdditionalSpace", &T::GetAdditionalSpace, &T::SetAdditionalSpace)
        .Stored(&T::IsAdditionalSpaceStored);
    B.Bool("FrameLook3D", &T::GetFrameLook3D, &T::SetFrameLook3D).Stored(&T::IsFrameLook3DStored);
})
ZQ_IMPLEMENT_CLASS(TZQ3DSunkenFrameProperties, TZQControlFrameProperties, ZQ_NO_PROPERTIES)
ZQ_IMPLEMENT_CLASS(TZQInnerRaisedFrameProperties, TZQControlFrameProperties, ZQ_NO_PROPERTIES)
ZQ_IMPLEMENT_CLASS(TZQNoFrameProperties, TZQControlFrameProperties, ZQ_NO_PROPERTIES)

TZQControlFrameProperties::TZQControlFrameProperties(TComponent* Control) : FControl(Control)
{
    // Refusing such a control here is what lets the getters and setters below use Framed() without
    // a null check.
    if (!Framed())
        throw EZQException("A frame needs a control that answers IZQFramedControl");
}

// The interface is asked for anew on each call and not kept. The cast back from void is right only
// because the control's GetInterface hands out an IZQFramedControl pointer.
IZQFramedControl* TZQControlFrameProperties::Framed() const
{
    void* p = nullptr;
    if (!Supports(FControl, IZQFramedControl::IID, &p))
        return nullptr;
    return static_cast<IZQFramedControl*>(p);
}

TZQFrameSettings TZQControlFrameProperties::GetSettings() const
{
    TZQFrameSettings s;
    s.FrameKind = GetFrameKind();
    s.InnerFrame = GetInnerFrame();
    s.OuterFrame = GetOuterFrame();
    s.FramedEdges = GetFramedEdges();
    s.AdditionalSpace = GetAdditionalSpace();
    s.FrameLook3D = GetFrameLook3D();
    return s;
}

// The values go to the control one setter at a time, so it may react to each and passes through
// mixed states on the way. A field added to TZQFrameSettings has to be added both here and in
// GetSettings.
void TZQControlFrameProperties::SetSettings(const TZQFrameSettings& Value)
{
    SetFrameKind(Value.FrameKind);
    SetInnerFrame(Value.InnerFrame);
    SetOuterFrame(Value.OuterFrame);
    SetFramedEdges(Value.FramedEdges);
    SetAdditionalSpace(Value.AdditionalSpace);
    SetFrameLook3D(Value.FrameLook3D);
}

void TZQControlFrameProperties::Assign(TPersistent* Source)
{
    // Only the settings are copied, so the source may be of another frame class, and this frame
    // keeps its own class and control. Other sources, and null, are left to TPersistent.
    if (auto* f = dynamic_cast<TZQControlFrameProperties*>(Source)) {
        SetSettings(f->GetSettings());
        return;
    }
    TPersistent::Assign(Source);
}

TBevelKind TZQControlFrameProperties::GetFrameKind() const
{
    return Framed()->GetFrameKind();
}
void TZQControlFrameProperties::SetFrameKind(TBevelKind Value)
{
    Framed()->SetFrameKind(Value);
}
TBevelCut TZQControlFrameProperties::GetInnerFrame() const
{
    return Framed()->GetInnerFrame();
}
void TZQControlFrameProperties::SetInnerFrame(TBevelCut Value)
{
    Framed()->SetInnerFrame(Value);
}
TBevelCut TZQControlFrameProperties::GetOuterFrame() const
{
    return Framed()->GetOuterFrame();
}
void TZQControlFrameProperties::SetOuterFrame(TBevelCut Value)
{
    Framed()->SetOuterFrame(Value);
}
TBevelEdges TZQControlFrameProperties::GetFramedEdges() const
{
    return Framed()->GetFramedEdges();
}
void TZQControlFrameProperties::SetFramedEdges(TBevelEdges Value)
{
    Framed()->SetFramedEdges(Value);
}
int32_t TZQControlFrameProperties::GetAdditionalSpace() const
{
    return Framed()->GetAdditionalSpace();
}
void TZQControlFrameProperties::SetAdditionalSpace(int32_t Value)
{
    Framed()->SetAdditionalSpace(Value);
}
bool TZQControlFrameProperties::GetFrameLook3D() const
{
    return Framed()->GetFrameLook3D();
}
void TZQControlFrameProperties::SetFrameLook3D(bool Value)
{
    Framed()->SetFrameLook3D(Value);
}

// Both cuts are lowered, which gives the sunken look; the fields not set here keep the initial
// values of TZQFrameSettings.
TZQFrameSettings TZQ3DSunkenFrameProperties::DefaultSettings() const
{
    TZQFrameSettings s;
    s.FrameKind = bkTile;
    s.InnerFrame = bvLowered;
    s.OuterFrame = bvLowered;
    return s;
}

// Only the inner cut is raised and the outer one is absent, so the frame has a single bevel.
TZQFrameSettings TZQInnerRaisedFrameProperties::DefaultSettings() const
{
    TZQFrameSettings s;
    s.FrameKind = bkTile;
    s.InnerFrame = bvRaised;
    s.OuterFrame = bvNone;
    return s;
}

TZQControlFrameProperties* ZQCreateFrame(TZQControlFrameClass FrameClass, TComponent* Control)
{
    // The class reference is checked step by step, null first, because the later tests read
    // through it. The ancestry test also makes the static_cast below valid.
    if (!FrameClass || !FrameClass->InheritsFrom(TZQControlFrameProperties::StaticClass()) ||
        !FrameClass->Create)
        throw EZQException("Not a frame class");
    auto* frame = static_cast<TZQControlFrameProperties*>(FrameClass->Create(Control));
    // The constructor only checks the control and sets no frame values, so without this call the
    // control would keep the settings it had.
    frame->ApplyDefaults();
    return frame;
}

TSize TZQControlFrameProperties::GetFrameExtent() const
{
    // A windowed control knows best: whatever of its window is not client area is frame.
    if (auto* w = dynamic_cast<TWinControl*>(FControl); w && w->HandleAllocated()) {
        TRect cr = w->GetClientRect();
        // A window 100 wide with a client area 96 wide has a frame extent of 4, both sides
        // together.
        return TSize{w->GetWidth() - cr.Width(), w->GetHeight() - cr.Height()};
    }
    // The values must follow the field order of TBevelSettings, where the fifth is the bevel
    // width. It is 1 unless the control is a windowed one with its own BevelWidth.
    TBevelSettings bevel{GetFrameKind(),  GetInnerFrame(), GetOuterFrame(), GetFramedEdges(), 1,
                         GetFrameLook3D()};
    if (auto* c = dynamic_cast<TWinControl*>(FControl))
        bevel.Width = c->GetBevelWidth();
    RECT t = BevelThickness(bevel);
    // The space lies on both sides, hence the doubling: bevels of 2 left and right with a space of
    // 1 give 2 + 2 + 2 = 6.
    int space = 2 * GetAdditionalSpace();
    return TSize{t.left + t.right + space, t.top + t.bottom + space};
}
