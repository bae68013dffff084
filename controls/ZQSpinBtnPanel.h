// TZQSpinBtnPanel: the strip at the right of an integer edit that holds its up and down buttons.
#pragma once

#include "controls/ZQSpinBtn.h"

class TZQSpinBtnPanel : public TWinControl
{
    ZQ_CLASS(TZQSpinBtnPanel)
public:
    // A windowed owner becomes the panel's parent and the buttons' associated control.
    explicit TZQSpinBtnPanel(TComponent* AOwner);

    void EnableButtons(bool Value);
    TZQSpinBtn* GetUpButton() const { return FUpButton; }
    TZQSpinBtn* GetDownButton() const { return FDownButton; }

protected:
    void Dispatch(TMessage& Message) override;
    void WMSize(TWMSize Message);

private:
    // The up button above, the down button below, one free pixel row between them.
    void ArrangeButtons();
    TZQSpinBtn* NewButton(TZQSpinBtnType Type);

    TZQSpinBtn* FUpButton = nullptr;
    TZQSpinBtn* FDownButton = nullptr;
};
