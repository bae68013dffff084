/*
 * Builds and shows the package's About box and finds the file a module was loaded from. Showing
 * goes through one process-wide hook: if it is set, it takes the texts and no form is made;
 * otherwise a form is created, run modally and freed. The module lookup stands apart, and its
 * result can serve as the dialog's file name line.
 */
#include "base/ZQAboutDialog.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/auxv.h>

#include <algorithm>
#include <memory>

#include "platform/vcl/Button.h"
#include "platform/vcl/Label.h"

namespace {
TZQPackageAboutDlgHook& Hook()
{
    static TZQPackageAboutDlgHook h;
    return h;
}

// Yields "" for a null or empty path and for one that does not resolve, so callers test for empty
// only.
String RealPath(const char* Path)
{
    char buffer[PATH_MAX];
    return Path && *Path && realpath(Path, buffer) ? String(buffer) : String();
}
} // namespace

void ZQSetPackageAboutDlgHook(TZQPackageAboutDlgHook Value)
{
    Hook() = std::move(Value);
}

TForm* ZQCreatePackageAboutDlg(const String& AboutText, const String& ModuleFileName, const String& Extra)
{
    auto* form = TForm::CreateNew(nullptr);
    form->SetBorderStyle(bsDialog);
    form->SetPosition(poScreenCenter);
    form->SetCaption("About");
    const int margin = 12, gap = 8, textW = 340, buttonW = 75, buttonH = 25;
    int top = margin;
    auto addLabel = [&](const char* Name, const String& Text) {
        auto* label = new TLabel(form);
        label->SetName(Name);
        label->SetParent(form);
        label->SetWordWrap(true);
        label->SetBounds(margin, top, textW, 13);
        label->SetCaption(Text);
        // The height is read back after the caption is set, so a label that grew with wrapped text
        // pushes the next one down. Labels that stay 13 high get the tops 12, 33 and 54.
        top += label->GetHeight() + gap;
    };
    addLabel("AboutText", AboutText);
    addLabel("ModuleFileName", ModuleFileName);
    if (!Extra.empty())
        addLabel("Extra", Extra);
    int clientW = textW + 2 * margin;
    auto* ok = new TButton(form);
    ok->SetName("OkButton");
    ok->SetParent(form);
    ok->SetCaption("OK");
    ok->SetModalResult(mrOk);
    ok->SetDefault(true);
    ok->SetCancel(true);
    ok->SetBounds((clientW - buttonW) / 2, top + gap, buttonW, buttonH);
    form->SetActiveControl(ok);
    form->SetClientWidth(clientW);
    form->SetClientHeight(top + gap + buttonH + margin);
    return form;
}

void ZQShowPackageAboutDlg(const String& AboutText, const String& ModuleFileName, const String& Extra)
{
    if (Hook())
        return Hook()(AboutText, ModuleFileName, Extra);
    std::unique_ptr<TForm> dialog(ZQCreatePackageAboutDlg(AboutText, ModuleFileName, Extra));
    dialog->ShowModal();
}

String ZQModuleFileName(HINSTANCE Instance)
{
    if (Instance) {
        Dl_info info{};
        if (!dladdr(Instance, &info))
            return String();
        // The program's own entry carries the name it was started by, or none: the program is
        // known by its program headers, and its file by the kernel.
        Dl_info program{};
        void* headers = reinterpret_cast<void*>(getauxval(AT_PHDR));
        bool isProgram = dladdr(headers, &program) && program.dli_fbase == info.dli_fbase;
        if (!isProgram) {
            String path = RealPath(info.dli_fname);
            // A path that no longer resolves still gives the loader's own name for it.
            return path.empty() && info.dli_fname ? String(info.dli_fname) : path;
        }
    }
    // Reached for a null handle and for addresses inside the program itself.
    return RealPath("/proc/self/exe");
}
