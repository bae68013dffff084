/*
 * Lays out child controls in one row or column behind a grip and hides those that do not fit,
 * which the chevron button can show in a popup. Every child but that button gets a link that hooks
 * its window procedure and reports its position; CM_CONTROLCHANGE adds and drops the links. Most
 * changes post UM_ARRANGECONTROLS, while a new size or grip calls ArrangeControls at once. Nothing
 * is arranged before Loaded has run and a window handle exists. Direction follows Align when that
 * names an edge, and the along and across helpers hide the axis from the layout code.
 */
#include "controls/ZQCtrlBar.h"

#include "controls/ZQChevron.h"
#include "controls/ZQDockSite.h"
#include "controls/ZQMessages.h"
#include "controls/ZQPublishPackage.h"
#include "platform/vcl/Application.h"

const std::vector<String> BarGripKindNames{"gaNone", "gaSingle", "gaDouble"};

ZQ_IMPLEMENT_CLASS(TZQCustomCtrlBar, TZQFramedWinControl, ZQ_NO_PROPERTIES)

ZQ_IMPLEMENT_CLASS(TZQControlBar, TZQCustomCtrlBar, [](TClassBuilder<TZQControlBar>& B) {
    using T = TZQControlBar;
    PublishPackageCommon(B);
    B.Enum("GripKind", &T::GetGripKind, &T::SetGripKind, BarGripKindNames).Default(int(gaSingle));
    B.Enum("Direction", &T::GetDirection, &T::SetDirection, ScreenDirectionNames).Stored(&T::StoreDirection);
    // Align, AutoSize and the other defaults must match what the constructor sets, since a value
    // equal to its default is not streamed.
    B.Enum("Align", &T::GetAlign, &T::SetAlign, AlignNames).Default(int(alTop));
    B.Set("Anchors", &T::GetAnchors, &T::SetAnchors, AnchorNames)
        .Default(int64_t(TAnchors{akLeft, akTop}.Bits()))
        .Stored(&T::IsAnchorsStored);
    B.Bool("AutoSize", &T::GetAutoSize, &T::SetAutoSize).Default(true);
    B.Integer("BevelWidth", &T::GetBevelWidth, &T::SetBevelWidth).Default(1);
    PublishAppearance(B, clWindow);
    B.Object("Constraints", &T::GetConstraints, &T::SetConstraints);
    PublishDocking(B, false);
    B.Bool("Enabled", &T::GetEnabled, &T::SetEnabled).Default(true);
    PublishCtl3D(B, true, false);
    B.Object("PopupMenu", &T::GetPopupMenu, &T::SetPopupMenu);
    B.Bool("Visible", &T::GetVisible, &T::SetVisible).Default(true);
    B.Event("OnCanResize", &T::OnCanResize);
    B.Event("OnConstrainedResize", &T::OnConstrainedResize);
    PublishMouseEvents(B);
    B.Event("OnEnter", &T::OnEnter);
    B.Event("OnExit", &T::OnExit);
    B.Event("OnResize", &T::OnResize);
})

// ---- Links -----------------------------------------------------------------------------------

TZQCtlBarControlLink::TZQCtlBarControlLink(TZQCustomCtrlBar* Bar, TControl* Control)
    : TZQInterfacedObject(false), FControl(Control), FBar(Bar)
{
    if (!Control)
        return;
    // The old procedure is saved before the hook goes in, because the hook forwards each message
    // to it and the destructor puts it back.
    FSavedWindowProc = Control->WindowProc;
    Control->WindowProc = [this](TMessage& Message) { WndProc(Message); };
    // The bar positions its children itself; an alignment of their own would move them away from
    // their places.
    Control->SetAlign(alNone);
}

TZQCtlBarControlLink::~TZQCtlBarControlLink()
{
    // Tells a WndProc call still running on this link that its members are gone.
    if (FDestroyedFlag)
        *FDestroyedFlag = true;
    if (FControl)
        FControl->WindowProc = FSavedWindowProc;
}

bool TZQCtlBarControlLink::GetInterface(const TGUID& IID, void** Obj)
{
    if (IID == IZQGetLeft::IID) {
        *Obj = static_cast<IZQGetLeft*>(this);
        return true;
    }
    return TZQInterfacedObject::GetInterface(IID, Obj);
}

// For a vertical bar this is the child's top, so a sort by this value serves both directions.
// Without a child or a bar the answer is 0.
int32_t TZQCtlBarControlLink::GetLeft()
{
    if (!FControl || !FBar)
        return 0;
    return FBar->GetDirection() == sdHorizontal ? FControl->GetLeft() : FControl->GetTop();
}

