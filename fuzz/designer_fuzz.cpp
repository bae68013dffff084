// The form designer's document on arbitrary bytes: opening them as a form file and pasting them
// as clipboard text. Damaged input must raise one of the framework's exceptions and leave the
// document exactly as it was; a file that opens must save to text that opens again to the same
// text, placeholders and properties kept as written included.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "apps/designer/DesignerPackages.h"
#include "apps/designer/FormDocument.h"
#include "design/ZQCtrlsReg.h"
#include "design/ZQPackage.h"

namespace {

// A form with a placeholder, a control of ours inside it and an event, as documents hold them.
const char* const BaseForm = "object Form1: TForm1\n"
                             "  Caption = 'Base'\n"
                             "  object Bar1: TForeignBar\n"
                             "    Left = 8\n"
                             "    Top = 8\n"
                             "    Width = 100\n"
                             "    Height = 40\n"
                             "    object Button1: TButton\n"
                             "      Left = 4\n"
                             "      Top = 4\n"
                             "      OnClick = Button1Click\n"
                             "    end\n"
                             "  end\n"
                             "end\n";

[[noreturn]] void Fail(const char* What, const String& Detail)
{
    std::fprintf(stderr, "%s\n%s\n", What, Detail.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const bool ready = [] {
        ZQInitApplication();
        ZQPackageLoad();
        Register();
        RegisterStandardComponents();
        return true;
    }();
    (void)ready;
    const String input(reinterpret_cast<const char*>(Data), Size);

    TFormDocument doc;
    doc.LoadFromText(BaseForm);
    const String base = doc.SaveToText();

    // As a form file.
    bool opened = false;
    try {
        doc.LoadFromText(input);
        opened = true;
    } catch (const Exception&) {
        if (doc.SaveToText() != base)
            Fail("a refused form file changed the document", input);
    }
    if (opened) {
        // Saving what opened must work, and what it saves must open to the same text.
        const String saved = doc.SaveToText();
        TFormDocument again;
        try {
            again.LoadFromText(saved);
        } catch (const Exception& e) {
            Fail("saved text does not open again", String(e.what()) + "\n" + saved);
        }
        if (again.SaveToText() != saved)
            Fail("saved text changes when opened and saved again", saved + "\n----\n" + again.SaveToText());
    }

    // As pasted text.
    TFormDocument target;
    target.LoadFromText(BaseForm);
    bool pasted = false;
    try {
        target.PasteText(input, nullptr);
        pasted = true;
    } catch (const Exception&) {
        if (target.SaveToText() != base)
            Fail("refused pasted text changed the document", input);
    }
    if (pasted)
        target.SaveToText(); // must not fail
    return 0;
}
