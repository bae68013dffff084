#include "platform/vcl/CustomForm.h"

#include <algorithm>
#include <vector>

#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/FormsScreen.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/SysUtils.h"
#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TCustomForm, TScrollingWinControl, ZQ_NO_PROPERTIES)

namespace {
// Counts focus changes. A CM_ENTER or CM_EXIT handler that moves the focus elsewhere changes it,
// and the focus change that sent the message stops there.
int FocusCount = 0;

bool SendFocusMessage(HWND Wnd, UINT Msg)
{
    int count = FocusCount;
    SendMessage(Wnd, Msg, 0, 0);
    return FocusCount == count;
}

// Whether the control and its parents up to (not including) the form are visible and enabled:
// a form remembers an active control while it is hidden itself.
bool CanFocusIn(const TCustomForm* Form, const TWinControl* Control)
{
    for (const TControl* c = Control; c && c != Form; c = c->GetParent())
        if (!c->GetVisible() || !c->GetEnabled())
            return false;
    return true;
}

// In a catch block: the application reports the exception and the form goes on; without an
// application it travels on up.
void ReportException(TObject* Sender)
{
    if (Application)
        Application->HandleException(Sender);
    else
        throw;
}

// The windows ShowModal disables: every other visible, enabled form.
std::vector<HWND> DisableOtherForms(TCustomForm* Modal)
{
    std::vector<HWND> disabled;
    if (!Screen)
        return disabled;
    for (int i = 0; i < Screen->GetCustomFormCount(); ++i) {
        TCustomForm* f = Screen->GetCustomForm(i);
        HWND h = f->GetHandleNoCreate();
        if (f != Modal && h && IsWindowVisible(h) && IsWindowEnabled(h))
            disabled.push_back(h);
    }
    for (HWND h : disabled)
        EnableWindow(h, FALSE);
    return disabled;
}

void EnableWindows(const std::vector<HWND>& Windows)
{
    for (HWND h : Windows)
        if (IsWindow(h))
            EnableWindow(h, TRUE);
}
} // namespace

TCustomForm::TCustomForm(TComponent* AOwner) : TScrollingWinControl(AOwner)
{
    FVisible = false;
    FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    SetBounds(0, 0, 320, 240);
    SetColor(clBtnFace);
    SetParentFont(false);
    FPixelsPerInch = ZQScreenPixelsPerInch();
    // Forms do not scroll their children unless asked to.
    SetAutoScroll(false);
    FCanvas = std::make_unique<TControlCanvas>();
    FCanvas->SetControl(this);
    if (Screen)
        Screen->AddForm(this);
}

TCustomForm::~TCustomForm()
{
    Destroying();
    try {
        if (FShowing)
            SetVisible(false);
        DoDestroy();
    } catch (...) {
        if (Application)
            Application->HandleException(this);
    }
    FCanvas.reset(); // the window goes next: nothing may paint through the canvas then
    if (HandleAllocated())
        DestroyHandle();
    if (Screen)
        Screen->RemoveForm(this);
}

void TCustomForm::GetChildren(const TGetChildProc& Proc, TComponent* Root)
{
    TWinControl::GetChildren(Proc, Root);
    TComponent::GetChildren(Proc, Root);
}

// ---- Window ----------------------------------------------------------------------------------