void TZQCtlBarControlLink::WndProc(TMessage& Message)
{
    // The saved procedure may re-parent or free the child, which deletes this link: then nothing
    // of the link may be touched any more.
    bool destroyed = false;
    // Calls can nest when the child's procedure sends it another message. Each call puts its own
    // flag in place and remembers the outer one, so a deletion in the innermost call is passed
    // outwards level by level.
    bool* outer = FDestroyedFlag;
    FDestroyedFlag = &destroyed;
    if (FSavedWindowProc) {
        TWndMethod saved = FSavedWindowProc; // the call must not run on a member that may go
        try {
            saved(Message);
        } catch (...) {
            // The exception path does the same bookkeeping as the normal one: restore the outer
            // flag if the link lives, or mark the outer call as destroyed too.
            if (!destroyed)
                FDestroyedFlag = outer;
            else if (outer)
                *outer = true;
            throw;
        }
    }
    if (destroyed) {
        if (outer)
            *outer = true;
        return;
    }
    FDestroyedFlag = outer;
    // In the designer a moved child changes its place in the order, hence the new sort. The moves
    // ArrangeControls makes itself come back here as well and are stopped by FArranging.
    if (FBar && FBar->IsDesigning() && Message.Msg == WM_WINDOWPOSCHANGED && FBar->HandleAllocated())
        FBar->ArrangeControls(true);
}

// Index is written only when the control is found, so callers must test the result first.
bool TZQControlLinkList::FindControl(const TControl* Control, int32_t& Index) const
{
    for (int32_t i = 0; i < GetCount(); ++i)
        if (GetLink(i)->GetControl() == Control) {
            Index = i;
            return true;
        }
    return false;
}

TZQCtlBarControlLink* TZQControlLinkList::GetLink(int32_t Index) const
{
    // The cast is unchecked: the list may hold nothing but TZQCtlBarControlLink objects.
    return static_cast<TZQCtlBarControlLink*>(GetItem(Index));
}

TControl* TZQControlLinkList::GetControl(int32_t Index) const
{
    TZQCtlBarControlLink* link = GetLink(Index);
    return link ? link->GetControl() : nullptr;
}

// ---- The bar ---------------------------------------------------------------------------------

TZQCustomCtrlBar::TZQCustomCtrlBar(TComponent* AOwner)
    : TZQCtrlBarBase(AOwner, TZQNoFrameProperties::StaticClass())
{
    SetControlStyle(
        TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks});
    SetHeight(24);
    SetAlign(alTop);
    SetAutoSize(true);
}

TZQCustomCtrlBar::~TZQCustomCtrlBar()
{
    // Marks the bar as going first, so that CMControlListChange neither adds links nor posts
    // arrangements while the children leave.
    Destroying();
    // The children get their window procedures back before they go with the bar.
    FLinks.Clear();
}

TZQControlFrameClass TZQCustomCtrlBar::FrameClass() const
{
    return TZQNoFrameProperties::StaticClass();
}

// An edge alignment decides by itself: top and bottom give a row, left and right a column. Only
// other alignments, such as a floating bar with alNone, use FDirection.
TScreenDirection TZQCustomCtrlBar::GetDirection() const
{
    switch (GetAlign()) {
    case alTop:
    case alBottom: return sdHorizontal;
    case alLeft:
    case alRight: return sdVertical;
    default: return FDirection;
    }
}

void TZQCustomCtrlBar::SetDirection(TScreenDirection Value)
{
    if (FDirection == Value)
        return;
    // While Align names an edge this value does not affect GetDirection.
    FDirection = Value;
    AsyncArrangeControls();
}

void TZQCustomCtrlBar::SetGripKind(TBarGripKind Value)
{
    if (FGripKind == Value)
        return;
    FGripKind = Value;
    // The grip width is the position of the first child, so a new kind shifts all the children as
    // well as the grip drawing.
    ArrangeControls(false);
    Invalidate();
}

// Posts the request so that it runs after the current message, when sizes and parents have
// settled. Without a handle it is dropped, and CreateWnd posts a fresh one.
void TZQCustomCtrlBar::AsyncArrangeControls()
{
    if (HandleAllocated())
        PostMessage(GetHandleNoCreate(), UM_ARRANGECONTROLS, 0, 0);
}

void TZQCustomCtrlBar::AsyncHidePopupWindow()
{
    if (HandleAllocated())
        PostMessage(GetHandleNoCreate(), UM_HIDEPOPUPWINDOW, 0, 0);
}

