/*
 * Gives a tree view its node collection by sending messages to the window, which holds the items;
 * the lParam of each item leads back to its node object. Single nodes enter through AddNode, which
 * the public add and insert methods reach with a parent and a position. Whole-tree work goes
 * through a flat depth-first list instead: GetInfos takes it from the window, SetInfos rebuilds
 * the window from it, and copying, outline files and form data all use that pair. A lazily built
 * index turns positions into nodes and back, and must be marked invalid whenever the order
 * changes. Until the view has a window, form data is parked in the view rather than turned into
 * nodes.
 */
#include "platform/vcl/TreeNodes.h"

#include "platform/vcl/CustomTreeView.h"
#include "platform/vcl/FileStream.h"
#include "platform/vcl/Filer.h"
#include "platform/vcl/MemoryStream.h"

ZQ_IMPLEMENT_CLASS(TTreeNodes, TPersistent, ZQ_NO_PROPERTIES)

TTreeNodes::TTreeNodes(TCustomTreeView* AOwner) : FOwner(AOwner) {}

TTreeNodes::~TTreeNodes() = default;

TPersistent* TTreeNodes::GetOwner() const
{
    return FOwner;
}

HWND TTreeNodes::GetHandle() const
{
    return FOwner->GetHandle();
}

// Null comes back for a null item, for a view with no window and for an item the window does not
// know. The cast relies on AddNode having stored the node pointer in lParam.
TTreeNode* TTreeNodes::GetNode(HTREEITEM ItemId) const
{
    if (!ItemId || !FOwner->HandleAllocated())
        return nullptr;
    TVITEM item;
    item.mask = TVIF_PARAM | TVIF_HANDLE;
    item.hItem = ItemId;
    if (!SendMessage(FOwner->GetHandleNoCreate(), TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)))
        return nullptr;
    return reinterpret_cast<TTreeNode*>(item.lParam);
}

int TTreeNodes::GetCount() const
{
    return FOwner->HandleAllocated() ? int(SendMessage(FOwner->GetHandleNoCreate(), TVM_GETCOUNT, 0, 0)) : 0;
}

TTreeNode* TTreeNodes::GetFirstNode() const
{
    if (!FOwner->HandleAllocated())
        return nullptr;
    return GetNode(
        reinterpret_cast<HTREEITEM>(SendMessage(FOwner->GetHandleNoCreate(), TVM_GETNEXTITEM, TVGN_ROOT, 0)));
}

// Passes each node before its children, with Level counted along the way rather than asked of the
// node. The links are read after Visit returns, so Visit must not delete the node it is given.
void TTreeNodes::ForEachNode(const std::function<void(TTreeNode* Node, int Level)>& Visit) const
{
    int level = 0;
    for (TTreeNode* n = GetFirstNode(); n;) {
        Visit(n, level);
        if (TTreeNode* c = n->getFirstChild()) {
            n = c;
            ++level;
            continue;
        }
        // Climbs until an ancestor has a next sibling. With A holding B, followed by C, the walk
        // leaves B at level 1, climbs to A at level 0 and goes on to C. Climbing past the last
        // top-level node makes n null, which ends the outer loop.
        while (n && !n->getNextSibling()) {
            n = n->GetParent();
            --level;
        }
        if (n)
            n = n->getNextSibling();
    }
}

// Fills FIndex and the FAbsoluteIndex of each node in one walk, so the two agree as long as
// FIndexValid is true. Repeated lookups then cost no further messages until the order changes.
void TTreeNodes::BuildIndex() const
{
    if (FIndexValid)
        return;
    FIndex.clear();
    FIndex.reserve(size_t(GetCount()));
    ForEachNode([this](TTreeNode* N, int) {
        N->FAbsoluteIndex = int(FIndex.size());
        FIndex.push_back(N);
    });
    FIndexValid = true;
}

TTreeNode* TTreeNodes::GetItem(int Index) const
{
    BuildIndex();
    return Index >= 0 && Index < int(FIndex.size()) ? FIndex[size_t(Index)] : nullptr;
}

