// What the tree view fuzz targets share: one shown form made once, and the tree as text.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "cmmctrls/ZQCmmCtrls.h"
#include "design/ZQPackage.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Windows.h"

inline TForm* TreeFuzzForm()
{
    static TForm* form = [] {
        ZQResetWindowSystem();
        ZQUseVirtualClock(true);
        ZQInitApplication();
        ZQPackageLoad();
        Application->OnException = [](TObject*, Exception&) {};
        auto* f = new TForm(Application);
        f->SetBounds(0, 0, 400, 300);
        f->Show();
        Application->ProcessMessages();
        // The windows go before the window system does, so nothing they hold is left at exit.
        std::atexit([] {
            ZQPackageUnload();
            ZQDoneApplication();
        });
        return f;
    }();
    return form;
}

inline String TreeFuzzOutline(TCustomTreeView* View)
{
    // Level, class, text and images of every node, in depth-first order.
    String out;
    View->GetItems()->ForEachNode([&out](TTreeNode* n, int Level) {
        out += std::to_string(Level) + " " + n->ClassName() + " " + std::to_string(n->GetImageIndex()) + " " +
               std::to_string(n->GetOverlayIndex()) + " " + n->GetText() + "\n";
    });
    return out;
}

inline void TreeFuzzCheck(bool Condition, const char* What)
{
    if (!Condition) {
        std::fprintf(stderr, "tree fuzz: %s\n", What);
        std::abort();
    }
}
