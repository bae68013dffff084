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
    bool SingleWindow = false; // the whole screen in one desktop window instead of a window per form
    double Scale = 0;          // > 0: the screen's resolution is 96 dpi times this; 0: the desktop's
    bool ShowPages = false;    // shows every page at once, each as its screenshot shows it
};

class TGalleryPage;

class TGallery
{
public:
    explicit TGallery(const TGalleryOptions& Options);
    ~TGallery();
    int RenderScreenshots(const std::string& Dir);
    int RunInteractive(const TGalleryOptions& Options);

private:
    std::vector<std::unique_ptr<TGalleryPage>> FPages;
};
