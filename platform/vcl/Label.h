// TLabel: the label of form files; it publishes TCustomLabel's properties.
#pragma once

#include "platform/vcl/CustomLabel.h"

class TLabel : public TCustomLabel
{
    ZQ_CLASS(TLabel)
public:
    explicit TLabel(TComponent* AOwner) : TCustomLabel(AOwner) {}
};
