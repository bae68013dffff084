/*
 * Each node stands for one item of the native tree window, linked by FItemId. Parent, child and
 * sibling relations are not stored in the node but asked of the window by message, whereas text
 * and image indexes are kept in fields and sent to the window when they change. Without an item,
 * the setters for those fields just keep the value. Removing an item and freeing its node are tied
 * together, with FDeleting stopping the one from starting the other twice. Nodes of derived
 * classes are created through a table of factories keyed by class.
 */
#include "platform/vcl/TreeNode.h"

#include <cstring>
#include <map>

#include "platform/vcl/CustomTreeView.h"

namespace {
std::map<TClass, TTreeNodeFactory>& Factories()
{
    // A local static is built at first use, so registrations made during static initialisation
    // find the map ready whatever the order of the source files.
    static std::map<TClass, TTreeNodeFactory> map;
    return map;
}
} // namespace

void ZQRegisterTreeNodeFactory(TClass NodeClass, TTreeNodeFactory Factory)
{
    // Registering a class again replaces its factory.
    Factories()[NodeClass] = Factory;
}

bool ZQIsTreeNodeClass(TClass NodeClass)
{
    return NodeClass && NodeClass->InheritsFrom(TTreeNode::StaticClass()) &&
           Factories().count(NodeClass) != 0;
}

TTreeNode* ZQCreateTreeNode(TClass NodeClass, TTreeNodes* Owner)
{
    // This check also keeps the lookup below from adding an empty entry, since operator[] on a map
    // inserts missing keys.
    if (!ZQIsTreeNodeClass(NodeClass))
        throw EInvalidCast("Invalid class typecast: " + (NodeClass ? NodeClass->Name : String("nil")) +
                           " is no tree node class");
    return Factories()[NodeClass](Owner);
}

ZQ_IMPLEMENT_TREE_NODE_CLASS(TTreeNode, TPersistent)

TTreeNode::TTreeNode(TTreeNodes* AOwner) : FOwner(AOwner) {}

