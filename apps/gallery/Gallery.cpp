#include "apps/gallery/Gallery.h"

#include <cstdio>
#include <filesystem>

#include "apps/gallery/CheckBoxPage.h"
#include "apps/gallery/ComboPage.h"
#include "apps/gallery/GalleryPage.h"
#include "apps/gallery/TreeViewPage.h"
#include "platform/sdl/ZQPresenter.h"
#include "platform/win/Windows.h"

TGallery::TGallery(const TGalleryOptions& Options)
{
    FPages.push_back(std::make_unique<TEditsPage>());
    FPages.push_back(std::make_unique<TBinaryEditPage>(Options.BinaryFile));
    FPages.push_back(std::make_unique<TIntEditPage>());
    FPages.push_back(std::make_unique<TCheckBoxPage>());
    FPages.push_back(std::make_unique<TComboPage>());
    FPages.push_back(std::make_unique<TTreeViewPage>());
}

TGallery::~TGallery() = default;

int TGallery::RenderScreenshots(const std::string& Dir)
{
    std::filesystem::create_directories(Dir);
    for (auto& page : FPages) {
        page->GetForm()->Show();
        Application->ProcessMessages();
        page->PrepareScreenshot();
        std::string path = Dir + "/" + page->GetName() + ".png";
        if (!ZQSaveScreenPng(path.c_str())) {
            std::fprintf(stderr, "Could not write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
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
    if (!ZQPresenterStart("ZQCtrls gallery", 1024, 768)) {
        std::fprintf(stderr, "There is no display to open the gallery on.\n"
                             "Render every page to PNG files instead:  zq-gallery --screenshot DIR\n"
                             "or run it under a virtual display:        xvfb-run -a zq-gallery\n");
        return 2;
    }
    // The first page's form was the first form made: the application's main form.
    TForm* main = FPages.front()->GetForm();
    main->Show();
    if (QuitAfterMs > 0)
        SetTimer(nullptr, 0, UINT(QuitAfterMs), QuitTimer);
    Application->Run();
    ZQPresenterStop();
    return 0;
}
