// TZQEdit: the published framed edit.
#pragma once

#include "controls/ZQFramedCustomEdit.h"

class TZQEdit : public TZQFramedCustomEdit
{
    ZQ_CLASS(TZQEdit)
public:
    explicit TZQEdit(TComponent* AOwner) : TZQFramedCustomEdit(AOwner) {}
    String GetAbout() const override;
    void Loaded() override { TZQFramedCustomEdit::Loaded(); }
};
