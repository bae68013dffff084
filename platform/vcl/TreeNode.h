// TTreeNode: one node of a tree view, the framework's handle on one item of the tree view window.
// Links, text and state are the window's; the node keeps its data pointer and image indices.
//
// Node classes are made by a constructor taking the view's TTreeNodes, so a tree view can make
// nodes of any class derived from TTreeNode that it is given as a TClass: such classes declare
// themselves with ZQ_IMPLEMENT_TREE_NODE_CLASS, which registers the constructor.
#pragma once

#include "platform/vcl/TreeNodes.h"

class TTreeNode;
using TTreeNodeFactory = TTreeNode* (*)(TTreeNodes* Owner);
void ZQRegisterTreeNodeFactory(TClass NodeClass, TTreeNodeFactory Factory);
// True when NodeClass is TTreeNode or derives from it and can be made.
bool ZQIsTreeNodeClass(TClass NodeClass);
// A new node of NodeClass; EInvalidCast when NodeClass is no tree node class.
TTreeNode* ZQCreateTreeNode(TClass NodeClass, TTreeNodes* Owner);

using TTVCompare = int (*)(LPARAM Node1, LPARAM Node2, LPARAM Data);

class TTreeNode : public TPersistent
{
    ZQ_CLASS(TTreeNode)
public:
    explicit TTreeNode(TTreeNodes* AOwner);
    // Removes the node's item (and its children) from the window when it is still there.
    ~TTreeNode() override;

    TTreeNodes* GetOwnerNodes() const { return FOwner; }
    TPersistent* GetOwner() const override;
    TCustomTreeView* GetTreeView() const;
    HTREEITEM GetItemId() const { return FItemId; }

    // Links, as the window has them.
    TTreeNode* GetParent() const;
    TTreeNode* getFirstChild() const;
    TTreeNode* GetLastChild() const;
    TTreeNode* getNextSibling() const;
    TTreeNode* getPrevSibling() const;
    TTreeNode* GetNext() const; // depth-first order
    TTreeNode* GetPrev() const;
    TTreeNode* GetNextVisible() const;
    TTreeNode* GetPrevVisible() const;
    int GetCount() const; // children
    TTreeNode* GetItem(int Index) const;
    int GetIndex() const; // among its siblings
    int GetLevel() const;
    int GetAbsoluteIndex() const;
    bool HasAsParent(const TTreeNode* Value) const;
    bool IsVisible() const; // every parent expanded

    String GetText() const { return FText; }
    void SetText(const String& Value);
    void* GetData() const { return FData; }
    void SetData(void* Value) { FData = Value; }
    int32_t GetImageIndex() const { return FImageIndex; }
    void SetImageIndex(int32_t Value);
    int32_t GetSelectedIndex() const { return FSelectedIndex; }
    void SetSelectedIndex(int32_t Value);
    int32_t GetStateIndex() const { return FStateIndex; }
    void SetStateIndex(int32_t Value);
    // The image list's overlay (0 .. 3, see TCustomImageList::Overlay); -1 for none.
    int32_t GetOverlayIndex() const { return FOverlayIndex; }
    void SetOverlayIndex(int32_t Value);
    bool GetExpanded() const;
    void SetExpanded(bool Value);
    bool GetHasChildren() const;
    void SetHasChildren(bool Value);
    bool GetSelected() const;
    void SetSelected(bool Value);
    bool GetFocused() const;
    bool GetCut() const;
    void SetCut(bool Value);
    bool GetDropTarget() const;
    void SetDropTarget(bool Value);
    bool GetDeleting() const { return FDeleting; }

    void Expand(bool Recurse);
    void Collapse(bool Recurse);
    void MakeVisible();
    bool EditText();
    void EndEdit(bool Cancel);
    void Delete();
    void DeleteChildren();
    TRect DisplayRect(bool TextOnly) const;
    bool AlphaSort(bool ARecurse = false);
    bool CustomSort(TTVCompare SortProc, LPARAM Data, bool ARecurse = false);
    void MoveTo(TTreeNode* Destination, TNodeAttachMode Mode);
    void Assign(TPersistent* Source) override;

private:
    friend class TTreeNodes;
    friend class TCustomTreeView;
    TTreeNode* Related(WPARAM Code) const;
    UINT GetState(UINT Mask) const;
    void SetState(UINT Mask, UINT Value);
    void SetItemField(UINT Mask, int Value);
    HWND Handle() const;

    TTreeNodes* FOwner;
    HTREEITEM FItemId = nullptr;
    String FText;
    void* FData = nullptr;
    int32_t FImageIndex = 0;
    int32_t FSelectedIndex = 0;
    int32_t FStateIndex = -1;
    int32_t FOverlayIndex = -1;
    bool FDeleting = false;
    mutable int FAbsoluteIndex = -1;
};

// In a node class's .cpp: its metadata, with the constructor registered for tree views.
#define ZQ_IMPLEMENT_TREE_NODE_CLASS(Self, Base)                                                             \
    TClass Self::StaticClass()                                                                               \
    {                                                                                                        \
        static const TClassInfo* info = [] {                                                                 \
            auto* ci = new TClassInfo;                                                                       \
            ci->Name = #Self;                                                                                \
            ci->Parent = Base::StaticClass();                                                                \
            ZQRegisterTreeNodeFactory(ci, [](TTreeNodes* Owner) -> TTreeNode* { return new Self(Owner); });  \
            return ci;                                                                                       \
        }();                                                                                                 \
        return info;                                                                                         \
    }
