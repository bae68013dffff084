// Inside the list view window class: the items, the columns, the state of one list view window
// (its window's ClassData) and the functions its pieces share. Items, selection and sorting live
// in ListViewItems.cpp, layout and painting in ListViewPaint.cpp, keys, mouse, the column header
// and label editing in ListViewInput.cpp, the window procedure in ListView.cpp.
//
// Layout: every view places its items in a grid of equal cells. Report, icon and small-icon views
// fill the grid row by row (a report row is one cell as wide as all columns); the list view fills
// it column by column. "Lines" are the grid's rows (row-major views) or columns (the list view);
// the view scrolls by whole lines, and the report view also by pixels sideways.
//
// A handler of a notification may destroy the window: every caller of ListNotify that goes on
// afterwards checks IsWindow on the handle it saved first.
#pragma once

#include <string>
#include <vector>

#include "platform/win/CommCtrl.h"
#include "platform/win/Gdi.h"
#include "platform/win/ScrollBar.h"
#include "platform/win/Window.h"

struct TListItemData
{
    std::vector<std::string> Texts{std::string()}; // the label, then the sub-items' texts
    bool TextCallback = false;                     // the parent tells the label (LVN_GETDISPINFO)
    int Image = 0;
    UINT State = 0; // LVIS_* with the overlay and state image numbers
    LPARAM Param = 0;
    int Indent = 0;
};

struct TListColumnData
{
    std::string Text;
    int Width = 50;
    int Fmt = LVCFMT_LEFT;
    int SubItem = 0;
    int Image = -1;
};

struct TListState
{
    explicit TListState(HWND Wnd);
    ~TListState();
    TListState(const TListState&) = delete;
    TListState& operator=(const TListState&) = delete;

    HWND Wnd;
    std::vector<TListItemData> Items; // not used by LVS_OWNERDATA lists
    int OwnerCount = 0;               // the item count of an LVS_OWNERDATA list
    std::vector<uint8_t> OwnerSelected;
    std::vector<TListColumnData> Columns;
    DWORD ExStyle = 0; // LVS_EX_*
    int Focus = -1;
    int Anchor = -1; // where Shift selections start (the selection mark)
    int Hot = -1;
    int TopLine = 0;
    int XOffset = 0;
    HIMAGELIST LargeImages = nullptr;
    HIMAGELIST SmallImages = nullptr;
    HIMAGELIST StateImages = nullptr;
    HFONT Font = nullptr;
    TEXTMETRIC Metrics;
    HDC MeasureDc = nullptr;
    COLORREF BkColor = CLR_NONE_LIST;
    COLORREF TextColor = CLR_NONE_LIST;
    COLORREF TextBkColor = CLR_NONE_LIST;
    bool Redraw = true;
    bool Focused = false;
    bool Deleting = false;
    // The column header (report view): a pressed column, or a divider being dragged.
    int HeaderPressed = -1;
    int HeaderSizing = -1;
    int HeaderSizeStart = 0; // the pointer's x minus the column's width when sizing began
    // Label editing.
    HWND Edit = nullptr;
    int EditItem = -1;
    WNDPROC EditProc = nullptr;
    bool EditEnding = false;
    int EditCandidate = -1; // a click on the focused, selected label starts editing later
    // Incremental search.
    std::string Search;
    DWORD SearchTime = 0;
    int WheelRest = 0;

    static constexpr COLORREF CLR_NONE_LIST = 0xFFFFFFFF;
};

constexpr UINT_PTR ListEditTimerId = 0x715E;
constexpr DWORD ListSearchTimeout = 1000;

TListState* ListStateOf(HWND Wnd);
DWORD ListStyle(const TListState& S);
DWORD ListView(const TListState& S); // LVS_ICON ... LVS_LIST
bool ListOwnerData(const TListState& S);

// ---- Notifications (ListView.cpp) ------------------------------------------------------------
LRESULT ListNotify(TListState& S, int Code, NMHDR* Header);
LRESULT ListNotifyItem(TListState& S, int Code, int Item, int SubItem = 0);

