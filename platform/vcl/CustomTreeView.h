// TCustomTreeView: the framework's tree view on the window system's tree view class. It turns the
// window's notifications into events, keeps its properties as window styles, and keeps the nodes
// while the window is re-created (DestroyWnd saves them, CreateWnd puts them back).
#pragma once

#include <memory>

#include "platform/vcl/Canvas.h"
#include "platform/vcl/Event.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/TreeNode.h"
#include "platform/vcl/WinControl.h"

enum TSortType { stNone, stData, stText, stBoth };
// Only declared here. The vector is filled while the program starts, so static initialisers in
// other source files must not rely on its contents.
extern const std::vector<String> SortTypeNames;

// Passed to IsCustomDrawn together with a stage, so that question is put for one pair of target
// and stage at a time.
enum TCustomDrawTarget { dtControl, dtItem, dtSubItem };
// Only the advanced draw events carry the stage. A handler of OnCustomDraw or OnCustomDrawItem is
// not told which stage it is called for.
enum TCustomDrawStage { cdPrePaint, cdPostPaint, cdPreErase, cdPostErase };
// Used as a set, since several can hold for one item at the same time, for example selected and
// focused.
enum TCustomDrawStateItem {
    cdsSelected,
    cdsGrayed,
    cdsDisabled,
    cdsChecked,
    cdsFocused,
    cdsDefault,
    cdsHot,
    cdsMarked,
    cdsIndeterminate
};
using TCustomDrawState = TSet<TCustomDrawStateItem>;

// GetHitTestInfoAt answers a set of these, because one point can meet several conditions at once:
// a point beyond the top left corner is both above and to the left.
enum THitTest {
    htAbove,
    htBelow,
    htNowhere,
    htOnItem,
    htOnButton,
    htOnIcon,
    htOnIndent,
    htOnLabel,
    htOnRight,
    htOnStateIcon,
    htToLeft,
    htToRight
};
using THitTests = TSet<THitTest>;

// Declared ahead of the class because the draw and node class events name it in their signatures.
class TCustomTreeView;
using TTVChangingEvent = TEvent<void(TObject* Sender, TTreeNode* Node, bool& AllowChange)>;
using TTVChangedEvent = TEvent<void(TObject* Sender, TTreeNode* Node)>;
using TTVExpandingEvent = TEvent<void(TObject* Sender, TTreeNode* Node, bool& AllowExpansion)>;
using TTVCollapsingEvent = TEvent<void(TObject* Sender, TTreeNode* Node, bool& AllowCollapse)>;
using TTVExpandedEvent = TEvent<void(TObject* Sender, TTreeNode* Node)>;
using TTVEditingEvent = TEvent<void(TObject* Sender, TTreeNode* Node, bool& AllowEdit)>;
using TTVEditedEvent = TEvent<void(TObject* Sender, TTreeNode* Node, String& S)>;
using TTVCompareEvent =
    TEvent<void(TObject* Sender, TTreeNode* Node1, TTreeNode* Node2, int Data, int& Compare)>;
using TTVCustomDrawEvent = TEvent<void(TCustomTreeView* Sender, const TRect& ARect, bool& DefaultDraw)>;
using TTVCustomDrawItemEvent =
    TEvent<void(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState State, bool& DefaultDraw)>;
using TTVAdvancedCustomDrawEvent =
    TEvent<void(TCustomTreeView* Sender, const TRect& ARect, TCustomDrawStage Stage, bool& DefaultDraw)>;
using TTVAdvancedCustomDrawItemEvent =
    TEvent<void(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState State, TCustomDrawStage Stage,
                bool& PaintImages, bool& DefaultDraw)>;
using TTVCreateNodeClassEvent = TEvent<void(TCustomTreeView* Sender, TClass& NodeClass)>;

// The view owns its nodes and its canvas through unique_ptr, but only points to its image lists,
// which belong to others. The node events come in two kinds: those with a bool reference let a
// handler refuse a step, the others only report it. Some setters just store a value, while the
// ones without a body here have more to do than that.
class TCustomTreeView : public TWinControl
{
    ZQ_CLASS(TCustomTreeView)
public:
    explicit TCustomTreeView(TComponent* AOwner);
    ~TCustomTreeView() override;

