#include "platform/vcl/Application.h"

#include <cstdio>
#include <optional>

#include "platform/vcl/ActnList.h"
#include "platform/vcl/DragObject.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/FormsScreen.h"
#include "platform/vcl/HintWindow.h"
#include "platform/vcl/SysUtils.h"
#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TApplication, TComponent, ZQ_NO_PROPERTIES)

TApplication* Application = nullptr;

// Tells the application when a control it points to is freed.
class TApplication::TControlWatch : public TComponent
{
public:
    explicit TControlWatch(TApplication& App) : TComponent(nullptr), FApp(App) {}
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove)
            FApp.ControlFreed(AComponent);
    }

private:
    TApplication& FApp;
};

namespace {
// The first control from Control upwards that shows hints.
TControl* HintControlOf(TControl* Control)
{
    while (Control && !Control->GetShowHint())
        Control = Control->GetParent();
    return Control;
}

// The first non-empty Hint from Control upwards.
String HintOf(TControl* Control)
{
    for (; Control; Control = Control->GetParent())
        if (!Control->GetHint().empty())
            return Control->GetHint();
    return String();
}

// A hint "short|long" shows its short part in the hint window and its long part as
// Application->Hint (a status line).
String ShortHint(const String& Hint)
{
    return Hint.substr(0, Hint.find('|'));
}

String LongHint(const String& Hint)
{
    size_t bar = Hint.find('|');
    return bar == String::npos ? Hint : Hint.substr(bar + 1);
}

// The hint window goes below the pointer, clear of the arrow's visible part.
constexpr int CursorHeightMargin = 20;

// Messages that end a hint: keys, clicks, wheel, activation, commands, the mouse over a frame.
bool EndsHint(UINT Msg)
{
    return (Msg >= WM_KEYFIRST && Msg <= WM_KEYLAST) || Msg == CM_ACTIVATE || Msg == CM_DEACTIVATE ||
           Msg == CM_APPKEYDOWN || Msg == CM_APPSYSCOMMAND || Msg == WM_COMMAND ||
           (Msg > WM_MOUSEMOVE && Msg <= WM_MOUSELAST) || (Msg >= WM_NCMOUSEMOVE && Msg <= WM_NCRBUTTONUP);
}

bool IsKeyMessage(UINT Msg)
{
    switch (Msg) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR: return true;
    }
    return false;
}
} // namespace

void ZQInitApplication()
{
    if (!HintWindowClass)
        HintWindowClass = THintWindow::StaticClass();
    if (!Screen)
        Screen = new TScreen(nullptr);
    if (!Application)
        Application = new TApplication(nullptr);
}

void ZQDoneApplication()
{
    // Forms the application owns still use Screen while they go.
    delete Application;
    Application = nullptr;
    delete Screen;
    Screen = nullptr;
}

TApplication::TApplication(TComponent* AOwner)
    : TComponent(AOwner), FWatch(std::make_unique<TControlWatch>(*this))
{
}

TApplication::~TApplication()
{
    Destroying();
    StopHintTimer();
    delete FHintWindow;
    FHintWindow = nullptr;
    // The forms go while this object is still whole: their controls may call back.
    DestroyComponents();
}

// ---- The loop --------------------------------------------------------------------------------

void TApplication::Run()
{
    if (!FMainForm)
        return;
    if (FShowMainForm)
        FMainForm->Show();
    while (!FTerminate)
        HandleMessage();
}

void TApplication::ProcessMessages()
{
    MSG msg;
    while (ProcessMessage(msg)) {
    }
    // The pointer may have left every window, which sends no message at all.
    try {
        DoMouseIdle();
    } catch (...) {
        HandleException(this);
    }
}

void TApplication::HandleMessage()
{
    MSG msg;
    if (!ProcessMessage(msg))
        Idle(msg);
}

void TApplication::Terminate()
{
    PostQuitMessage(0);
}

