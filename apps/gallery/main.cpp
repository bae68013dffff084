// The gallery program: shows every control of the package; --screenshot DIR renders the pages.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "apps/gallery/Gallery.h"
#include "design/ZQPackage.h"
#include "platform/sdl/ZQPresenter.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Streaming.h"
#include "platform/win/Screen.h"

namespace {
void Usage()
{
    std::printf("usage: zq-gallery [--screenshot DIR] [--quit-after MS] [--scale N] [--single-window]\n"
                "                  [--show-pages] [FILE]\n"
                "FILE: the file the binary editor page shows (default: a sample file)\n"
                "--scale N: draw everything N times the size (default: ZQ_SCALE, or the display's)\n"
                "--single-window: show the whole screen in one window instead of a window per form\n"
                "--show-pages: show every page at once\n");
}

bool ParseArgs(int argc, char** argv, TGalleryOptions& Options)
{
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc)
            Options.ScreenshotDir = argv[++i];
        else if (!std::strcmp(argv[i], "--quit-after") && i + 1 < argc)
            Options.QuitAfterMs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--scale") && i + 1 < argc) {
            Options.Scale = std::atof(argv[++i]);
            if (Options.Scale <= 0) {
                std::fprintf(stderr, "zq-gallery: --scale wants a number above 0\n");
                return false;
            }
        } else if (!std::strcmp(argv[i], "--single-window"))
            Options.SingleWindow = true;
        else if (!std::strcmp(argv[i], "--show-pages"))
            Options.ShowPages = true;
        else if (!std::strcmp(argv[i], "--help")) {
            Usage();
            std::exit(0);
        } else if (argv[i][0] != '-' && Options.BinaryFile.empty()) {
            Options.BinaryFile = argv[i];
        } else {
            Usage();
            return false;
        }
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    TGalleryOptions options;
    if (!ParseArgs(argc, argv, options))
        return 2;
    // The resolution is set before the first window and font are made. Screenshots are rendered
    // headless, so the display is not asked for them.
    double scale = options.Scale;
    if (scale <= 0)
        scale = options.ScreenshotDir.empty() ? ZQPresenterDisplayScale() : ZQScaleFromEnvironment();
    if (scale > 0) {
        ZQScreenSetPixelsPerInch(int(96 * scale + 0.5));
        // A headless screen as big as the forms became (the presenter sizes it to the desktop).
        ZQScreenSetSize(ZQScaleToScreen(1024), ZQScaleToScreen(768));
    }
    ZQInitApplication();
    ZQPackageLoad();
    RegisterClasses({TForm::StaticClass(), TButton::StaticClass(), TLabel::StaticClass(),
                     TCheckBox::StaticClass(), TRadioButton::StaticClass()});
    int rc = 0;
    try {
        TGallery gallery(options);
        rc = options.ScreenshotDir.empty() ? gallery.RunInteractive(options)
                                           : gallery.RenderScreenshots(options.ScreenshotDir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zq-gallery: %s\n", e.what());
        rc = 1;
    }
    ZQPackageUnload();
    ZQDoneApplication();
    return rc;
}
