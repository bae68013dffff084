// TApplication: the message loop, the main form, exception reporting, hints and the tracking of
// the control under the mouse (CM_MOUSEENTER / CM_MOUSELEAVE).
#pragma once

#include <memory>

#include "platform/vcl/Component.h"
#include "platform/vcl/Event.h"
#include "platform/vcl/FormTypes.h"

class TControl;
class TForm;
class THintWindow;

using TMessageEvent = TEvent<void(MSG& Msg, bool& Handled)>;

class TApplication : public TComponent
{
    ZQ_CLASS(TApplication)
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    // Shows the main form and handles messages until the application terminates. Without a main
    // form there is nothing to run.
    void Run();
    // Handles every message that is waiting (posted ones, then the WM_PAINT and due WM_TIMER the
    // window system makes) and returns.
    void ProcessMessages();
    // Handles one message; with nothing to do, runs the idle work and waits.
    void HandleMessage();
    // Posts the quit message; Terminated becomes true when the loop takes it.
    void Terminate();
    bool GetTerminated() const { return FTerminate; }

    // Makes a form owned by the application; the first TForm made this way is the main form.
    template <typename T> void CreateForm(T*& Reference)
    {
        T* instance = new T(this);
        Reference = instance;
        FormCreated(instance);
    }
    TForm* GetMainForm() const { return FMainForm; }
    bool GetShowMainForm() const { return FShowMainForm; }
    void SetShowMainForm(bool Value) { FShowMainForm = Value; }
    String GetTitle() const { return FTitle; }
    void SetTitle(const String& Value) { FTitle = Value; }

    // Call from a catch block: hands the exception to OnException, or writes it to stderr.
    // EAbort is silent.
    void HandleException(TObject* Sender);
    void ShowException(Exception& E);

    // Hints.
    bool GetShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    int GetHintPause() const { return FHintPause; }
    void SetHintPause(int Value) { FHintPause = Value; }
    int GetHintShortPause() const { return FHintShortPause; }
    void SetHintShortPause(int Value) { FHintShortPause = Value; }
    int GetHintHidePause() const { return FHintHidePause; }
    void SetHintHidePause(int Value) { FHintHidePause = Value; }
    TColor GetHintColor() const { return FHintColor; }
    void SetHintColor(TColor Value) { FHintColor = Value; }
    // The long part of the hint of the control under the mouse, kept up to date while idle.
    String GetHint() const { return FHint; }
    void SetHint(const String& Value);
    THintWindow* GetHintWindow() const { return FHintWindow; }
    // Shows the hint of the hint control if the mouse is over it at CursorPos (screen).
    void ActivateHint(TPoint CursorPos);
    void CancelHint();
    // Every WM_MOUSEMOVE of a control comes here first: it starts the hint pause.
    void HintMouseMessage(TControl* Control, TMessage& Message);

    TExceptionEvent OnException;
    TNotifyEvent OnHint;
    TShowHintEvent OnShowHint;
    TIdleEvent OnIdle;
    TMessageEvent OnMessage;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    class TControlWatch;
    enum THintTimerMode { htShow, htHide, htReshow };

    bool ProcessMessage(MSG& Msg);
    bool IsHintMsg(const MSG& Msg);
    bool IsKeyMsg(const MSG& Msg);
    void Idle(const MSG& Msg);
    TControl* DoMouseIdle();
    void FormCreated(TComponent* Instance);
    void ReportException(TObject* Sender, Exception& E);
    void SetMouseControl(TControl* Value);
    void SetHintControl(TControl* Value);
    void ControlFreed(TComponent* Control);
    void HideHint();
    void StartHintTimer(int Pause, THintTimerMode Mode);
    void StopHintTimer();
    void HintTimerExpired();
    static void HintTimerProc(HWND Wnd, UINT Msg, uintptr_t Id, DWORD Time);

    bool FTerminate = false;
    TForm* FMainForm = nullptr;
    bool FShowMainForm = true;
    String FTitle;
    bool FShowHint = true;
    int FHintPause = 500;
    int FHintShortPause = 50;
    int FHintHidePause = 2500;
    TColor FHintColor = clInfoBk;
    String FHint;
    THintWindow* FHintWindow = nullptr;
    TControl* FHintControl = nullptr; // whose hint is pending or showing
    TRect FHintCursorRect;            // screen; moving out of it starts a new hint
    bool FHintActive = false;         // a hint is showing: the next one comes after the short pause
    UINT_PTR FHintTimer = 0;
    THintTimerMode FHintTimerMode = htShow;
    TControl* FMouseControl = nullptr;     // under the mouse, as of the last message
    std::unique_ptr<TControlWatch> FWatch; // clears the two control pointers when they are freed
};

extern TApplication* Application;

// Creates Screen and Application, and frees them again. Both are idempotent.
void ZQInitApplication();
void ZQDoneApplication();
