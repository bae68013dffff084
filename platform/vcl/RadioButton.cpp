/*
 * Keeps the checked state in FChecked and mirrors it to the window with BM_SETCHECK. A click
 * arrives as CN_COMMAND and goes through SetChecked, the same path as a change from code or from
 * an action. Checking stores the state, unchecks the siblings and then calls Click; unchecking
 * stops before those two steps, which ends the recursion among siblings.
 */
#include "platform/vcl/RadioButton.h"

#include "platform/vcl/CheckButtonPublish.h"
#include "platform/vcl/CustomLabel.h"

ZQ_IMPLEMENT_CLASS(TRadioButton, TButtonControl, [](TClassBuilder<TRadioButton>& B) {
    PublishCheckButtonProps(B, false);
    PublishRadioButtonEvents(B);
})

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner)
{
    FColor = clBtnFace;
    SetBounds(FLeft, FTop, 113, 17);
    SetTabStop(false);
}

void TRadioButton::SetChecked(bool Value)
{
    if (FChecked == Value)
        return;
    // Stored first, so that a handler asking for the state, or setting it again, finds the new
    // value.
    FChecked = Value;
    SetTabStop(Value);
    if (HandleAllocated())
        SendMessage(GetHandleNoCreate(), BM_SETCHECK, Value ? BST_CHECKED : BST_UNCHECKED, 0);
    if (!Value)
        return;
    TurnSiblingsOff();
    // OnClick may free the radio button: nothing after it.
    Click();
}

void TRadioButton::TurnSiblingsOff()
{
    TWinControl* parent = GetParent();
    if (!parent)
        return;
    // A copy: an OnClick handler of a sibling could add or remove controls.
    std::vector<TRadioButton*> siblings;
    for (int i = 0; i < parent->GetControlCount(); ++i)
        if (auto* r = dynamic_cast<TRadioButton*>(parent->GetControl(i)); r && r != this)
            siblings.push_back(r);
    for (TRadioButton* r : siblings)
        if (parent->ContainsControl(r))
            r->SetChecked(false);
}

void TRadioButton::SetAlignment(TAlignment Value)
{
    // A button has its mark on the left or the right only, so taCenter is ignored.
    if (Value == taCenter || FAlignment == Value)
        return;
    FAlignment = Value;
    // The side is a window style set in CreateParams, hence the new window.
    RecreateWnd();
}

void TRadioButton::CreateParams(TCreateParams& Params)
{
    TButtonControl::CreateParams(Params);
    Params.Style |= BS_RADIOBUTTON | CheckButtonAlignmentStyle(FAlignment);
}

void TRadioButton::CreateWnd()
{
    TButtonControl::CreateWnd();
    // A new window starts unchecked, so the state is sent again after each creation.
    SendMessage(GetHandleNoCreate(), BM_SETCHECK, FChecked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TRadioButton::CNCommand(TWMCommand Message)
{
    // The window does not check itself; this call does it.
    if (Message.NotifyCode() == BN_CLICKED)
        SetChecked(true);
}

// The mnemonic of the caption focuses the radio button; its window then clicks it.
void TRadioButton::CMDialogChar(TCMDialogChar Message)
{
    if (IsAccel(Message.CharCode(), GetCaption()) && CanFocus()) {
        Message.Result = 1;
        SetFocus();
        return;
    }
    TButtonControl::Dispatch(Message);
}

void TRadioButton::Dispatch(TMessage& Message)
{
    // clang-format off
    switch (Message.Msg) {
    case CN_COMMAND: CNCommand(TWMCommand{Message}); break;
    case CM_DIALOGCHAR: CMDialogChar(TCMDialogChar{Message}); break;
    default: TButtonControl::Dispatch(Message);
    }
    // clang-format on
}

void TRadioButton::ActionChange(TBasicAction* Action)
{
    TButtonControl::ActionChange(Action);
    // Actions of other kinds have no checked state to follow.
    if (auto* a = dynamic_cast<TCustomAction*>(Action))
        SetChecked(a->GetChecked());
}