    TTreeNodes* GetItems() const { return FTreeNodes.get(); }
    // Assigns to the existing collection instead of replacing it, so a pointer obtained from
    // GetItems earlier stays valid.
    void SetItems(TTreeNodes* Value) { FTreeNodes->Assign(Value); }
    TTreeNode* GetSelected();
    void SetSelected(TTreeNode* Value);
    TTreeNode* GetTopItem();
    void SetTopItem(TTreeNode* Value);
    TTreeNode* GetDropTarget();
    void SetDropTarget(TTreeNode* Value);
    TTreeNode* GetNodeAt(int X, int Y);
    THitTests GetHitTestInfoAt(int X, int Y);
    bool IsEditing();
    void FullExpand();
    void FullCollapse();
    bool AlphaSort(bool ARecurse = true);
    // Data is an LPARAM and so wide enough for a pointer. The Data of OnCompare is a plain int,
    // which cannot carry a pointer in a 64-bit program.
    bool CustomSort(TTVCompare SortProc, LPARAM Data, bool ARecurse = true);
    void LoadFromFile(const String& FileName) { FTreeNodes->LoadFromFile(FileName); }
    void SaveToFile(const String& FileName) { FTreeNodes->SaveToFile(FileName); }
    // The canvas stays the property of the view; callers must not delete it.
    TCanvas* GetCanvas() const { return FCanvas.get(); }

    bool GetAutoExpand() const { return FAutoExpand; }
    void SetAutoExpand(bool Value);
    TBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    int GetChangeDelay() const { return FChangeDelay; }
    // Only stores the number. A timer that is already running is not restarted or stopped from
    // here.
    void SetChangeDelay(int Value) { FChangeDelay = Value; }
    bool GetHideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value);
    bool GetHotTrack() const { return FHotTrack; }
    void SetHotTrack(bool Value);
    // Null until a list is set, so callers have to check the result.
    TCustomImageList* GetImages() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    TCustomImageList* GetStateImages() const { return FStateImages; }
    void SetStateImages(TCustomImageList* Value);
    int GetIndent();
    void SetIndent(int Value);
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    bool GetRightClickSelect() const { return FRightClickSelect; }
    void SetRightClickSelect(bool Value) { FRightClickSelect = Value; }
    bool GetRowSelect() const { return FRowSelect; }
    void SetRowSelect(bool Value);
    bool GetShowButtons() const { return FShowButtons; }
    void SetShowButtons(bool Value);
    bool GetShowLines() const { return FShowLines; }
    void SetShowLines(bool Value);
    bool GetShowRoot() const { return FShowRoot; }
    void SetShowRoot(bool Value);
    TSortType GetSortType() const { return FSortType; }
    void SetSortType(TSortType Value);
    bool GetToolTips() const { return FToolTips; }
    void SetToolTips(bool Value);

    TTVChangedEvent OnChange;
    TTVChangingEvent OnChanging;
    // The event types named after expanding also serve other events that need just the sender and
    // the node: collapsing, deletion and the two image index events use the same type.
    TTVExpandedEvent OnCollapsed;
    TTVCollapsingEvent OnCollapsing;
    TTVCompareEvent OnCompare;
    TTVCustomDrawEvent OnCustomDraw;
    TTVCustomDrawItemEvent OnCustomDrawItem;
    TTVAdvancedCustomDrawEvent OnAdvancedCustomDraw;
    TTVAdvancedCustomDrawItemEvent OnAdvancedCustomDrawItem;
    TTVExpandedEvent OnDeletion;
    // S is a mutable reference, so a handler can replace the text. Edit receives its text as
    // const, so such a change cannot travel back to the caller of Edit through that parameter.
    TTVEditedEvent OnEdited;
    TTVEditingEvent OnEditing;
    TTVExpandedEvent OnExpanded;
    TTVExpandingEvent OnExpanding;
    // The handler has no parameter to answer with, so it has to put its result into Node itself.
    // The same holds for OnGetSelectedIndex.
    TTVExpandedEvent OnGetImageIndex;
    TTVExpandedEvent OnGetSelectedIndex;
    TTVCreateNodeClassEvent OnCreateNodeClass;