// Copies the effective direction into FDirection, so a bar that later loses its edge alignment
// keeps the direction it had. Children that support IZQDirectionChange are told; the chevron
// button has no link and hears of it through UM_AFTERDIRECTIONCHANGE.
void TZQCustomCtrlBar::AfterDirectionChange()
{
    FDirection = GetDirection();
    FLastDirection = FDirection;
    for (int32_t i = 0; i < FLinks.GetCount(); ++i) {
        TComPtr<IZQDirectionChange> follower;
        if (TControl* c = FLinks.GetControl(i); c && Supports(static_cast<TObject*>(c), follower))
            follower->AfterDirectionChange(FDirection);
    }
}

// ---- Axes ------------------------------------------------------------------------------------

int TZQCustomCtrlBar::AlongPos(TControl* C) const
{
    // These helpers translate between the bar's axis and left, top, width and height. A null
    // control counts as position and extent 0, so sums and maxima need no test of their own.
    return !C ? 0 : GetDirection() == sdHorizontal ? C->GetLeft() : C->GetTop();
}

int TZQCustomCtrlBar::AlongExtent(TControl* C) const
{
    return !C ? 0 : GetDirection() == sdHorizontal ? C->GetWidth() : C->GetHeight();
}

int TZQCustomCtrlBar::AcrossExtent(TControl* C) const
{
    return !C ? 0 : GetDirection() == sdHorizontal ? C->GetHeight() : C->GetWidth();
}

void TZQCustomCtrlBar::SetAlongPos(TControl* C, int Value)
{
    if (!C)
        return;
    if (GetDirection() == sdHorizontal)
        C->SetLeft(Value);
    else
        C->SetTop(Value);
}

void TZQCustomCtrlBar::SetAcrossPos(TControl* C, int Value)
{
    if (!C)
        return;
    if (GetDirection() == sdHorizontal)
        C->SetTop(Value);
    else
        C->SetLeft(Value);
}

// ---- Arrangement -----------------------------------------------------------------------------

void TZQCustomCtrlBar::ArrangeControls(const bool ResortLinks)
{
    // Moving and hiding children can lead back here, and FArranging stops that recursion. The flag
    // object below clears it on every way out, including an exception.
    if (FArranging || !FLoaded || !HandleAllocated())
        return;
    struct TFlag
    {
        bool& F;
        ~TFlag() { F = false; }
    } flag{FArranging = true};
    // Align can change without passing through SetDirection, so the change is noticed here by
    // comparing with the last direction.
    if (GetDirection() != FLastDirection) {
        AfterDirectionChange();
        // Posted, so the chevron button moves only after this pass is over.
        PostMessage(GetHandleNoCreate(), UM_AFTERDIRECTIONCHANGE, 0, 0);
    }
    if (ResortLinks)
        FLinks.Sort();
    bool horizontal = GetDirection() == sdHorizontal;
    TRect r = GetClientRect();
    int pos = CBarGripWidth[FGripKind];
    int total = pos;
    // Hidden children count too; otherwise they would not come back correctly when the bar grows.
    for (int32_t i = 0; i < FLinks.GetCount(); ++i)
        total += AlongExtent(FLinks.GetControl(i));
    int farEnd = horizontal ? r.right : r.bottom;
    // Room for the chevron is set aside only when the whole row is too long. With a far end of 200
    // and a total of 230, children may reach 200 - CChevronSpace; with a total of 200 they may use
    // it all.
    int cs = farEnd < total ? CChevronSpace : 0;
    int across = horizontal ? r.Height() : r.Width();
    bool designing = IsDesigning();
    for (int32_t i = 0; i < FLinks.GetCount(); ++i) {
        TControl* c = FLinks.GetControl(i);
        if (!c)
            continue;
        SetAlongPos(c, pos);
        pos += AlongExtent(c);
        // Centred across the bar: a child 20 high in a client height of 24 gets top 2.
        SetAcrossPos(c, (across - AcrossExtent(c)) / 2);
        // A child ending exactly at the limit still shows. Hidden ones keep their computed
        // position, which RemoveChevronControls later records. In the designer every child stays
        // reachable.
        if (!designing)
            c->SetVisible(AlongPos(c) + AlongExtent(c) <= farEnd - cs);
    }
    // While the popup is open its children are no longer the bar's, but the button that holds
    // them stays.
    if (FChevronBtn && !designing)
        FChevronBtn->SetVisible(cs > 0 || FChevronBtn->PopupWndVisible());
}

