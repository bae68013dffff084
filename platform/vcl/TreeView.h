// TTreeView: the framework's published tree view.
#pragma once

#include "platform/vcl/CustomTreeView.h"

class TTreeView : public TCustomTreeView
{
    ZQ_CLASS(TTreeView)
public:
    using TCustomTreeView::TCustomTreeView;
};
