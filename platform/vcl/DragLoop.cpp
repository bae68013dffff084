// The drag loop. A drag holds the mouse capture on a hidden window of its own, not on the dragged
// control: a dock drag may move the control into another parent, which re-creates its window.
// The loop runs inside the application's message loop: the capture window hears the pointer,
// the release, Esc and Ctrl (the application hands keys to the capture window) and the loss of
// the capture, and moves the drag object.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/vcl/CustomForm.h"
#include "platform/vcl/DockBookkeeping.h"
#include "platform/vcl/DragObject.h"
#include "platform/vcl/SysUtils.h"
#include "platform/win/Screen.h"
#include "platform/win/Windows.h"

namespace {
TMouse TheMouse;
constexpr const char* CaptureClassName = "ZQDragCapture";
} // namespace

TMouse* Mouse = &TheMouse;

// The state of the one drag that can run at a time.
class TDragLoop
{
public:
    static void Start(TControl* Control, bool Immediate, int Threshold);
    static void DragTo(const TPoint& Pos);
    static void Done(bool Drop);
    static void Forget(TControl* Control);
    static bool IsCaptureWindow(HWND Wnd) { return Wnd && Wnd == FCapture; }
    static TDragObject* Object() { return FObject; }
    static TControl* Control() { return FControl; }

private:
    static LRESULT CaptureWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    static HWND MakeCaptureWindow();
    static void MoveDock(TDragDockObject* Dock, const TPoint& Pos);
    static void MovePlain(const TPoint& Pos);
    static void Drop(TDragObject* Object, TControl* Control, bool Accepted);
    static void Unhook(TDragObject* Object); // its control is gone

    static inline TDragObject* FObject = nullptr;
    static inline TControl* FControl = nullptr;
    static inline bool FFreeObject = false;
    static inline bool FActive = false; // the threshold was passed
    static inline int FThreshold = 0;
    static inline TPoint FStartPos{};
    static inline HWND FCapture = nullptr;
    // Plain drags: the control under the pointer and whether it takes the drop. Dock drags: the
    // site under the pointer, whether or not it takes the control.
    static inline TControl* FUnder = nullptr;
    static inline bool FAccepted = false;
    static inline std::vector<std::function<void()>> FAfterDrag;

public:
    static void AfterDrag(std::function<void()> Action);
    static void RunAfterDrag();
};

// ---- Start -----------------------------------------------------------------------------------

