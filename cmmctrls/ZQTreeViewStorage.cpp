// The tree in a value storage, below the open key K:
//   "AllowEditing"     Boolean, not ReadOnly
//   "SelectedNodeIdx"  integer, the selected node's absolute index (only while one is selected)
//   <index>\           one key per node, named by its absolute index, nested like the tree,
//                      holding "ClassName", "Caption" and the image indices (TZQTreeNode)
// Storing first removes the node keys and "SelectedNodeIdx" of an earlier store, so exactly the
// current tree is stored; loading takes the keys in numeric order and skips other names.
#include <algorithm>

#include "base/ZQCtlUtils.h"
#include "base/ZQException.h"
#include "base/ZQValueStorageKeeper.h"
#include "cmmctrls/ZQCustomTreeView.h"
#include "resources/ZQResStrings.h"

namespace {
bool IsIndexName(const String& Name)
{
    return !Name.empty() &&
           std::all_of(Name.begin(), Name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The index names of the open key in numeric order ("2" before "10").
std::vector<String> IndexKeyNames(IZQValueStorage* Storage)
{
    std::vector<String> names;
    ZQReadSubKeyNames(Storage, names);
    names.erase(std::remove_if(names.begin(), names.end(), [](const String& n) { return !IsIndexName(n); }),
                names.end());
    auto digits = [](const String& n) {
        size_t z = n.find_first_not_of('0');
        return z == String::npos ? String("0") : n.substr(z);
    };
    std::stable_sort(names.begin(), names.end(), [&](const String& a, const String& b) {
        String da = digits(a), db = digits(b);
        return da.size() != db.size() ? da.size() < db.size() : da < db;
    });
    return names;
}

int KeyDepth(const String& Path)
{
    if (Path.empty())
        return 0;
    return int(std::count(Path.begin(), Path.end(), '\\')) + 1;
}

struct TNodeAt
{
    TTreeNode* Node;
    int Level;
};

std::vector<TNodeAt> NodesInOrder(TTreeNodes* Items)
{
    std::vector<TNodeAt> out;
    Items->ForEachNode([&out](TTreeNode* N, int Level) { out.push_back({N, Level}); });
    return out;
}
} // namespace

void TZQCustomTreeView::StoreData(IZQValueStorage* Storage)
{
    if (!Storage)
        return;
    TZQTempCursor cursor(ZQWaitCursor);
    std::vector<TNodeAt> nodes = NodesInOrder(GetItems());
    String path = ZQGetKeyPath(Storage);
    int deepest = 0;
    for (const TNodeAt& n : nodes)
        deepest = std::max(deepest, n.Level + 1);
    // Everything that can fail is checked before the stored tree is touched.
    if (KeyDepth(path) + deepest > ZQMaxKeyDepth)
        throw EZQException("The tree is nested too deeply to be stored: its keys would lie " +
                               std::to_string(KeyDepth(path) + deepest) + " levels deep, at most " +
                               std::to_string(ZQMaxKeyDepth) + " are possible",
                           this, "TZQCustomTreeView.StoreData", svError);
    TZQKeyPathKeeper keeper(Storage);
    std::vector<String> old = IndexKeyNames(Storage);
    for (const String& name : old)
        ZQDeleteAbsoluteKey(Storage, path.empty() ? name : path + "\\" + name);
    ZQDeleteValue(Storage, "SelectedNodeIdx");

    Storage->WriteBoolean("AllowEditing", !GetReadOnly());
    if (TTreeNode* sel = GetSelected())
        Storage->WriteInteger("SelectedNodeIdx", sel->GetAbsoluteIndex());
    int open = 0; // node keys open below K
    for (size_t k = 0; k < nodes.size(); ++k) {
        for (; open > nodes[k].Level; --open)
            ZQOpenKey(Storage, "..", false);
        if (!ZQOpenKey(Storage, std::to_string(k), true))
            throw EZQException("Cannot create the key of node " + std::to_string(k), this,
                               "TZQCustomTreeView.StoreData", svError);
        ++open;
        if (auto* zq = dynamic_cast<TZQTreeNode*>(nodes[k].Node))
            zq->StoreData(Storage);
    }
}

void TZQCustomTreeView::LoadData(IZQValueStorage* Storage)
{
    if (!Storage)
        return;
    TZQTempCursor cursor(ZQWaitCursor);
    SetReadOnly(!Storage->ReadBoolean("AllowEditing", true));
    TTreeNodes* items = GetItems();
    {
        TZQKeyPathKeeper keeper(Storage);
        items->BeginUpdate();
        TScopeGuard endUpdate([items] { items->EndUpdate(); });
        struct TOpen
        {
            TTreeNode* Parent;
            std::vector<String> Names;
            size_t Next = 0;
        };
        std::vector<TOpen> open;
        open.push_back(TOpen{nullptr, IndexKeyNames(Storage)});
        TClass kept = FNodeClass;
        while (!open.empty()) {
            TOpen& top = open.back();
            if (top.Next >= top.Names.size()) {
                open.pop_back();
                if (!open.empty())
                    ZQOpenKey(Storage, "..", false);
                continue;
            }
            String name = top.Names[top.Next++];
            TTreeNode* parent = top.Parent;
            if (!ZQOpenKey(Storage, name, false))
                continue;
            TTreeNode* node = nullptr;
            {
                TScopeGuard restore([this, kept] { FNodeClass = kept; });
                FNodeClass = NodeClassNamed(Storage->ReadString("ClassName", RStrNoneCaption),
                                            "TZQCustomTreeView.LoadData");
                node = items->AddChild(parent, Storage->ReadString("Caption", RStrNoneCaption));
            }
            if (auto* zq = dynamic_cast<TZQTreeNode*>(node))
                zq->LoadData(Storage);
            open.push_back(TOpen{node, IndexKeyNames(Storage)});
        }
    }
    int32_t sel = Storage->ReadInteger("SelectedNodeIdx", -1);
    if (sel >= 0 && sel < items->GetCount()) {
        SetSelected(items->GetItem(sel));
        if (TTreeNode* n = GetSelected())
            n->MakeVisible();
    }
}
