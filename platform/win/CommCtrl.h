// The common controls' shared pieces: notification headers, custom draw, image lists, and the
// tree view's messages, styles, structures and notifications, with the platform's names and
// numbers. Texts travel as UTF-8.
#pragma once

#include "platform/win/WinTypes.h"

using DWORD_PTR = uintptr_t;

// ---- Notifications (WM_NOTIFY) ---------------------------------------------------------------
struct NMHDR
{
    // The first member of each notification structure here, so the lParam of WM_NOTIFY can be read
    // as an NMHDR* first and, once code is known, cast to the full structure.
    HWND hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    int code = 0;
};

// Codes count downwards from a base of their own for each family: common ones from 0, the list
// view's from -100, the header's from -300, the tree view's from -400. A parent can therefore
// switch on code alone.
constexpr int NM_FIRST = 0;
constexpr int NM_CLICK = NM_FIRST - 2;
constexpr int NM_DBLCLK = NM_FIRST - 3;
constexpr int NM_RETURN = NM_FIRST - 4;
constexpr int NM_RCLICK = NM_FIRST - 5;
constexpr int NM_RDBLCLK = NM_FIRST - 6;
constexpr int NM_SETFOCUS = NM_FIRST - 7;
constexpr int NM_KILLFOCUS = NM_FIRST - 8;
constexpr int NM_CUSTOMDRAW = NM_FIRST - 12;

// ---- Custom draw -----------------------------------------------------------------------------
constexpr DWORD CDDS_PREPAINT = 0x00000001;
constexpr DWORD CDDS_POSTPAINT = 0x00000002;
// The stages are numbers, not bits: 3 is not prepaint together with postpaint. Compare them for
// equality.
constexpr DWORD CDDS_PREERASE = 0x00000003;
constexpr DWORD CDDS_POSTERASE = 0x00000004;
// Added to a stage to say that it concerns one item: 0x00010000 | 0x00000001 gives 0x00010001 for
// CDDS_ITEMPREPAINT.
constexpr DWORD CDDS_ITEM = 0x00010000;
constexpr DWORD CDDS_ITEMPREPAINT = CDDS_ITEM | CDDS_PREPAINT;
constexpr DWORD CDDS_ITEMPOSTPAINT = CDDS_ITEM | CDDS_POSTPAINT;

// The parent's answers to NM_CUSTOMDRAW. Zero means default drawing, which is also what
// ZQNotifyParent returns when there is no parent.
constexpr LRESULT CDRF_DODEFAULT = 0x00000000;
// This and the following answers are single bits and can be combined, for example a new font
// together with a request for the postpaint stage.
constexpr LRESULT CDRF_NEWFONT = 0x00000002;
constexpr LRESULT CDRF_SKIPDEFAULT = 0x00000004;
constexpr LRESULT CDRF_NOTIFYPOSTPAINT = 0x00000010;
constexpr LRESULT CDRF_NOTIFYITEMDRAW = 0x00000020;
constexpr LRESULT CDRF_NOTIFYPOSTERASE = 0x00000040;

// Bits for uItemState; several can be set at once, such as selected and focused.
constexpr UINT CDIS_SELECTED = 0x0001;
constexpr UINT CDIS_GRAYED = 0x0002;
constexpr UINT CDIS_DISABLED = 0x0004;
constexpr UINT CDIS_CHECKED = 0x0008;
constexpr UINT CDIS_FOCUS = 0x0010;
constexpr UINT CDIS_DEFAULT = 0x0020;
constexpr UINT CDIS_HOT = 0x0040;

struct NMCUSTOMDRAW
{
    NMHDR hdr;
    DWORD dwDrawStage = 0;
    HDC hdc = nullptr;
    RECT rc;
    DWORD_PTR dwItemSpec = 0; // the item's handle for a tree view
    UINT uItemState = 0;
    LPARAM lItemlParam = 0;
};

// Starts with NMCUSTOMDRAW, which starts with NMHDR, so the same pointer serves at all three
// levels. The parent changes the colours here in place.
struct NMTVCUSTOMDRAW
{
    NMCUSTOMDRAW nmcd;
    COLORREF clrText = 0;
    COLORREF clrTextBk = 0;
    int iLevel = 0;
};

// ---- Image lists -----------------------------------------------------------------------------
// A row of equally sized images with masks (white where transparent; the image black there), and
// up to four overlay images chosen from them by one-based overlay number.
struct _IMAGELIST;
using HIMAGELIST = _IMAGELIST*;

