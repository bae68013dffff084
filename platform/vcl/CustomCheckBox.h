// TCustomCheckBox: a check box on the window system's BUTTON class. The control owns the state:
// its window has the non-automatic three-state style, so every click (mouse, Space, BM_CLICK) comes
// back as BN_CLICKED and Toggle decides the next state:
//
//   state        Toggle, AllowGrayed false    Toggle, AllowGrayed true
//   cbUnchecked  cbChecked                    cbGrayed
//   cbChecked    cbUnchecked                  cbUnchecked
//   cbGrayed     cbChecked                    cbChecked
//
// Every change of the state, by the user or by code, fires OnClick.
#pragma once

#include "platform/vcl/ButtonControl.h"
#include "platform/vcl/CustomMemo.h" // TAlignment

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
extern const std::vector<String> CheckBoxStateNames;
// Check boxes and radio buttons take only the two outer alignments: the caption's side of the glyph.
extern const std::vector<String> LeftRightNames;

class TCustomCheckBox : public TButtonControl
{
    ZQ_CLASS(TCustomCheckBox)
public:
    explicit TCustomCheckBox(TComponent* AOwner);

    virtual void Toggle();

    bool GetChecked() const { return FState == cbChecked; }
    void SetChecked(bool Value) { SetState(Value ? cbChecked : cbUnchecked); }
    TCheckBoxState GetState() const { return FState; }
    void SetState(TCheckBoxState Value);
    bool GetAllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
    // taRightJustify: the caption right of the box; taLeftJustify: left of it (BS_LEFTTEXT).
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
    TCheckBoxState FState = cbUnchecked;
    bool FAllowGrayed = false;
    TAlignment FAlignment = taRightJustify;
};

// The window style bit of a check box's or radio button's alignment.
DWORD CheckButtonAlignmentStyle(TAlignment Alignment);
