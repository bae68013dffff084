// The page of check boxes and radio buttons: auto-sized captions, a grey state, a radio group, a
// drop target, and a button that sends the package's empty-control message to all of them.
#include "apps/gallery/CheckBoxPage.h"
#include "apps/gallery/GalleryPageRegistry.h"

#include "controls/ZQCheckBox.h"
#include "controls/ZQMessages.h"
#include "controls/ZQRadioButton.h"

static const TGalleryPageRegistration Registration{40, "Check boxes and radio buttons",
                                                   MakeGalleryPage<TCheckBoxPage>};

namespace {
const char* StateName(TCheckBoxState S)
{
    switch (S) {
    case cbChecked: return "checked";
    case cbGrayed: return "grayed";
    default: return "unchecked";
    }
}
} // namespace

void TCheckBoxPage::RegisterHandlers(TForm* Form)
{
    auto status = [this](const String& Text) {
        if (auto* label = Find<TLabel>("StatusLabel"))
            label->SetCaption(Text);
    };
    Form->RegisterMethod("PageCreate", TNotifyEvent([this, status](TObject*) {
                             // Accepting drops is no published property: it is switched on here.
                             if (auto* drop = Find<TZQCheckBox>("DropBox"))
                                 drop->SetAcceptDroppedFiles(true);
                             status("Click the boxes, press Space, or drop a file on the last box.");
                         }));
    Form->RegisterMethod("BoxClick", TNotifyEvent([status](TObject* Sender) {
                             if (auto* box = dynamic_cast<TZQCheckBox*>(Sender))
                                 status(box->GetName() + " is " + StateName(box->GetState()));
                         }));
    Form->RegisterMethod("RadioClick", TNotifyEvent([status](TObject* Sender) {
                             if (auto* radio = dynamic_cast<TZQRadioButton*>(Sender))
                                 status("Chosen: " + radio->GetCaption());
                         }));
    Form->RegisterMethod("BoxFilesDropped",
                         TZQFilesDroppedEvent([status](TObject* Sender, const TStrings* Files, bool&) {
                             if (Files->GetCount() == 0)
                                 return;
                             // The box shows the file in its caption, and its width follows.
                             if (auto* box = dynamic_cast<TZQCheckBox*>(Sender))
                                 box->SetCaption("Dropped: " + Files->Get(0));
                             status("Dropped " + std::to_string(Files->GetCount()) + " file(s)");
                         }));
    Form->RegisterMethod("EmptyButtonClick", TNotifyEvent([this](TObject*) {
                             // Every check box and radio button hears the message; the check boxes
                             // uncheck themselves, the radio buttons have no empty value.
                             TForm* f = GetForm();
                             for (int i = 0; i < f->GetComponentCount(); ++i)
                                 if (auto* w = dynamic_cast<TWinControl*>(f->GetComponent(i)))
                                     if (dynamic_cast<TZQCustomCheckBox*>(w) ||
                                         dynamic_cast<TZQCustomRadioButton*>(w))
                                         w->Perform(UM_EMPTYCONTROL);
                         }));
}