constexpr UINT ILD_NORMAL = 0x0000;
constexpr UINT ILD_TRANSPARENT = 0x0001;
// Bits 8 to 11 of the draw style hold the one-based overlay number; 0 there means no overlay.
constexpr UINT ILD_OVERLAYMASK = 0x0F00;
// Overlay 2 becomes 0x0200, ready to be ORed into the style. ImageList_Draw shifts it back by the
// same 8 bits.
constexpr UINT INDEXTOOVERLAYMASK(UINT I)
{
    return I << 8;
}

HIMAGELIST ImageList_Create(int Cx, int Cy, UINT Flags, int Initial, int Grow);
BOOL ImageList_Destroy(HIMAGELIST List);
// Appends the images of the strip Image (as many as its width holds) with their masks; answers
// the index of the first one, -1 on failure.
int ImageList_Add(HIMAGELIST List, HBITMAP Image, HBITMAP Mask);
BOOL ImageList_RemoveAll(HIMAGELIST List);
int ImageList_GetImageCount(HIMAGELIST List);
BOOL ImageList_GetIconSize(HIMAGELIST List, int* Cx, int* Cy);
// Overlay is 1 .. 4: the image Index is drawn over others given INDEXTOOVERLAYMASK(Overlay).
BOOL ImageList_SetOverlayImage(HIMAGELIST List, int Index, int Overlay);
BOOL ImageList_Draw(HIMAGELIST List, int Index, HDC Dc, int X, int Y, UINT Style);

// ---- Tree view -------------------------------------------------------------------------------
constexpr const char* WC_TREEVIEW = "SysTreeView32";

struct _TREEITEM;
using HTREEITEM = _TREEITEM*;

// These four are marks, not items: small negative numbers cast to handles. Compare against them
// before following a handle, since nothing can be read there. A reinterpret_cast is no constant
// expression, hence inline const instead of constexpr.
inline const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(intptr_t(-0x10000));
inline const HTREEITEM TVI_FIRST = reinterpret_cast<HTREEITEM>(intptr_t(-0x0FFFF));
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(intptr_t(-0x0FFFE));
inline const HTREEITEM TVI_SORT = reinterpret_cast<HTREEITEM>(intptr_t(-0x0FFFD));

// Window style bits of the tree view, given at creation along with the WS_ styles.
constexpr DWORD TVS_HASBUTTONS = 0x0001;
constexpr DWORD TVS_HASLINES = 0x0002;
constexpr DWORD TVS_LINESATROOT = 0x0004;
constexpr DWORD TVS_EDITLABELS = 0x0008;
constexpr DWORD TVS_DISABLEDRAGDROP = 0x0010;
constexpr DWORD TVS_SHOWSELALWAYS = 0x0020;
constexpr DWORD TVS_RTLREADING = 0x0040;
constexpr DWORD TVS_NOTOOLTIPS = 0x0080;
constexpr DWORD TVS_CHECKBOXES = 0x0100;
constexpr DWORD TVS_TRACKSELECT = 0x0200;
constexpr DWORD TVS_SINGLEEXPAND = 0x0400;
constexpr DWORD TVS_INFOTIP = 0x0800;
constexpr DWORD TVS_FULLROWSELECT = 0x1000;

// Bits for TVITEM::mask. They tell which fields of the structure count, so a field set without its
// bit has no effect.
constexpr UINT TVIF_TEXT = 0x0001;
constexpr UINT TVIF_IMAGE = 0x0002;
constexpr UINT TVIF_PARAM = 0x0004;
constexpr UINT TVIF_STATE = 0x0008;
constexpr UINT TVIF_HANDLE = 0x0010;
constexpr UINT TVIF_SELECTEDIMAGE = 0x0020;
constexpr UINT TVIF_CHILDREN = 0x0040;

constexpr UINT TVIS_SELECTED = 0x0002;
constexpr UINT TVIS_CUT = 0x0004;
constexpr UINT TVIS_DROPHILITED = 0x0008;
constexpr UINT TVIS_BOLD = 0x0010;
constexpr UINT TVIS_EXPANDED = 0x0020;
constexpr UINT TVIS_EXPANDEDONCE = 0x0040;
// The same bits as ILD_OVERLAYMASK, so the overlay part of an item's state fits a draw style
// without shifting.
constexpr UINT TVIS_OVERLAYMASK = 0x0F00;
constexpr UINT TVIS_STATEIMAGEMASK = 0xF000;
// The state image number sits in bits 12 to 15: 2 becomes 0x2000. Four bits allow numbers up to
// 15, and 0 means no state image.
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT I)
{
    return I << 12;
}

