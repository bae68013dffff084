// TButton: a push button. Enter clicks the form's default button and Esc its cancel button; a
// click hands the button's ModalResult to its form.
//
// Which button Enter clicks follows the focus, as on the platform: the focused button when the
// focus is on a button, else the Default one. That button has the default look (BS_DEFPUSHBUTTON).
#pragma once

#include "platform/vcl/ButtonControl.h"
#include "platform/vcl/FormTypes.h"

class TButton : public TButtonControl
{
    ZQ_CLASS(TButton)
public:
    explicit TButton(TComponent* AOwner);

    // Sets the form's ModalResult (when the button has one), then fires OnClick.
    void Click() override;

    bool GetDefault() const { return FDefault; }
    void SetDefault(bool Value);
    bool GetCancel() const { return FCancel; }
    void SetCancel(bool Value) { FCancel = Value; }
    TModalResult GetModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }

    void Dispatch(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;

    void CNCommand(TWMCommand Message);
    void CMDialogKey(TCMDialogKey Message);
    void CMDialogChar(TCMDialogChar Message);
    void CMFocusChanged(TCMFocusChanged Message);

private:
    // The rule for the default look, given the control the focus is on now.
    bool ActiveFor(TControl* Focused) const;
    void SetButtonStyle(bool ADefault);

    bool FDefault = false;
    bool FCancel = false;
    bool FActive = false; // Enter clicks this button now
    TModalResult FModalResult = mrNone;
};
