#include "controls/ZQSplitter.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "base/ZQObjectList.h"
#include "base/ZQRangeUtils.h"
#include "base/ZQValueStorage.h"
#include "platform/vcl/ControlPublish.h"

ZQ_IMPLEMENT_CLASS(TZQSplitter, TZQWindowlessControl, [](TClassBuilder<TZQSplitter>& B) {
    using T = TZQSplitter;
    B.Str("About", &T::GetAbout, &T::SetAbout).NotStored();
    B.Bool("KeepSizeRatio", &T::GetKeepSizeRatio, &T::SetKeepSizeRatio).Default(true);
    B.Float("SizeRatio", &T::GetSizeRatio, &T::SetSizeRatio).NotStored();
    B.Enum("Align", &T::GetAlign, &T::SetAlign, AlignNames).Default(int(alLeft));
    B.Integer("Width", &T::GetWidth, &T::SetWidth).Default(5);
    B.Integer("Cursor", &T::GetCursor, &T::SetCursor).Default(crHSplit).Idents(&CursorIdents);
    B.Integer("Color", &T::TControl::GetColor, &T::TControl::SetColor)
        .Default(clWindow)
        .Idents(&ColorIdents)
        .Stored(&T::IsColorStored);
    B.Object("PopupMenu", &T::GetPopupMenu, &T::SetPopupMenu);
    B.Bool("ShowHint", &T::GetShowHint, &T::SetShowHint).Stored(&T::IsShowHintStored);
    B.Bool("ParentShowHint", &T::GetParentShowHint, &T::SetParentShowHint).Default(true);
    B.Event("OnCanResize", &T::OnCanResize);
    B.Event("OnConstrainedResize", &T::OnConstrainedResize);
    B.Event("OnResize", &T::OnResize);
    PublishMouseEvents(B);
})

TZQSplitter::TZQSplitter(TComponent* AOwner)
    : TZQWindowlessControl(AOwner, TZQNoFrameProperties::StaticClass())
{
    SetAlign(alLeft);
    SetWidth(5);
    SetCursor(crHSplit);
}

TZQSplitter::~TZQSplitter()
{
    SetResizeControl(nullptr);
}

String TZQSplitter::GetAbout() const
{
    return ZQAboutText();
}

bool TZQSplitter::GetInterface(const TGUID& IID, void** Obj)
{
    if (IID == IZQLoadStoreData::IID) {
        *Obj = static_cast<IZQLoadStoreData*>(this);
        return true;
    }
    return TZQWindowlessControl::GetInterface(IID, Obj);
}

// ---- Persistence -----------------------------------------------------------------------------

String TZQSplitter::PersistentName() const
{
    return GetName() + "SizeRatio";
}

void TZQSplitter::LoadData(IZQValueStorage* Storage)
{
    if (!Storage)
        return;
    constexpr double missing = -1.0;
    double v = Storage->ReadDouble(PersistentName(), missing);
    // A missing value, or one that is not a number, leaves the ratio as it is.
    if (v != missing && !std::isnan(v))
        SetSizeRatio(v);
}

void TZQSplitter::StoreData(IZQValueStorage* Storage)
{
    if (Storage)
        Storage->WriteDouble(PersistentName(), FSizeRatio);
}

void TZQSplitter::SetSizeRatio(const double Value)
{
    if (Value == FSizeRatio || std::isnan(Value))
        return;
    FSizeRatio = ZQBoundedDouble(Value, 0.01, 0.99, true);
    RequestAlign();
}

// ---- The neighbour ---------------------------------------------------------------------------

TScreenDirection TZQSplitter::SplitDirection() const
{
    TAlign a = GetAlign();
    return a == alLeft || a == alRight ? sdHorizontal : sdVertical;
}

int TZQSplitter::DragSign() const
{
    switch (GetAlign()) {
    case alTop:
    case alLeft: return 1;
    case alBottom:
    case alRight: return -1;
    default: return 0;
    }
}