// In place of a real value, these marks make the control ask the parent with TVN_GETDISPINFO when
// it needs the value.
constexpr int I_CHILDRENCALLBACK = -1;
constexpr int I_IMAGECALLBACK = -1;
// Test pszText against this address before treating it as a string; it points to no readable
// memory.
inline char* const LPSTR_TEXTCALLBACK = reinterpret_cast<char*>(intptr_t(-1));

// Used in both directions: the caller sets mask and, for a query, hItem and a buffer in pszText;
// the wanted fields come back.
struct TVITEM
{
    UINT mask = 0;
    HTREEITEM hItem = nullptr;
    UINT state = 0;
    // Selects which bits of state are meant. To clear the bold state, give TVIS_BOLD here and 0 in
    // state.
    UINT stateMask = 0;
    char* pszText = nullptr; // UTF-8
    int cchTextMax = 0;      // bytes, with the terminating zero
    int iImage = 0;
    int iSelectedImage = 0;
    int cChildren = 0;
    LPARAM lParam = 0;
};

// hInsertAfter is either a sibling or one of TVI_FIRST, TVI_LAST and TVI_SORT; TVI_ROOT as hParent
// makes a top-level item.
struct TVINSERTSTRUCT
{
    HTREEITEM hParent = nullptr;
    HTREEITEM hInsertAfter = nullptr;
    TVITEM item;
};

// The tree view's messages start at 0x1100, above the list view's last one here, 0x1043, so the
// two sets do not overlap.
constexpr UINT TV_FIRST = 0x1100;
constexpr UINT TVM_INSERTITEM = TV_FIRST + 0;
constexpr UINT TVM_DELETEITEM = TV_FIRST + 1;
constexpr UINT TVM_EXPAND = TV_FIRST + 2;
// The offsets have gaps, here at 3, that must stay: closing one would renumber all the messages
// after it.
constexpr UINT TVM_GETITEMRECT = TV_FIRST + 4;
constexpr UINT TVM_GETCOUNT = TV_FIRST + 5;
constexpr UINT TVM_GETINDENT = TV_FIRST + 6;
constexpr UINT TVM_SETINDENT = TV_FIRST + 7;
constexpr UINT TVM_GETIMAGELIST = TV_FIRST + 8;
constexpr UINT TVM_SETIMAGELIST = TV_FIRST + 9;
constexpr UINT TVM_GETNEXTITEM = TV_FIRST + 10;
constexpr UINT TVM_SELECTITEM = TV_FIRST + 11;
constexpr UINT TVM_GETITEM = TV_FIRST + 12;
constexpr UINT TVM_SETITEM = TV_FIRST + 13;
constexpr UINT TVM_EDITLABEL = TV_FIRST + 14;
constexpr UINT TVM_GETEDITCONTROL = TV_FIRST + 15;
constexpr UINT TVM_GETVISIBLECOUNT = TV_FIRST + 16;
constexpr UINT TVM_HITTEST = TV_FIRST + 17;
constexpr UINT TVM_SORTCHILDREN = TV_FIRST + 19;
constexpr UINT TVM_ENSUREVISIBLE = TV_FIRST + 20;
constexpr UINT TVM_SORTCHILDRENCB = TV_FIRST + 21;
constexpr UINT TVM_ENDEDITLABELNOW = TV_FIRST + 22;
constexpr UINT TVM_GETISEARCHSTRING = TV_FIRST + 23;
constexpr UINT TVM_GETTOOLTIPS = TV_FIRST + 25;
constexpr UINT TVM_SETITEMHEIGHT = TV_FIRST + 27;
constexpr UINT TVM_GETITEMHEIGHT = TV_FIRST + 28;
constexpr UINT TVM_SETBKCOLOR = TV_FIRST + 29;
constexpr UINT TVM_SETTEXTCOLOR = TV_FIRST + 30;
constexpr UINT TVM_GETBKCOLOR = TV_FIRST + 31;
constexpr UINT TVM_GETTEXTCOLOR = TV_FIRST + 32;

constexpr UINT TVE_COLLAPSE = 0x0001;
constexpr UINT TVE_EXPAND = 0x0002;
// Equals TVE_COLLAPSE | TVE_EXPAND, so testing the collapse or the expand bit alone also matches a
// toggle.
constexpr UINT TVE_TOGGLE = 0x0003;
// A modifier for TVE_COLLAPSE, together 0x8001: the children are removed as well as hidden.
constexpr UINT TVE_COLLAPSERESET = 0x8000;

constexpr WPARAM TVSIL_NORMAL = 0;
constexpr WPARAM TVSIL_STATE = 2;

