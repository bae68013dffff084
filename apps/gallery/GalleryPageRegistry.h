// The list of pages that the gallery's main window offers. A page adds itself with one line in its
// own source file:
//
//   static const TGalleryPageRegistration Registration{40, "Check boxes and radio buttons",
//                                                      MakeGalleryPage<TCheckBoxPage>};
//
// The number orders the list (lower first); pages are only made when they are opened.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/gallery/GalleryOptions.h"

class TGalleryPage;

using TGalleryPageFactory = std::function<std::unique_ptr<TGalleryPage>(const TGalleryOptions& Options)>;

struct TGalleryPageInfo
{
    int Order = 0;
    std::string Title; // the caption of the page's entry in the main window
    TGalleryPageFactory Make;
    // Whether the page opens at start beside the main window (empty: it does not).
    std::function<bool(const TGalleryOptions& Options)> OpenAtStart;
};

class TGalleryPageRegistration
{
public:
    TGalleryPageRegistration(int Order, std::string Title, TGalleryPageFactory Make,
                             std::function<bool(const TGalleryOptions& Options)> OpenAtStart = {});
};

// Every registered page, by Order and then by Title.
std::vector<TGalleryPageInfo> GalleryPages();

template <typename TPage> std::unique_ptr<TGalleryPage> MakeGalleryPage(const TGalleryOptions&)
{
    return std::make_unique<TPage>();
}

// Registers the framework's classes that the pages' form files name (the package registers its own).
void RegisterGalleryClasses();
