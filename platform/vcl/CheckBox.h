// TCheckBox: the published check box.
#pragma once

#include "platform/vcl/CustomCheckBox.h"

class TCheckBox : public TCustomCheckBox
{
    ZQ_CLASS(TCheckBox)
public:
    explicit TCheckBox(TComponent* AOwner) : TCustomCheckBox(AOwner) {}
};
