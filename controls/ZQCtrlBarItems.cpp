/*
 * Registers the items' properties and keeps each item tied to a bar as it moves between parents.
 * The bar pointer is looked up again whenever the parent changes, and sizing and painting then
 * read the bar's direction and client size through it. A turn of the bar reaches a separator
 * through IZQDirectionChange, which its GetInterface answers.
 */
#include "controls/ZQCtrlBarItems.h"

#include "controls/ZQChevron.h"
#include "platform/vcl/ControlPublish.h"

ZQ_IMPLEMENT_CLASS(TZQCtlBarControl, TZQWindowlessControl, [](TClassBuilder<TZQCtlBarControl>& B) {
    B.Integer("Cursor", &TZQCtlBarControl::GetCursor, &TZQCtlBarControl::SetCursor)
        .Default(crArrow)
        .Idents(&CursorIdents);
})

namespace {
template <typename T> void PublishSeparator(TClassBuilder<T>& B)
{
    B.Str("Hint", &T::GetHint, &T::SetHint);
    B.Integer("Color", &T::GetColor, &T::SetColor)
        .Default(clWindow)
        .Idents(&ColorIdents)
        .Stored(&T::IsColorStored);
    B.Integer("Height", &T::GetHeight, &T::SetHeight);
    B.Integer("Width", &T::GetWidth, &T::SetWidth);
    B.Event("OnClick", &T::OnClick);
    B.Event("OnContextPopup", &T::OnContextPopup);
    B.Event("OnDblClick", &T::OnDblClick);
    B.Event("OnMouseDown", &T::OnMouseDown);
    B.Event("OnMouseMove", &T::OnMouseMove);
    B.Event("OnMouseUp", &T::OnMouseUp);
    B.Event("OnResize", &T::OnResize);
}
} // namespace

ZQ_IMPLEMENT_CLASS(TZQCtlBarSeparator, TZQCtlBarControl, PublishSeparator<TZQCtlBarSeparator>)
ZQ_IMPLEMENT_CLASS(TZQCtlBarDivider, TZQCtlBarSeparator, PublishSeparator<TZQCtlBarDivider>)

TZQCtlBarControl::TZQCtlBarControl(TComponent* AOwner) : TZQWindowlessControl(AOwner)
{
    // Must match the published default: a value equal to the default is not streamed, so the
    // constructor has to supply it.
    SetCursor(crArrow);
}

void TZQCtlBarControl::SetParent(TWinControl* AParent)
{
    // The base goes first because the search below climbs from the new parent; with neither a bar
    // nor a popup above, FBar ends up null.
    TZQWindowlessControl::SetParent(AParent);
    FBar = ZQFindParentControl<TZQCustomCtrlBar>(this);
    if (!FBar)
        if (auto* popup = ZQFindParentControl<TChevronCtrlsPopup>(this))
            FBar = popup->GetBar();
}

bool TZQCtlBarSeparator::GetInterface(const TGUID& IID, void** Obj)
{
    // The cast matters: the interface is a second base, so its address differs from that of the
    // control.
    if (IID == IZQDirectionChange::IID) {
        *Obj = static_cast<IZQDirectionChange*>(this);
        return true;
    }
    return TZQCtlBarControl::GetInterface(IID, Obj);
}

void TZQCtlBarSeparator::SetParent(TWinControl* AParent)
{
    TZQCtlBarControl::SetParent(AParent);
    TZQCustomCtrlBar* bar = GetBar();
    if (!bar || !IsDesigning())
        return;
    // Only zero sizes are filled in, so a size already set survives reparenting.
    if (bar->GetDirection() == sdHorizontal) {
        if (GetWidth() == 0)
            SetWidth(CSeparatorLength);
        if (GetHeight() == 0)
            SetHeight(bar->GetClientHeight());
    } else {
        if (GetWidth() == 0)
            SetWidth(bar->GetClientWidth());
        if (GetHeight() == 0)
            SetHeight(CSeparatorLength);
    }
}

void TZQCtlBarSeparator::AfterDirectionChange(const TScreenDirection NewDirection)
{
    TZQCustomCtrlBar* bar = GetBar();
    if (NewDirection == sdHorizontal) {
        // The old length must be read before it is overwritten: 40 wide by 7 high, turned
        // horizontal in a bar 26 high, becomes 7 by 26. Call this only when the direction really
        // changes, or the thickness becomes the length.
        SetWidth(GetHeight());
        if (bar)
            SetHeight(bar->GetClientHeight());
    } else {
        SetHeight(GetWidth());
        if (bar)
            SetWidth(bar->GetClientWidth());
    }
}

void TZQCtlBarDivider::Paint()
{
    TZQCtlBarSeparator::Paint();
    TZQCustomCtrlBar* bar = GetBar();
    if (!bar)
        return;
    TRect r = GetClientRect();
    HDC dc = GetCanvas()->GetHandle();
    if (bar->GetDirection() == sdHorizontal) {
        // The groove is two pixels wide, so its sunken left and right edges touch; a height of 26
        // makes it 22 long.
        TRect g = ZQCenterExtendInRect(2, r.Height() - 4, r);
        DrawEdge(dc, &g, BDR_SUNKENOUTER, BF_LEFT | BF_RIGHT);
    } else {
        TRect g = ZQCenterExtendInRect(r.Width() - 4, 2, r);
        DrawEdge(dc, &g, BDR_SUNKENOUTER, BF_TOP | BF_BOTTOM);
    }
}
