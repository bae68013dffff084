// Docking on controls and dock sites: docking a control into a site and out of it, floating it,
// the sites' dock rectangles and influence rectangles, and the bookkeeping of who is docked where.
#include <algorithm>

#include "platform/vcl/Application.h"
#include "platform/vcl/DockBookkeeping.h"
#include "platform/vcl/DockForm.h"
#include "platform/vcl/DragObject.h"
#include "platform/vcl/SysUtils.h"
#include "platform/win/Windows.h"

namespace {
// Every control with DockSite set, in the order they became sites.
std::vector<TWinControl*>& DockSites()
{
    // Built on first use, so a control may become a site before this file's other statics would be
    // ready.
    static std::vector<TWinControl*> sites;
    return sites;
}

// How far a site's influence reaches beyond its window on every side.
constexpr int SiteInfluenceMargin = 10;

void Forget(std::vector<TControl*>& List, TControl* Control)
{
    List.erase(std::remove(List.begin(), List.end(), Control), List.end());
}

TRect ScreenRectToClient(TWinControl* Site, const TRect& R)
{
    // Only the corner is converted and the size is carried over. With the client origin at (100,
    // 200), a rectangle from (110, 220) to (210, 270) becomes (10, 20) to (110, 70).
    TPoint tl = Site->ScreenToClient(TPoint{R.left, R.top});
    return Bounds(tl.x, tl.y, R.right - R.left, R.bottom - R.top);
}
} // namespace

// ---- Bookkeeping -----------------------------------------------------------------------------

void ZQDockControlDestroyed(TControl* Control)
{
    ZQDragForgetControl(Control);
    // The entry is removed directly, without DoRemoveDockClient, so the site's code is not run
    // with a control that is being destroyed.
    if (TWinControl* site = Control->GetHostDockSite())
        Forget(site->FDockClients, Control);
    Control->FHostDockSite = nullptr;
}

void ZQDockSiteDestroyed(TWinControl* Site)
{
    ZQDragForgetControl(Site);
    auto& sites = DockSites();
    sites.erase(std::remove(sites.begin(), sites.end(), Site), sites.end());
    // The clients may outlive the site, so their pointers back to it have to be cleared before the
    // list that leads to them is emptied.
    for (TControl* c : Site->FDockClients)
        c->FHostDockSite = nullptr;
    Site->FDockClients.clear();
}

void ZQAdoptDockedChildren(TWinControl* Site)
{
    if (!Site->GetDockSite())
        return;
    for (int i = 0; i < Site->GetControlCount(); ++i) {
        TControl* c = Site->GetControl(i);
        // A control that already has a host is passed over, so a second call adds no duplicates.
        // Dock is not used: parent and bounds are already right, and no docking hooks run.
        if (c->GetDragKind() == dkDock && !c->GetHostDockSite()) {
            c->FHostDockSite = Site;
            Site->FDockClients.push_back(c);
        }
    }
}

// Picks the site that a control dragged to ScreenPos would dock into, or null when no site
// qualifies.
TWinControl* ZQFindDockSite(TControl* Client, const TPoint& ScreenPos)
{
    auto* clientWin = dynamic_cast<TWinControl*>(Client);
    TWinControl* best = nullptr;
    int bestDepth = -1;
    bool bestHit = false;
    // Walks a copy, because GetSiteInfo runs a handler that may turn DockSite on or off and so
    // change the list during the loop.
    for (TWinControl* site : std::vector<TWinControl*>(DockSites())) {
        // The client itself and the sites inside it are left out; Dock would throw for them.
        if (!site->GetShowing() || !site->HandleAllocated() || site == Client ||
            (clientWin && clientWin->ContainsControl(site)))
            continue;
        // A site in a disabled top-level window, such as one behind a modal dialog, takes no part.
        if (!IsWindowEnabled(GetAncestorTopLevel(site->GetHandleNoCreate())))
            continue;
        TRect influence{};
        bool canDock = true;
        site->GetSiteInfo(Client, influence, ScreenPos, canDock);
        if (!canDock || !PtInRect(&influence, ScreenPos))
            continue;
        // The site the pointer is really over wins over one it only comes near, and a site
        // nested in another wins over the outer one.
        TRect wr{};
        GetWindowRect(site->GetHandleNoCreate(), &wr);
        bool hit = PtInRect(&wr, ScreenPos);
        int depth = 0;
        for (TWinControl* p = site->GetParent(); p; p = p->GetParent())
            ++depth;
        // Being hit counts before depth: a site under the pointer at depth 1 beats one at depth 3
        // that is only near. On a full tie the earlier site stays.
        if (!best || (hit && !bestHit) || (hit == bestHit && depth > bestDepth)) {
            best = site;
            bestDepth = depth;
            bestHit = hit;
        }
    }
    return best;
}

