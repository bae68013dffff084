/*
 * Gives a tree node an interface identity and two ways to save its own fields. The stream pair
 * writes and reads a fixed sequence without names or markers, so both methods must change
 * together, while the storage pair uses named values and leaves out defaults. Neither pair touches
 * child nodes; the tree view walks the tree and calls them for one node at a time. The reference
 * count never frees a node, it only lets the destructor report interfaces still held.
 */
#include "cmmctrls/ZQTreeNode.h"

#include <cstdio>

#include "base/ZQAssertion.h"
#include "base/ZQMemoryStream.h"
#include "cmmctrls/ZQCustomTreeView.h"
#include "platform/vcl/Forms.h"

ZQ_IMPLEMENT_TREE_NODE_CLASS(TZQTreeNode, TTreeNode)

TZQTreeNode::TZQTreeNode(TTreeNodes* AOwner) : TTreeNode(AOwner) {}

TZQTreeNode::~TZQTreeNode()
{
    int32_t count = FRefCount;
    if (count == 0)
        return;
    char address[32];
    std::snprintf(address, sizeof address, "%p", static_cast<void*>(this));
    String what = "ZQCmmCtrls: " + ClassName() + " at " + address + " is destroyed with " +
                  std::to_string(count) + " interface reference(s) left";
    // Thrown and caught on the spot, so that HandleException runs while an exception is current.
    try {
        throw EAssertionFailed("Assertion failure (" + what + ")");
    } catch (...) {
        if (Application)
            Application->HandleException(nullptr);
        else
            std::fprintf(stderr, "%s\n", what.c_str());
    }
}

HRESULT TZQTreeNode::QueryInterface(const TGUID& IID, void** Obj)
{
    if (!Obj)
        return E_POINTER;
    if (IID == IID_IInterface) {
        *Obj = static_cast<IInterface*>(this);
        // The caller owes a _Release for this reference, or the destructor reports it.
        _AddRef();
        return S_OK;
    }
    *Obj = nullptr;
    return E_NOINTERFACE;
}

void TZQTreeNode::StoreData(TStream* Stream)
{
    if (!Stream)
        return;
    ZQStreamWriteStr(Stream, GetText());
    ZQStreamWriteLongInt(Stream, GetImageIndex());
    ZQStreamWriteLongInt(Stream, GetSelectedIndex());
    ZQStreamWriteLongInt(Stream, GetStateIndex());
    ZQStreamWriteLongInt(Stream, GetOverlayIndex());
    // Widened to 64 bits, so the field has one size whatever the pointer size. Only the address is
    // kept, not what it points to.
    ZQStreamWriteInt64(Stream, int64_t(reinterpret_cast<intptr_t>(GetData())));
    ZQStreamWriteBoolean(Stream, GetExpanded());
    ZQStreamWriteBoolean(Stream, GetHasChildren());
}

void TZQTreeNode::LoadData(TStream* Stream)
{
    if (!Stream)
        return;
    SetText(ZQStreamReadStr(Stream));
    SetImageIndex(ZQStreamReadLongInt(Stream));
    SetSelectedIndex(ZQStreamReadLongInt(Stream));
    SetStateIndex(ZQStreamReadLongInt(Stream));
    SetOverlayIndex(ZQStreamReadLongInt(Stream));
    SetData(reinterpret_cast<void*>(intptr_t(ZQStreamReadInt64(Stream))));
    bool expanded = ZQStreamReadBoolean(Stream);
    bool hasChildren = ZQStreamReadBoolean(Stream);
    SetExpanded(expanded);
    SetHasChildren(hasChildren);
}

void TZQTreeNode::StoreData(IZQValueStorage* Storage)
{
    if (!Storage)
        return;
    Storage->WriteString("ClassName", ClassName());
    if (!GetText().empty())
        Storage->WriteString("Caption", GetText());
    const std::pair<const char*, int32_t> indices[] = {{"ImageIndex", GetImageIndex()},
                                                       {"SelectedIndex", GetSelectedIndex()},
                                                       {"StateIndex", GetStateIndex()},
                                                       {"OverlayIndex", GetOverlayIndex()}};
    // With the indices 3, 3, -1, -1 only "ImageIndex" and "SelectedIndex" are written.
    for (auto [name, value] : indices)
        if (value != -1)
            Storage->WriteInteger(name, value);
}

void TZQTreeNode::LoadData(IZQValueStorage* Storage)
{
    if (!Storage)
        return;
    // A missing value reads as -1, the value StoreData leaves out, so an index the node held
    // before is overwritten too.
    SetImageIndex(Storage->ReadInteger("ImageIndex", -1));
    SetSelectedIndex(Storage->ReadInteger("SelectedIndex", -1));
    SetStateIndex(Storage->ReadInteger("StateIndex", -1));
    SetOverlayIndex(Storage->ReadInteger("OverlayIndex", -1));
}

TZQCustomTreeView* TZQTreeNode::ZQTreeView() const
{
    TCustomTreeView* view = GetTreeView();
    if (!view)
        return nullptr;
    // A node without a view gives nullptr above; a view of the wrong kind throws.
    auto* zq = dynamic_cast<TZQCustomTreeView*>(view);
    if (!zq)
        throw EInvalidCast("Invalid class typecast: " + view->ClassName() + " is no TZQCustomTreeView");
    return zq;
}
