/*
 * Moves a bar during a docking drag by reparenting the bar itself, and lets a site size itself to
 * the bars it holds. BeginDragOf has to come first, because it records the parent, bounds and
 * alignment that RestoreControl puts back. Each DrawDragDockImage call after the first then places
 * the bar in the drag target or in a borderless host window. Finished restores the bar unless the
 * drop was accepted and the bar has left the host, then frees the host. One drag object, created
 * on demand, serves successive drags.
 */
#include "controls/ZQDockSite.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/ControlPublish.h"

ZQ_IMPLEMENT_CLASS(TZQDockCtlFloatWnd, TCustomControl, ZQ_NO_PROPERTIES)

ZQ_IMPLEMENT_CLASS(TZQDockSite, TZQFramedWinControl, [](TClassBuilder<TZQDockSite>& B) {
    using T = TZQDockSite;
    B.Str("About", &T::GetAbout, &T::SetAbout).NotStored();
    PublishDocking(B, true);
    B.Enum("Align", &T::GetAlign, &T::SetAlign, AlignNames).Default(int(alNone));
    // Default has to match what the constructor sets: a property at its default is not written
    // when the form is saved, so a loaded site gets the constructor's value.
    B.Bool("AutoSize", &T::GetAutoSize, &T::SetAutoSize).Default(true);
    B.Integer("BevelWidth", &T::GetBevelWidth, &T::SetBevelWidth).Default(1);
    B.Str("Caption", &T::GetCaption, &T::SetCaption);
    PublishAppearance(B, clWindow);
    PublishCtl3D(B, true, true);
    B.Object("PopupMenu", &T::GetPopupMenu, &T::SetPopupMenu);
    B.Event("OnCanResize", &T::OnCanResize);
    B.Event("OnConstrainedResize", &T::OnConstrainedResize);
    PublishMouseEvents(B);
    B.Event("OnEnter", &T::OnEnter);
    B.Event("OnExit", &T::OnExit);
    B.Event("OnResize", &T::OnResize);
})

namespace {
TZQDockDragObj* GDockDragObject = nullptr;

// What a site holds and sizes itself to: its visible children, never a drag's host window.
bool CountsAsDocked(TControl* C)
{
    return C->GetVisible() && !dynamic_cast<TZQDockCtlFloatWnd*>(C);
}
} // namespace

// ---- Host window -----------------------------------------------------------------------------

void TZQDockCtlFloatWnd::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    // The style is replaced, not extended, which drops WS_CHILD and any border. The client area
    // then fills the whole window, so a client size equal to the bar's size leaves no margin
    // around it.
    Params.Style = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    SetColor(clBtnFace);
}

// ---- Drag object -----------------------------------------------------------------------------

TZQDockDragObj* ZQDockDragObject()
{
    if (!GDockDragObject)
        GDockDragObject = new TZQDockDragObj;
    return GDockDragObject;
}

bool ZQDockDragObjectCreated()
{
    // Lets a caller ask for the object without creating it, as ZQDockDragObject would.
    return GDockDragObject != nullptr;
}

void ZQFreeDockDragObject()
{
    delete GDockDragObject;
    GDockDragObject = nullptr;
}

TZQDockDragObj::~TZQDockDragObj()
{
    // A host window still present here means that Finished did not run for the last drag. The bar
    // is taken out first, because a window control destroys the controls inside it.
    if (FHostWnd)
        RestoreControl();
    delete FHostWnd;
}

void TZQDockDragObj::BeginDragOf(TControl* Control)
{
    // A null Control is accepted and clears the saved state, so nothing of an earlier drag is left
    // to restore.
    SetControl(Control);
    FDrawnOnce = false;
    FSavedParent = Control ? Control->GetParent() : nullptr;
    FSavedHostDockSite = Control ? Control->GetHostDockSite() : nullptr;
    FSavedBounds = Control ? Control->GetBoundsRect() : TRect{};
    FSavedAlign = Control ? Control->GetAlign() : alNone;
}

TZQDockCtlFloatWnd* TZQDockDragObj::DragHostWnd()
{
    if (!FHostWnd) {
        FHostWnd = new TZQDockCtlFloatWnd(Application);
        if (TControl* c = GetControl()) {
            FHostWnd->SetClientWidth(c->GetWidth());
            FHostWnd->SetClientHeight(c->GetHeight());
        }
    }
    return FHostWnd;
}

