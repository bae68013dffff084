// The gallery program: shows every control of the package; --screenshot DIR renders the pages.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "apps/gallery/Gallery.h"
#include "design/ZQPackage.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Streaming.h"

namespace {
void Usage()
{
    std::printf("usage: zq-gallery [--screenshot DIR] [--quit-after MS] [FILE]\n"
                "FILE: the file the binary editor page shows (default: a sample file)\n");
}

bool ParseArgs(int argc, char** argv, TGalleryOptions& Options)
{
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc)
            Options.ScreenshotDir = argv[++i];
        else if (!std::strcmp(argv[i], "--quit-after") && i + 1 < argc)
            Options.QuitAfterMs = std::atoi(argv[++i]);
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
    ZQInitApplication();
    ZQPackageLoad();
    RegisterClasses({TForm::StaticClass(), TButton::StaticClass(), TLabel::StaticClass(),
                     TCheckBox::StaticClass(), TRadioButton::StaticClass()});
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
