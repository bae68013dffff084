// What the tree view fuzz targets share: the shown form, and the tree as text.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "cmmctrls/ZQCmmCtrls.h"
#include "fuzz/FuzzForm.h"

inline TForm* TreeFuzzForm()
{
    return ZQFuzzForm(400, 300);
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
