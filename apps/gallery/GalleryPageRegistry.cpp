/*
 * Collects the pages that register themselves from static objects and hands them out as a sorted
 * copy. The registry itself stays in registration order, which can differ between source files, so
 * the sort is what makes the list predictable.
 */
#include "apps/gallery/GalleryPageRegistry.h"

#include <algorithm>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Streaming.h"

namespace {
// Made on first use, so that registrations in other files' static objects find it ready.
std::vector<TGalleryPageInfo>& Registry()
{
    static std::vector<TGalleryPageInfo> pages;
    return pages;
}
} // namespace

TGalleryPageRegistration::TGalleryPageRegistration(
    int Order, std::string Title, TGalleryPageFactory Make,
    std::function<bool(const TGalleryOptions& Options)> OpenAtStart)
{
    Registry().push_back({Order, std::move(Title), std::move(Make), std::move(OpenAtStart)});
}

std::vector<TGalleryPageInfo> GalleryPages()
{
    std::vector<TGalleryPageInfo> pages = Registry();
    // Title decides only between equal Orders: 10 "B" comes before 20 "A", but 10 "A" before 10
    // "B".
    std::stable_sort(pages.begin(), pages.end(), [](const TGalleryPageInfo& A, const TGalleryPageInfo& B) {
        return A.Order != B.Order ? A.Order < B.Order : A.Title < B.Title;
    });
    return pages;
}

void RegisterGalleryClasses()
{
    RegisterClasses({TForm::StaticClass(), TButton::StaticClass(), TLabel::StaticClass(),
                     TCheckBox::StaticClass(), TRadioButton::StaticClass()});
}
