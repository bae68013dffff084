// The form designer program: zq-designer [FILE] [--screenshot PNG].
#include <cstdio>

#include "apps/designer/DesignerPackages.h"
#include "apps/designer/DesignerWindow.h"
#include "apps/designer/FormDesigner.h"
#include "design/ZQCtrlsReg.h"
#include "design/ZQPackage.h"
#include "platform/sdl/ZQPresenter.h"
#include "platform/win/Screen.h"
#include "platform/win/Windows.h"

namespace {
// Called from the message loop when the time set by QuitAfterMs is up; the quit message makes
// Application->Run return, so that Run still stops the presenter.
void QuitTimer(HWND, UINT, UINT_PTR, DWORD)
{
    PostQuitMessage(0);
}

int Run(const TDesignerOptions& Options)
{
    // Declared before the window that is given it, so it is destroyed after it.
    TFormDesigner designer;
    TDesignerWindow window(designer);
    // A file that fails to open is reported, but the designer still starts.
    if (!Options.FileName.empty() && !window.OpenFile(Options.FileName))
        std::fprintf(stderr, "zq-designer: %s\n", window.GetStatus().c_str());
    window.ShowAll();
    // Handles the waiting messages, paints among them, before a screenshot is taken.
    Application->ProcessMessages();
    // This way out comes before the presenter starts, so a screenshot needs no display.
    if (!Options.Screenshot.empty()) {
        if (!ZQSaveScreenPng(Options.Screenshot.c_str())) {
            std::fprintf(stderr, "zq-designer: could not write %s\n", Options.Screenshot.c_str());
            return 1;
        }
        std::printf("%s\n", Options.Screenshot.c_str());
        return 0;
    }
    if (!ZQPresenterStart("zq-designer", 1024, 768, zpmDesktopWindows)) {
        std::fprintf(stderr, "There is no display to open the designer on.\n"
                             "Render it to a PNG file instead:  zq-designer --screenshot FILE.png\n"
                             "or run it under a virtual display: xvfb-run -a zq-designer\n");
        return 2;
    }
    // Closing the main window ends the designer.
    window.GetMainForm()->OnClose = [](TObject*, TCloseAction&) { PostQuitMessage(0); };
    if (Options.QuitAfterMs > 0)
        SetTimer(nullptr, 0, UINT(Options.QuitAfterMs), QuitTimer);
    Application->Run();
    ZQPresenterStop();
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    TDesignerOptions options;
    String error;
    // Wrong arguments and the help text end here, before anything is set up that would need
    // undoing.
    if (!ParseDesignerArgs(argc, argv, options, error)) {
        std::fprintf(stderr, "zq-designer: %s\n%s", error.c_str(), DesignerUsage().c_str());
        return 2;
    }
    if (options.ShowHelp) {
        std::fputs(DesignerUsage().c_str(), stdout);
        return 0;
    }
    ZQInitApplication();
    ZQPackageLoad();
    Register();
    RegisterStandardComponents();
    int rc = 0;
    // Run's window and designer are destroyed by the time it returns or throws, thus before the
    // package is unloaded, and the catch lets that clean-up run after such a failure.
    try {
        rc = Run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zq-designer: %s\n", e.what());
        rc = 1;
    }
    ZQPackageUnload();
    ZQDoneApplication();
    return rc;
}
