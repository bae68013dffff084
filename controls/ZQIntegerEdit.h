// TZQIntegerEdit: the published integer edit.
#pragma once

#include "controls/ZQCustomIntEdit.h"

// Adds only the about text; the constructor and Loaded forward to TZQCustomIntEdit, which does the
// work.
class TZQIntegerEdit : public TZQCustomIntEdit
{
    ZQ_CLASS(TZQIntegerEdit)
public:
    explicit TZQIntegerEdit(TComponent* AOwner) : TZQCustomIntEdit(AOwner) {}
    String GetAbout() const override;
    void Loaded() override { TZQCustomIntEdit::Loaded(); }
};
