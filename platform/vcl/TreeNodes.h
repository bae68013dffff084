// TTreeNodes: the nodes of a tree view. The nodes' items, their links and texts live in the tree
// view's window; the node objects are the framework's handles on them (each item's lParam is its
// node). Adding a node therefore needs the window and creates it when missing.
//
// A tree can also be held outside the window as a TTreeNodeInfoList: the nodes in depth-first
// order, each with its level. The text outline files, the form-file data and the framework's own
// keeping of the nodes while the window is re-created all go through it, so none of them
// recurses and every reader checks the whole input before the tree changes.
#pragma once

#include <functional>

#include <vector>

#include "platform/vcl/Persistent.h"
#include "platform/vcl/SysUtils.h"
#include "platform/win/CommCtrl.h"

class TCustomTreeView;
class TTreeNode;
class TStream;

ZQ_DECLARE_EXCEPTION(ETreeViewError, Exception)

// Outline files and form data are refused deeper than this (levels counted from 0) or larger.
constexpr int TreeNodesMaxLevel = 255;
constexpr int64_t TreeOutlineMaxFileSize = 64 * 1024 * 1024;

enum TNodeAttachMode { naAdd, naAddFirst, naAddChild, naAddChildFirst, naInsert };
enum TAddMode { taAddFirst, taAdd, taInsert };

struct TTreeNodeInfo
{
    int Level = 0;
    String Text;
    int32_t ImageIndex = 0;
    int32_t SelectedIndex = 0;
    int32_t StateIndex = -1;
    int32_t OverlayIndex = -1;
    void* Data = nullptr;
    bool Expanded = false;
    bool HasChildren = false;
};
using TTreeNodeInfoList = std::vector<TTreeNodeInfo>;

class TTreeNodes : public TPersistent
{
    ZQ_CLASS(TTreeNodes)
public:
    explicit TTreeNodes(TCustomTreeView* AOwner);
    ~TTreeNodes() override;

    TTreeNode* Add(TTreeNode* Sibling, const String& S);
    TTreeNode* AddObject(TTreeNode* Sibling, const String& S, void* Ptr);
    TTreeNode* AddFirst(TTreeNode* Sibling, const String& S);
    TTreeNode* AddObjectFirst(TTreeNode* Sibling, const String& S, void* Ptr);
    TTreeNode* AddChild(TTreeNode* Parent, const String& S);
    TTreeNode* AddChildObject(TTreeNode* Parent, const String& S, void* Ptr);
    TTreeNode* AddChildFirst(TTreeNode* Parent, const String& S);
    TTreeNode* AddChildObjectFirst(TTreeNode* Parent, const String& S, void* Ptr);
    TTreeNode* Insert(TTreeNode* Sibling, const String& S);
    TTreeNode* InsertObject(TTreeNode* Sibling, const String& S, void* Ptr);
    void Clear();
    void Delete(TTreeNode* Node);
    // Holds the window's painting and the change events until the last EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    int GetUpdateCount() const { return FUpdateCount; }

    int GetCount() const;
    TTreeNode* GetFirstNode() const;
    // Item[Index]: the node at that absolute (depth-first) index; nullptr outside the range.
    TTreeNode* GetItem(int Index) const;
    TTreeNode* GetNodeFromIndex(int Index) const { return GetItem(Index); }
    TTreeNode* GetNode(HTREEITEM ItemId) const;
    TCustomTreeView* GetTreeView() const { return FOwner; }
    TPersistent* GetOwner() const override;
    HWND GetHandle() const;

    // A text outline: one node per line, indented by one tab (or space) per level. Reading
    // checks the whole file first: a line more than one level deeper than the one before, bad
    // UTF-8, a folder, a file over TreeOutlineMaxFileSize or a level over TreeNodesMaxLevel
    // raise an error and leave the tree as it was.
    void LoadFromFile(const String& FileName);
    void LoadFromStream(TStream* Stream);
    void SaveToFile(const String& FileName) const;
    void SaveToStream(TStream* Stream) const;

    // The tree outside the window, and back (replacing every node).
    void GetInfos(TTreeNodeInfoList& Infos) const;
    void SetInfos(const TTreeNodeInfoList& Infos);

    void Assign(TPersistent* Source) override;
    // Form files hold the nodes as binary data "NodeData".
    void DefineProperties(TFiler* Filer) override;
    void ReadData(TStream* Stream);
    void WriteData(TStream* Stream) const;

    // Every node in depth-first (absolute index) order with its level, the roots at level 0. The
    // walk keeps no stack, so a tree of any depth costs no more than its nodes.
    void ForEachNode(const std::function<void(TTreeNode* Node, int Level)>& Visit) const;

    // The absolute index of Node (cached; one walk after each change of the tree's shape).
    int IndexOfNode(const TTreeNode* Node) const;
    void ShapeChanged() { FIndexValid = false; }

private:
    friend class TTreeNode;
    friend class TCustomTreeView;
    TTreeNode* InternalAddObject(TTreeNode* Node, const String& S, void* Ptr, TAddMode AddMode);
    TTreeNode* AddNode(TTreeNode* Parent, HTREEITEM After, const String& S, void* Ptr);
    void BuildIndex() const;

    TCustomTreeView* FOwner;
    int FUpdateCount = 0;
    mutable std::vector<TTreeNode*> FIndex;
    mutable bool FIndexValid = false;
};

// Outline text and form data to and from a node list; errors as described at LoadFromFile.
void ZQParseTreeOutline(const String& Text, TTreeNodeInfoList& Infos);
String ZQFormatTreeOutline(const TTreeNodeInfoList& Infos);
void ZQReadTreeNodeData(TStream* Stream, TTreeNodeInfoList& Infos);
void ZQWriteTreeNodeData(TStream* Stream, const TTreeNodeInfoList& Infos);
