// The gallery: a main window listing every page, and the pages, each a form read from a form file
// with the controls on it wired to the gallery's own code.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/gallery/GalleryMainWindow.h"
#include "apps/gallery/GalleryOptions.h"
#include "apps/gallery/GalleryPageRegistry.h"
#include "apps/gallery/GalleryWindows.h"
#include "platform/vcl/Forms.h"

class TGalleryPage;

class TGallery
{
public:
    explicit TGallery(const TGalleryOptions& Options);
    ~TGallery();
    int RenderScreenshots(const std::string& Dir);
    int RunInteractive(int QuitAfterMs);

    TGalleryMainWindow& GetMainWindow() { return *FMainWindow; }
    TGalleryWindows& GetWindows() { return *FWindows; }
    size_t GetPageCount() const { return FPageInfos.size(); }
    // Makes the page on first use, then shows it in front; answers it.
    TGalleryPage* OpenPage(size_t Index);
    // The page if it was made; nullptr otherwise.
    TGalleryPage* GetPage(size_t Index) const { return FPages.at(Index).get(); }

    // Shows the main window and the pages that open at start (the binary editor, when a file was
    // named to open in it).
    void ShowStartWindows();

private:
    bool RenderWindowScreenshots(const std::string& Dir);

    TGalleryOptions FOptions;
    std::vector<TGalleryPageInfo> FPageInfos;
    std::vector<TClass> FPageClasses;
    // Declared before the pages: the pages' forms go first, then the main form.
    std::unique_ptr<TGalleryMainWindow> FMainWindow;
    std::unique_ptr<TGalleryWindows> FWindows;
    std::vector<std::unique_ptr<TGalleryPage>> FPages;
};
