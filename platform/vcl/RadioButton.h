// TRadioButton: a radio button on the window system's BUTTON class. All radio buttons of one
// parent form one group: checking one, by a click or in code, unchecks the others. The control owns
// the state (the window has the non-automatic style and reports clicks as BN_CLICKED). Only a checked
// radio button is a tab stop, so Tab reaches a group at its choice; the arrow keys move among the
// siblings, and a radio button that gets the focus that way is clicked by its window.
//
// AutoSize is kept for descendants; the framework's radio button does not size itself.
#pragma once

#include "platform/vcl/CustomCheckBox.h"

class TRadioButton : public TButtonControl
{
    ZQ_CLASS(TRadioButton)
public:
    explicit TRadioButton(TComponent* AOwner);

    bool GetChecked() const { return FChecked; }
    // Checking fires OnClick; unchecking does not (the newly checked sibling's OnClick tells).
    void SetChecked(bool Value);
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);

    void Dispatch(TMessage& Message) override;

protected:
    // The check mark follows the action's Checked too.
    void ActionChange(TBasicAction* Action) override;
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;

    void CNCommand(TWMCommand Message);
    void CMDialogChar(TCMDialogChar Message);

private:
    void TurnSiblingsOff();

    bool FChecked = false;
    TAlignment FAlignment = taRightJustify;
};