bool TZQCustomCtrlBar::CanAutoSize(int& NewWidth, int& NewHeight)
{
    // Without children there is nothing to measure, so false leaves the requested size alone.
    if (!HandleAllocated() || FLinks.GetCount() == 0)
        return false;
    int thick = 0;
    // Only the thickness is computed; the length stays as requested. If the thickest child is 20
    // and the frame takes 4, the bar becomes 24 thick. A changed thickness also posts an
    // arrangement, because the children have to be centred again.
    for (int32_t i = 0; i < FLinks.GetCount(); ++i)
        thick = std::max(thick, AcrossExtent(FLinks.GetControl(i)));
    TSize frame = GetFrame()->GetFrameExtent();
    if (GetDirection() == sdHorizontal) {
        if (thick + frame.cy != NewHeight)
            AsyncArrangeControls();
        NewHeight = thick + frame.cy;
    } else {
        if (thick + frame.cx != NewWidth)
            AsyncArrangeControls();
        NewWidth = thick + frame.cx;
    }
    return true;
}

// ---- Chevron children ------------------------------------------------------------------------

void TZQCustomCtrlBar::RemoveChevronControls(TWinControl* Target)
{
    int32_t i = 0;
    while (i < FLinks.GetCount()) {
        TControl* c = FLinks.GetControl(i);
        // The chevron button must stay in the bar, since it holds the popup the others move into.
        if (!c || c == FChevronBtn || c->GetVisible()) {
            ++i;
            continue;
        }
        // The popup gives the child a new position, so the one in the bar is kept in Tag until
        // InsertChevronControls reads it back.
        c->SetTag(AlongPos(c));
        // With the link gone the next one slides into slot i, which is why i is not advanced here.
        c->SetParent(Target); // takes the link away
    }
}

void TZQCustomCtrlBar::InsertChevronControls(TWinControl* Source)
{
    if (!Source)
        return;
    // Each SetParent takes the child out of Source, so the next one is again at index 0 and the
    // loop ends when Source is empty.
    while (Source->GetControlCount() > 0) {
        TControl* c = Source->GetControl(0);
        SetAlongPos(c, int(c->GetTag()));
        c->SetParent(this);
    }
}

void TZQCustomCtrlBar::HidePopupWindow()
{
    if (FChevronBtn)
        FChevronBtn->HidePopupWindow();
    // Works off the arrangement the returning children have posted, so the bar is laid out again
    // on return. Other pending messages run here too.
    if (Application)
        Application->ProcessMessages();
}

// ---- Framework overrides ---------------------------------------------------------------------

void TZQCustomCtrlBar::Loaded()
{
    if (!IsDesigning()) {
        // FChevronBtn is assigned before SetParent, because CMControlListChange recognises the
        // button by that field and must not give it a link.
        FChevronBtn = new TZQChevronBtn(this);
        FChevronBtn->SetParent(this);
    }
    FLinks.Sort();
    // Taken over without calling AfterDirectionChange, so the first arrangement does not report a
    // change.
    FLastDirection = GetDirection();
    FLoaded = true;
    TZQCtrlBarBase::Loaded();
}

void TZQCustomCtrlBar::SetParent(TWinControl* AParent)
{
    bool changed = GetParent() != AParent;
    TZQCtrlBarBase::SetParent(AParent);
    // A loaded bar moved into a parent aligned to an edge takes over that edge. Dropped into a
    // site aligned left, it becomes alLeft and so a column. Other parents leave its Align as it
    // is.
    if (FLoaded && changed && AParent) {
        TAlign a = AParent->GetAlign();
        if (a == alTop || a == alBottom || a == alLeft || a == alRight)
            SetAlign(a);
    }
}

void TZQCustomCtrlBar::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // Compared before the base call, which overwrites the old size. A mere move needs no
    // arrangement.
    bool resized = AWidth != GetWidth() || AHeight != GetHeight();
    TFreedWatch watch(this); // OnResize may free the bar
    TZQCtrlBarBase::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (resized && !watch.Freed())
        ArrangeControls(false);
}

void TZQCustomCtrlBar::CreateWnd()
{
    TZQCtrlBarBase::CreateWnd();
    AsyncArrangeControls();
}

void TZQCustomCtrlBar::Paint()
{
    TZQCtrlBarBase::Paint();
    if (FGripKind == gaNone)
        return;
    TRect r = GetClientRect();
    bool horizontal = GetDirection() == sdHorizontal;
    // The grip is a raised bar 3 pixels thick, from 2 to 5 along the bar. The double grip draws a
    // second one shifted by 3, from 5 to 8.
    TRect g = horizontal ? Rect(2, r.top + 1, 5, r.bottom - 1) : Rect(r.left + 1, 2, r.right - 1, 5);
    HDC dc = GetCanvas()->GetHandle();
    DrawEdge(dc, &g, BDR_RAISEDINNER, BF_RECT);
    if (FGripKind == gaDouble) {
        OffsetRect(&g, horizontal ? 3 : 0, horizontal ? 0 : 3);
        DrawEdge(dc, &g, BDR_RAISEDINNER, BF_RECT);
    }
}

