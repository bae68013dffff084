// The gallery: every control of the package on real forms, loaded from form files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"

struct TGalleryOptions
{
    std::string ScreenshotDir; // non-empty: render every page to PNG files and exit
    int QuitAfterMs = 0;       // > 0: close the gallery after this long (CI runs)
    std::string BinaryFile;    // the binary editor page's file; empty: a sample file
};

class TGalleryPage;

class TGallery
{
public:
    explicit TGallery(const TGalleryOptions& Options);
    ~TGallery();
    int RenderScreenshots(const std::string& Dir);
    int RunInteractive(int QuitAfterMs);

private:
    std::vector<std::unique_ptr<TGalleryPage>> FPages;
};
