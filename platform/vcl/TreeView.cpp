/*
 * Gives TTreeView its class metadata, published through the shared PublishTreeView.
 */
#include "platform/vcl/TreeView.h"

#include "platform/vcl/TreeViewPublish.h"

ZQ_IMPLEMENT_CLASS(TTreeView, TCustomTreeView, [](TClassBuilder<TTreeView>& B) { PublishTreeView(B); })