TTreeNode::~TTreeNode()
{
    // With no item there is nothing to take out of the window, and with FDeleting set the removal
    // is already under way.
    if (FItemId && !FDeleting) {
        // The window announces every item of the subtree; the view frees the children's nodes
        // and only forgets this one, which is being freed already.
        FDeleting = true;
        SendMessage(Handle(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(FItemId));
    }
}

TPersistent* TTreeNode::GetOwner() const
{
    return FOwner;
}

TCustomTreeView* TTreeNode::GetTreeView() const
{
    return FOwner ? FOwner->GetTreeView() : nullptr;
}

HWND TTreeNode::Handle() const
{
    // Needs an owner, unlike GetTreeView, which answers null without one.
    return FOwner->GetHandle();
}

// Common path of the navigation methods: the window answers with an item handle, which the owner
// maps back to its node. Every step costs a message, so loops over siblings are not free.
TTreeNode* TTreeNode::Related(WPARAM Code) const
{
    if (!FItemId)
        return nullptr;
    auto item = reinterpret_cast<HTREEITEM>(
        SendMessage(Handle(), TVM_GETNEXTITEM, Code, reinterpret_cast<LPARAM>(FItemId)));
    return FOwner->GetNode(item);
}

TTreeNode* TTreeNode::GetParent() const
{
    return Related(TVGN_PARENT);
}
TTreeNode* TTreeNode::getFirstChild() const
{
    return Related(TVGN_CHILD);
}
TTreeNode* TTreeNode::getNextSibling() const
{
    return Related(TVGN_NEXT);
}
TTreeNode* TTreeNode::getPrevSibling() const
{
    return Related(TVGN_PREVIOUS);
}
TTreeNode* TTreeNode::GetNextVisible() const
{
    return Related(TVGN_NEXTVISIBLE);
}
TTreeNode* TTreeNode::GetPrevVisible() const
{
    return Related(TVGN_PREVIOUSVISIBLE);
}

TTreeNode* TTreeNode::GetLastChild() const
{
    TTreeNode* n = getFirstChild();
    for (TTreeNode* next = n ? n->getNextSibling() : nullptr; next; next = next->getNextSibling())
        n = next;
    return n;
}

// Next node in display order, collapsed branches included: the first child, else the next sibling
// of this node or of its nearest ancestor that has one. With A holding B, followed by C, the order
// is A, B, C; C is found from B through A.
TTreeNode* TTreeNode::GetNext() const
{
    if (TTreeNode* c = getFirstChild())
        return c;
    for (const TTreeNode* n = this; n; n = n->GetParent())
        if (TTreeNode* s = n->getNextSibling())
            return s;
    return nullptr;
}

// The reverse of GetNext: the node before is the deepest last descendant of the previous sibling,
// or the parent if this is the first child.
TTreeNode* TTreeNode::GetPrev() const
{
    TTreeNode* p = getPrevSibling();
    if (!p)
        return GetParent();
    while (TTreeNode* last = p->GetLastChild())
        p = last;
    return p;
}

// Counts direct children only, walking them one by one.
int TTreeNode::GetCount() const
{
    int n = 0;
    for (TTreeNode* c = getFirstChild(); c; c = c->getNextSibling())
        ++n;
    return n;
}

TTreeNode* TTreeNode::GetItem(int Index) const
{
    TTreeNode* c = getFirstChild();
    for (; c && Index > 0; --Index)
        c = c->getNextSibling();
    // A negative index skips the loop and an index too large runs off the last sibling; both end
    // here.
    if (!c || Index < 0)
        throw ETreeViewError("List index out of bounds (" + std::to_string(Index) + ")");
    return c;
}

int TTreeNode::GetIndex() const
{
    // The loop counts the node itself, so starting at -1 gives the first sibling index 0.
    int i = -1;
    for (const TTreeNode* n = this; n; n = n->getPrevSibling())
        ++i;
    return i;
}

int TTreeNode::GetLevel() const
{
    int level = 0;
    for (TTreeNode* p = GetParent(); p; p = p->GetParent())
        ++level;
    return level;
}

int TTreeNode::GetAbsoluteIndex() const
{
    return FOwner->IndexOfNode(this);
}

bool TTreeNode::HasAsParent(const TTreeNode* Value) const
{
    if (!Value)
        return false;
    for (TTreeNode* p = GetParent(); p; p = p->GetParent())
        if (p == Value)
            return true;
    return false;
}

bool TTreeNode::IsVisible() const
{
    // Tests only that the ancestors are expanded; a node scrolled out of the window still counts
    // as visible.
    for (TTreeNode* p = GetParent(); p; p = p->GetParent())
        if (!p->GetExpanded())
            return false;
    return true;
}

UINT TTreeNode::GetState(UINT Mask) const
{
    if (!FItemId)
        return 0;
    TVITEM item;
    item.mask = TVIF_STATE | TVIF_HANDLE;
    item.hItem = FItemId;
    item.stateMask = Mask;
    SendMessage(Handle(), TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
    return item.state & Mask;
}

void TTreeNode::SetState(UINT Mask, UINT Value)
{
    if (!FItemId)
        return;
    TVITEM item;
    item.mask = TVIF_STATE | TVIF_HANDLE;
    item.hItem = FItemId;
    // The mask limits the change to these bits; the item's other state bits stay as they are.
    item.stateMask = Mask;
    item.state = Value;
    SendMessage(Handle(), TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item));
}

void TTreeNode::SetItemField(UINT Mask, int Value)
{
    if (!FItemId)
        return;
    TVITEM item;
    item.mask = Mask | TVIF_HANDLE;
    item.hItem = FItemId;
    // The value goes into three fields at once, but the window reads only those named in Mask, so
    // one method serves images and the child flag.
    item.iImage = item.iSelectedImage = item.cChildren = Value;
    SendMessage(Handle(), TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item));
}

void TTreeNode::SetText(const String& Value)
{
    if (FText == Value && FItemId)
        return;
    FText = Value;
    if (!FItemId)
        return;
    TVITEM item;
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.hItem = FItemId;
    item.pszText = FText.data();
    SendMessage(Handle(), TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item));
    TCustomTreeView* view = GetTreeView();
    // A changed text may break the sorted order, so the siblings are sorted again: by the parent,
    // or by the view for a top-level node, which has no parent node.
    if (view && (view->GetSortType() == stText || view->GetSortType() == stBoth)) {
        if (TTreeNode* p = GetParent())
            p->AlphaSort(false);
        else
            view->AlphaSort(false);
    }
}

void TTreeNode::SetImageIndex(int32_t Value)
{
    if (FImageIndex == Value)
        return;
    FImageIndex = Value;
    // The window asks for the image when it paints (I_IMAGECALLBACK); only a repaint is needed.
    SetItemField(TVIF_IMAGE, I_IMAGECALLBACK);
}