bool TApplication::ProcessMessage(MSG& Msg)
{
    if (!PeekMessage(&Msg, nullptr, 0, 0, PM_REMOVE))
        return false;
    if (Msg.message == WM_QUIT) {
        FTerminate = true;
        return true;
    }
    try {
        bool handled = false;
        if (OnMessage)
            OnMessage(Msg, handled);
        if (!IsHintMsg(Msg) && !handled && !IsKeyMsg(Msg)) {
            TranslateMessage(&Msg);
            DispatchMessage(&Msg);
        }
    } catch (...) {
        // A paint handler that failed would otherwise be asked to paint again at once, forever.
        if (Msg.message == WM_PAINT && IsWindow(Msg.hwnd))
            ValidateRect(Msg.hwnd, nullptr);
        TObject* sender = FindControl(Msg.hwnd);
        HandleException(sender ? sender : this);
    }
    // Only pointer messages can change the control under the pointer; the end of a batch of
    // messages checks again (a frame of n paint messages must not search the controls n times).
    if ((Msg.message >= WM_MOUSEFIRST && Msg.message <= WM_MOUSELAST) || Msg.message == WM_NCMOUSEMOVE) {
        try {
            DoMouseIdle();
        } catch (...) {
            HandleException(this);
        }
    }
    return true;
}

bool TApplication::IsHintMsg(const MSG& Msg)
{
    if (EndsHint(Msg.message))
        CancelHint();
    return false;
}

// Keys go to the framework control first as CN_KEYDOWN ... CN_SYSCHAR: there a control lets its
// parents and the form see them (Tab, arrows, Enter, Esc). A non-zero answer used the key up.
bool TApplication::IsKeyMsg(const MSG& Msg)
{
    if (!IsKeyMessage(Msg.message))
        return false;
    HWND target = GetCapture();
    if (target) {
        if (!FindControl(target) && !ZQIsDragCaptureWindow(target))
            return false;
    } else {
        target = Msg.hwnd;
        while (target && !FindControl(target))
            target = GetParent(target);
        if (!target)
            return false;
    }
    return SendMessage(target, CN_BASE + Msg.message, Msg.wParam, Msg.lParam) != 0;
}

void TApplication::Idle(const MSG&)
{
    try {
        DoMouseIdle();
        if (FShowHint && !FMouseControl)
            CancelHint();
        SetHint(LongHint(HintOf(FMouseControl)));
        ZQUpdateFormActions();
    } catch (...) {
        HandleException(this);
    }
    bool done = true;
    try {
        if (OnIdle)
            OnIdle(this, done);
    } catch (...) {
        HandleException(this);
    }
    if (done)
        WaitMessage();
}

// CM_MOUSELEAVE and CM_MOUSEENTER when the control under the mouse changes. While a control has
// the mouse captured, only it hears about leaving and entering.
TControl* TApplication::DoMouseIdle()
{
    POINT p;
    GetCursorPos(&p);
    TControl* target = FindDragTarget(p, true);
    if (FMouseControl == target)
        return target;
    if (FHintControl && HintControlOf(target) != FHintControl)
        CancelHint();
    TControl* capture = GetCaptureControl();
    std::optional<TFreedWatch> targetWatch;
    if (target)
        targetWatch.emplace(target);
    if (TControl* old = FMouseControl; old && (!capture || old == capture))
        old->Perform(CM_MOUSELEAVE, 0, 0);
    // The leave handler may have freed the target or moved the mouse.
    bool targetLeft = targetWatch && targetWatch->Freed();
    SetMouseControl(!targetLeft && FindDragTarget(p, true) == target ? target : nullptr);
    capture = GetCaptureControl();
    if (TControl* now = FMouseControl; now && (!capture || now == capture))
        now->Perform(CM_MOUSEENTER, 0, 0);
    return FMouseControl;
}

// ---- Forms -----------------------------------------------------------------------------------

void TApplication::FormCreated(TComponent* Instance)
{
    if (FMainForm)
        return;
    if (auto* form = dynamic_cast<TForm*>(Instance)) {
        form->HandleNeeded();
        FMainForm = form;
        form->FreeNotification(this);
    }
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FMainForm)
        FMainForm = nullptr;
}

