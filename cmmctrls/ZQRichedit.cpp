/*
 * Publishes the rich edit's properties and drop event for design and streaming, adding the
 * package's own before those of the framework.
 */
#include "cmmctrls/ZQRichedit.h"

#include "controls/ZQPublishPackage.h"
#include "platform/vcl/RichEditPublish.h"

ZQ_IMPLEMENT_CLASS(TZQRichedit, TZQCustomRichedit, [](TClassBuilder<TZQRichedit>& B) {
    using T = TZQRichedit;
    // SetAbout discards its value, so nothing is stored.
    B.Str("About", &T::GetAbout, &T::SetAbout).NotStored();
    B.Bool("AcceptDroppedFiles", &T::GetAcceptDroppedFiles, &T::SetAcceptDroppedFiles).Default(false);
    B.Object("Frame", &T::GetFrame, &T::SetFrame);
    B.Event("OnFilesDropped", &T::OnFilesDropped);
    PublishRichEdit(B);
})

String TZQRichedit::GetAbout() const
{
    return ZQAboutText();
}
