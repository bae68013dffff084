// The gallery program: shows every control of the package; --screenshot DIR renders the pages.
#include <cstdio>

#include "apps/gallery/Gallery.h"
#include "design/ZQPackage.h"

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
