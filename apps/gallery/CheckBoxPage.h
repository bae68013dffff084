// The gallery page of check boxes and radio buttons.
#pragma once

#include "apps/gallery/GalleryPage.h"

class TCheckBoxPage : public TGalleryPage
{
public:
    TCheckBoxPage() { Load("CheckBoxPage"); }

protected:
    void RegisterHandlers(TForm* Form) override;
};
