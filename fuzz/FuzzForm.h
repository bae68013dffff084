// What the fuzz targets that drive controls share: the application with the package loaded, on
// the virtual clock, and one shown form made once to put the controls on. Errors raised inside
// message handlers go to the application's OnException, which swallows them: inputs may cause
// them, and only crashes, sanitizer findings and broken invariants count. At exit the package and
// the application (with the form and its windows) go before the window system does, so the leak
// check finds nothing they hold.
#pragma once

#include <cstdlib>

#include "design/ZQPackage.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Windows.h"

inline TForm* ZQFuzzForm(int Width, int Height)
{
    static TForm* form = [Width, Height] {
        ZQResetWindowSystem();
        ZQUseVirtualClock(true);
        ZQInitApplication();
        ZQPackageLoad();
        Application->OnException = [](TObject*, Exception&) {};
        auto* f = new TForm(Application);
        f->SetBounds(0, 0, Width, Height);
        f->Show();
        Application->ProcessMessages();
        std::atexit([] {
            ZQPackageUnload();
            ZQDoneApplication();
        });
        return f;
    }();
    return form;
}
