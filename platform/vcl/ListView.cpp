/*
 * Registers TListView: the shared list view properties, then Ctl3D.
 */
#include "platform/vcl/ListView.h"

#include "platform/vcl/ListViewPublish.h"

ZQ_IMPLEMENT_CLASS(TListView, TCustomListView, [](TClassBuilder<TListView>& B) {
    PublishListView(B);
    PublishCtl3D(B, true, true);
})
