// The form of a gallery page, and the page classes the window list restores pages from. Every
// page of the registry has a class of its own (named after its title, say TFramedEditsAndMemoPage)
// whose constructor makes the page, so that its form file is read and its handlers bound; a
// stored arrangement of windows thus restores real pages. A page form docks into a page dock
// form by its caption and shows its page's title on its tab.
#pragma once

#include <memory>
#include <vector>

#include "apps/gallery/GalleryPageRegistry.h"
#include "base/ZQDisplayName.h"
#include "platform/vcl/Form.h"

class TGalleryPage;

class TGalleryPageForm : public TForm, public IZQGetDisplayName
{
public:
    static TClass StaticClass();
    // The page's own class once it has one.
    TClass ClassType() const override { return FPageClass ? FPageClass : StaticClass(); }

    explicit TGalleryPageForm(TComponent* AOwner);
    ~TGalleryPageForm() override;

    TGalleryPage* GetPage() const { return FPage; }
    void SetPage(TGalleryPage* Page) { FPage = Page; }
    // The form owns its page from now on (a page made through its class).
    void AdoptPage(std::unique_ptr<TGalleryPage> Page);
    bool OwnsPage() const { return FOwnedPage != nullptr; }
    void SetPageClass(TClass Class, const String& Title);

    String GetDisplayName() override { return FTitle; }

protected:
    bool GetInterface(const TGUID& IID, void** Obj) override;

private:
    TGalleryPage* FPage = nullptr;
    std::unique_ptr<TGalleryPage> FOwnedPage;
    TClass FPageClass = nullptr;
    String FTitle;
};

// A class name made of the title's words: "Framed edits and memo" gives TFramedEditsAndMemoPage.
String GalleryPageClassName(const String& Title);
// Makes the pages' classes (once per process and page title) and registers them with the window
// list's class registry; answers them in the order of Pages.
std::vector<TClass> RegisterGalleryPageClasses(const std::vector<TGalleryPageInfo>& Pages,
                                               const TGalleryOptions& Options);