HWND TDragLoop::MakeCaptureWindow()
{
    WNDCLASS wc;
    if (!GetClassInfo(nullptr, CaptureClassName, &wc)) {
        wc = WNDCLASS{};
        wc.lpfnWndProc = CaptureWndProc;
        wc.lpszClassName = CaptureClassName;
        RegisterClass(&wc);
    }
    return CreateWindowEx(0, CaptureClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
}

void TDragLoop::Start(TControl* Control, bool Immediate, int Threshold)
{
    FControl = Control;
    FFreeObject = false;
    TDragObject* object = nullptr;
    TFreedWatch alive(Control);
    // The start handler may end the drag or free the control.
    auto ended = [&] {
        if (alive.Freed() && FControl == Control)
            FControl = nullptr;
        return FControl != Control;
    };
    if (Control->GetDragKind() == dkDrag) {
        Control->DoStartDrag(object);
        if (ended())
            return;
        if (!object) {
            object = new TDragControlObject(Control);
            FFreeObject = true;
        }
    } else {
        Control->DoStartDock(object);
        if (ended())
            return;
        if (!object) {
            object = new TDragDockObject(Control);
            FFreeObject = true;
        }
    }
    FObject = object;
    GetCursorPos(&FStartPos);
    object->FDragPos = FStartPos;
    object->FDragTarget = nullptr;
    object->FDragTargetPos = FStartPos;
    object->FCancelling = false;
    object->FDropped = false;
    if (auto* dock = dynamic_cast<TDragDockObject*>(object)) {
        TPoint origin =
            Control->GetParent()
                ? Control->GetParent()->ClientToScreen(TPoint{Control->GetLeft(), Control->GetTop()})
                : TPoint{Control->GetLeft(), Control->GetTop()};
        TRect r = Bounds(origin.x, origin.y, Control->GetWidth(), Control->GetHeight());
        dock->SetDockRect(r);
        dock->SetEraseDockRect(r);
        dock->SetFloating(false);
        // A drag may start outside the control (on the tab of its page): the dock rectangle then
        // keeps the pointer on its nearest edge.
        object->FMouseDeltaX =
            r.Width() > 0 ? std::clamp(double(FStartPos.x - r.left) / r.Width(), 0.0, 1.0) : 0;
        object->FMouseDeltaY =
            r.Height() > 0 ? std::clamp(double(FStartPos.y - r.top) / r.Height(), 0.0, 1.0) : 0;
    }
    FThreshold = Threshold;
    FUnder = nullptr;
    FAccepted = false;
    FCapture = MakeCaptureWindow();
    object->FDragHandle = FCapture;
    SetCapture(FCapture);
    FActive = Immediate;
    if (Immediate)
        DragTo(FStartPos);
}

// ---- Moves -----------------------------------------------------------------------------------

void TDragLoop::DragTo(const TPoint& Pos)
{
    if (!FObject || FObject->FCancelling)
        return;
    if (!FActive) {
        if (std::abs(Pos.x - FStartPos.x) < FThreshold && std::abs(Pos.y - FStartPos.y) < FThreshold)
            return;
        FActive = true;
    }
    FObject->FDragPos = Pos;
    if (auto* dock = dynamic_cast<TDragDockObject*>(FObject))
        MoveDock(dock, Pos);
    else
        MovePlain(Pos);
}

void TDragLoop::MoveDock(TDragDockObject* Dock, const TPoint& Pos)
{
    // Ctrl held keeps the control from docking anywhere.
    TWinControl* site = GetKeyState(VK_CONTROL) < 0 ? nullptr : ZQFindDockSite(FControl, Pos);
    TDragState state = dsDragMove;
    // The handlers may free the site, or end the drag by freeing the control.
    TFreedWatch siteAlive(site);
    if (site != FUnder) {
        if (auto* old = dynamic_cast<TWinControl*>(FUnder)) {
            bool ignored = true;
            TPoint p = old->ScreenToClient(Pos);
            old->DockOver(Dock, p.x, p.y, dsDragLeave, ignored);
            if (!FObject)
                return;
        }
        FUnder = siteAlive.Freed() ? nullptr : site;
        state = dsDragEnter;
    }
    bool accept = true;
    if (site && !siteAlive.Freed()) {
        TPoint p = site->ScreenToClient(Pos);
        FObject->FDragTargetPos = p;
        site->DockOver(Dock, p.x, p.y, state, accept);
    }
    if (!FObject)
        return; // a handler ended the drag
    if (siteAlive.Freed())
        site = nullptr;
    FObject->FDragTarget = site && accept ? site : nullptr;
    // Over no site the control would float; over a site that refuses it, nothing would happen.
    Dock->SetFloating(!site);
    if (!FObject->FDragTarget)
        ZQPlaceDockRectAtPointer(Dock);
    Dock->EraseDragDockImage();
    Dock->DrawDragDockImage();
    Dock->SetEraseDockRect(Dock->GetDockRect());
}

void TDragLoop::MovePlain(const TPoint& Pos)
{
    TControl* target = FindDragTarget(Pos, false);
    TDragState state = dsDragMove;
    // The handlers may free the target, or end the drag by freeing the control.
    TFreedWatch targetAlive(target);
    if (target != FUnder) {
        if (FUnder) {
            bool ignored = false;
            TPoint p = FUnder->ScreenToClient(Pos);
            FUnder->DragOver(FObject, p.x, p.y, dsDragLeave, ignored);
            if (!FObject)
                return;
        }
        FUnder = targetAlive.Freed() ? nullptr : target;
        state = dsDragEnter;
    }
    FAccepted = false;
    if (target && !targetAlive.Freed()) {
        TPoint p = target->ScreenToClient(Pos);
        FObject->FDragTargetPos = p;
        target->DragOver(FControl, p.x, p.y, state, FAccepted);
    }
    if (!FObject)
        return;
    if (targetAlive.Freed()) {
        target = nullptr;
        FAccepted = false;
    }
    FObject->FDragTarget = target;
    ::SetCursor(LoadCursor(nullptr, CursorToIdc(FObject->GetDragCursor(FAccepted, Pos.x, Pos.y))));
}

// ---- End -------------------------------------------------------------------------------------

void TDragLoop::Done(bool DropIt)
{
    TDragObject* object = FObject;
    if (!object || object->FCancelling)
        return;
    object->FCancelling = true;
    object->FDropped = DropIt;
    TControl* control = FControl;
    bool active = FActive;
    bool freeObject = FFreeObject;
    HWND capture = FCapture;
    auto* dock = dynamic_cast<TDragDockObject*>(object);
    object->HideDragImage();
    if (GetCapture() == capture)
        ReleaseCapture();
    if (dock && active)
        dock->EraseDragDockImage();
    bool accepted = false;
    if (DropIt && active && control)
        accepted =
            dock ? (object->FDragTarget != nullptr || dock->GetFloating()) : FAccepted && object->FDragTarget;
    // The handlers called from here on may free the dragged control, the one under the pointer
    // or the drag object.
    TFreedWatch controlAlive(control), objectAlive(object);
    if (!accepted && FUnder && control) {
        TPoint p = FUnder->ScreenToClient(object->FDragPos);
        bool ignored = false;
        if (auto* site = dynamic_cast<TWinControl*>(FUnder); site && dock)
            site->DockOver(dock, p.x, p.y, dsDragLeave, ignored);
        else if (!dock)
            FUnder->DragOver(object, p.x, p.y, dsDragLeave, ignored);
    }
    // The loop is free again before anything is called that might start another drag.
    FObject = nullptr;
    FControl = nullptr;
    FUnder = nullptr;
    FCapture = nullptr;
    ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
    struct TCleanup
    {
        TDragObject* Object;
        bool Free;
        const TFreedWatch& Alive;
        HWND Capture;
        ~TCleanup()
        {
            if (Free && !Alive.Freed())
                delete Object;
            if (IsWindow(Capture))
                DestroyWindow(Capture);
            TDragLoop::RunAfterDrag();
        }
    } cleanup{object, freeObject, objectAlive, capture};
    if (objectAlive.Freed())
        return;
    if (controlAlive.Freed())
        Unhook(object);
    Drop(object, controlAlive.Freed() ? nullptr : control, accepted);
}

void TDragLoop::Unhook(TDragObject* Object)
{
    if (auto* base = dynamic_cast<TBaseDragControlObject*>(Object))
        base->SetControl(nullptr);
}

void TDragLoop::Drop(TDragObject* Object, TControl* Control, bool Accepted)
{
    TControl* target = Object->FDragTarget;
    TPoint at = target ? Object->FDragTargetPos : Object->FDragPos;
    // The drop's handlers may free the dragged control, the target or the drag object: the end of
    // the drag then goes without what is gone.
    TFreedWatch controlAlive(Control), targetAlive(target), objectAlive(Object);
    if (Accepted && Control) {
        if (auto* dock = dynamic_cast<TDragDockObject*>(Object)) {
            TWinControl* host = Control->GetHostDockSite();
            if (auto* site = dynamic_cast<TWinControl*>(target)) {
                Accepted = !host || host == site || host->DoUnDock(site, Control);
                Accepted = Accepted && !controlAlive.Freed() && !targetAlive.Freed() && !objectAlive.Freed();
                if (Accepted)
                    site->DockDrop(dock, at.x, at.y);
            } else {
                Accepted = Control->ManualFloat(dock->GetDockRect());
            }
        } else {
            target->DragDrop(Control, at.x, at.y);
        }
    }
    if (objectAlive.Freed())
        return;
    if (controlAlive.Freed())
        Unhook(Object);
    Object->Finished(targetAlive.Freed() ? nullptr : target, at.x, at.y, Accepted);
}

void TDragLoop::Forget(TControl* Control)
{
    if (!FObject)
        return;
    if (FUnder == Control)
        FUnder = nullptr;
    if (FObject->FDragTarget == Control)
        FObject->FDragTarget = nullptr;
    if (FControl == Control) {
        // The dragged control goes: the drag ends without it.
        if (auto* base = dynamic_cast<TBaseDragControlObject*>(FObject))
            base->SetControl(nullptr);
        FControl = nullptr;
        Done(false);
    }
}

void TDragLoop::AfterDrag(std::function<void()> Action)
{
    if (FObject)
        FAfterDrag.push_back(std::move(Action));
    else
        Action();
}

void TDragLoop::RunAfterDrag()
{
    std::vector<std::function<void()>> actions;
    actions.swap(FAfterDrag);
    for (auto& a : actions)
        a();
}

void ZQAfterDrag(std::function<void()> Action)
{
    TDragLoop::AfterDrag(std::move(Action));
}

// ---- The capture window ----------------------------------------------------------------------

LRESULT TDragLoop::CaptureWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    if (Wnd != FCapture || !FObject)
        return DefWindowProc(Wnd, Msg, WParam, LParam);
    TMessage m;
    m.Msg = Msg;
    m.WParam = WParam;
    m.LParam = LParam;
    m.Result = 0;
    FObject->WndProc(m);
    return m.Result;
}

