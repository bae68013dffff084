// The gallery page laid out like an editor window: dock sites along the top and the left with
// control bars of tool buttons, separators and dividers, one bar with an edit and a combo box,
// all of which can be dragged between the sites and off to float over the desktop.
#pragma once

#include "apps/gallery/GalleryPage.h"

class TDockPage : public TGalleryPage
{
public:
    TDockPage();
    // Opens the chevron popup of the bar whose buttons do not all fit.
    void PrepareScreenshot() override;

protected:
    void RegisterHandlers(TForm* Form) override;
};
