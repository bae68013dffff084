/*
 * Publishes the list view's added properties and its drop event, and routes WM_DROPFILES to
 * WMDropFiles, other messages to the base.
 */
#include "cmmctrls/ZQListView.h"

#include "controls/ZQPublishPackage.h"
#include "platform/vcl/ListViewPublish.h"

ZQ_IMPLEMENT_CLASS(TZQListView, TListView, [](TClassBuilder<TZQListView>& B) {
    using T = TZQListView;
    // The setter ignores its value, so storing the text would serve no purpose.
    B.Str("About", &T::GetAbout, &T::SetAbout).NotStored();
    B.Bool("AcceptDroppedFiles", &T::GetAcceptDroppedFiles, &T::SetAcceptDroppedFiles).Default(false);
    B.Event("OnFilesDropped", &T::OnFilesDropped);
})

String TZQListView::GetAbout() const
{
    return ZQAboutText();
}

void TZQListView::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_DROPFILES: WMDropFiles(Message); break;
    default: TZQDropTargetMixin<TListView>::Dispatch(Message);
    }
}