TControl* TZQSplitter::ControlToResize()
{
    if (FResizeControl)
        return FResizeControl;
    TWinControl* parent = GetParent();
    if (!parent)
        return nullptr;
    // The distance between the splitter's inner edge and the facing edge of each control.
    // Saturating: bounds from a form file may lie anywhere in the integer range.
    auto distance = [this](const TControl* c) -> int {
        auto gap = [](int A, int B) {
            return int(std::min<int64_t>(std::abs(int64_t(A) - int64_t(B)), INT32_MAX));
        };
        switch (GetAlign()) {
        case alTop: return gap(GetTop(), ZQSatAdd(c->GetTop(), c->GetHeight()));
        case alBottom: return gap(ZQSatAdd(GetTop(), GetHeight()), c->GetTop());
        case alLeft: return gap(GetLeft(), ZQSatAdd(c->GetLeft(), c->GetWidth()));
        case alRight: return gap(ZQSatAdd(GetLeft(), GetWidth()), c->GetLeft());
        default: return -1;
        }
    };
    if (distance(this) < 0)
        return nullptr;
    // A control whose extent along the split the parent's alignment decides (a client-aligned
    // one, or one aligned across the split) cannot be the neighbour: each size the splitter gave
    // it would be undone by the next alignment pass, which would then resize it again, for ever.
    bool horizontal = SplitDirection() == sdHorizontal;
    auto alignmentDecidesExtent = [horizontal](const TControl* c) {
        TAlign a = c->GetAlign();
        return a == alClient || (horizontal ? a == alTop || a == alBottom : a == alLeft || a == alRight);
    };
    TZQObjectList list(true, true, true, ZQCompareByPosition, true);
    for (int i = 0; i < parent->GetControlCount(); ++i) {
        TControl* c = parent->GetControl(i);
        if (c != this && c->GetVisible() && !alignmentDecidesExtent(c))
            list.Add(new TZQControlPosObject(c, distance(c), false));
    }
    auto* nearest = static_cast<TZQControlPosObject*>(list.GetItem(0));
    return nearest ? nearest->Control : nullptr;
}

void TZQSplitter::SetResizeControl(TControl* Value)
{
    if (FResizeControl == Value)
        return;
    if (FResizeControl)
        FResizeControl->RemoveFreeNotification(this);
    FResizeControl = Value;
    if (Value)
        Value->FreeNotification(this);
}

void TZQSplitter::Notification(TComponent* AComponent, TOperation Operation)
{
    TZQWindowlessControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FResizeControl)
        FResizeControl = nullptr;
}

// ---- Sizing the neighbour --------------------------------------------------------------------

int TZQSplitter::ExtentOf(const TControl* Control) const
{
    return SplitDirection() == sdHorizontal ? Control->GetWidth() : Control->GetHeight();
}

int TZQSplitter::ParentClientExtent() const
{
    TWinControl* p = GetParent();
    if (!p)
        return 0;
    return SplitDirection() == sdHorizontal ? p->GetClientWidth() : p->GetClientHeight();
}

int TZQSplitter::RoomBeyondSplitter() const
{
    switch (GetAlign()) {
    case alLeft: return ZQSatSub(ParentClientExtent(), ZQSatAdd(GetLeft(), GetWidth()));
    case alTop: return ZQSatSub(ParentClientExtent(), ZQSatAdd(GetTop(), GetHeight()));
    case alRight: return GetLeft();
    case alBottom: return GetTop();
    default: return 0;
    }
}

int TZQSplitter::LimitedExtent(const TControl* Neighbour, int Wanted) const
{
    constexpr int minimum = 10;
    int maximum = ZQSatAdd(ExtentOf(Neighbour), RoomBeyondSplitter());
    return ZQBoundedInt(Wanted, minimum, maximum, true);
}

