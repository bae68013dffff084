// The gallery program: shows every control of the package; --screenshot DIR renders the pages.
#include <cstdio>

#include "apps/gallery/Gallery.h"
#include "design/ZQPackage.h"
#include "platform/sdl/ZQPresenter.h"
#include "platform/win/Screen.h"

namespace {
// The resolution is set before the first window and font are made. Screenshots are rendered
// headless, so the display is not asked for them.
void SetResolution(const TGalleryOptions& Options)
{
    double scale = Options.Scale;
    if (scale <= 0)
        scale = Options.ScreenshotDir.empty() ? ZQPresenterDisplayScale() : ZQScaleFromEnvironment();
    if (scale <= 0)
        return;
    ZQScreenSetPixelsPerInch(int(96 * scale + 0.5));
    // A headless screen as big as the forms become (the presenter sizes it to the desktop).
    ZQScreenSetSize(ZQScaleToScreen(1024), ZQScaleToScreen(768));
}
} // namespace

int main(int argc, char** argv)
{
    TGalleryOptions options;
    std::string error;
    if (!ParseGalleryArgs(argc, argv, options, error)) {
        std::fprintf(stderr, "zq-gallery: %s\nzq-gallery --help lists the options.\n", error.c_str());
        return 2;
    }
    if (options.ShowHelp) {
        std::fputs(GalleryUsage().c_str(), stdout);
        return 0;
    }
    SetResolution(options);
    ZQInitApplication();
    ZQPackageLoad();
    RegisterGalleryClasses();
    int rc = 0;
    try {
        TGallery gallery(options);
        rc = options.ScreenshotDir.empty() ? gallery.RunInteractive(options.QuitAfterMs)
                                           : gallery.RenderScreenshots(options.ScreenshotDir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zq-gallery: %s\n", e.what());
        rc = 1;
    }
    ZQPackageUnload();
    ZQDoneApplication();
    return rc;
}
