// TListView: the framework's published list view.
#pragma once

#include "platform/vcl/CustomListView.h"

class TListView : public TCustomListView
{
    ZQ_CLASS(TListView)
public:
    using TCustomListView::TCustomListView;
};
