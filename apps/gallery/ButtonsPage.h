// The gallery page of the base package's buttons and its wave player.
#pragma once

#include "apps/gallery/GalleryPage.h"

class TButtonsPage : public TGalleryPage
{
public:
    TButtonsPage();
    ~TButtonsPage() override;

protected:
    void RegisterHandlers(TForm* Form) override;

private:
    std::string FToneFile; // written by the page and removed with it
};