void TCustomForm::CreateParams(TCreateParams& Params)
{
    TScrollingWinControl::CreateParams(Params);
    // Without a parent control a form is a top-level window: no child styles (WS_GROUP and
    // WS_TABSTOP are the minimize and maximize boxes of a top-level window).
    if (!FParent) {
        Params.Style &= ~(WS_CHILD | WS_GROUP | WS_TABSTOP);
        Params.WndParent = nullptr;
    }
    TBorderIcons icons = FBorderIcons;
    switch (FBorderStyle) {
    case bsNone:
        if (!FParent)
            Params.Style |= WS_POPUP;
        icons = {};
        break;
    case bsSingle:
    case bsToolWindow: Params.Style |= WS_CAPTION | WS_BORDER; break;
    case bsSizeable:
    case bsSizeToolWin: Params.Style |= WS_CAPTION | WS_THICKFRAME; break;
    case bsDialog:
        Params.Style |= (FParent ? 0 : WS_POPUP) | WS_CAPTION;
        Params.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
        icons = icons * TBorderIcons{biSystemMenu, biHelp};
        break;
    }
    if (FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin) {
        Params.ExStyle |= WS_EX_TOOLWINDOW;
        icons = icons * TBorderIcons{biSystemMenu};
    }
    if (FBorderStyle == bsSingle || FBorderStyle == bsSizeable || FBorderStyle == bsNone) {
        if (icons.Contains(biMinimize))
            Params.Style |= WS_MINIMIZEBOX;
        if (icons.Contains(biMaximize))
            Params.Style |= WS_MAXIMIZEBOX;
    }
    if (icons.Contains(biSystemMenu))
        Params.Style |= WS_SYSMENU;
    if (FFormStyle == fsStayOnTop)
        Params.ExStyle |= WS_EX_TOPMOST;
    // Docked into another control, the form is a page of it: no caption, no frame.
    if (FParent && GetHostDockSite()) {
        Params.Style &= ~(WS_CAPTION | WS_THICKFRAME | WS_BORDER | WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX |
                          WS_MAXIMIZEBOX);
        Params.ExStyle &= ~(WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW);
    }
}

void TCustomForm::StyleChanged()
{
    if (!HandleAllocated())
        return;
    // A form file read into a form that has its window already: made again once, at the end.
    if (IsLoading())
        FRecreatePending = true;
    else
        RecreateWnd();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value)
{
    if (FBorderStyle == Value)
        return;
    FBorderStyle = Value;
    StyleChanged();
}

void TCustomForm::SetBorderIcons(TBorderIcons Value)
{
    if (FBorderIcons == Value)
        return;
    FBorderIcons = Value;
    StyleChanged();
}

