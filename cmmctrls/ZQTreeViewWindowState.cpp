// The window-state record that keeps the nodes of a tree view while its window is re-created:
//   node list of the top level; top item's absolute index or -1; selected node's or -1;
// where a node list is its count and, per node: class name, the node list of its children, then
// the node's own data (TZQTreeNode::StoreData), so a node expands after its children exist.
// Both directions walk the tree with a stack of their own: any depth is fine.
#include "base/ZQException.h"
#include "cmmctrls/ZQCustomTreeView.h"
#include "resources/ZQResStrings.h"

namespace {
int ChildCount(TTreeNode* Node)
{
    int n = 0;
    for (TTreeNode* c = Node ? Node->getFirstChild() : nullptr; c; c = c->getNextSibling())
        ++n;
    return n;
}

int TopLevelCount(TTreeNodes* Items)
{
    int n = 0;
    for (TTreeNode* c = Items->GetFirstNode(); c; c = c->getNextSibling())
        ++n;
    return n;
}

void StoreNodeData(TTreeNode* Node, TStream* Stream)
{
    if (auto* zq = dynamic_cast<TZQTreeNode*>(Node)) {
        zq->StoreData(Stream);
        return;
    }
    // A node of the framework's own class: the same fields.
    ZQStreamWriteStr(Stream, Node->GetText());
    for (int32_t v :
         {Node->GetImageIndex(), Node->GetSelectedIndex(), Node->GetStateIndex(), Node->GetOverlayIndex()})
        ZQStreamWriteLongInt(Stream, v);
    ZQStreamWriteInt64(Stream, int64_t(reinterpret_cast<intptr_t>(Node->GetData())));
    ZQStreamWriteBoolean(Stream, Node->GetExpanded());
    ZQStreamWriteBoolean(Stream, Node->GetHasChildren());
}
} // namespace

TClass TZQCustomTreeView::NodeClassNamed(const String& Name, const char* Routine)
{
    TClass found = nullptr;
    if (!ZQFindTreeNodeClass(Name, found)) {
        throw EZQException(Format(RStrUnregisteredTreeNodeClass, Name.c_str()), this, Routine, 3);
    }
    return found;
}

void TZQCustomTreeView::WriteWindowState(TStream* Stream)
{
    TTreeNodes* items = GetItems();
    ZQStreamWriteLongInt(Stream, TopLevelCount(items));
    for (TTreeNode* n = items->GetFirstNode(); n;) {
        ZQStreamWriteStr(Stream, n->ClassName());
        ZQStreamWriteLongInt(Stream, ChildCount(n));
        if (TTreeNode* c = n->getFirstChild()) {
            n = c;
            continue;
        }
        // A node without children is complete; so is every parent whose last child it was.
        while (n) {
            StoreNodeData(n, Stream);
            if (TTreeNode* s = n->getNextSibling()) {
                n = s;
                break;
            }
            n = n->GetParent();
        }
    }
    TTreeNode* top = GetTopItem();
    TTreeNode* sel = GetSelected();
    ZQStreamWriteLongInt(Stream, top ? top->GetAbsoluteIndex() : -1);
    ZQStreamWriteLongInt(Stream, sel ? sel->GetAbsoluteIndex() : -1);
}

void TZQCustomTreeView::ReadWindowState(TStream* Stream)
{
    TTreeNodes* items = GetItems();
    struct TOpen
    {
        TTreeNode* Node;
        int32_t Left;
    };
    std::vector<TOpen> open{{nullptr, ZQStreamReadLongInt(Stream)}};
    TClass kept = FNodeClass;
    while (!open.empty()) {
        TOpen& top = open.back();
        if (top.Left <= 0) {
            TTreeNode* done = top.Node;
            open.pop_back();
            if (auto* zq = dynamic_cast<TZQTreeNode*>(done))
                zq->LoadData(Stream);
            continue;
        }
        --top.Left;
        TTreeNode* parent = top.Node;
        FNodeClass = NodeClassNamed(ZQStreamReadStr(Stream), "CreateWnd");
        TTreeNode* node = nullptr;
        try {
            node = items->AddChild(parent, String());
        } catch (...) {
            FNodeClass = kept;
            throw;
        }
        FNodeClass = kept;
        open.push_back(TOpen{node, ZQStreamReadLongInt(Stream)});
    }
    int32_t topIndex = ZQStreamReadLongInt(Stream);
    int32_t selIndex = ZQStreamReadLongInt(Stream);
    int count = items->GetCount();
    if (topIndex >= 0 && topIndex < count)
        SetTopItem(items->GetItem(topIndex));
    if (selIndex >= 0 && selIndex < count)
        SetSelected(items->GetItem(selIndex));
}

bool TZQCustomTreeView::KeptNodes(TTreeNodeInfoList& Infos) const
{
    if (!FWindowState)
        return TZQTreeViewBase::KeptNodes(Infos);
    // The record read without making nodes: each node's data follows its children, so the list
    // gets a place for a node when its class is read and its fields when its data is.
    Infos.clear();
    int64_t position = FWindowState->GetPosition();
    TScopeGuard back([this, position] { FWindowState->SetPosition(position); });
    FWindowState->Rewind();
    struct TOpen
    {
        size_t Index;
        int32_t Left;
    };
    std::vector<TOpen> open{{SIZE_MAX, ZQStreamReadLongInt(FWindowState)}};
    while (!open.empty()) {
        TOpen& top = open.back();
        if (top.Left <= 0) {
            size_t done = top.Index;
            open.pop_back();
            if (done == SIZE_MAX)
                continue;
            TTreeNodeInfo& i = Infos[done];
            i.Text = ZQStreamReadStr(FWindowState);
            i.ImageIndex = ZQStreamReadLongInt(FWindowState);
            i.SelectedIndex = ZQStreamReadLongInt(FWindowState);
            i.StateIndex = ZQStreamReadLongInt(FWindowState);
            i.OverlayIndex = ZQStreamReadLongInt(FWindowState);
            i.Data = reinterpret_cast<void*>(intptr_t(ZQStreamReadInt64(FWindowState)));
            i.Expanded = ZQStreamReadBoolean(FWindowState);
            i.HasChildren = ZQStreamReadBoolean(FWindowState);
            continue;
        }
        --top.Left;
        ZQStreamReadStr(FWindowState); // the class name: form data holds none
        TTreeNodeInfo info;
        info.Level = int(open.size()) - 1;
        Infos.push_back(info);
        open.push_back(TOpen{Infos.size() - 1, ZQStreamReadLongInt(FWindowState)});
    }
    return true;
}

void TZQCustomTreeView::DestroyWnd()
{
    if (!IsDestroying() && !FWindowState)
        FWindowState = new TZQMemoryStream;
    if (FWindowState) {
        FWindowState->Reset();
        WriteWindowState(FWindowState);
    }
    // The window's items go with it; the record above replaces the framework's own keeping.
    FRecreating = !IsDestroying();
    TScopeGuard done([this] { FRecreating = false; });
    DestroyWindowHandle();
}

void TZQCustomTreeView::CreateWnd()
{
    TZQTreeViewBase::CreateWnd();
    if (!FWindowState)
        return;
    TTreeNodes* items = GetItems();
    items->BeginUpdate();
    TScopeGuard done([this, items] {
        items->EndUpdate();
        delete FWindowState;
        FWindowState = nullptr;
    });
    items->Clear();
    FWindowState->Rewind();
    ReadWindowState(FWindowState);
}