protected:
    // Friendship opens the protected hooks such as CreateNode and Delete to the node classes, and
    // the private fields as well, so a change to those can reach into the node code.
    friend class TTreeNodes;
    friend class TTreeNode;
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void Loaded() override;
    // The framework calls this when a component is added or removed. It matters here because both
    // image lists are plain pointers that would dangle after their list is freed.
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // The node a new item gets: of the class OnCreateNodeClass chooses, TTreeNode otherwise.
    virtual TTreeNode* CreateNode();
    // The methods that start with Can return their verdict as a bool, where the matching event has
    // a bool reference. A derived class can therefore decide without any handler being attached.
    virtual bool CanChange(TTreeNode* Node);
    virtual void Change(TTreeNode* Node);
    virtual bool CanExpand(TTreeNode* Node);
    virtual void Expand(TTreeNode* Node);
    virtual bool CanCollapse(TTreeNode* Node);
    virtual void Collapse(TTreeNode* Node);
    virtual bool CanEdit(TTreeNode* Node);
    virtual void Edit(TTreeNode* Node, const String& S);
    virtual void Delete(TTreeNode* Node);
    virtual void GetImageIndex(TTreeNode* Node);
    virtual void GetSelectedIndex(TTreeNode* Node);
    virtual bool CustomDraw(const TRect& ARect, TCustomDrawStage Stage);
    virtual bool CustomDrawItem(TTreeNode* Node, TCustomDrawState State, TCustomDrawStage Stage,
                                bool& PaintImages);
    virtual bool IsCustomDrawn(TCustomDrawTarget Target, TCustomDrawStage Stage);
    // Whether DestroyWnd keeps the nodes for the next window (not while the view is destroyed).
    bool CreateWndRestores() const;
    // The nodes kept while there is no window (for writing them to a form file then); false
    // when none are kept.
    virtual bool KeptNodes(TTreeNodeInfoList& Infos) const;
    void Dispatch(TMessage& Message) override;
    void CNNotify(TMessage& Message);
    void WMTimer(TMessage& Message);
    void WMLButtonDown(TWMMouse Message);
    void WMRButtonDown(TWMMouse Message);
    void CMColorChanged(TMessage& Message);
    void CMMouseLeave(TMessage& Message);
    // True while the window goes away only to come back: the nodes' deletion is no event then.
    bool FRecreating = false;

private:
    // Draw refers to the structure the tree view itself passed, and the control reads colours back
    // from it after the call. The return value tells the control how to go on, including whether
    // it should send notifications for the single items.
    LRESULT CustomDrawNotify(NMTVCUSTOMDRAW& Draw);
    void ImageListChange(TObject* Sender);
    void SetImageList(HIMAGELIST Value, WPARAM Flags);
    void RestorePending();

    // Members are destroyed in reverse order of declaration, so unless the destructor resets them
    // earlier, the kept nodes, the change links and the canvas go before the node collection does.
    std::unique_ptr<TTreeNodes> FTreeNodes;
    std::unique_ptr<TCanvas> FCanvas;
    TCustomImageList* FImages = nullptr;
    TCustomImageList* FStateImages = nullptr;
    // There is one link for each image list, so the two lists can be set, changed and released
    // independently of each other.
    TChangeLink FImageChangeLink;
    TChangeLink FStateChangeLink;
    bool FAutoExpand = false;
    TBorderStyle FBorderStyle = bsSingle;
    int FChangeDelay = 0;
    bool FHideSelection = true;
    bool FHotTrack = false;
    int FIndent = 19;
    bool FReadOnly = false;
    bool FRightClickSelect = false;
    bool FRowSelect = false;
    bool FShowButtons = true;
    bool FShowLines = true;
    bool FShowRoot = true;
    TSortType FSortType = stNone;
    bool FToolTips = true;
    // The nodes kept while there is no window (re-creation, or read from a form file before it).
    std::unique_ptr<TTreeNodeInfoList> FPending;
    // Both start at -1, which no zero-based position can have, so 0 remains usable for a first
    // node. They are numbers and not node pointers, since a pointer would not outlast its node.
    int FPendingTop = -1;
    int FPendingSelected = -1;
    // A plain pointer to a node owned elsewhere. It is good only as long as that node lives, so
    // code that frees nodes has to take it into account.
    TTreeNode* FDelayedChange = nullptr;
    bool FCustomDrawItems = false;
};

// Timer ids count per window, so this one must differ only from other timers set on the tree
// view's own window.
constexpr UINT_PTR TreeViewChangeTimerId = 0x7EE2;
