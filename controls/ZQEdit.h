// TZQEdit: the published framed edit.
#pragma once

#include "controls/ZQFramedCustomEdit.h"

class TZQEdit : public TZQFramedCustomEdit
{
    ZQ_CLASS(TZQEdit)
public:
    // An edit keeps a 3D look of its own rather than its parent's (unlike the memo).
    explicit TZQEdit(TComponent* AOwner) : TZQFramedCustomEdit(AOwner) { SetParentCtl3D(false); }
    String GetAbout() const override;
    void Loaded() override { TZQFramedCustomEdit::Loaded(); }
};
