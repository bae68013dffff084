#include "apps/gallery/Gallery.h"

#include <vector>

#include <cstdio>
#include <filesystem>

#include "apps/gallery/GalleryPage.h"
#include "apps/gallery/GalleryPageForm.h"
#include "cmmctrls/ZQWindowList.h"
#include "platform/sdl/ZQPresenter.h"
#include "platform/win/Screen.h"
#include "platform/win/Windows.h"

TGallery::TGallery(const TGalleryOptions& Options)
    : FOptions(Options), FPageInfos(GalleryPages()),
      FPageClasses(RegisterGalleryPageClasses(FPageInfos, Options))
{
    FMainWindow = std::make_unique<TGalleryMainWindow>(FPageInfos, [this](size_t Index) { OpenPage(Index); });
    FWindows = std::make_unique<TGalleryWindows>(*FMainWindow, FPageInfos, FPageClasses);
    FPages.resize(FPageInfos.size());
}

TGallery::~TGallery()
{
    // The page dock forms first: pages docked in them go along, and tell their gallery pages.
    ZQFreeAllWindows();
    FWindows.reset();
    // Then the pages' forms, while the pages are whole: a form's OnDestroy is its page's handler.
    for (std::unique_ptr<TGalleryPage>& page : FPages)
        if (page)
            delete page->GetForm();
}

TGalleryPage* TGallery::OpenPage(size_t Index)
{
    std::unique_ptr<TGalleryPage>& page = FPages.at(Index);
    // A page whose form went with a closed window is made anew.
    if (!page || !page->GetForm()) {
        page = FPageInfos[Index].Make(FOptions);
        if (auto* form = dynamic_cast<TGalleryPageForm*>(page->GetForm()))
            form->SetPageClass(FPageClasses.at(Index), FPageInfos[Index].Title);
    }
    page->GetForm()->Show();
    return page.get();
}

void TGallery::ShowStartWindows()
{
    FMainWindow->GetForm()->Show();
    FWindows->Restore();
    for (size_t i = 0; i < FPageInfos.size(); ++i)
        if (FPageInfos[i].OpenAtStart && FPageInfos[i].OpenAtStart(FOptions))
            OpenPage(i);
}

namespace {
bool SaveScreen(const std::string& Dir, const std::string& Name)
{
    std::string path = Dir + "/" + Name + ".png";
    if (!ZQSaveScreenPng(path.c_str())) {
        std::fprintf(stderr, "Could not write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}
} // namespace

bool TGallery::RenderWindowScreenshots(const std::string& Dir)
{
    // A window with two pages docked as tabs, and the Window menu listing it and a second one.
    TForm* main = FMainWindow->GetForm();
    FWindows->NewWindow();
    TZQPageDockForm* window = FWindows->DockPage(0);
    FWindows->DockPage(FPageInfos.size() > 4 ? 4 : 0);
    window->SetBounds(20, 20, ZQScaleToScreen(660), ZQScaleToScreen(520));
    FWindows->NewWindow()->Hide();
    Application->ProcessMessages();
    bool saved = SaveScreen(Dir, "PageDockWindow");
    main->Show();
    Application->ProcessMessages();
    SendMessage(main->GetHandle(), WM_SYSCOMMAND, SC_KEYMENU, 'w');
    Application->ProcessMessages();
    saved = saved && SaveScreen(Dir, main->GetName() + "-window-menu");
    EndMenu();
    ZQFreeAllWindows();
    Application->ProcessMessages();
    return saved;
}

int TGallery::RenderScreenshots(const std::string& Dir)
{
    std::filesystem::create_directories(Dir);
    TForm* main = FMainWindow->GetForm();
    main->Show();
    Application->ProcessMessages();
    if (!SaveScreen(Dir, main->GetName()))
        return 1;
    // The main window once more with its Pages menu open, as Alt+P opens it.
    SendMessage(main->GetHandle(), WM_SYSCOMMAND, SC_KEYMENU, 'p');
    Application->ProcessMessages();
    bool saved = SaveScreen(Dir, main->GetName() + "-menu");
    EndMenu();
    if (!saved || !RenderWindowScreenshots(Dir))
        return 1;
    main->Hide();
    for (size_t i = 0; i < FPageInfos.size(); ++i) {
        TGalleryPage* page = OpenPage(i);
        Application->ProcessMessages();
        page->PrepareScreenshot();
        if (!SaveScreen(Dir, page->GetName()))
            return 1;
        page->GetForm()->Hide();
        Application->ProcessMessages();
    }
    return 0;
}

namespace {
void QuitTimer(HWND, UINT, UINT_PTR Id, DWORD)
{
    KillTimer(nullptr, Id);
    if (Application->GetMainForm())
        Application->GetMainForm()->Close();
    else
        Application->Terminate();
}
} // namespace

int TGallery::RunInteractive(int QuitAfterMs)
{
    if (!ZQPresenterStart("ZQCtrls gallery", 1024, 768,
                          FOptions.SingleWindow ? zpmSingleWindow : zpmDesktopWindows)) {
        std::fprintf(stderr, "There is no display to open the gallery on.\n"
                             "Render every page to PNG files instead:  zq-gallery --screenshot DIR\n"
                             "or run it under a virtual display:        xvfb-run -a zq-gallery\n");
        return 2;
    }
    ShowStartWindows();
    if (FOptions.ShowPages) {
        std::vector<TGalleryPage*> pages;
        for (size_t i = 0; i < FPageInfos.size(); ++i) {
            pages.push_back(OpenPage(i));
            Application->ProcessMessages();
        }
        // Preparing a page may activate its form, which ends what an earlier page opened (a list
        // closes when its form loses the activation): prepare from the last page to the first, so
        // that the pages first in the list keep their state in front.
        for (auto it = pages.rbegin(); it != pages.rend(); ++it) {
            (*it)->PrepareScreenshot();
            Application->ProcessMessages();
        }
        // Shown already; showing it again would activate it over the last page.
        Application->SetShowMainForm(false);
    }
    if (QuitAfterMs > 0)
        SetTimer(nullptr, 0, UINT(QuitAfterMs), QuitTimer);
    Application->Run();
    ZQPresenterStop();
    return 0;
}