void TDragObject::WndProc(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_MOUSEMOVE: {
        POINT p;
        GetCursorPos(&p);
        TDragLoop::DragTo(p);
        break;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: TDragLoop::Done(true); break;
    case WM_CAPTURECHANGED: TDragLoop::Done(false); break;
    case WM_KEYDOWN:
    case CN_KEYDOWN:
        if (Message.WParam == VK_ESCAPE) {
            Message.Result = 1; // the key is used up
            TDragLoop::Done(false);
        } else if (Message.WParam == VK_CONTROL) {
            TDragLoop::DragTo(FDragPos);
            Message.Result = 1;
        }
        break;
    case WM_KEYUP:
    case CN_KEYUP:
        if (Message.WParam == VK_CONTROL) {
            TDragLoop::DragTo(FDragPos);
            Message.Result = 1;
        }
        break;
    }
}

// ---- Public calls ----------------------------------------------------------------------------

TDragObject* ZQActiveDragObject()
{
    return TDragLoop::Object();
}

TControl* ZQDragControl()
{
    return TDragLoop::Control();
}

bool ZQIsDragCaptureWindow(HWND Wnd)
{
    return TDragLoop::IsCaptureWindow(Wnd);
}

void CancelDrag()
{
    TDragLoop::Done(false);
}