int TTreeNodes::IndexOfNode(const TTreeNode* Node) const
{
    // A node without an item has no place in the tree. For others FAbsoluteIndex may be stale
    // until BuildIndex has run.
    if (!Node || !Node->FItemId)
        return -1;
    BuildIndex();
    return Node->FAbsoluteIndex;
}

// ---- Adding ----------------------------------------------------------------------------------

TTreeNode* TTreeNodes::AddNode(TTreeNode* Parent, HTREEITEM After, const String& S, void* Ptr)
{
    HWND h = GetHandle(); // the window holds the items: make it first
    TSortType sort = FOwner->GetSortType();
    bool sortByText = (sort == stText || sort == stBoth) && !FOwner->OnCompare;
    // Without an OnCompare handler the window itself can place the item by text. A position after
    // a particular sibling is left as given.
    if (sortByText && (After == TVI_LAST || After == TVI_FIRST))
        After = TVI_SORT;
    TTreeNode* node = FOwner->CreateNode();
    node->FText = S;
    node->FData = Ptr;
    TVINSERTSTRUCT in;
    in.hParent = Parent ? Parent->FItemId : TVI_ROOT;
    in.hInsertAfter = After;
    in.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    in.item.pszText = node->FText.data();
    in.item.lParam = reinterpret_cast<LPARAM>(node);
    // The window asks for the images when it draws the item, so they are not stored in the item.
    in.item.iImage = in.item.iSelectedImage = I_IMAGECALLBACK;
    node->FItemId =
        reinterpret_cast<HTREEITEM>(SendMessage(h, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&in)));
    if (!node->FItemId) {
        // No item refers to the node yet, so it is freed here before the exception leaves.
        delete node;
        throw ETreeViewError("Failed to insert tree item");
    }
    // A node appended at the end of the depth-first order keeps the index valid.
    if (FIndexValid && !Parent && After == TVI_LAST && !sortByText) {
        // With 5 nodes indexed the new one gets index 5 and no other node moves. A child could
        // push later nodes along, so that case rebuilds the index instead.
        node->FAbsoluteIndex = int(FIndex.size());
        FIndex.push_back(node);
    } else {
        FIndexValid = false;
    }
    // The window cannot sort by the handler's order on insertion, so the item goes in first and
    // its whole sibling list is sorted afterwards.
    if ((sort == stText || sort == stBoth || sort == stData) && FOwner->OnCompare) {
        if (Parent)
            Parent->AlphaSort(false);
        else
            FOwner->AlphaSort(false);
    }
    return node;
}

// Node only names the sibling list to add to; null means the top level.
TTreeNode* TTreeNodes::InternalAddObject(TTreeNode* Node, const String& S, void* Ptr, TAddMode AddMode)
{
    TTreeNode* parent = Node ? Node->GetParent() : nullptr;
    HTREEITEM after = TVI_LAST;
    if (AddMode == taAddFirst)
        after = TVI_FIRST;
    else if (AddMode == taInsert && Node) {
        // The window can insert only after an item, so inserting before Node means after its
        // previous sibling, or first when it has none. A null Node with taInsert appends at the
        // top level.
        TTreeNode* prev = Node->getPrevSibling();
        after = prev ? prev->FItemId : TVI_FIRST;
    }
    return AddNode(parent, after, S, Ptr);
}

