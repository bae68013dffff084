// TZQTreeView: the published tree view with persistent state.
#pragma once

#include "cmmctrls/ZQCustomTreeView.h"

class TZQTreeView : public TZQCustomTreeView
{
    ZQ_CLASS(TZQTreeView)
public:
    explicit TZQTreeView(TComponent* AOwner) : TZQCustomTreeView(AOwner) {}
    String GetAbout() const override;
    void Loaded() override { TZQCustomTreeView::Loaded(); }
};