// ---- Controls --------------------------------------------------------------------------------

bool TControl::GetFloating() const
{
    // The class must match exactly; a host of a derived class does not count.
    // CreateFloatingDockSite fills in the class on first use, and while it is null the answer is
    // false.
    return FHostDockSite && FFloatingDockSiteClass && FHostDockSite->ClassType() == FFloatingDockSiteClass;
}

// Moves the control without asking the old site; callers get its consent through UndockedFrom
// first. Docking into the present host skips the list changes but still runs DoDock and
// DoAddDockClient, which is how a client gets a new place in the same site.
void TControl::Dock(TWinControl* NewDockSite, const TRect& ARect)
{
    if (auto* self = dynamic_cast<TWinControl*>(this);
        self && NewDockSite && self->ContainsControl(NewDockSite))
        throw EInvalidOperation("A control cannot be docked into itself");
    TWinControl* previous = FHostDockSite;
    // A copy, since DoDock takes it by reference and may change it; DoAddDockClient then receives
    // the changed rectangle.
    TRect r = ARect;
    FControlState << csDocking;
    try {
        if (previous != NewDockSite) {
            if (previous) {
                // The list is updated before the old site is told, because TCustomDockForm counts
                // its remaining clients in DoRemoveDockClient to see whether it is empty.
                Forget(previous->FDockClients, this);
                FHostDockSite = nullptr;
                previous->DoRemoveDockClient(this);
            }
            if (NewDockSite)
                NewDockSite->FDockClients.push_back(this);
            FHostDockSite = NewDockSite;
        }
        DoDock(NewDockSite, r);
        if (NewDockSite)
            NewDockSite->DoAddDockClient(this, r);
    } catch (...) {
        // Only the state flag is put back when something throws; changes of host made up to then
        // remain.
        FControlState >> csDocking;
        throw;
    }
    FControlState >> csDocking;
}

void TControl::DoDock(TWinControl* NewDockSite, TRect& ARect)
{
    (void)NewDockSite;
    SetBoundsRect(ARect);
}

bool TControl::ManualDock(TWinControl* NewDockSite, TControl* DropControl, TAlign ControlSide)
{
    if (FHostDockSite && !UndockedFrom(FHostDockSite, NewDockSite))
        return false;
    // Without a parent, the position is already in screen coordinates.
    TPoint origin = FParent ? FParent->ClientToScreen(TPoint{FLeft, FTop}) : TPoint{FLeft, FTop};
    TRect screenRect = Bounds(origin.x, origin.y, FWidth, FHeight);
    if (!NewDockSite)
        return ManualFloat(screenRect);
    // This drag object lives only for this call and no drag is running, so handlers must not keep
    // a pointer to it.
    TDragDockObject dock(this);
    dock.SetDockRect(screenRect);
    dock.SetDropAlign(ControlSide);
    dock.SetDropOnControl(DropControl);
    TPoint at = NewDockSite->ScreenToClient(origin);
    NewDockSite->DockDrop(&dock, at.x, at.y);
    // The drop can be refused on the way, so the result comes from where the control ended up.
    return FHostDockSite == NewDockSite;
}