TTreeNode* TTreeNodes::Add(TTreeNode* Sibling, const String& S)
{
    return AddObject(Sibling, S, nullptr);
}
TTreeNode* TTreeNodes::AddObject(TTreeNode* Sibling, const String& S, void* Ptr)
{
    return InternalAddObject(Sibling, S, Ptr, taAdd);
}
TTreeNode* TTreeNodes::AddFirst(TTreeNode* Sibling, const String& S)
{
    return AddObjectFirst(Sibling, S, nullptr);
}
TTreeNode* TTreeNodes::AddObjectFirst(TTreeNode* Sibling, const String& S, void* Ptr)
{
    return InternalAddObject(Sibling, S, Ptr, taAddFirst);
}
TTreeNode* TTreeNodes::AddChild(TTreeNode* Parent, const String& S)
{
    return AddChildObject(Parent, S, nullptr);
}
TTreeNode* TTreeNodes::AddChildObject(TTreeNode* Parent, const String& S, void* Ptr)
{
    return AddNode(Parent, TVI_LAST, S, Ptr);
}
TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* Parent, const String& S)
{
    return AddChildObjectFirst(Parent, S, nullptr);
}
TTreeNode* TTreeNodes::AddChildObjectFirst(TTreeNode* Parent, const String& S, void* Ptr)
{
    return AddNode(Parent, TVI_FIRST, S, Ptr);
}
TTreeNode* TTreeNodes::Insert(TTreeNode* Sibling, const String& S)
{
    return InsertObject(Sibling, S, nullptr);
}
TTreeNode* TTreeNodes::InsertObject(TTreeNode* Sibling, const String& S, void* Ptr)
{
    return InternalAddObject(Sibling, S, Ptr, taInsert);
}

