// TZQMemo: the published framed memo.
#pragma once

#include "controls/ZQCustomMemo.h"

// Holds no state of its own; text handling and loading are left to TZQCustomMemo.
class TZQMemo : public TZQCustomMemo
{
    ZQ_CLASS(TZQMemo)
public:
    explicit TZQMemo(TComponent* AOwner) : TZQCustomMemo(AOwner) {}
    String GetAbout() const override;
    void Loaded() override { TZQCustomMemo::Loaded(); }
};
