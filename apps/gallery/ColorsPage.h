// The gallery page of the colour and brush controls.
#pragma once

#include "apps/gallery/GalleryPage.h"
#include "platform/vcl/Graphics.h"

class TColorsPage : public TGalleryPage
{
public:
    TColorsPage();
    ~TColorsPage() override;

    // The colour picker's popup open, its fourth square hot.
    void PrepareScreenshot() override;

protected:
    void RegisterHandlers(TForm* Form) override;

private:
    void ColorChosen(TColor Color);
    void SetStatus(const String& Text);

    // The pen and brush the previews show; the page changes them and repaints the previews.
    TPen FPen;
    TBrush FBrush;
};
