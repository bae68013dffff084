// Inside the tree view window class: the items, the state of one tree view window (its window's
// ClassData) and the functions its pieces share. Items and their links live in TreeViewItems.cpp,
// layout and painting in TreeViewPaint.cpp, keys, mouse and label editing in TreeViewInput.cpp,
// the window procedure in TreeView.cpp.
//
// Rows: the visible items (those whose ancestors are all expanded) in display order are kept in
// one array that is rebuilt only when the set of visible items changed and someone asks, so
// inserting or expanding many items costs one rebuild, not one per item.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "platform/win/CommCtrl.h"
#include "platform/win/Gdi.h"
#include "platform/win/ScrollBar.h"
#include "platform/win/Window.h"

struct _TREEITEM
{
    _TREEITEM* Parent = nullptr;
    _TREEITEM* FirstChild = nullptr;
    _TREEITEM* LastChild = nullptr;
    _TREEITEM* Next = nullptr;
    _TREEITEM* Prev = nullptr;
    std::string Text;
    bool TextCallback = false;
    int Image = 0;
    int SelectedImage = 0;
    UINT State = 0;    // TVIS_* with the overlay and state image numbers
    int Children = -2; // explicit cChildren, or -2: as the item's children say
    LPARAM Param = 0;
    int Level = 0;      // 0 for top-level items
    int Row = -1;       // index in the row array while it is valid; -1 when not shown
    int TextWidth = -1; // measured label width, -1 until measured
};
using TTreeItem = _TREEITEM;

struct TTreeState
{
    explicit TTreeState(HWND Wnd);
    ~TTreeState();
    TTreeState(const TTreeState&) = delete;
    TTreeState& operator=(const TTreeState&) = delete;

    HWND Wnd;
    TTreeItem Root; // the hidden item whose children are the top-level items
    // The items that exist: a handle is checked here, never by reading the memory it points to,
    // which may have been freed.
    std::unordered_set<const TTreeItem*> Live;
    int Count = 0; // items in the tree
    TTreeItem* Caret = nullptr;
    TTreeItem* DropHilite = nullptr;
    TTreeItem* Hot = nullptr;
    TTreeItem* Top = nullptr; // first row shown
    std::vector<TTreeItem*> Rows;
    bool RowsDirty = false;
    bool ScrollDirty = true;
    int TopRow = 0;
    int XOffset = 0;
    int MaxTextRight = 0; // widest row measured so far, for the horizontal range
    HIMAGELIST Images = nullptr;
    HIMAGELIST StateImages = nullptr;
    HFONT Font = nullptr;
    HFONT BoldFont = nullptr;
    HFONT UnderlineFont = nullptr;
    TEXTMETRIC Metrics;
    HDC MeasureDc = nullptr;
    int Indent = 19;
    int ItemHeight = 0; // 0: from the font and the images
    COLORREF BkColor = CLR_NONE_TREE;
    COLORREF TextColor = CLR_NONE_TREE;
    bool Redraw = true;
    bool Focused = false;
    bool Deleting = false; // the whole tree goes (WM_DESTROY)
    // The parent's handlers may destroy the window while its procedure runs: the state then stays
    // until the outermost call returns, with Gone set and every item deleted, so that the code
    // after a notification finds no items and stops.
    int Calls = 0;
    bool Gone = false;
    // Label editing.
    HWND Edit = nullptr;
    TTreeItem* EditItem = nullptr;
    WNDPROC EditProc = nullptr;
    bool EditEnding = false;
    TTreeItem* EditCandidate = nullptr; // a click on the selected label starts editing later
    // The tool tip showing a cut-off label.
    HWND Tip = nullptr;
    TTreeItem* TipItem = nullptr;
    // Incremental search.
    std::string Search;
    DWORD SearchTime = 0;
    int WheelRest = 0;

    static constexpr COLORREF CLR_NONE_TREE = 0xFFFFFFFF;
};

// Holds the state for a call into the tree's code from outside (its window procedure, its label
// edit's): a window destroyed meanwhile frees its state when the outermost call ends.
struct TTreeCall
{
    explicit TTreeCall(TTreeState* State) : S(State) { ++S->Calls; }
    ~TTreeCall()
    {
        if (--S->Calls == 0 && S->Gone)
            delete S;
    }
    TTreeCall(const TTreeCall&) = delete;
    TTreeCall& operator=(const TTreeCall&) = delete;
    TTreeState* S;
};