void TZQDockDragObj::DrawDragDockImage()
{
    // The first call of a drag only sets the flag; the bar stays where it is until a second one
    // arrives.
    if (!FDrawnOnce) {
        FDrawnOnce = true;
        return;
    }
    TControl* c = GetControl();
    if (!c)
        return;
    // The dock rectangle keeps its top left corner but takes the bar's own size: a 120 by 26 bar
    // at (300, 200) gives (300, 200, 420, 226).
    TRect r = GetDockRect();
    r.right = r.left + c->GetWidth();
    r.bottom = r.top + c->GetHeight();
    SetDockRect(r);
    if (auto* target = dynamic_cast<TWinControl*>(GetDragTarget())) {
        // The host is only hidden, not freed, so it can be shown again when the pointer leaves the
        // target within the same drag.
        if (FHostWnd && FHostWnd->HandleAllocated() && IsWindowVisible(FHostWnd->GetHandleNoCreate()))
            ShowWindow(FHostWnd->GetHandleNoCreate(), SW_HIDE);
        c->SetParent(target);
        return;
    }
    TZQDockCtlFloatWnd* host = DragHostWnd();
    // True on the first move into the host and again after each stay in a target. The host is then
    // fitted anew, since the bar's size may have changed there.
    if (c->GetParent() != host) {
        host->SetClientWidth(c->GetWidth());
        host->SetClientHeight(c->GetHeight());
        c->SetParent(host);
        c->SetHostDockSite(host);
    }
    host->SetBounds(r.left, r.top, host->GetWidth(), host->GetHeight());
    if (!host->HandleAllocated() || !IsWindowVisible(host->GetHandleNoCreate()))
        ZQShowWinControl(host, SW_SHOWNA);
}

void TZQDockDragObj::RestoreControl()
{
    TControl* c = GetControl();
    if (!c)
        return;
    // Placed before it is aligned again, so that it goes back between the same neighbours.
    c->SetAlign(alNone);
    c->SetBoundsRect(FSavedBounds);
    // Docking and the change of parent can both move the bar, so the bounds are set once more
    // afterwards. The alignment comes last, or it would override them.
    if (c->GetHostDockSite() != FSavedHostDockSite)
        c->Dock(FSavedHostDockSite, FSavedBounds);
    c->SetParent(FSavedParent);
    c->SetBoundsRect(FSavedBounds);
    c->SetAlign(FSavedAlign);
}

void TZQDockDragObj::Finished(TObject* Target, int X, int Y, bool Accepted)
{
    // Whatever did not end in an accepted drop puts the control back where the drag found it,
    // and nothing may stay in the host window when it goes.
    if (!Accepted || (FHostWnd && GetControl() && GetControl()->GetParent() == FHostWnd))
        RestoreControl();
    // The inherited handling runs while the host window still exists; the host goes afterwards,
    // and the next drag makes one fitted to its own bar.
    TDragDockObject::Finished(Target, X, Y, Accepted);
    delete FHostWnd;
    FHostWnd = nullptr;
    FDrawnOnce = false;
}

// ---- Site ------------------------------------------------------------------------------------

TZQDockSite::TZQDockSite(TComponent* AOwner)
    : TZQFramedWinControl(AOwner, TZQNoFrameProperties::StaticClass())
{
    SetControlStyle(
        TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks});
    SetWidth(100);
    SetHeight(26);
    SetDockSite(true);
    SetAutoSize(true);
}

String TZQDockSite::GetAbout() const
{
    return ZQAboutText();
}

bool TZQDockSite::CanAutoSize(int& NewWidth, int& NewHeight)
{
    TAlign a = GetAlign();
    bool vertical = a == alTop || a == alBottom;
    if (!vertical && a != alLeft && a != alRight)
        return false;
    // Only the dimension across the aligned edge is changed. A site at the top with visible bars
    // 26 and 30 high gets NewHeight 56 and keeps NewWidth; with no visible bar it shrinks to 0 at
    // run time.
    int sum = 0;
    for (int i = 0; i < GetControlCount(); ++i)
        if (TControl* c = GetControl(i); CountsAsDocked(c))
            sum += vertical ? c->GetHeight() : c->GetWidth();
    if (sum == 0 && IsDesigning())
        sum = 10;
    (vertical ? NewHeight : NewWidth) = sum;
    return true;
}

void TZQDockSite::Paint()
{
    TZQFramedWinControl::Paint();
    if (!IsDesigning())
        return;
    TCanvas* c = GetCanvas();
    c->GetBrush()->SetColor(clBtnShadow);
    c->GetBrush()->SetStyle(bsBDiagonal);
    c->GetPen()->SetColor(clBtnShadow);
    c->GetPen()->SetStyle(psDot);
    TRect r = GetClientRect();
    c->Rectangle(r.left, r.top, r.right, r.bottom);
}