void TCustomForm::SetFormStyle(TFormStyle Value)
{
    if (FFormStyle == Value)
        return;
    FFormStyle = Value;
    if (HandleAllocated())
        SetWindowPos(GetHandleNoCreate(), Value == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TCustomForm::SetPosition(TPosition Value)
{
    if (FPosition == Value)
        return;
    FPosition = Value;
    FPositionApplied = false;
}

void TCustomForm::SetWindowState(TWindowState Value)
{
    if (FWindowState == Value)
        return;
    FWindowState = Value;
    if (FShowing)
        ApplyWindowState();
}

void TCustomForm::ApplyWindowState()
{
    if (FWindowState == wsMaximized && !FZoomed) {
        FRestoreBounds = GetBoundsRect();
        FZoomed = true;
        SetBoundsRect(Screen ? Screen->GetWorkAreaRect() : FRestoreBounds);
    } else if (FWindowState == wsNormal && FZoomed) {
        FZoomed = false;
        SetBoundsRect(FRestoreBounds);
    }
}

// Position takes effect when the form is first shown, with the size it has then.
void TCustomForm::ApplyPosition()
{
    FPositionApplied = true;
    int x = FLeft, y = FTop, w = FWidth, h = FHeight;
    TRect screen = Screen ? Screen->GetDesktopRect()
                          : Rect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    auto centreOn = [&](const TRect& Area) {
        x = std::max(int(screen.left), int(Area.left + (Area.Width() - w) / 2));
        y = std::max(int(screen.top), int(Area.top + (Area.Height() - h) / 2));
    };
    TForm* mainForm = Application ? Application->GetMainForm() : nullptr;
    switch (FPosition) {
    case poDesigned: return;
    case poDefault:
    case poDefaultPosOnly:
    case poDefaultSizeOnly:
        if (FPosition != poDefaultSizeOnly && Screen) {
            TPoint p = Screen->NextDefaultPosition();
            x = p.x;
            y = p.y;
        }
        if (FPosition != poDefaultPosOnly) {
            w = screen.Width() * 3 / 4;
            h = screen.Height() * 3 / 4;
        }
        break;
    case poScreenCenter:
    case poDesktopCenter: centreOn(screen); break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
        TCustomForm* around =
            FPosition == poOwnerFormCenter ? dynamic_cast<TCustomForm*>(GetOwner()) : nullptr;
        if (!around)
            around = mainForm;
        if (around && around != this)
            centreOn(around->GetBoundsRect());
        else
            centreOn(screen);
        break;
    }
    }
    SetBounds(x, y, w, h);
}

void TCustomForm::CMShowingChanged(TMessage&)
{
    if (FShowingChanging)
        throw EInvalidOperation("Cannot change Visible in OnShow or OnHide");
    if (!HandleAllocated())
        return;
    // OnShow and OnHide may free the form.
    TFreedWatch watch(this);
    FShowingChanging = true;
    TScopeGuard done([this, &watch] {
        if (!watch.Freed())
            FShowingChanging = false;
    });
    HWND h = GetHandleNoCreate();
    if (FShowing) {
        // A window made again with other styles keeps its place and does not tell the user again.
        if (!FRecreating) {
            try {
                DoShow();
            } catch (...) {
                ReportException(this);
            }
            if (watch.Freed())
                return;
            if (!FPositionApplied && !FParent)
                ApplyPosition();
        }
        ApplyWindowState();
        int cmd = FRecreating && !FRecreateActive ? SW_SHOWNA : FShowCmd;
        ShowWindow(h, cmd);
    } else {
        if (!FRecreating) {
            try {
                DoHide();
            } catch (...) {
                ReportException(this);
            }
            if (watch.Freed())
                return;
        }
        // ShowWindow, not a hidden SetWindowPos: the focus and the activation leave the window.
        ShowWindow(h, SW_HIDE);
    }
}

void TCustomForm::CMRecreateWnd(TMessage& Message)
{
    TFreedWatch watch(this);
    FRecreating = true;
    FRecreateActive = FActive;
    TScopeGuard done([this, &watch] {
        if (!watch.Freed())
            FRecreating = false;
    });
    TScrollingWinControl::Dispatch(Message);
}

void TCustomForm::SetVisible(bool Value)
{
    if (IsLoading()) {
        FPendingVisible = Value;
        return;
    }
    TScrollingWinControl::SetVisible(Value);
}

void TCustomForm::SetClientWidth(int Value)
{
    if (IsLoading())
        FPendingClientWidth = Value;
    else
        TScrollingWinControl::SetClientWidth(Value);
}

void TCustomForm::SetClientHeight(int Value)
{
    if (IsLoading())
        FPendingClientHeight = Value;
    else
        TScrollingWinControl::SetClientHeight(Value);
}

void TCustomForm::PaintWindow(HDC Dc)
{
    TFreedWatch watch(this); // OnPaint may free the form
    FCanvas->Lock();
    FCanvas->SetHandle(Dc);
    TScopeGuard done([this, &watch] {
        if (watch.Freed())
            return;
        FCanvas->SetHandle(nullptr);
        FCanvas->Unlock();
    });
    Paint();
}

void TCustomForm::Paint()
{
    if (OnPaint)
        OnPaint(this);
}

// ---- Showing and closing ---------------------------------------------------------------------

void TCustomForm::Show()
{
    TFreedWatch watch(this); // OnShow may free the form
    SetVisible(true);
    if (!watch.Freed() && FShowing && HandleAllocated())
        SetActiveWindow(GetHandleNoCreate());
}

void TCustomForm::Hide()
{
    SetVisible(false);
}

TModalResult TCustomForm::ShowModal()
{
    if (GetVisible() || !GetEnabled() || FModal)
        throw EInvalidOperation("Cannot make a visible window modal");
    if (!Application)
        throw EInvalidOperation("ShowModal needs the application");
    if (HWND capture = GetCapture())
        SendMessage(capture, WM_CANCELMODE, 0, 0);
    ReleaseCapture();
    FModal = true;
    HWND previous = GetActiveWindow();
    std::vector<HWND> disabled = DisableOtherForms(this);
    // Whatever happens to this form, the other forms come back.
    TFreedWatch watch(this);
    TScopeGuard restore([&] {
        EnableWindows(disabled);
        if (previous && IsWindow(previous))
            SetActiveWindow(previous);
        if (!watch.Freed())
            FModal = false;
    });
    Show();
    if (watch.Freed())
        return mrCancel;
    FModalResult = mrNone;
    do {
        Application->HandleMessage();
        if (watch.Freed())
            return mrCancel;
        if (Application->GetTerminated())
            FModalResult = mrCancel;
        else if (FModalResult != mrNone)
            CloseModal();
    } while (FModalResult == mrNone);
    TModalResult result = FModalResult;
    Hide();
    return result;
}

void TCustomForm::CloseModal()
{
    TFreedWatch watch(this); // OnCloseQuery and OnClose may free the form
    try {
        TCloseAction action = caNone;
        if (CloseQuery() && !watch.Freed()) {
            action = caHide;
            DoClose(action);
        }
        if (watch.Freed())
            return;
        if (action == caNone)
            FModalResult = mrNone;
        else if (action == caFree)
            Release();
    } catch (...) {
        if (!watch.Freed())
            FModalResult = mrNone;
        ReportException(watch.Freed() ? nullptr : this);
    }
}

bool TCustomForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::DoClose(TCloseAction& Action)
{
    if (OnClose)
        OnClose(this, Action);
}

void TCustomForm::Close()
{
    if (FModal) {
        FModalResult = mrCancel;
        return;
    }
    TFreedWatch watch(this); // OnCloseQuery and OnClose may free the form
    if (!CloseQuery() || watch.Freed())
        return;
    TCloseAction action = caHide;
    DoClose(action);
    if (watch.Freed() || action == caNone)
        return;
    if (Application && Application->GetMainForm() == this)
        Application->Terminate();
    else if (action == caHide)
        Hide();
    else if (action == caMinimize)
        SetWindowState(wsMinimized);
    else
        Release();
}

void TCustomForm::Release()
{
    PostMessage(GetHandle(), CM_RELEASE, 0, 0);
}

// ---- Events ----------------------------------------------------------------------------------

void TCustomForm::SetPixelsPerInch(int Value)
{
    // The platform takes nothing below 36 as a resolution.
    if (Value >= 36)
        FPixelsPerInch = Value;
}

void TCustomForm::EndReading()
{
    TScrollingWinControl::EndReading();
    if (std::exchange(FRecreatePending, false))
        RecreateWnd();
    // The controls' bounds in the file are meant for the form's final client size, so the
    // anchored ones stay where the file put them while the form takes that size. (The form is
    // still loading: its own setters would keep the size for later.)
    TScaling sizing(true);
    int screenPpi = Screen ? Screen->GetPixelsPerInch() : FPixelsPerInch;
    if (FScaled && FPixelsPerInch != screenPpi) {
        DisableAlign();
        ChangeScale(screenPpi, FPixelsPerInch);
        EnableAlign();
    }
    FPixelsPerInch = screenPpi;
    if (FPendingClientWidth >= 0)
        TScrollingWinControl::SetClientWidth(std::exchange(FPendingClientWidth, -1));
    if (FPendingClientHeight >= 0)
        TScrollingWinControl::SetClientHeight(std::exchange(FPendingClientHeight, -1));
}

void TCustomForm::Loaded()
{
    TScrollingWinControl::Loaded();
    TFreedWatch watch(this);
    DoCreate(); // OnCreate may free the form
    if (!watch.Freed() && std::exchange(FPendingVisible, false))
        SetVisible(true);
}

void TCustomForm::DoCreate()
{
    if (OnCreate)
        OnCreate(this);
}

void TCustomForm::DoDestroy()
{
    if (OnDestroy)
        OnDestroy(this);
}

void TCustomForm::DoShow()
{
    if (OnShow)
        OnShow(this);
}

void TCustomForm::DoHide()
{
    if (OnHide)
        OnHide(this);
}

void TCustomForm::Activate()
{
    if (OnActivate && !IsDestroying())
        OnActivate(this);
}

void TCustomForm::Deactivate()
{
    if (OnDeactivate && !IsDestroying())
        OnDeactivate(this);
}

// ---- Focus -----------------------------------------------------------------------------------

void TCustomForm::SetActiveControl(TWinControl* Control)
{
    if (FActiveControl == Control)
        return;
    if (Control &&
        (Control == this || GetParentForm(Control) != this || (!IsLoading() && !CanFocusIn(this, Control))))
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    FActiveControl = Control;
    if (!IsLoading() && FActive)
        SetWindowFocus();
}

void TCustomForm::SetWindowFocus()
{
    TWinControl* target = FActiveControl ? FActiveControl : this;
    ::SetFocus(target->GetHandle());
}

void TCustomForm::SetFocus()
{
    if (FActive)
        return;
    if (!GetVisible() || !GetEnabled())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    SetWindowFocus();
}

// The platform's behaviour: on an inactive form that is showing, focusing a control activates
// the form; a hidden form only remembers the control for when it is shown.
void TCustomForm::FocusControl(TWinControl* Control)
{
    bool wasActive = FActive;
    SetActiveControl(Control);
    if (!wasActive && FShowing && GetEnabled())
        SetWindowFocus();
}

void TCustomForm::DefocusControl(TWinControl* Control, bool Removing)
{
    if (Removing && Control->ContainsControl(FFocusedControl))
        FFocusedControl = Control->GetParent();
    if (Control->ContainsControl(FActiveControl))
        SetActiveControl(nullptr);
}

void TCustomForm::SendCancelMode(TControl* Sender)
{
    if (FActive && FActiveControl)
        FActiveControl->Perform(CM_CANCELMODE, 0, reinterpret_cast<LPARAM>(Sender));
}

// The focus arrives at Control (its window got WM_SETFOCUS). The controls between the old focus
// and the common ancestor get CM_EXIT, innermost first; those between the common ancestor and the
// new focus get CM_ENTER, outermost first.
bool TCustomForm::SetFocusedControl(TWinControl* Control)
{
    ++FocusCount;
    FActiveControl = Control != this ? Control : nullptr;
    if (Screen)
        Screen->FocusArrived(this, Control);
    if (Control->GetControlState().Contains(csFocusing))
        return false;
    // The handlers of the focus messages may free this form, the control, or both: the change
    // stops as soon as one is gone.
    TFreedWatch formWatch(this), controlWatch(Control);
    auto send = [&](HWND Wnd, UINT Msg) {
        return SendFocusMessage(Wnd, Msg) && !formWatch.Freed() && !controlWatch.Freed();
    };
    Control->SetControlState(Control->GetControlState() + TControlState{csFocusing});
    TScopeGuard unmark([Control, &controlWatch] {
        if (!controlWatch.Freed())
            Control->SetControlState(Control->GetControlState() - TControlState{csFocusing});
    });
    if (Screen && Screen->FFocusedForm != this) {
        if (TCustomForm* old = Screen->FFocusedForm) {
            Screen->FFocusedForm = nullptr;
            if (old->HandleAllocated() && !send(old->GetHandleNoCreate(), CM_DEACTIVATE))
                return false;
        }
        Screen->FFocusedForm = this;
        if (!send(GetHandle(), CM_ACTIVATE))
            return false;
    }
    if (!FFocusedControl)
        FFocusedControl = this;
    if (FFocusedControl != Control) {
        while (FFocusedControl && !FFocusedControl->ContainsControl(Control)) {
            HWND h = FFocusedControl->GetHandle();
            FFocusedControl = FFocusedControl->GetParent();
            if (!send(h, CM_EXIT))
                return false;
        }
        while (FFocusedControl != Control) {
            TWinControl* step = Control;
            while (step->GetParent() != FFocusedControl)
                step = step->GetParent();
            FFocusedControl = step;
            if (!send(step->GetHandle(), CM_ENTER))
                return false;
        }
        Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(Control));
        if (formWatch.Freed())
            return false;
    }
    if (Screen)
        Screen->UpdateLastActive();
    return true;
}

