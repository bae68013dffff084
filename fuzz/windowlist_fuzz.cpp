// The window list restoring an arrangement from a settings file of arbitrary bytes: damaged
// keys, unknown and wrong classes, many windows and pages, keys nested to the depth limit. Opening
// the file succeeds or raises EZQException; ZQLoadWindowList then raises nothing, leaves the
// storage's key where it was, and makes only page dock forms with pages, whose bounds lie on the
// screen's work area and whose active page is one of theirs. The "Continue loading" question is
// answered yes and no by turns. What was restored stores and restores again to the same windows.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "base/ZQException.h"
#include "base/ZQFileStorage.h"
#include "base/ZQMemoryStorage.h"
#include "cmmctrls/ZQCmmCtrls.h"
#include "controls/ZQControls.h"
#include "design/ZQPackage.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Windows.h"
#include "tests/support/TempFolder.h"

namespace {
const std::string& SettingsFile()
{
    static const TTempFolder folder;
    static const std::string path = folder.File("settings.json");
    return path;
}

void Check(bool Condition, const char* What)
{
    if (!Condition) {
        std::fprintf(stderr, "windowlist fuzz: %s\n", What);
        std::abort();
    }
}

TMenuItem* WindowMenu()
{
    static TMenuItem* item = [] {
        ZQResetWindowSystem();
        ZQUseVirtualClock(true);
        ZQInitApplication();
        ZQPackageLoad();
        Application->OnException = [](TObject*, Exception&) {};
        // Pages of several kinds: with data of their own (the tree view), edits, a form, a label.
        ZQRegisterComponentClasses({TZQTreeView::StaticClass(), TZQEdit::StaticClass(),
                                    TZQMemo::StaticClass(), TForm::StaticClass(), TLabel::StaticClass(),
                                    TButton::StaticClass()});
        static int asked = 0;
        ZQSetMessageDlgHook(
            [](const String&, TMsgDlgType, TMsgDlgButtons, int) { return ++asked % 2 ? mrYes : mrNo; });
        auto* menu = new TMainMenu(Application);
        auto* window = new TMenuItem(menu);
        window->SetCaption("&Window");
        menu->GetItems()->Add(window);
        gWindowMenuItem = window;
        std::atexit([] {
            ZQFreeAllWindows();
            ZQPackageUnload();
            ZQDoneApplication();
        });
        return window;
    }();
    return item;
}

struct TWindowShape
{
    String Class;
    std::vector<String> Pages; // the docked controls' classes
    int ActivePage;
    bool operator<(const TWindowShape& O) const
    {
        return std::tie(Class, Pages, ActivePage) < std::tie(O.Class, O.Pages, O.ActivePage);
    }
    bool operator==(const TWindowShape& O) const = default;
};

// The restored windows, checked, as a sorted list: activation reorders the list.
std::vector<TWindowShape> CheckedShapes()
{
    std::vector<TWindowShape> out;
    TRect area = Screen->GetWorkAreaRect();
    TZQObjectList* list = ZQWindowList();
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        auto* form = dynamic_cast<TZQPageDockForm*>(list->GetItem(i));
        Check(form != nullptr, "the window list holds something that is no page dock form");
        TZQDockPageControl* pages = form->GetPageControl();
        Check(pages->GetPageCount() > 0, "a restored window without pages stayed");
        TRect r = form->GetBoundsRect();
        Check(r.left >= area.left && r.top >= area.top && r.right <= area.right && r.bottom <= area.bottom,
              "a restored window lies off the work area");
        int active = pages->GetActivePageIndex();
        Check(active >= 0 && active < pages->GetPageCount(), "the active page is none of the window's");
        TWindowShape shape{form->ClassName(), {}, active};
        for (int p = 0; p < pages->GetPageCount(); ++p) {
            TTabSheet* sheet = pages->GetPages(p);
            Check(sheet->GetControlCount() == 1, "a page does not hold one docked control");
            shape.Pages.push_back(sheet->GetControl(0)->ClassName());
        }
        out.push_back(std::move(shape));
    }
    std::sort(out.begin(), out.end());
    return out;
}

void LoadChecked(IZQValueStorage* Storage)
{
    String before = ZQGetKeyPath(Storage);
    ZQLoadWindowList(Storage, nullptr);
    Check(ZQGetKeyPath(Storage) == before, "loading moved the storage's key");
    Application->ProcessMessages(); // windows without pages go
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    TMenuItem* menu = WindowMenu();
    {
        std::ofstream out(SettingsFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(Data), std::streamsize(Size));
    }
    TComPtr<IZQValueStorage> storage;
    try {
        storage = ZQCreateFileStorage(SettingsFile());
    } catch (const EZQException&) {
        return 0;
    }
    int formsBefore = Screen->GetCustomFormCount();
    LoadChecked(storage.Get());
    std::vector<TWindowShape> shapes = CheckedShapes();
    // Forms are the windows and the pages that are forms, nothing else.
    int formPages = 0;
    for (const TWindowShape& shape : shapes)
        formPages += int(std::count(shape.Pages.begin(), shape.Pages.end(), "TForm"));
    Check(Screen->GetCustomFormCount() == formsBefore + int(shapes.size()) + formPages,
          "a form was made that is neither a window nor a page");
    Check(menu->GetCount() == ZQWindowList()->GetCount(), "the window menu does not list the windows");

    // What was restored stores and restores to the same windows.
    TComPtr<IZQValueStorage> copy = ZQCreateMemoryStorage();
    ZQStoreWindowList(copy.Get());
    ZQFreeAllWindows();
    LoadChecked(copy.Get());
    Check(CheckedShapes() == shapes, "stored and restored again, the windows changed");
    ZQFreeAllWindows();
    Application->ProcessMessages();
    return 0;
}