void TZQCustomCtrlBar::DoStartDock(TDragObject*& DragObject)
{
    // The hidden children must be back in the bar before it is dragged away.
    HidePopupWindow();
    TFreedWatch alive(this); // OnStartDock may free the bar
    TZQCtrlBarBase::DoStartDock(DragObject);
    // A drag object supplied by the event handler wins; the shared one is used only when there is
    // none.
    if (!alive.Freed() && !DragObject) {
        TZQDockDragObj* shared = ZQDockDragObject();
        shared->BeginDragOf(this);
        DragObject = shared;
    }
}

// ---- Messages --------------------------------------------------------------------------------

void TZQCustomCtrlBar::Dispatch(TMessage& Message)
{
    // Messages caught here do not reach the base by themselves, so handlers that need its
    // behaviour call the base Dispatch first.
    switch (Message.Msg) {
    case WM_DROPFILES: WMDropFiles(Message); break;
    case WM_KILLFOCUS: WMKillFocus(TWMKillFocus{Message}); break;
    case WM_CANCELMODE: WMCancelMode(Message); break;
    case CM_CANCELMODE: CMCancelMode(Message); break;
    case CM_CONTROLCHANGE: CMControlListChange(Message); break;
    case UM_ARRANGECONTROLS: UMArrangeControls(Message); break;
    case UM_AFTERDIRECTIONCHANGE: UMAfterDirectionChange(Message); break;
    case UM_HIDEPOPUPWINDOW: UMHidePopupWindow(Message); break;
    default: TZQCtrlBarBase::Dispatch(Message);
    }
}

void TZQCustomCtrlBar::WMKillFocus(TWMKillFocus Message)
{
    TZQCtrlBarBase::Dispatch(Message);
    if (!FChevronBtn)
        return;
    TChevronCtrlsPopup* popup = FChevronBtn->GetPopup();
    // Focus going to the popup itself must not close it. Otherwise the hiding is posted, so it
    // happens after the focus change is complete.
    if (popup && popup->HandleAllocated() && Message.FocusedWnd() != popup->GetHandleNoCreate())
        AsyncHidePopupWindow();
}

void TZQCustomCtrlBar::WMCancelMode(TMessage& Message)
{
    TZQCtrlBarBase::Dispatch(Message);
    AsyncHidePopupWindow();
}

void TZQCustomCtrlBar::CMCancelMode(TMessage& Message)
{
    TZQCtrlBarBase::Dispatch(Message);
    // A press on the chevron button itself places the open popup again rather than closing it.
    if (FChevronBtn && reinterpret_cast<TControl*>(Message.LParam) == FChevronBtn)
        return;
    AsyncHidePopupWindow();
}

void TZQCustomCtrlBar::CMControlListChange(TMessage& Message)
{
    TZQCtrlBarBase::Dispatch(Message);
    // WParam carries the child, and a nonzero LParam means it is being inserted.
    auto* c = reinterpret_cast<TControl*>(Message.WParam);
    bool inserting = Message.LParam != 0;
    if (!c || c == FChevronBtn)
        return;
    int32_t index = 0;
    // A child that leaves always takes its link along, also while the bar's owner is tearing
    // everything down: the child may go before the bar does.
    if (!inserting) {
        if (FLinks.FindControl(c, index))
            FLinks.Delete(index);
    } else if (!IsDestroying() && !FLinks.FindControl(c, index)) {
        FLinks.Add(new TZQCtlBarControlLink(this, c));
    }
    if (!IsDestroying())
        AsyncArrangeControls();
}

void TZQCustomCtrlBar::UMArrangeControls(TMessage&)
{
    // Keeps the present order of the links; only the designer path asks for a new sort.
    ArrangeControls(false);
}

void TZQCustomCtrlBar::UMAfterDirectionChange(TMessage&)
{
    // The button may be missing here: it is created in Loaded, and only outside the designer.
    if (FChevronBtn && !IsDesigning())
        FChevronBtn->AfterDirectionChange(GetDirection());
}

void TZQCustomCtrlBar::UMHidePopupWindow(TMessage&)
{
    HidePopupWindow();
}

String TZQControlBar::GetAbout() const
{
    return ZQAboutText();
}
