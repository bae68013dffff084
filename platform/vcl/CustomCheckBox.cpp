/*
 * Drives a BUTTON window from the state kept in FState. Clicks and the caption's mnemonic go
 * through Toggle; Toggle, SetChecked and a changed action all end in SetState, which stores the
 * value, updates the window if there is one and fires the click event. CreateWnd copies the state
 * into each new window, so it outlasts a recreation.
 */
#include "platform/vcl/CustomCheckBox.h"

#include "platform/vcl/CustomLabel.h"

ZQ_IMPLEMENT_CLASS(TCustomCheckBox, TButtonControl, ZQ_NO_PROPERTIES)

const std::vector<String> CheckBoxStateNames{"cbUnchecked", "cbChecked", "cbGrayed"};
const std::vector<String> LeftRightNames{"taLeftJustify", "taRightJustify"};

DWORD CheckButtonAlignmentStyle(TAlignment Alignment)
{
    return Alignment == taLeftJustify ? BS_LEFTTEXT : 0;
}

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner) : TButtonControl(AOwner)
{
    FColor = clBtnFace;
    SetBounds(FLeft, FTop, 97, 17);
}

void TCustomCheckBox::Toggle()
{
    switch (FState) {
    case cbUnchecked: SetState(FAllowGrayed ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
    }
}

void TCustomCheckBox::SetState(TCheckBoxState Value)
{
    // Assigning the state the box already has stops here and fires no click.
    if (FState == Value)
        return;
    FState = Value;
    // The enum's values 0, 1 and 2 equal BST_UNCHECKED, BST_CHECKED and BST_INDETERMINATE, so the
    // cast needs no table.
    if (HandleAllocated())
        SendMessage(GetHandleNoCreate(), BM_SETCHECK, WPARAM(FState), 0);
    // OnClick may free the check box: nothing after it.
    Click();
}

void TCustomCheckBox::SetAlignment(TAlignment Value)
{
    if (Value == taCenter || FAlignment == Value)
        return;
    FAlignment = Value;
    // CreateParams turns the alignment into a style bit, so the window has to be made again.
    RecreateWnd();
}

void TCustomCheckBox::CreateParams(TCreateParams& Params)
{
    TButtonControl::CreateParams(Params);
    Params.Style |= BS_3STATE | CheckButtonAlignmentStyle(FAlignment);
}

void TCustomCheckBox::CreateWnd()
{
    TButtonControl::CreateWnd();
    SendMessage(GetHandleNoCreate(), BM_SETCHECK, WPARAM(FState), 0);
}

void TCustomCheckBox::CNCommand(TWMCommand Message)
{
    if (Message.NotifyCode() == BN_CLICKED)
        Toggle();
}

// The mnemonic of the caption focuses the check box and toggles it, from anywhere on the form.
void TCustomCheckBox::CMDialogChar(TCMDialogChar Message)
{
    if (IsAccel(Message.CharCode(), GetCaption()) && CanFocus()) {
        Message.Result = 1;
        TFreedWatch watch(this); // OnEnter may free the check box
        SetFocus();
        // An OnEnter handler may have moved the focus on; the box then keeps its state.
        if (!watch.Freed() && Focused())
            Toggle();
        return;
    }
    TButtonControl::Dispatch(Message);
}

void TCustomCheckBox::Dispatch(TMessage& Message)
{
    // clang-format off
    switch (Message.Msg) {
    case CN_COMMAND: CNCommand(TWMCommand{Message}); break;
    case CM_DIALOGCHAR: CMDialogChar(TCMDialogChar{Message}); break;
    default: TButtonControl::Dispatch(Message);
    }
    // clang-format on
}

void TCustomCheckBox::ActionChange(TBasicAction* Action)
{
    TButtonControl::ActionChange(Action);
    // A grayed box becomes unchecked when the action's Checked is false.
    if (auto* a = dynamic_cast<TCustomAction*>(Action))
        SetChecked(a->GetChecked());
}
