// The page of combo boxes: sorted and unsorted lists, typing allowed or not, a translated choice,
// and a history edit whose history lives in the gallery's settings file.
#include "apps/gallery/ComboPage.h"
#include "apps/gallery/GalleryPageRegistry.h"

#include "apps/gallery/GallerySettings.h"
#include "base/ZQCommon.h"
#include "controls/ZQComboBox.h"
#include "controls/ZQHistoryEdit.h"

static const TGalleryPageRegistration Registration{50, "Combo boxes and history edit",
                                                   MakeGalleryPage<TComboPage>};

void TComboPage::SetStatus(const String& Text)
{
    if (auto* status = Find<TLabel>("StatusLabel"))
        status->SetCaption(Text);
}

// The gallery's one settings storage; what went wrong opening its file (a damaged file kept aside,
// or a file that cannot be read, so that the history lasts for this run only) shows in the status.
void TComboPage::OpenHistoryStorage()
{
    String error;
    FStorage = TComPtr<IZQValueStorage>(ZQGallerySettings(&error));
    if (!error.empty())
        SetStatus("Settings file: " + error);
    if (auto* data = Find<TZQPersistentData>("HistoryData"))
        data->SetStorage(FStorage.Get());
    if (auto* history = Find<TZQHistoryEdit>("HistoryEdit"))
        history->SetupDropDnButtonState();
}

void TComboPage::RegisterHandlers(TForm* Form)
{
    Form->RegisterMethod("PageCreate", TNotifyEvent([this](TObject*) {
                             SetStatus(
                                 "Type into the lists; Alt+Down opens one; Enter takes the selected entry.");
                             OpenHistoryStorage();
                         }));
    Form->RegisterMethod("ComboAfterTextChange",
                         TTextchangeEvent([this](TObject* Sender, const String& Text) {
                             auto* c = dynamic_cast<TComponent*>(Sender);
                             SetStatus((c ? c->GetName() : String()) + " took \"" + Text + "\"");
                         }));
    // "Red = #FF0000" is written into the edit as "#FF0000".
    Form->RegisterMethod("ColorTranslate", TTranslateTextEvent([](TObject*, const String& Text) {
                             size_t eq = Text.find('=');
                             return eq == String::npos ? Text : Trim(Text.substr(eq + 1));
                         }));
    Form->RegisterMethod("AddHistoryClick", TNotifyEvent([this](TObject*) {
                             auto* history = Find<TZQHistoryEdit>("HistoryEdit");
                             if (!history)
                                 return;
                             history->AddCurrentTextToHistory();
                             String error;
                             if (ZQSaveGallerySettings(&error))
                                 SetStatus("Added \"" + history->GetText() + "\" to the history");
                             else
                                 SetStatus("Settings file: " + error);
                         }));
}

void TComboPage::PrepareScreenshot()
{
    auto* combo = Find<TZQComboBox>("SortedCombo");
    if (!combo)
        return;
    combo->SetFocus();
    Application->ProcessMessages();
    // As a user types it: the key, the character, the key's release.
    ZQInputKey('B', true);
    ZQInputChar(U'b');
    ZQInputKey('B', false);
    Application->ProcessMessages();
}