// Relations for TVM_GETNEXTITEM. They are plain numbers, one per call; TVM_SELECTITEM takes a few
// of them to say what kind of selection is set.
constexpr WPARAM TVGN_ROOT = 0x0000;
constexpr WPARAM TVGN_NEXT = 0x0001;
constexpr WPARAM TVGN_PREVIOUS = 0x0002;
constexpr WPARAM TVGN_PARENT = 0x0003;
constexpr WPARAM TVGN_CHILD = 0x0004;
constexpr WPARAM TVGN_FIRSTVISIBLE = 0x0005;
constexpr WPARAM TVGN_NEXTVISIBLE = 0x0006;
constexpr WPARAM TVGN_PREVIOUSVISIBLE = 0x0007;
constexpr WPARAM TVGN_DROPHILITE = 0x0008;
constexpr WPARAM TVGN_CARET = 0x0009;
constexpr WPARAM TVGN_LASTVISIBLE = 0x000A;

// Values for NMTREEVIEW::action in selection changes; a change made by the program is reported as
// unknown.
constexpr UINT TVC_UNKNOWN = 0x0000;
constexpr UINT TVC_BYMOUSE = 0x0001;
constexpr UINT TVC_BYKEYBOARD = 0x0002;

constexpr UINT TVHT_NOWHERE = 0x0001;
constexpr UINT TVHT_ONITEMICON = 0x0002;
constexpr UINT TVHT_ONITEMLABEL = 0x0004;
// The bare 0x0040 is TVHT_ONITEMSTATEICON, declared further down. The sum is 0x0046: icon, label
// and state icon, but not indent, button or the space to the right.
constexpr UINT TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL | 0x0040;
constexpr UINT TVHT_ONITEMINDENT = 0x0008;
constexpr UINT TVHT_ONITEMBUTTON = 0x0010;
constexpr UINT TVHT_ONITEMRIGHT = 0x0020;
constexpr UINT TVHT_ONITEMSTATEICON = 0x0040;
constexpr UINT TVHT_ABOVE = 0x0100;
constexpr UINT TVHT_BELOW = 0x0200;
constexpr UINT TVHT_TORIGHT = 0x0400;
constexpr UINT TVHT_TOLEFT = 0x0800;

// The caller fills pt in client coordinates; flags and hItem are the answer, with a null hItem
// when no item is hit.
struct TVHITTESTINFO
{
    POINT pt;
    UINT flags = 0;
    HTREEITEM hItem = nullptr;
};

using PFNTVCOMPARE = int (*)(LPARAM Param1, LPARAM Param2, LPARAM Sort);
// lpfnCompare gets the lParam values of two items, not their handles, and this structure's lParam
// as its third argument. A negative result puts the first item ahead.
struct TVSORTCB
{
    HTREEITEM hParent = nullptr;
    PFNTVCOMPARE lpfnCompare = nullptr;
    LPARAM lParam = 0;
};

constexpr int TVN_FIRST = -400;
constexpr int TVN_SELCHANGING = TVN_FIRST - 1;
constexpr int TVN_SELCHANGED = TVN_FIRST - 2;
constexpr int TVN_GETDISPINFO = TVN_FIRST - 3;
constexpr int TVN_SETDISPINFO = TVN_FIRST - 4;
constexpr int TVN_ITEMEXPANDING = TVN_FIRST - 5;
constexpr int TVN_ITEMEXPANDED = TVN_FIRST - 6;
constexpr int TVN_BEGINDRAG = TVN_FIRST - 7;
constexpr int TVN_BEGINRDRAG = TVN_FIRST - 8;
constexpr int TVN_DELETEITEM = TVN_FIRST - 9;
constexpr int TVN_BEGINLABELEDIT = TVN_FIRST - 10;
constexpr int TVN_ENDLABELEDIT = TVN_FIRST - 11;
constexpr int TVN_KEYDOWN = TVN_FIRST - 12;

// Which of itemOld and itemNew is filled depends on the code: a selection change uses both, an
// expansion itemNew. Check their masks before reading other fields.
struct NMTREEVIEW
{
    NMHDR hdr;
    UINT action = 0;
    TVITEM itemOld;
    TVITEM itemNew;
    POINT ptDrag;
};

// With TVN_GETDISPINFO the parent fills the fields that item.mask asks for; a text goes into
// pszText within cchTextMax bytes.
struct NMTVDISPINFO
{
    NMHDR hdr;
    TVITEM item;
};

struct NMTVKEYDOWN
{
    NMHDR hdr;
    WORD wVKey = 0;
    UINT flags = 0;
};

// Has to run before the first window of class WC_TREEVIEW is created, as creation looks the class
// up by name.
void ZQRegisterTreeViewClass();

#include "platform/win/CommCtrlListView.h"