bool TControl::UndockedFrom(TWinControl* Host, TWinControl* NewTarget)
{
    // The site's handler may free this control (or the site, which then lets it go).
    TFreedWatch alive(this);
    // The order matters: the watch is read after the handlers have run. On false the callers
    // return at once, without touching members of a control that may be gone.
    return Host->DoUnDock(NewTarget, this) && !alive.Freed();
}

bool TControl::ManualFloat(const TRect& ScreenPos)
{
    if (FHostDockSite && !UndockedFrom(FHostDockSite, nullptr))
        return false;
    TWinControl* site = CreateFloatingDockSite(ScreenPos);
    if (!site) {
        // A form floats as a window of its own.
        if (!dynamic_cast<TCustomForm*>(this))
            return false;
        Dock(nullptr, ScreenPos);
        Show();
        return true;
    }
    Dock(site, Rect(0, 0, site->GetClientWidth(), site->GetClientHeight()));
    site->Show();
    return true;
}

TWinControl* TControl::CreateFloatingDockSite(const TRect& Bounds)
{
    TClass cls = FFloatingDockSiteClass ? FFloatingDockSiteClass : TCustomDockForm::StaticClass();
    if (!cls->Create)
        return nullptr;
    // The application owns the new site, so it does not depend on the lifetime of the control it
    // was made for.
    auto* site = dynamic_cast<TWinControl*>(cls->Create(Application));
    if (!site)
        return nullptr;
    if (!FFloatingDockSiteClass)
        FFloatingDockSiteClass = cls;
    site->SetClientWidth(Bounds.right - Bounds.left);
    site->SetClientHeight(Bounds.bottom - Bounds.top);
    // The client area goes where the control was shown, so that it does not jump.
    site->HandleNeeded();
    // Needs the window, hence the handle first. If the window is at 0, its client area at 4 and
    // the wanted left edge is 300, the window moves to 0 + 300 - 4 = 296.
    TPoint client = site->ClientToScreen(TPoint{0, 0});
    site->SetLeft(site->GetLeft() + Bounds.left - client.x);
    site->SetTop(site->GetTop() + Bounds.top - client.y);
    return site;
}

void TControl::DoStartDock(TDragObject*& DragObject)
{
    if (!OnStartDock)
        return;
    auto* dock = dynamic_cast<TDragDockObject*>(DragObject);
    OnStartDock(this, dock);
    // Whatever the handler leaves is taken over, null included. Null is also what the handler
    // starts with if the object is not a dock object.
    DragObject = dock;
}

void TControl::DoEndDock(TObject* Target, int X, int Y)
{
    if (OnEndDock)
        OnEndDock(this, Target, X, Y);
}

void TControl::DoStartDrag(TDragObject*& DragObject)
{
    if (OnStartDrag)
        OnStartDrag(this, DragObject);
}

void TControl::DoEndDrag(TObject* Target, int X, int Y)
{
    if (OnEndDrag)
        OnEndDrag(this, Target, X, Y);
}

void TControl::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept)
{
    // A control takes plain drops only when it says so.
    Accept = false;
    if (OnDragOver) {
        // With a handler attached the answer starts as yes, so a handler that leaves Accept alone
        // takes the drop.
        Accept = true;
        OnDragOver(this, Source, X, Y, State, Accept);
    }
}

void TControl::DragDrop(TObject* Source, int X, int Y)
{
    if (OnDragDrop)
        OnDragDrop(this, Source, X, Y);
}

// ---- Dock sites ------------------------------------------------------------------------------

void TWinControl::SetDockSite(bool Value)
{
    if (FDockSite == Value)
        return;
    FDockSite = Value;
    auto& sites = DockSites();
    // Removed first in either case, so a site cannot be listed twice.
    sites.erase(std::remove(sites.begin(), sites.end(), this), sites.end());
    if (Value)
        sites.push_back(this);
}

