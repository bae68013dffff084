// TCustomForm: a top-level window holding controls. It keeps the focus bookkeeping of its
// controls (ActiveControl, CM_ENTER/CM_EXIT), moves the focus with Tab and the arrow keys,
// shows itself modally and closes with OnCloseQuery/OnClose.
#pragma once

#include <memory>

#include "platform/vcl/ControlCanvas.h"
#include "platform/vcl/FormTypes.h"
#include "platform/vcl/ScrollingWinControl.h"

class TMainMenu;
class TMenu;

class TCustomForm : public TScrollingWinControl
{
    ZQ_CLASS(TCustomForm)
public:
    // An empty form (the platform's CreateNew): hidden, 320 x 240 at the top-left corner.
    explicit TCustomForm(TComponent* AOwner);
    ~TCustomForm() override;

    // Visible := true, then the form comes to the front and is activated.
    void Show();
    void Hide();
    // Runs a message loop of its own until ModalResult is set (or the application terminates),
    // with every other form disabled; answers the ModalResult.
    TModalResult ShowModal();
    // OnCloseQuery, then OnClose; what happens next depends on the action OnClose chose. Closing the
    // main form terminates the application; inside ShowModal, Close only sets mrCancel.
    void Close();
    virtual bool CloseQuery();
    // Frees the form once the messages already queued are handled, so that an event handler of the
    // form can release it safely.
    void Release();

    // Focus bookkeeping, called by the form's controls.
    bool SetFocusedControl(TWinControl* Control);
    void FocusControl(TWinControl* Control);
    void DefocusControl(TWinControl* Control, bool Removing);
    void SendCancelMode(TControl* Sender);
    void SetFocus() override;

    TWinControl* GetActiveControl() const { return FActiveControl; }
    // EInvalidOperation for a control of another form or one that cannot take the focus (not
    // checked while a form file is read). On an active form the control gets the focus at once.
    void SetActiveControl(TWinControl* Control);
    bool GetActive() const { return FActive; }
    TFormBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    TBorderIcons GetBorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons Value);
    TPosition GetPosition() const { return FPosition; }
    void SetPosition(TPosition Value);
    TFormStyle GetFormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle Value);
    TWindowState GetWindowState() const { return FWindowState; }
    void SetWindowState(TWindowState Value);
    bool GetKeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool Value) { FKeyPreview = Value; }
    TModalResult GetModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }
    TCanvas* GetCanvas() const { return FCanvas.get(); }
    // While a form file is read, Visible and the client size are only recorded: the client size
    // is applied once the border style is known, and the form shows after OnCreate.
    void SetVisible(bool Value);
    void SetClientWidth(int Value);
    void SetClientHeight(int Value);

    // The menu bar shown below the caption.
    TMainMenu* GetMenu() const { return FMenu; }
    void SetMenu(TMainMenu* Value);
    // A key the menu or an action list of this form has as a shortcut runs it before the
    // focused control sees the key; true when one ran.
    virtual bool IsShortCut(TWMKey Message);

    TNotifyEvent OnCreate; // after the form file was read
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnPaint;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    // A form file holds the form's controls and, as the root, the components it owns that have
    // no parent (non-visual ones), which the controls may refer to.
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
    void Dispatch(TMessage& Message) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // A form read from a form file made at another resolution than the screen's is scaled to
    // the screen when Scaled (the default). PixelsPerInch is the file's while it is read and the
    // screen's afterwards.
    bool GetScaled() const { return FScaled; }
    void SetScaled(bool Value) { FScaled = Value; }
    int GetPixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int Value);

protected:
    void CreateParams(TCreateParams& Params) override;
    // Docking (FormDocking.cpp): a form with DragKind dkDock is dragged by its caption, is a
    // borderless child while docked, and floats as a window of its own.
    TWinControl* CreateFloatingDockSite(const TRect& Bounds) override;
    void DoDock(TWinControl* NewDockSite, TRect& ARect) override;
    void WMNCLButtonDown(TMessage& Message);

public:
    // Between a top-level window and a child the window is made anew, with its frame or without.
    void SetParent(TWinControl* AParent) override;

protected:
    void PaintWindow(HDC Dc) override;
    void Loaded() override;
    // The window takes the border and client size that were read, so that the controls on the
    // form find its real size in their Loaded (the form itself hears Loaded last).
    void EndReading() override;
    void ChangeScale(int M, int D) override;
    virtual void DoCreate();
    virtual void DoDestroy();
    virtual void DoShow();
    virtual void DoHide();
    virtual void Activate();
    virtual void Deactivate();
    virtual void DoClose(TCloseAction& Action);
    virtual void Paint();

    void WMActivate(TWMActivate Message);
    void WMClose(TMessage& Message);
    void CMActivate(TMessage& Message);
    void CMDeactivate(TMessage& Message);
    void CMDialogKey(TWMKey Message);
    void CMShowingChanged(TMessage& Message);
    void CMRecreateWnd(TMessage& Message);
    void WMCommand(TWMCommand Message);
    void CreateWnd() override;

private:
    void SetActive(bool Value);
    void SetWindowFocus();
    void ApplyPosition();
    void ApplyWindowState();
    void CloseModal();
    void StyleChanged();

    TWinControl* FActiveControl = nullptr;
    TWinControl* FFocusedControl = nullptr; // where CM_ENTER has arrived; the chain above it is entered too
    bool FActive = false;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TPosition FPosition = poDesigned;
    bool FPositionApplied = false;
    TFormStyle FFormStyle = fsNormal;
    TWindowState FWindowState = wsNormal;
    bool FZoomed = false; // the bounds are the work area because of wsMaximized
    TRect FRestoreBounds; // the bounds to go back to from wsMaximized
    bool FKeyPreview = false;
    TModalResult FModalResult = mrNone;
    bool FModal = false;
    bool FShowingChanging = false;
    bool FRecreating = false;
    bool FRecreateActive = false;
    std::unique_ptr<TControlCanvas> FCanvas;
    TMainMenu* FMenu = nullptr;
    // Values a form file set while loading.
    bool FScaled = true;
    int FPixelsPerInch = 96;
    int FPendingClientWidth = -1;
    int FPendingClientHeight = -1;
    bool FPendingVisible = false;
    bool FRecreatePending = false;
};