void ZQDragForgetControl(TControl* Control)
{
    TDragLoop::Forget(Control);
}

bool TControl::Dragging() const
{
    return TDragLoop::Control() == this;
}

void TControl::BeginDrag(bool Immediate, int Threshold)
{
    if (TDragLoop::Object())
        return;
    if (dynamic_cast<TCustomForm*>(this) && FDragKind != dkDock)
        throw EInvalidOperation("A form cannot be dragged");
    // A floating or free control keeps its size for floating again.
    if (!FHostDockSite || GetFloating()) {
        FUndockWidth = FWidth;
        FUndockHeight = FHeight;
    }
    // The press that started the drag is over for the control: it stops its own tracking.
    if (FControlState.Contains(csLButtonDown)) {
        POINT p;
        GetCursorPos(&p);
        TPoint local = ScreenToClient(p);
        Perform(WM_LBUTTONUP, 0, MAKELPARAM(local.x, local.y));
    }
    if (GetMouseCapture())
        SetMouseCapture(false);
    TDragLoop::Start(this, Immediate, Threshold < 0 ? Mouse->GetDragThreshold() : Threshold);
}

void TControl::EndDrag(bool Drop)
{
    if (Dragging())
        TDragLoop::Done(Drop);
}

void TControl::BeginAutoDrag()
{
    BeginDrag(Mouse->GetDragImmediate(), Mouse->GetDragThreshold());
}

// ---- Drag objects ----------------------------------------------------------------------------

TDragObject::~TDragObject()
{
    if (TDragLoop::Object() == this)
        TDragLoop::Done(false);
}

TCursor TDragObject::GetDragCursor(bool Accepted, int, int)
{
    return Accepted ? crDrag : crNoDrop;
}

void TDragObject::Finished(TObject*, int, int, bool) {}

void TBaseDragControlObject::Finished(TObject* Target, int X, int Y, bool Accepted)
{
    if (!Accepted) {
        if (FControl)
            FControl->DragCanceled();
        Target = nullptr;
    }
    EndDrag(Target, X, Y);
}

TCursor TDragControlObject::GetDragCursor(bool Accepted, int X, int Y)
{
    if (Accepted && GetControl())
        return GetControl()->GetDragCursor();
    return TBaseDragControlObject::GetDragCursor(Accepted, X, Y);
}

void TDragControlObject::EndDrag(TObject* Target, int X, int Y)
{
    if (GetControl())
        GetControl()->DoEndDrag(Target, X, Y);
}

void TDragDockObject::EndDrag(TObject* Target, int X, int Y)
{
    if (GetControl())
        GetControl()->DoEndDock(Target, X, Y);
}

void TDragDockObject::DrawDragDockImage()
{
    ZQSetDragFrame(&FDockRect, GetFrameWidth());
}

void TDragDockObject::EraseDragDockImage()
{
    ZQSetDragFrame(nullptr, 0);
}
