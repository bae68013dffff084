/*
 * Registers the published properties of the tree view, mostly through shared helpers, with
 * HideSelection defaulting to false, and supplies its about text.
 */
#include "cmmctrls/ZQTreeView.h"

#include "controls/ZQPublishPackage.h"
#include "platform/vcl/TreeViewPublish.h"

ZQ_IMPLEMENT_CLASS(TZQTreeView, TZQCustomTreeView, [](TClassBuilder<TZQTreeView>& B) {
    using T = TZQTreeView;
    PublishPackageCommon(B);
    PublishTreeView(B);
    PublishCtl3D(B, true, true);
    B.Bool("HideSelection", &T::GetHideSelection, &T::SetHideSelection).Default(false);
})

String TZQTreeView::GetAbout() const
{
    return ZQAboutText();
}