void TZQSplitter::DoControlResize(TControl* Control, const TPoint& Size)
{
    if (!Control)
        return;
    const int oldWidth = Control->GetWidth(), oldHeight = Control->GetHeight();
    // Resize events run user code, which may free the control.
    TFreedWatch watch(Control);
    if (Size.x != 0)
        Control->SetWidth(std::max(10, int(Size.x)));
    if (Size.y != 0 && !watch.Freed())
        Control->SetHeight(std::max(10, int(Size.y)));
    if (watch.Freed())
        return;
    // Only a size the control really took asks for another alignment pass: a control that keeps
    // its size (constraints, OnCanResize) would otherwise have the parent realign for ever.
    bool changed = Control->GetWidth() != oldWidth || Control->GetHeight() != oldHeight;
    if (changed && GetParent()) {
        TWinControl* p = GetParent();
        TRect cr = p->GetClientRect();
        PostMessage(p->GetHandle(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(cr.Width(), cr.Height()));
    }
}

void TZQSplitter::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TFreedWatch watch(this); // OnConstrainedResize and OnResize may free the splitter
    TZQWindowlessControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (watch.Freed() || IsDragging() || !FKeepSizeRatio || !GetParent() || IsDesigning())
        return;
    TControl* neighbour = ControlToResize();
    if (!neighbour)
        return;
    // Halves round to the even neighbour (the default rounding mode).
    int wanted = int(std::nearbyint(ParentClientExtent() * FSizeRatio));
    if (wanted == 0)
        return; // no ratio known yet
    int extent = LimitedExtent(neighbour, wanted);
    DoControlResize(neighbour, SplitDirection() == sdHorizontal ? TPoint{extent, 0} : TPoint{0, extent});
}

void TZQSplitter::Loaded()
{
    TZQWindowlessControl::Loaded();
    SetResizeControl(ControlToResize());
    if (FSizeRatio != 0.0 || !FResizeControl)
        return;
    int client = ParentClientExtent();
    if (client > 0)
        FSizeRatio = double(ExtentOf(FResizeControl)) / client;
}

void TZQSplitter::RequestAlign()
{
    TZQWindowlessControl::RequestAlign();
    TCursor c = GetCursor();
    if (c == crHSplit || c == crVSplit)
        SetCursor(SplitDirection() == sdHorizontal ? crHSplit : crVSplit);
}

// ---- Dragging --------------------------------------------------------------------------------

void TZQSplitter::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TFreedWatch watch(this); // OnMouseDown may free the splitter
    TZQWindowlessControl::MouseDown(Button, Shift, X, Y);
    if (!watch.Freed())
        FClickPoint = TPoint{X, Y};
}

void TZQSplitter::MouseMove(TShiftState Shift, int X, int Y)
{
    {
        TFreedWatch moved(this); // OnMouseMove may free the splitter
        TZQWindowlessControl::MouseMove(Shift, X, Y);
        if (moved.Freed())
            return;
    }
    if (!IsDragging() || IsDesigning())
        return;
    TControl* neighbour = ControlToResize();
    if (!neighbour)
        return;
    bool horizontal = SplitDirection() == sdHorizontal;
    int moved = horizontal ? FClickPoint.x - X : FClickPoint.y - Y;
    int extent = LimitedExtent(neighbour, ExtentOf(neighbour) - moved * DragSign());
    // The neighbour (or the splitter's parent) may be gone after the resize: user code runs in
    // its resize events.
    TFreedWatch watch(this);
    DoControlResize(neighbour, horizontal ? TPoint{extent, 0} : TPoint{0, extent});
    if (watch.Freed())
        return;
    neighbour = ControlToResize();
    int client = ParentClientExtent();
    if (neighbour && client > 0)
        FSizeRatio = double(ExtentOf(neighbour)) / client;
}

void TZQSplitter::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TFreedWatch watch(this); // OnMouseUp may free the splitter
    TZQWindowlessControl::MouseUp(Button, Shift, X, Y);
    if (!watch.Freed())
        FClickPoint = CInvalidClickPoint;
}