void TCustomForm::SetActive(bool Value)
{
    FActive = Value;
    if (!Value)
        return;
    if (!FActiveControl && !IsDesigning())
        if (TWinControl* first = FindNextControl(nullptr, true, true, false))
            FActiveControl = first;
    SetWindowFocus();
}

// ---- Messages --------------------------------------------------------------------------------

void TCustomForm::WMActivate(TWMActivate Message)
{
    SetActive(Message.Active() != WA_INACTIVE);
}

// The close box and Alt+F4 close the form the framework's way; the window is not destroyed.
void TCustomForm::WMClose(TMessage&)
{
    Close();
}

void TCustomForm::CMActivate(TMessage&)
{
    Activate();
}
void TCustomForm::CMDeactivate(TMessage&)
{
    Deactivate();
}

// Tab and Shift+Tab walk the tab order of the whole form; the arrow keys move among the active
// control's siblings. Other keys go to the children (default and cancel buttons).
void TCustomForm::CMDialogKey(TWMKey Message)
{
    if (GetKeyState(VK_MENU) >= 0) {
        switch (Message.CharCode()) {
        case VK_TAB:
            if (GetKeyState(VK_CONTROL) >= 0) {
                SelectNext(FActiveControl, GetKeyState(VK_SHIFT) >= 0, true);
                Message.Result = 1;
                return;
            }
            break;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
            if (FActiveControl && FActiveControl->GetParent()) {
                FActiveControl->GetParent()->SelectNext(
                    FActiveControl, Message.CharCode() == VK_RIGHT || Message.CharCode() == VK_DOWN, false);
                Message.Result = 1;
            }
            return;
        }
    }
    TScrollingWinControl::Dispatch(Message);
}