constexpr UINT_PTR TreeEditTimerId = 0x7EE1;
constexpr DWORD TreeSearchTimeout = 1000;

TTreeState* TreeStateOf(HWND Wnd);
DWORD TreeStyle(const TTreeState& S);
TTreeItem* TreeItemOf(const TTreeState& S, HTREEITEM Item); // nullptr for TVI_ROOT and bad handles

// ---- Notifications (TreeView.cpp) ------------------------------------------------------------
LRESULT TreeNotify(TTreeState& S, int Code, NMHDR* Header);
LRESULT TreeNotifySimple(TTreeState& S, int Code);
void TreeFillItem(const TTreeItem* Item, TVITEM& Out, UINT Mask);

// ---- Items (TreeViewItems.cpp) ---------------------------------------------------------------
TTreeItem* TreeInsert(TTreeState& S, const TVINSERTSTRUCT& Insert);
bool TreeDelete(TTreeState& S, TTreeItem* Item); // nullptr: every item
bool TreeGetItem(TTreeState& S, TVITEM& Item);
bool TreeSetItem(TTreeState& S, const TVITEM& Item);
bool TreeHasChildren(const TTreeItem* Item);
bool TreeExpand(TTreeState& S, TTreeItem* Item, UINT Code);
// SingleExpand: under TVS_SINGLEEXPAND the new item opens and the old one closes (false for the
// selection moves that deleting and collapsing make).
bool TreeSelect(TTreeState& S, TTreeItem* Item, UINT Action, bool SingleExpand = true);
TTreeItem* TreeNextItem(TTreeState& S, TTreeItem* Item, WPARAM Code);
bool TreeSortChildren(TTreeState& S, TTreeItem* Parent, bool Recurse, PFNTVCOMPARE Compare, LPARAM Param);
// Expands the ancestors and scrolls the item into view.
bool TreeEnsureVisible(TTreeState& S, TTreeItem* Item);
// The rows array, rebuilt when needed.
const std::vector<TTreeItem*>& TreeRows(TTreeState& S);
void TreeRowsChanged(TTreeState& S);
bool TreeIsShown(const TTreeItem* Item);                         // every ancestor expanded
const std::string& TreeItemText(TTreeState& S, TTreeItem* Item); // asks the parent for callback texts

// ---- Layout and painting (TreeViewPaint.cpp) -------------------------------------------------
void TreeApplyFont(TTreeState& S, HFONT Font);
int TreeItemHeight(const TTreeState& S);
int TreeVisibleCount(const TTreeState& S);                 // whole rows that fit
int TreeItemX(const TTreeState& S, const TTreeItem* Item); // left of the item's indent column's end
bool TreeItemRect(TTreeState& S, TTreeItem* Item, bool TextOnly, RECT& R);
TTreeItem* TreeHitTest(TTreeState& S, POINT Pt, UINT& Flags);
void TreeScrollTo(TTreeState& S, int TopRow, int XOffset);
void TreeUpdateScrollBars(TTreeState& S);
void TreeInvalidateItem(TTreeState& S, TTreeItem* Item);
void TreeInvalidateAll(TTreeState& S);
void TreePaint(TTreeState& S, HDC Dc);
int TreeMeasureText(TTreeState& S, TTreeItem* Item);

// ---- Input (TreeViewInput.cpp) ---------------------------------------------------------------
void TreeKeyDown(TTreeState& S, WPARAM Key);
void TreeChar(TTreeState& S, char32_t Ch);
void TreeButtonDown(TTreeState& S, POINT Pt, bool Right, bool Double);
void TreeButtonUp(TTreeState& S, POINT Pt, bool Right);
void TreeMouseMove(TTreeState& S, POINT Pt);
void TreeWheel(TTreeState& S, int Delta);
void TreeScrollMessage(TTreeState& S, int Bar, WORD Code, int Pos);
HWND TreeEditLabel(TTreeState& S, TTreeItem* Item);
void TreeEndEdit(TTreeState& S, bool Cancel);
void TreeTimer(TTreeState& S, UINT_PTR Id);

// ---- Tool tip (TreeViewToolTip.cpp) ----------------------------------------------------------
void TreeUpdateToolTip(TTreeState& S, TTreeItem* Item, UINT HitFlags);
void TreeHideToolTip(TTreeState& S);
