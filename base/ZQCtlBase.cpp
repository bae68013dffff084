/*
 * Paints the background of the package's base controls and gives the windowless one a frame it
 * keeps and draws itself. The windowless control holds bevel settings and an extra gap; its
 * setters change them, its client rectangle subtracts them and its paint routine uses them. The
 * frame object published as Frame reaches the same values through IZQFramedControl, so a change
 * made there ends in these setters and a repaint.
 */
#include "base/ZQCtlBase.h"

#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TZQWinControl, TCustomControl, ZQ_NO_PROPERTIES)
ZQ_IMPLEMENT_CLASS(TZQFramedWinControl, TZQWinControl, [](TClassBuilder<TZQFramedWinControl>& B) {
    B.Object("Frame", &TZQFramedWinControl::GetFrame, &TZQFramedWinControl::SetFrame);
})
ZQ_IMPLEMENT_CLASS(TZQWindowlessControl, TGraphicControl, [](TClassBuilder<TZQWindowlessControl>& B) {
    B.Object("Frame", &TZQWindowlessControl::GetFrame, &TZQWindowlessControl::SetFrame);
})

TZQWinControl::TZQWinControl(TComponent* AOwner) : TZQPropertyIntfMixin(AOwner) {}

void TZQWinControl::Paint()
{
    TCanvas* c = GetCanvas();
    c->GetBrush()->SetColor(TControl::GetColor());
    c->GetBrush()->SetStyle(bsSolid);
    c->FillRect(TControl::GetClientRect());
}

TZQFramedWinControl::TZQFramedWinControl(TComponent* AOwner, TZQControlFrameClass FrameClass)
    : TZQFramedMixin(AOwner), FFrame(FrameClass, this)
{
}

TZQWindowlessControl::TZQWindowlessControl(TComponent* AOwner, TZQControlFrameClass FrameClass)
    : TZQPropertyIntfMixin(AOwner), FFrame(FrameClass, this)
{
}

// The cast picks the IZQFramedControl part of the object before the type is lost in the void
// pointer. TZQControlFrameProperties::Framed casts that pointer straight back, so it must be
// exactly this base and not plain this.
bool TZQWindowlessControl::GetInterface(const TGUID& IID, void** Obj)
{
    if (IID == IZQFramedControl::IID) {
        *Obj = static_cast<IZQFramedControl*>(this);
        return true;
    }
    return TZQPropertyIntfMixin::GetInterface(IID, Obj);
}

TRect TZQWindowlessControl::GetClientRect() const
{
    RECT m = BevelThickness(FBevel);
    int s = FAdditionalSpace;
    // The max keeps right and bottom from passing left and top. With margins of 2 and a space of
    // 1, a width of 20 gives 3 to 17, while a width of 4 gives 3 to 3, an empty rectangle instead
    // of an inverted one.
    return Rect(m.left + s, m.top + s, std::max(m.left + s, FWidth - m.right - s),
                std::max(m.top + s, FHeight - m.bottom - s));
}

void TZQWindowlessControl::FrameChanged()
{
    Invalidate();
}

// An unchanged value returns early, so assigning a whole set of settings repaints only for those
// that differ.
#define ZQ_FRAME_SETTER(Name, Type, Field)                                                                   \
    void TZQWindowlessControl::Set##Name(const Type Value)                                                   \
    {                                                                                                        \
        if (Field == Value)                                                                                  \
            return;                                                                                          \
        Field = Value;                                                                                       \
        FrameChanged();                                                                                      \
    }
ZQ_FRAME_SETTER(FrameKind, TBevelKind, FBevel.Kind)
ZQ_FRAME_SETTER(InnerFrame, TBevelCut, FBevel.Inner)
ZQ_FRAME_SETTER(OuterFrame, TBevelCut, FBevel.Outer)
ZQ_FRAME_SETTER(FramedEdges, TBevelEdges, FBevel.Edges)
ZQ_FRAME_SETTER(AdditionalSpace, int32_t, FAdditionalSpace)
ZQ_FRAME_SETTER(FrameLook3D, bool, FBevel.Ctl3D)
#undef ZQ_FRAME_SETTER

void TZQWindowlessControl::PaintFrame(TRect& R, bool Sunken, bool Visible)
{
    // The flips work on a copy, so a pressed look never reaches the published settings. Raised
    // inside lowered becomes lowered inside raised; bvNone stays as it is.
    TBevelSettings s = FBevel;
    auto flip = [](TBevelCut c) { return c == bvRaised ? bvLowered : c == bvLowered ? bvRaised : c; };
    if (Sunken) {
        s.Inner = flip(s.Inner);
        s.Outer = flip(s.Outer);
    }
    if (Visible) {
        DrawBevels(GetCanvas()->GetHandle(), R, s);
    } else {
        // Nothing is drawn here, but R still loses the bevel margins, so the content does not
        // shift when the frame is hidden.
        RECT m = BevelThickness(s);
        R = Rect(R.left + m.left, R.top + m.top, R.right - m.right, R.bottom - m.bottom);
    }
    InflateRect(&R, -FAdditionalSpace, -FAdditionalSpace);
}

void TZQWindowlessControl::Paint()
{
    TRect r = Rect(0, 0, FWidth, FHeight);
    // PaintFrame changes r in place, so the fill below covers what it leaves and must come after
    // it.
    PaintFrame(r);
    TCanvas* c = GetCanvas();
    c->GetBrush()->SetColor(TControl::GetColor());
    c->GetBrush()->SetStyle(bsSolid);
    c->FillRect(r);
}