void TTreeNode::SetSelectedIndex(int32_t Value)
{
    if (FSelectedIndex == Value)
        return;
    FSelectedIndex = Value;
    SetItemField(TVIF_SELECTEDIMAGE, I_IMAGECALLBACK);
}

void TTreeNode::SetStateIndex(int32_t Value)
{
    if (FStateIndex == Value)
        return;
    FStateIndex = Value;
    // The window holds the state image in four bits where 0 means none, so an index of 0 or below
    // clears it; index 3 gives the bits 0x3000.
    SetState(TVIS_STATEIMAGEMASK, Value > 0 ? INDEXTOSTATEIMAGEMASK(UINT(Value & 0xF)) : 0);
}

void TTreeNode::SetOverlayIndex(int32_t Value)
{
    if (FOverlayIndex == Value)
        return;
    FOverlayIndex = Value;
    // Overlays count from 0 here but from 1 in the window, where 0 means none. Value 0 is sent as
    // 1, and anything outside 0 to 3 clears the overlay.
    SetState(TVIS_OVERLAYMASK, Value >= 0 && Value <= 3 ? INDEXTOOVERLAYMASK(UINT(Value + 1)) : 0);
}

bool TTreeNode::GetExpanded() const
{
    return GetState(TVIS_EXPANDED) != 0;
}

void TTreeNode::SetExpanded(bool Value)
{
    if (Value)
        Expand(false);
    else
        Collapse(false);
}