void TWinControl::GetSiteInfo(TControl* Client, TRect& InfluenceRect, TPoint MousePos, bool& CanDock)
{
    // The handler gets the enlarged rectangle and may change it: a window from 100 to 300 comes as
    // 90 to 310.
    GetWindowRect(GetHandle(), &InfluenceRect);
    InflateRect(&InfluenceRect, SiteInfluenceMargin, SiteInfluenceMargin);
    if (OnGetSiteInfo)
        OnGetSiteInfo(this, Client, InfluenceRect, MousePos, CanDock);
}

void TWinControl::DockOver(TDragDockObject* Source, int X, int Y, TDragState State, bool& Accept)
{
    // Placed before the event, so that a handler can still replace the rectangle.
    PositionDockRect(Source);
    if (OnDockOver)
        OnDockOver(this, Source, X, Y, State, Accept);
}

void TWinControl::PositionDockRect(TDragDockObject* DragDockObject)
{
    ZQPlaceDockRectAtPointer(DragDockObject);
}

void ZQPlaceDockRectAtPointer(TDragDockObject* DragDockObject)
{
    TControl* c = DragDockObject->GetControl();
    if (!c)
        return;
    int w = c->GetUndockWidth(), h = c->GetUndockHeight();
    TPoint p = DragDockObject->GetDragPos();
    // The delta is the fraction of the width at which the pointer took hold. With a width of 200,
    // a delta of 0.25 and the pointer at 500, the left edge is 500 - 50 = 450.
    int left = p.x - int(w * DragDockObject->GetMouseDeltaX());
    int top = p.y - int(h * DragDockObject->GetMouseDeltaY());
    TRect r = Bounds(left, top, w, h);
    DragDockObject->AdjustDockRect(r);
    DragDockObject->SetDockRect(r);
}

void TWinControl::DockDrop(TDragDockObject* Source, int X, int Y)
{
    // CMDockClient answers 1 once it has docked the control; 0 means nothing was docked, and no
    // event follows.
    if (Perform(CM_DOCKCLIENT, reinterpret_cast<WPARAM>(Source), MAKELPARAM(X, Y)) == 0)
        return;
    if (Source->GetControl()->GetHostDockSite() == this && OnDockDrop)
        OnDockDrop(this, Source, X, Y);
}

void TWinControl::CMDockClient(TMessage& Message)
{
    auto* source = reinterpret_cast<TDragDockObject*>(Message.WParam);
    TRect dest = ScreenRectToClient(this, source->GetDockRect());
    // Holds back alignment while parent and bounds change. Each way out, the exception included,
    // has to enable it again, or the site would stop aligning its children.
    DisableAlign();
    try {
        source->GetControl()->Dock(this, dest);
    } catch (...) {
        EnableAlign();
        throw;
    }
    EnableAlign();
    Message.Result = 1;
}

void TWinControl::DoAddDockClient(TControl* Client, const TRect& ARect)
{
    // The parent comes first, because the bounds are relative to it. DoDock has set them before,
    // but still under the old parent.
    Client->SetParent(this);
    Client->SetBoundsRect(ARect);
}

// Both the handler and the message can refuse: the handler by clearing allow, CM_UNDOCKCLIENT by a
// result other than 0. After a refusal by the handler the message is not sent.
bool TWinControl::DoUnDock(TWinControl* NewTarget, TControl* Client)
{
    bool allow = true;
    if (OnUnDock) {
        TFreedWatch alive(this);
        OnUnDock(this, Client, NewTarget, allow);
        if (alive.Freed())
            return allow; // the site is gone: nothing holds the client back
    }
    // The site hears that the client leaves, and may still hold it back.
    return allow && Perform(CM_UNDOCKCLIENT, reinterpret_cast<WPARAM>(NewTarget),
                            reinterpret_cast<LPARAM>(Client)) == 0;
}