// Without a window this does nothing, so nodes waiting in the view stay there.
void TTreeNodes::Clear()
{
    if (!FOwner->HandleAllocated())
        return;
    BeginUpdate();
    SendMessage(FOwner->GetHandleNoCreate(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    // The index holds plain pointers to the deleted nodes and must be emptied with them.
    FIndex.clear();
    FIndexValid = false;
    EndUpdate();
}

void TTreeNodes::Delete(TTreeNode* Node)
{
    if (Node)
        Node->Delete();
}

void TTreeNodes::BeginUpdate()
{
    // Calls nest: only the outermost pair turns redrawing off and on.
    if (FUpdateCount++ == 0 && FOwner->HandleAllocated())
        SendMessage(FOwner->GetHandleNoCreate(), WM_SETREDRAW, 0, 0);
}

void TTreeNodes::EndUpdate()
{
    // An unmatched call is ignored, which keeps the count from going below zero.
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount == 0 && FOwner->HandleAllocated()) {
        SendMessage(FOwner->GetHandleNoCreate(), WM_SETREDRAW, 1, 0);
        // Changes made while redrawing was off were not painted, so the view is repainted whole.
        FOwner->Invalidate();
    }
}

// ---- The tree as a node list -----------------------------------------------------------------

void TTreeNodes::GetInfos(TTreeNodeInfoList& Infos) const
{
    Infos.clear();
    ForEachNode([&Infos](TTreeNode* n, int Level) {
        TTreeNodeInfo i;
        i.Level = Level;
        i.Text = n->GetText();
        i.ImageIndex = n->GetImageIndex();
        i.SelectedIndex = n->GetSelectedIndex();
        i.StateIndex = n->GetStateIndex();
        i.OverlayIndex = n->GetOverlayIndex();
        // The pointer itself is copied, so after Assign both trees refer to the same data. Neither
        // the outline nor the form data stores it.
        i.Data = n->GetData();
        i.Expanded = n->GetExpanded();
        i.HasChildren = n->GetHasChildren();
        Infos.push_back(std::move(i));
    });
}

// Replaces the whole tree. Infos must be in depth-first order, since a node's parent is found from
// the entries before it.
void TTreeNodes::SetInfos(const TTreeNodeInfoList& Infos)
{
    BeginUpdate();
    // Ends the update on the way out even when adding a node throws, so the window is not left
    // with redrawing off.
    struct TEnd
    {
        TTreeNodes* Self;
        ~TEnd() { Self->EndUpdate(); }
    } end{this};
    Clear();
    std::vector<TTreeNode*> parents;
    std::vector<std::pair<TTreeNode*, bool>> made;
    made.reserve(Infos.size());
    for (const TTreeNodeInfo& i : Infos) {
        // parents holds the path to the last node made, so cutting it to Level entries leaves the
        // new node's parent at the back. For levels 0, 1, 1 the third node finds two entries,
        // keeps one and becomes a child of the first. A level deeper than the path is clamped to
        // it, and a negative one to 0.
        parents.resize(size_t(std::max(0, std::min(i.Level, int(parents.size())))));
        TTreeNode* n = AddChildObject(parents.empty() ? nullptr : parents.back(), i.Text, i.Data);
        n->SetImageIndex(i.ImageIndex);
        n->SetSelectedIndex(i.SelectedIndex);
        n->SetStateIndex(i.StateIndex);
        n->SetOverlayIndex(i.OverlayIndex);
        if (i.HasChildren)
            n->SetHasChildren(true);
        made.emplace_back(n, i.Expanded);
        parents.push_back(n);
    }
    // Parents expand after their children exist.
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        if (it->second)
            it->first->Expand(false);
}

void TTreeNodes::Assign(TPersistent* Source)
{
    auto* nodes = dynamic_cast<TTreeNodes*>(Source);
    if (!nodes) {
        TPersistent::Assign(Source);
        return;
    }
    TTreeNodeInfoList infos;
    // The list is taken in full before SetInfos clears anything, so assigning a collection to
    // itself rebuilds the same tree.
    nodes->GetInfos(infos);
    SetInfos(infos);
}

// ---- Files and form data ---------------------------------------------------------------------

void TTreeNodes::LoadFromFile(const String& FileName)
{
    TFileStream file(FileName, fmOpenRead);
    LoadFromStream(&file);
}

void TTreeNodes::LoadFromStream(TStream* Stream)
{
    // Reads from the current position to the end, and checks the size before allocating the
    // buffer.
    int64_t size = Stream->GetSize() - Stream->GetPosition();
    if (size > TreeOutlineMaxFileSize)
        throw ETreeViewError("The tree outline is too large (" + std::to_string(size) + " bytes; at most " +
                             std::to_string(TreeOutlineMaxFileSize) + ")");
    String text(size_t(std::max<int64_t>(0, size)), '\0');
    Stream->ReadBuffer(text.data(), int64_t(text.size()));
    TTreeNodeInfoList infos;
    // Parsing comes before SetInfos, so an invalid outline throws while the present tree is still
    // untouched.
    ZQParseTreeOutline(text, infos);
    SetInfos(infos);
}

void TTreeNodes::SaveToFile(const String& FileName) const
{
    TFileStream file(FileName, fmCreate);
    SaveToStream(&file);
}

void TTreeNodes::SaveToStream(TStream* Stream) const
{
    TTreeNodeInfoList infos;
    GetInfos(infos);
    String text = ZQFormatTreeOutline(infos);
    Stream->WriteBuffer(text.data(), int64_t(text.size()));
}

void TTreeNodes::DefineProperties(TFiler* Filer)
{
    // Without a window the nodes may wait in the view (read from a form file, or kept while the
    // window is re-created): they are written all the same.
    TTreeNodeInfoList kept;
    // Tells the filer whether there is anything to write; WriteData picks its source by the same
    // test for a window.
    bool hasData = FOwner->HandleAllocated() ? GetCount() > 0 : FOwner->KeptNodes(kept) && !kept.empty();
    Filer->DefineBinaryProperty(
        "NodeData", [this](TStream* S) { ReadData(S); }, [this](TStream* S) { WriteData(S); }, hasData);
}

void TTreeNodes::ReadData(TStream* Stream)
{
    auto infos = std::make_unique<TTreeNodeInfoList>();
    // Bad data throws here, before the tree or the waiting list is changed.
    ZQReadTreeNodeData(Stream, *infos);
    // While the view has no window yet (reading a form file) the nodes wait for it.
    if (FOwner->HandleAllocated())
        SetInfos(*infos);
    else {
        // The view takes ownership of the list, replacing one already waiting, and the top and
        // selected positions are reset with it.
        FOwner->FPending = std::move(infos);
        FOwner->FPendingTop = FOwner->FPendingSelected = -1;
    }
}

void TTreeNodes::WriteData(TStream* Stream) const
{
    TTreeNodeInfoList infos;
    if (FOwner->HandleAllocated())
        GetInfos(infos);
    else
        FOwner->KeptNodes(infos);
    ZQWriteTreeNodeData(Stream, infos);
}