bool TTreeNode::GetHasChildren() const
{
    if (!FItemId)
        return false;
    TVITEM item;
    item.mask = TVIF_CHILDREN | TVIF_HANDLE;
    item.hItem = FItemId;
    SendMessage(Handle(), TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
    // This is the window's own flag, not a count of nodes: after SetHasChildren(true) it can be
    // set for a node with no children yet, which lets a branch be filled on demand.
    return item.cChildren != 0;
}

void TTreeNode::SetHasChildren(bool Value)
{
    SetItemField(TVIF_CHILDREN, Value ? 1 : 0);
}

bool TTreeNode::GetSelected() const
{
    return GetState(TVIS_SELECTED) != 0;
}

void TTreeNode::SetSelected(bool Value)
{
    if (!FItemId)
        return;
    if (Value)
        SendMessage(Handle(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(FItemId));
    else if (GetSelected())
        SendMessage(Handle(), TVM_SELECTITEM, TVGN_CARET, 0);
}

bool TTreeNode::GetFocused() const
{
    return GetSelected() && GetFocus() == (FOwner->GetTreeView()->HandleAllocated() ? Handle() : nullptr);
}

bool TTreeNode::GetCut() const
{
    return GetState(TVIS_CUT) != 0;
}
void TTreeNode::SetCut(bool Value)
{
    SetState(TVIS_CUT, Value ? TVIS_CUT : 0);
}
bool TTreeNode::GetDropTarget() const
{
    return GetState(TVIS_DROPHILITED) != 0;
}
void TTreeNode::SetDropTarget(bool Value)
{
    if (FItemId)
        SendMessage(Handle(), TVM_SELECTITEM, TVGN_DROPHILITE, Value ? reinterpret_cast<LPARAM>(FItemId) : 0);
}

void TTreeNode::Expand(bool Recurse)
{
    if (!FItemId)
        return;
    // Expanded before its children are read, so nodes that a handler adds during the expansion are
    // met by the loops below. The same order holds for the nodes taken from the work list.
    SendMessage(Handle(), TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(FItemId));
    if (!Recurse)
        return;
    // Every node below, each after its parent, without recursion.
    std::vector<TTreeNode*> work;
    for (TTreeNode* c = getFirstChild(); c; c = c->getNextSibling())
        work.push_back(c);
    while (!work.empty()) {
        TTreeNode* n = work.back();
        work.pop_back();
        SendMessage(Handle(), TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(n->FItemId));
        for (TTreeNode* c = n->getFirstChild(); c; c = c->getNextSibling())
            work.push_back(c);
    }
}

void TTreeNode::Collapse(bool Recurse)
{
    if (!FItemId)
        return;
    if (Recurse) {
        std::vector<TTreeNode*> work;
        for (TTreeNode* c = getFirstChild(); c; c = c->getNextSibling())
            work.push_back(c);
        while (!work.empty()) {
            TTreeNode* n = work.back();
            work.pop_back();
            SendMessage(Handle(), TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(n->FItemId));
            for (TTreeNode* c = n->getFirstChild(); c; c = c->getNextSibling())
                work.push_back(c);
        }
    }
    // Descendants are collapsed first and this node last. Without Recurse they keep their expanded
    // state and show it again when this node is reopened.
    SendMessage(Handle(), TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(FItemId));
}

void TTreeNode::MakeVisible()
{
    if (FItemId)
        SendMessage(Handle(), TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(FItemId));
}

bool TTreeNode::EditText()
{
    // The window answers with the handle of its edit box, so true means that editing has started.
    return FItemId && SendMessage(Handle(), TVM_EDITLABEL, 0, reinterpret_cast<LPARAM>(FItemId)) != 0;
}

void TTreeNode::EndEdit(bool Cancel)
{
    if (FItemId)
        SendMessage(Handle(), TVM_ENDEDITLABELNOW, Cancel, 0);
}

void TTreeNode::Delete()
{
    // A node already being removed is left to that removal. Otherwise the node is gone on return,
    // and the caller's pointer with it.
    if (!FDeleting)
        delete this;
}

void TTreeNode::DeleteChildren()
{
    // Asks for the first child anew each time: the destructor takes the child's item out of the
    // window, so the next sibling moves up.
    while (TTreeNode* c = getFirstChild())
        delete c;
}

TRect TTreeNode::DisplayRect(bool TextOnly) const
{
    RECT r{};
    if (!FItemId)
        return r;
    // As the platform asks: the item's handle in the first bytes of the rectangle.
    std::memcpy(static_cast<void*>(&r), &FItemId, sizeof FItemId);
    // The reply overwrites the handle in the rectangle. The message fails for an item that is not
    // displayed, and an empty rectangle is returned instead of the handle's bytes.
    if (!SendMessage(Handle(), TVM_GETITEMRECT, TextOnly, reinterpret_cast<LPARAM>(&r)))
        return RECT{};
    return r;
}

bool TTreeNode::AlphaSort(bool ARecurse)
{
    return CustomSort(nullptr, 0, ARecurse);
}

// Sorts the children of this node, not the node itself. SortProc gets Data as its third argument;
// without a SortProc, the view's OnCompare decides, and without that the texts compared by
// CompareText.
bool TTreeNode::CustomSort(TTVCompare SortProc, LPARAM Data, bool ARecurse)
{
    TCustomTreeView* view = GetTreeView();
    if (!FItemId || !view)
        return false;
    TVSORTCB sort;
    sort.hParent = FItemId;
    sort.lParam = Data;
    sort.lpfnCompare = SortProc;
    if (!SortProc) {
        sort.lpfnCompare = [](LPARAM A, LPARAM B, LPARAM) {
            // The window passes the lParam of the two items, which holds the node pointer, as
            // MoveTo sets it when inserting.
            auto* a = reinterpret_cast<TTreeNode*>(A);
            auto* b = reinterpret_cast<TTreeNode*>(B);
            TCustomTreeView* v = a->GetTreeView();
            if (v->OnCompare) {
                int c = 0;
                v->OnCompare(v, a, b, 0, c);
                return c;
            }
            return CompareText(a->GetText(), b->GetText());
        };
    }
    FOwner->ShapeChanged();
    return SendMessage(Handle(), TVM_SORTCHILDRENCB, ARecurse, reinterpret_cast<LPARAM>(&sort)) != 0;
}

void TTreeNode::MoveTo(TTreeNode* Destination, TNodeAttachMode Mode)
{
    // Tested before anything is touched, so a refused move leaves the tree as it was.
    if (Destination == this || (Destination && Destination->HasAsParent(this)))
        throw ETreeViewError("Cannot move a node under itself");
    // The window cannot move an item: the subtree is taken out as a node list and put in again
    // at the new place, the nodes themselves going with it.
    TTreeNodeInfoList infos;
    std::vector<TTreeNode*> nodes;
    int base = GetLevel();
    std::vector<TTreeNode*> work{this};
    while (!work.empty()) {
        TTreeNode* n = work.back();
        work.pop_back();
        TTreeNodeInfo i;
        // Levels are kept relative to the moved node, which is 0, so they hold wherever the
        // subtree lands. They must be read now, since the structure is lost once the items are
        // gone.
        i.Level = n->GetLevel() - base;
        i.Expanded = n->GetExpanded();
        i.HasChildren = n->GetHasChildren();
        infos.push_back(i);
        nodes.push_back(n);
        std::vector<TTreeNode*> kids;
        for (TTreeNode* c = n->getFirstChild(); c; c = c->getNextSibling())
            kids.push_back(c);
        // Pushed in reverse so that the first child is popped first; the lists then hold every
        // parent before its children and siblings in their order.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            work.push_back(*it);
    }
    // Take the items away without freeing the nodes.
    for (TTreeNode* n : nodes)
        n->FDeleting = true;
    // Deleting the top item takes the items below with it, so every handle saved in these nodes
    // becomes stale and is cleared in the loop that follows.
    SendMessage(Handle(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(FItemId));
    for (TTreeNode* n : nodes) {
        n->FDeleting = false;
        n->FItemId = nullptr;
    }
    // The place is worked out after the removal, so the moved node cannot turn up as a neighbour.
    // With A, B, C and A moved before B, B has no previous sibling by now and TVI_FIRST is used.
    // Without a Destination the node goes to the top level.
    TTreeNode* parent = nullptr;
    HTREEITEM after = TVI_LAST;
    switch (Mode) {
    case naAdd: parent = Destination ? Destination->GetParent() : nullptr; break;
    case naAddFirst:
        parent = Destination ? Destination->GetParent() : nullptr;
        after = TVI_FIRST;
        break;
    case naAddChild: parent = Destination; break;
    case naAddChildFirst:
        parent = Destination;
        after = TVI_FIRST;
        break;
    case naInsert:
        parent = Destination ? Destination->GetParent() : nullptr;
        if (Destination) {
            TTreeNode* prev = Destination->getPrevSibling();
            after = prev ? prev->FItemId : TVI_FIRST;
        }
        break;
    }
    // parents[L] is the parent for a node of relative level L. For levels 0, 1, 2, 1 the list
    // grows to the third node; the fourth cuts it back to two entries, so its parent is the moved
    // node again.
    std::vector<TTreeNode*> parents{parent};
    for (size_t k = 0; k < nodes.size(); ++k) {
        parents.resize(size_t(infos[k].Level) + 1);
        TTreeNode* n = nodes[k];
        TVINSERTSTRUCT in;
        in.hParent = parents.back() ? parents.back()->FItemId : TVI_ROOT;
        // Only the moved node needs the chosen position; its descendants arrive in order and are
        // appended.
        in.hInsertAfter = k == 0 ? after : TVI_LAST;
        in.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
        in.item.pszText = n->FText.data();
        in.item.lParam = reinterpret_cast<LPARAM>(n);
        in.item.iImage = in.item.iSelectedImage = I_IMAGECALLBACK;
        in.item.stateMask = TVIS_STATEIMAGEMASK | TVIS_OVERLAYMASK;
        // The new item starts without state, so the bits are rebuilt from the fields. The encoding
        // must match SetStateIndex and SetOverlayIndex.
        in.item.state =
            (n->FStateIndex > 0 ? INDEXTOSTATEIMAGEMASK(UINT(n->FStateIndex & 0xF)) : 0) |
            (n->FOverlayIndex >= 0 && n->FOverlayIndex <= 3 ? INDEXTOOVERLAYMASK(UINT(n->FOverlayIndex + 1))
                                                            : 0);
        n->FItemId = reinterpret_cast<HTREEITEM>(
            SendMessage(Handle(), TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&in)));
        // Restores the flag for nodes that were marked as having children without holding any.
        if (infos[k].HasChildren)
            n->SetHasChildren(true);
        parents.push_back(n);
    }
    // Expansion waits until every item is in, because an item without children has nothing to
    // open. Going backwards opens the inner nodes before those that contain them.
    for (size_t k = nodes.size(); k-- > 0;)
        if (infos[k].Expanded)
            nodes[k]->Expand(false);
    FOwner->ShapeChanged();
}

// Copies the node's own properties but neither its child nodes nor whether it is expanded or
// selected. A source that is not a tree node is passed to the base class.
void TTreeNode::Assign(TPersistent* Source)
{
    auto* node = dynamic_cast<TTreeNode*>(Source);
    if (!node) {
        TPersistent::Assign(Source);
        return;
    }
    SetText(node->GetText());
    SetData(node->GetData());
    SetImageIndex(node->GetImageIndex());
    SetSelectedIndex(node->GetSelectedIndex());
    SetStateIndex(node->GetStateIndex());
    SetOverlayIndex(node->GetOverlayIndex());
    SetHasChildren(node->GetHasChildren());
}
