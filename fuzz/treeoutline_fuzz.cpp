// The tree outline reader on arbitrary bytes: it reads the outline or raises ETreeViewError, and
// then the tree view keeps the tree it had. An outline that reads is written and read again to
// the same nodes, and loads into a tree view that writes it out the same way.
#include <cstdint>

#include "TreeFuzzSupport.h"
#include "platform/vcl/StringStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static TTreeView* view = [] {
        auto* v = new TTreeView(TreeFuzzForm());
        v->SetParent(TreeFuzzForm());
        v->SetBounds(0, 0, 300, 200);
        return v;
    }();
    String text(reinterpret_cast<const char*>(Data), Size);
    TTreeNodeInfoList infos;
    try {
        ZQParseTreeOutline(text, infos);
    } catch (const ETreeViewError&) {
        // Refused: loading it into the view must leave the view's tree alone.
        view->GetItems()->Clear();
        view->GetItems()->Add(nullptr, "kept");
        TStringStream s(text);
        bool refused = false;
        try {
            view->GetItems()->LoadFromStream(&s);
        } catch (const ETreeViewError&) {
            refused = true;
        }
        TreeFuzzCheck(refused, "the view accepted an outline the reader refused");
        TreeFuzzCheck(TreeFuzzOutline(view) == "0 TTreeNode 0 -1 kept\n",
                      "a refused outline changed the tree");
        return 0;
    }
    String written = ZQFormatTreeOutline(infos);
    TTreeNodeInfoList again;
    ZQParseTreeOutline(written, again);
    TreeFuzzCheck(again.size() == infos.size(), "the written outline has another node count");
    for (size_t i = 0; i < infos.size(); ++i)
        TreeFuzzCheck(again[i].Level == infos[i].Level && again[i].Text == infos[i].Text,
                      "the written outline reads back differently");
    if (infos.size() <= 2000) {
        TStringStream s(text);
        view->GetItems()->LoadFromStream(&s);
        TStringStream out("");
        view->GetItems()->SaveToStream(&out);
        TreeFuzzCheck(out.GetDataString() == written, "the view writes another outline than it read");
    }
    return 0;
}
