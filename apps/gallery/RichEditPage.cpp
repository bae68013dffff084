// The page of the rich edit: the formatted sample at first, then a file named in the file box
// (Open) or dropped on the editor; "Plain text" reads the file again as plain text, so that its
// formatting codes show. A file that cannot be read keeps what the editor shows and says why.
#include "apps/gallery/GalleryPage.h"
#include "apps/gallery/GalleryPageRegistry.h"
#include "cmmctrls/ZQCmmCtrls.h"
#include "controls/ZQControls.h"
#include "platform/vcl/MemoryStream.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/RichEdit.h"

const char* GalleryRichSample(); // embedded from resources/gallery/sample.rtf

namespace {
class TRichEditPage : public TGalleryPage
{
public:
    TRichEditPage() { Load("RichEditPage"); }
    // The editor focused with the word "bold" of the sample selected.
    void PrepareScreenshot() override;

protected:
    void RegisterHandlers(TForm* Form) override;

private:
    void ShowSample();
    void Open(const String& FileName);
    void Status(const String& Text)
    {
        if (auto* l = Find<TLabel>("StatusLabel"))
            l->SetCaption(Text);
    }
    String FFileName; // empty: the sample
};

void TRichEditPage::ShowSample()
{
    auto* editor = Find<TZQRichedit>("Editor");
    TMemoryStream bytes;
    String sample = GalleryRichSample();
    bytes.WriteBuffer(sample.data(), int64_t(sample.size()));
    bytes.SetPosition(0);
    editor->GetLines()->LoadFromStream(&bytes);
    FFileName.clear();
    Status(editor->GetPlainText() ? "The sample as plain text: its formatting codes show"
                                  : "The formatted sample; drop a file here or name one above");
}

void TRichEditPage::PrepareScreenshot()
{
    auto* editor = Find<TZQRichedit>("Editor");
    editor->SetFocus();
    String text = editor->GetText();
    size_t at = Utf8ToUtf32(text.substr(0, text.find("bold"))).size();
    // Positions count a paragraph mark once; the text holds it as CR LF.
    size_t marks = 0;
    for (size_t i = 0; i < text.find("bold"); ++i)
        marks += text[i] == '\r';
    editor->SetSelStart(int(at - marks));
    editor->SetSelLength(4);
    SendMessage(editor->GetHandle(), EM_SCROLLCARET, 0, 0);
    Application->ProcessMessages();
}

void TRichEditPage::Open(const String& FileName)
{
    auto* editor = Find<TZQRichedit>("Editor");
    try {
        editor->GetLines()->LoadFromFile(FileName);
        FFileName = FileName;
        Status(String(editor->GetPlainText() ? "Plain text of " : "Opened ") + FileName);
    } catch (const Exception& E) {
        Status(E.what());
    }
}

void TRichEditPage::RegisterHandlers(TForm* Form)
{
    Form->RegisterMethod("PageCreate", TNotifyEvent([this](TObject*) { ShowSample(); }));
    Form->RegisterMethod("OpenClick", TNotifyEvent([this](TObject*) {
                             auto* name = Find<TZQEdit>("FileNameEdit");
                             if (name && !name->GetText().empty())
                                 Open(name->GetText());
                         }));
    Form->RegisterMethod("PlainTextClick", TNotifyEvent([this](TObject*) {
                             Find<TZQRichedit>("Editor")->SetPlainText(
                                 Find<TCheckBox>("PlainTextBox")->GetChecked());
                             if (FFileName.empty())
                                 ShowSample();
                             else
                                 Open(FFileName);
                         }));
    Form->RegisterMethod("EditorFilesDropped",
                         TZQFilesDroppedEvent([this](TObject*, const TStrings* Files, bool& DoDefault) {
                             // The page loads the file itself, so that an error shows in the page.
                             DoDefault = false;
                             if (Files && Files->GetCount() > 0) {
                                 if (auto* name = Find<TZQEdit>("FileNameEdit"))
                                     name->SetText(Files->Get(0));
                                 Open(Files->Get(0));
                             }
                         }));
    Form->RegisterMethod("EditorSelectionChange", TNotifyEvent([this](TObject*) {
                             auto* editor = Find<TZQRichedit>("Editor");
                             auto* label = Find<TLabel>("SelectionLabel");
                             if (!editor || !label)
                                 return;
                             TTextAttributes* a = editor->GetSelAttributes();
                             TFontStyles st = a->GetStyle();
                             String style = String(st.Contains(fsBold) ? " bold" : "") +
                                            (st.Contains(fsItalic) ? " italic" : "") +
                                            (st.Contains(fsUnderline) ? " underlined" : "");
                             label->SetCaption("At " + IntToStr(editor->GetSelStart()) + ": " + a->GetName() +
                                               " " + IntToStr(a->GetSize()) + " pt" + style);
                         }));
}
} // namespace

static const TGalleryPageRegistration Registration{65, "Rich edit", MakeGalleryPage<TRichEditPage>};