void TCustomForm::Dispatch(TMessage& Message)
{
    // clang-format off
    switch (Message.Msg) {
    case WM_ACTIVATE: WMActivate(TWMActivate{Message}); break;
    case WM_CLOSE: WMClose(Message); break;
    case WM_NCLBUTTONDOWN: WMNCLButtonDown(Message); break;
    case WM_PAINT: {
        // The form paints itself (OnPaint) even without windowless children; OnPaint may free it.
        TFreedWatch watch(this);
        FControlState << csCustomPaint;
        TScrollingWinControl::Dispatch(Message);
        if (!watch.Freed())
            FControlState >> csCustomPaint;
        break;
    }
    case CM_ACTIVATE: CMActivate(Message); break;
    case CM_DEACTIVATE: CMDeactivate(Message); break;
    case CM_DIALOGKEY: CMDialogKey(TWMKey{Message}); break;
    case CM_SHOWINGCHANGED: CMShowingChanged(Message); break;
    case CM_RECREATEWND: CMRecreateWnd(Message); break;
    case WM_COMMAND: WMCommand(TWMCommand{Message}); break;
    case CM_RELEASE:
        // Nothing may touch the form after this.
        delete this;
        return;
    default: TScrollingWinControl::Dispatch(Message);
    }
    // clang-format on
}