// ---- Items (ListViewItems.cpp) ---------------------------------------------------------------
int ListCount(const TListState& S);
bool ListValid(const TListState& S, int Item);
int ListInsert(TListState& S, const LVITEM& Item);
// Deletes one item, or every item for -1; false when the window went away meanwhile.
bool ListDelete(TListState& S, int Item);
bool ListGetItem(TListState& S, LVITEM& Item);
bool ListSetItem(TListState& S, const LVITEM& Item);
UINT ListItemState(const TListState& S, int Item);
LPARAM ListItemParam(const TListState& S, int Item);
// Changes an item's state bits (Item -1: every item) with LVN_ITEMCHANGING / LVN_ITEMCHANGED;
// false when the window went away meanwhile.
bool ListSetState(TListState& S, int Item, UINT State, UINT Mask);
// Selects First .. Last (in either order) and nothing else, unless Keep; false when the window
// went away.
bool ListSelectRange(TListState& S, int First, int Last, bool Keep);
bool ListSetFocus(TListState& S, int Item);
int ListNextItem(TListState& S, int Start, UINT Flags);
int ListSelectedCount(const TListState& S);
void ListSetCount(TListState& S, int Count, LPARAM Flags);
bool ListSort(TListState& S, PFNLVCOMPARE Compare, LPARAM Param);
int ListFind(TListState& S, int Start, const LVFINDINFO& Find);
// The text of an item or sub-item; asks the parent for callback texts and owner-data items.
std::string ListItemText(TListState& S, int Item, int SubItem);
int ListItemImage(TListState& S, int Item);

// ---- Layout and painting (ListViewPaint.cpp) -------------------------------------------------
struct TListGrid
{
    int CellW = 0, CellH = 0;
    int PerLine = 1;          // items in one line
    bool ColumnMajor = false; // the list view
    int Top = 0;              // where the items start (below the column header)
    int Lines = 0;            // lines the items fill
    int VisibleLines = 0;     // whole lines that fit
};
void ListApplyFont(TListState& S, HFONT Font);
int ListRowHeight(const TListState& S);
int ListHeaderHeight(const TListState& S);
int ListTotalColumnWidth(const TListState& S);
TListGrid ListLayout(TListState& S);
// Item rectangles: LVIR_BOUNDS, LVIR_ICON, LVIR_LABEL or LVIR_SELECTBOUNDS, client coordinates.
bool ListItemRect(TListState& S, int Item, int Code, RECT& R);
bool ListSubItemRect(TListState& S, int Item, int SubItem, RECT& R);
int ListHitTest(TListState& S, POINT Pt, UINT& Flags, int* SubItem = nullptr);
int ListHeaderHitTest(const TListState& S, POINT Pt, bool& OnDivider);
int ListCountPerPage(TListState& S);
int ListTopIndex(TListState& S);
void ListScrollTo(TListState& S, int TopLine, int XOffset);
bool ListEnsureVisible(TListState& S, int Item);
void ListUpdateScrollBars(TListState& S);
void ListInvalidateItem(TListState& S, int Item);
void ListInvalidateAll(TListState& S);
void ListPaint(TListState& S, HDC Dc);
int ListMeasure(TListState& S, const std::string& Text);

// ---- Input (ListViewInput.cpp) ---------------------------------------------------------------
void ListKeyDown(TListState& S, WPARAM Key);
void ListChar(TListState& S, char32_t Ch);
void ListButtonDown(TListState& S, POINT Pt, bool Right, bool Double);
void ListButtonUp(TListState& S, POINT Pt, bool Right);
void ListMouseMove(TListState& S, POINT Pt);
void ListWheel(TListState& S, int Delta);
void ListScrollMessage(TListState& S, int Bar, WORD Code);
HWND ListEditLabel(TListState& S, int Item);
void ListEndEdit(TListState& S, bool Cancel);
void ListTimer(TListState& S, UINT_PTR Id);
