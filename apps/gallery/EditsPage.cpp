// The page of framed edits and the memo.
#include "apps/gallery/GalleryPage.h"
#include "apps/gallery/GalleryPageRegistry.h"
#include "controls/ZQControls.h"

static const TGalleryPageRegistration Registration{10, "Framed edits and memo", MakeGalleryPage<TEditsPage>};

// The handlers look their controls up when they run, not here, so a control missing from the form
// is passed over instead of failing the registration.
void TEditsPage::RegisterHandlers(TForm* Form)
{
    Form->RegisterMethod("PageCreate", TNotifyEvent([this](TObject*) {
                             if (auto* status = Find<TLabel>("StatusLabel"))
                                 status->SetCaption("Type into the edits; Tab moves on; Enter clicks OK.");
                         }));
    Form->RegisterMethod("OkButtonClick", TNotifyEvent([this](TObject*) {
                             // Without the edit the status still changes, with an empty name.
                             auto* name = Find<TZQEdit>("NameEdit");
                             if (auto* status = Find<TLabel>("StatusLabel"))
                                 status->SetCaption("OK clicked, name: " +
                                                    (name ? name->GetText() : String()));
                         }));
    Form->RegisterMethod("ClearButtonClick", TNotifyEvent([this](TObject*) {
                             // Every edit and memo empties itself on the package's message.
                             TForm* f = GetForm();
                             // The form's component list holds what the form owns, however deeply
                             // it is nested in panels, so no walk through child controls is
                             // needed. The casts keep the message from other controls, which could
                             // react to it as well.
                             for (int i = 0; i < f->GetComponentCount(); ++i)
                                 if (auto* w = dynamic_cast<TWinControl*>(f->GetComponent(i)))
                                     if (dynamic_cast<TZQFramedCustomEdit*>(w) ||
                                         dynamic_cast<TZQCustomMemo*>(w))
                                         w->Perform(UM_EMPTYCONTROL);
                         }));
}