// ---- Menus -----------------------------------------------------------------------------------

void TCustomForm::SetMenu(TMainMenu* Value)
{
    if (FMenu == Value)
        return;
    if (FMenu)
        FMenu->RemoveFreeNotification(this);
    FMenu = Value;
    if (FMenu)
        FMenu->FreeNotification(this);
    if (HandleAllocated())
        ::SetMenu(GetHandle(), FMenu ? FMenu->GetHandle() : nullptr);
}

void TCustomForm::CreateWnd()
{
    TScrollingWinControl::CreateWnd();
    if (FMenu)
        ::SetMenu(GetHandle(), FMenu->GetHandle());
}

void TCustomForm::Notification(TComponent* AComponent, TOperation Operation)
{
    TScrollingWinControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FMenu) {
        FMenu = nullptr;
        if (HandleAllocated() && !IsDestroying())
            ::SetMenu(GetHandle(), nullptr);
    }
}

bool TCustomForm::IsShortCut(TWMKey Message)
{
    if (FMenu && FMenu->IsShortCut(Message))
        return true;
    for (int i = 0; i < GetComponentCount(); ++i)
        if (auto* list = dynamic_cast<TCustomActionList*>(GetComponent(i)))
            if (list->IsShortCut(Message))
                return true;
    return false;
}

// A chosen menu item: one of the form's menu or of an open popup menu. The item's handler may
// free the form, so nothing here touches it after the dispatch.
void TCustomForm::WMCommand(TWMCommand Message)
{
    if (Message.Ctl() == nullptr && HIWORD(Message.WParam) == 0) {
        UINT id = LOWORD(Message.WParam);
        if ((FMenu && FMenu->DispatchCommand(id)) || ZQDispatchPopupCommand(id))
            return;
    }
    TScrollingWinControl::Dispatch(Message);
}
