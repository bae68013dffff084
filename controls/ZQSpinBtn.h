// TZQSpinBtn: one of the two small arrow buttons at the right of an integer edit. Held down, it
// repeats; each click steps the edit it is associated with.
#pragma once

#include "base/ZQButtons.h"
#include "controls/ZQControlsUnit.h"

class TZQSpinBtn : public TZQCustomGraphicBtn
{
    ZQ_CLASS(TZQSpinBtn)
public:
    explicit TZQSpinBtn(TComponent* AOwner);

    TZQSpinBtnType GetButtonType() const { return FButtonType; }
    // The arrow's images (normal and hot) and the hint follow the type.
    void SetButtonType(TZQSpinBtnType Value);

    TZQControlFrameClass FrameClass() const override;
    void Click() override;

private:
    void ApplyButtonType();

    TZQSpinBtnType FButtonType = spUp;
};