// ---- Exceptions ------------------------------------------------------------------------------

void TApplication::HandleException(TObject* Sender)
{
    std::exception_ptr current = std::current_exception();
    if (!current)
        return;
    // A failure in the middle of a drag or a click must not leave the mouse captured.
    if (HWND capture = GetCapture()) {
        try {
            SendMessage(capture, WM_CANCELMODE, 0, 0);
        } catch (...) {
        }
    }
    try {
        std::rethrow_exception(current);
    } catch (EAbort&) {
    } catch (Exception& E) {
        ReportException(Sender, E);
    } catch (std::exception& e) {
        Exception E(e.what());
        ReportException(Sender, E);
    } catch (...) {
        Exception E("Unknown exception");
        ReportException(Sender, E);
    }
}

void TApplication::ReportException(TObject* Sender, Exception& E)
{
    if (!OnException) {
        ShowException(E);
        return;
    }
    try {
        OnException(Sender, E);
    } catch (std::exception& e) {
        std::fprintf(stderr, "Exception in OnException: %s (while handling: %s)\n", e.what(),
                     E.Message().c_str());
    } catch (...) {
        std::fprintf(stderr, "Exception in OnException (while handling: %s)\n", E.Message().c_str());
    }
}

void TApplication::ShowException(Exception& E)
{
    String title = FTitle.empty() ? String("Application") : FTitle;
    std::fprintf(stderr, "%s: %s\n", title.c_str(), E.Message().c_str());
}

// ---- Hints -----------------------------------------------------------------------------------

void TApplication::SetShowHint(bool Value)
{
    if (FShowHint == Value)
        return;
    FShowHint = Value;
    if (!Value)
        CancelHint();
}

void TApplication::SetHint(const String& Value)
{
    if (FHint == Value)
        return;
    FHint = Value;
    if (OnHint)
        OnHint(this);
}

void TApplication::HintMouseMessage(TControl* Control, TMessage& Message)
{
    if (!FShowHint)
        return;
    TPoint pos = Control->ClientToScreen(TWMMouse{Message}.Pos());
    TControl* hintControl = HintControlOf(FindDragTarget(pos, true));
    if (!hintControl) {
        CancelHint();
        return;
    }
    if (hintControl == FHintControl && PtInRect(&FHintCursorRect, pos))
        return;
    bool wasActive = FHintActive;
    int pause = wasActive ? FHintShortPause : FHintPause;
    hintControl->Perform(CM_HINTSHOWPAUSE, wasActive, reinterpret_cast<LPARAM>(&pause));
    CancelHint();
    FHintActive = wasActive;
    SetHintControl(hintControl);
    if (pause <= 0)
        ActivateHint(pos);
    else
        StartHintTimer(pause, htShow);
}

