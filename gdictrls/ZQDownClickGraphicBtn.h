// TZQDownClickGraphicBtn: a graphic button that clicks on the press instead of the release (the
// colour popup's "O&ther" button, which must act before the popup goes away).
#pragma once

#include "base/ZQButtons.h"

class TZQDownClickGraphicBtn : public TZQCustomGraphicBtn
{
    ZQ_CLASS(TZQDownClickGraphicBtn)
public:
    explicit TZQDownClickGraphicBtn(TComponent* AOwner) : TZQCustomGraphicBtn(AOwner) {}

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
};
