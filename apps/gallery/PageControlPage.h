// The gallery page of the page control: three pages, and tool windows made by a button that can
// be docked into the page control as pages of their own by dragging their caption, and dragged
// out again by their tab.
#pragma once

#include "apps/gallery/GalleryPage.h"

class TPageControlPage : public TGalleryPage
{
public:
    TPageControlPage();
    ~TPageControlPage() override;
    // One tool window docked in as a fourth page, and another floating beside the form.
    void PrepareScreenshot() override;

protected:
    void RegisterHandlers(TForm* Form) override;

private:
    TForm* MakeToolWindow();
    void SetStatus(const String& Text);

    int FToolCount = 0;
};