void TApplication::ActivateHint(TPoint CursorPos)
{
    FHintActive = false;
    TControl* control = FHintControl;
    THintInfo info;
    if (FShowHint && control && HintControlOf(FindDragTarget(CursorPos, true)) == control) {
        info.HintControl = control;
        info.HintWindowClass = HintWindowClass;
        info.HintPos = TPoint{CursorPos.x, CursorPos.y + CursorHeightMargin};
        info.HintMaxWidth = Screen ? Screen->GetWidth() : GetSystemMetrics(SM_CXSCREEN);
        info.HintColor = FHintColor;
        // The control's bounds in its own client coordinates.
        TPoint origin = control->ClientToScreen(TPoint{0, 0});
        TPoint parentOrigin =
            control->GetParent() ? control->GetParent()->ClientToScreen(TPoint{0, 0}) : TPoint{0, 0};
        info.CursorRect = control->GetBoundsRect();
        OffsetRect(&info.CursorRect, parentOrigin.x - origin.x, parentOrigin.y - origin.y);
        info.CursorPos = control->ScreenToClient(CursorPos);
        info.HintStr = ShortHint(HintOf(control));
        info.HideTimeout = FHintHidePause;
        bool canShow = control->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)) == 0;
        if (FHintControl != control)
            return; // the control went away, or its handler started another hint
        if (canShow && OnShowHint) {
            TFreedWatch watch(control);
            OnShowHint(info.HintStr, canShow, info);
            if (watch.Freed())
                return;
        }
        FHintActive = canShow;
        if (canShow && !info.HintStr.empty()) {
            TClass cls = info.HintWindowClass ? info.HintWindowClass : THintWindow::StaticClass();
            if (!FHintWindow || FHintWindow->ClassType() != cls) {
                delete FHintWindow;
                TObject* made = cls->Create ? cls->Create(this) : nullptr;
                FHintWindow = dynamic_cast<THintWindow*>(made);
                if (!FHintWindow) {
                    delete made; // not a hint window: the default one shows the hint
                    FHintWindow = new THintWindow(this);
                }
            }
            TRect r = FHintWindow->CalcHintRect(info.HintMaxWidth, info.HintStr, info.HintData);
            OffsetRect(&r, info.HintPos.x, info.HintPos.y);
            FHintWindow->SetColor(info.HintColor);
            FHintWindow->ActivateHint(r, info.HintStr);
            TPoint tl = control->ClientToScreen(TPoint{info.CursorRect.left, info.CursorRect.top});
            TPoint br = control->ClientToScreen(TPoint{info.CursorRect.right, info.CursorRect.bottom});
            FHintCursorRect = Rect(tl.x, tl.y, br.x, br.y);
            if (info.ReshowTimeout > 0)
                StartHintTimer(info.ReshowTimeout, htReshow);
            else if (info.HideTimeout > 0)
                StartHintTimer(info.HideTimeout, htHide);
            return;
        }
        FHintActive = false;
    }
    if (info.ReshowTimeout > 0)
        StartHintTimer(info.ReshowTimeout, htReshow);
    else
        CancelHint();
}

void TApplication::CancelHint()
{
    StopHintTimer();
    HideHint();
    SetHintControl(nullptr);
    FHintActive = false;
}

void TApplication::HideHint()
{
    if (FHintWindow)
        FHintWindow->ReleaseHandle();
}

void TApplication::StartHintTimer(int Pause, THintTimerMode Mode)
{
    StopHintTimer();
    FHintTimerMode = Mode;
    FHintTimer = SetTimer(nullptr, 0, UINT(Pause), &TApplication::HintTimerProc);
}

void TApplication::StopHintTimer()
{
    if (FHintTimer)
        KillTimer(nullptr, std::exchange(FHintTimer, 0));
}

void TApplication::HintTimerProc(HWND, UINT, uintptr_t Id, DWORD)
{
    if (Application && Application->FHintTimer && Application->FHintTimer == Id)
        Application->HintTimerExpired();
}

void TApplication::HintTimerExpired()
{
    StopHintTimer();
    if (FHintTimerMode == htHide) {
        CancelHint();
        return;
    }
    POINT p;
    GetCursorPos(&p);
    ActivateHint(p);
}

// ---- Controls that go away -------------------------------------------------------------------

namespace {
// Points Field at Value and keeps the watch on what the application points to.
void Repoint(TControl*& Field, TControl* Value, TControl* Other, TComponent* Watch)
{
    if (Field == Value)
        return;
    if (Field && Field != Other)
        Field->RemoveFreeNotification(Watch);
    Field = Value;
    if (Value)
        Value->FreeNotification(Watch);
}
} // namespace

void TApplication::SetMouseControl(TControl* Value)
{
    Repoint(FMouseControl, Value, FHintControl, FWatch.get());
}
void TApplication::SetHintControl(TControl* Value)
{
    Repoint(FHintControl, Value, FMouseControl, FWatch.get());
}

void TApplication::ControlFreed(TComponent* Control)
{
    if (Control == FMouseControl)
        FMouseControl = nullptr;
    if (Control == FHintControl) {
        FHintControl = nullptr;
        StopHintTimer();
        HideHint();
        FHintActive = false;
    }
}
