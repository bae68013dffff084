// The page of integer edits: no limits, a range, a step, only a lower limit, read-only.
#include "apps/gallery/GalleryPage.h"
#include "apps/gallery/GalleryPageRegistry.h"
#include "controls/ZQIntegerEdit.h"

static const TGalleryPageRegistration Registration{30, "Integer edit with spin buttons",
                                                   MakeGalleryPage<TIntEditPage>};

namespace {
void ShowStatus(TForm* Form, const String& Text)
{
    // Changes come in while the form file is still being read, before the label exists.
    if (auto* status = dynamic_cast<TLabel*>(Form->FindComponent("StatusLabel")))
        status->SetCaption(Text);
}
} // namespace

void TIntEditPage::RegisterHandlers(TForm* Form)
{
    Form->RegisterMethod("PageCreate", TNotifyEvent([Form](TObject*) {
                             ShowStatus(Form, "Rest the mouse on an edit to see its range.");
                         }));
    Form->RegisterMethod("EditChange", TNotifyEvent([Form](TObject* Sender) {
                             if (auto* edit = dynamic_cast<TZQIntegerEdit*>(Sender))
                                 ShowStatus(Form, edit->GetName() + ": " + edit->GetText() + " (value " +
                                                      IntToStr(edit->GetValue()) + ")");
                         }));
}
