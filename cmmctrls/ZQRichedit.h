// TZQRichedit: the published rich edit.
#pragma once

#include "cmmctrls/ZQCustomRichedit.h"

// Adds only construction and the about text; the editing behaviour is inherited from
// TZQCustomRichedit.
class TZQRichedit : public TZQCustomRichedit
{
    ZQ_CLASS(TZQRichedit)
public:
    explicit TZQRichedit(TComponent* AOwner) : TZQCustomRichedit(AOwner) {}
    String GetAbout() const override;
};
