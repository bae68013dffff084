/*
 * Runs a push button whose clicks arrive here as a BN_CLICKED notification, an Enter or Esc dialog
 * key or the caption's mnemonic, and all end in Click. FActive says whether Enter belongs to this
 * button: ActiveFor works it out when the window is created and again on CM_FOCUSCHANGED.
 * CreateParams and SetButtonStyle turn it into the look, and CMDialogKey tests it.
 */
#include "platform/vcl/Button.h"

#include "platform/vcl/ControlPublish.h"
#include "platform/vcl/CustomForm.h"
#include "platform/vcl/CustomLabel.h"
#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TButton, TButtonControl, [](TClassBuilder<TButton>& B) {
    PublishAppearance(B, clBtnFace);
    B.Object("Action", &TButton::GetAction, &TButton::SetAction);
    B.Str("Caption", &TButton::GetCaption, &TButton::SetCaption);
    B.Bool("Cancel", &TButton::GetCancel, &TButton::SetCancel).Default(false);
    B.Bool("Default", &TButton::GetDefault, &TButton::SetDefault).Default(false);
    B.Integer("ModalResult", &TButton::GetModalResult, &TButton::SetModalResult).Default(mrNone);
    B.Object("PopupMenu", &TButton::GetPopupMenu, &TButton::SetPopupMenu);
    PublishTabbing(B, true);
    PublishMouseEvents(B);
    PublishKeyEvents(B);
})

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner)
{
    FColor = clBtnFace;
    SetBounds(FLeft, FTop, 75, 25);
}

void TButton::Click()
{
    // The form gets the result before OnClick runs, so a handler can still change it there.
    // Without a parent form this step is skipped.
    if (FModalResult != mrNone)
        if (TCustomForm* form = GetParentForm(this))
            form->SetModalResult(FModalResult);
    // OnClick may free the button: nothing after it.
    TButtonControl::Click();
}

void TButton::SetDefault(bool Value)
{
    if (FDefault == Value)
        return;
    FDefault = Value;
    // The form's buttons work out anew which of them Enter clicks.
    if (HandleAllocated())
        if (TCustomForm* form = GetParentForm(this))
            form->Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(form->GetActiveControl()));
}

bool TButton::ActiveFor(TControl* Focused) const
{
    // A focused button takes Enter from the Default one: with the focus on Cancel, an OK button
    // with Default set answers false. No focused control counts as not a button.
    if (dynamic_cast<TButton*>(Focused))
        return Focused == this;
    return FDefault;
}

void TButton::CreateParams(TCreateParams& Params)
{
    TButtonControl::CreateParams(Params);
    Params.Style |= FActive ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TButton::CreateWnd()
{
    // Decided before the window exists, so that it is created with the right look.
    TCustomForm* form = GetParentForm(this);
    FActive = ActiveFor(form ? form->GetActiveControl() : nullptr);
    TButtonControl::CreateWnd();
}

void TButton::SetButtonStyle(bool ADefault)
{
    // Without a window there is nothing to restyle; CreateWnd works out the look later.
    if (!HandleAllocated())
        return;
    DWORD style = ADefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    HWND h = GetHandleNoCreate();
    // BM_SETSTYLE with TRUE redraws the button, so it is sent only when the type bits differ.
    if ((DWORD(GetWindowLong(h, GWL_STYLE)) & BS_TYPEMASK) != style)
        SendMessage(h, BM_SETSTYLE, style, TRUE);
}

void TButton::CNCommand(TWMCommand Message)
{
    if (Message.NotifyCode() == BN_CLICKED)
        Click();
}

void TButton::CMDialogKey(TCMDialogKey Message)
{
    bool ours = (Message.CharCode() == VK_RETURN && FActive) || (Message.CharCode() == VK_ESCAPE && FCancel);
    // Enter or Esc with Shift, Ctrl or Alt held is not taken but passed on.
    if (ours && KeyDataToShiftState(Message.KeyData()).Empty() && CanFocus()) {
        // Set before Click, since the handler may free the button.
        Message.Result = 1;
        Click();
        return;
    }
    // The inherited Dispatch is named outright; the button's own would lead straight back here.
    TButtonControl::Dispatch(Message);
}

// The mnemonic of the caption clicks the button, from anywhere on the form.
void TButton::CMDialogChar(TCMDialogChar Message)
{
    if (IsAccel(Message.CharCode(), GetCaption()) && CanFocus()) {
        Message.Result = 1;
        Click();
        return;
    }
    TButtonControl::Dispatch(Message);
}

void TButton::CMFocusChanged(TCMFocusChanged Message)
{
    FActive = ActiveFor(Message.Control());
    SetButtonStyle(FActive);
    TButtonControl::Dispatch(Message);
}

void TButton::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CN_COMMAND: CNCommand(TWMCommand{Message}); break;
    case CM_DIALOGKEY: CMDialogKey(TCMDialogKey{Message}); break;
    case CM_DIALOGCHAR: CMDialogChar(TCMDialogChar{Message}); break;
    case CM_FOCUSCHANGED: CMFocusChanged(TCMFocusChanged{Message}); break;
    default: TButtonControl::Dispatch(Message);
    }
}
