// The list view class's window procedure: creation, the window messages, the LVM_* messages, and
// the notifications it sends its parent.
#include <algorithm>
#include <cstring>

#include "platform/win/CommonControlText.h"
#include "platform/win/ListViewState.h"
#include "platform/win/WindowObject.h"

namespace {
// Implements the window procedure of the list view class and the small helpers the rest of the
// control builds on. WM_NCCREATE attaches a TListState to the window, tagged with the address of
// this constant; ListStateOf checks the tag and gives later messages that state. LVM_* messages go
// to OnItemMessage, which passes the column ones to OnColumnMessage, and the other window messages
// are handled in ListWndProc. Handlers that reach the parent may destroy the window, so the state
// must be looked up again before it is used afterwards.
const int ListClassKind = 0;

// Copies at most Size - 1 bytes and terminates the result: "Hello" into a buffer of 5 becomes
// "Hell". A null buffer or a size of zero or less is left alone.
void CopyText(const std::string& Text, char* Buffer, int Size)
{
    if (!Buffer || Size <= 0)
        return;
    size_t n = std::min(Text.size(), size_t(Size - 1));
    std::memcpy(Buffer, Text.data(), n);
    Buffer[n] = '\0';
}

LRESULT OnColumnMessage(TListState& S, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    int index = int(WParam);
    auto* col = reinterpret_cast<LVCOLUMN*>(LParam);
    switch (Msg) {
    case LVM_INSERTCOLUMN: {
        if (!col)
            return -1;
        // An index past the end appends: 10 with three columns becomes 3. The index actually used
        // is returned.
        index = std::clamp(index, 0, int(S.Columns.size()));
        TListColumnData c;
        // By default a column shows the sub-item of its own position. LVM_SETCOLUMN below replaces
        // that when the caller's mask includes LVCF_SUBITEM.
        c.SubItem = index;
        S.Columns.insert(S.Columns.begin() + index, c);
        SendMessage(S.Wnd, LVM_SETCOLUMN, WPARAM(index), LParam);
        ListInvalidateAll(S);
        return index;
    }
    case LVM_DELETECOLUMN:
        if (index < 0 || index >= int(S.Columns.size()))
            return FALSE;
        // The remaining columns keep their SubItem, so they still show the same texts after moving
        // left.
        S.Columns.erase(S.Columns.begin() + index);
        ListInvalidateAll(S);
        return TRUE;
    case LVM_SETCOLUMN: {
        if (!col || index < 0 || index >= int(S.Columns.size()))
            return FALSE;
        TListColumnData& c = S.Columns[size_t(index)];
        // Fields outside the mask keep their value. A null text clears the title, and a negative
        // width or sub-item becomes 0.
        if (col->mask & LVCF_TEXT)
            c.Text = col->pszText ? col->pszText : "";
        if (col->mask & LVCF_WIDTH)
            c.Width = std::max(0, col->cx);
        if (col->mask & LVCF_FMT)
            c.Fmt = col->fmt;
        if (col->mask & LVCF_SUBITEM)
            c.SubItem = std::max(0, col->iSubItem);
        if (col->mask & LVCF_IMAGE)
            c.Image = col->iImage;
        ListInvalidateAll(S);
        return TRUE;
    }
    case LVM_GETCOLUMN: {
        if (!col || index < 0 || index >= int(S.Columns.size()))
            return FALSE;
        const TListColumnData& c = S.Columns[size_t(index)];
        // The mask chooses what is filled in. For text the caller supplies the buffer and its
        // size.
        if (col->mask & LVCF_TEXT)
            CopyText(c.Text, col->pszText, col->cchTextMax);
        if (col->mask & LVCF_WIDTH)
            col->cx = c.Width;
        if (col->mask & LVCF_FMT)
            col->fmt = c.Fmt;
        if (col->mask & LVCF_SUBITEM)
            col->iSubItem = c.SubItem;
        if (col->mask & LVCF_IMAGE)
            col->iImage = c.Image;
        if (col->mask & LVCF_ORDER)
            col->iOrder = index;
        return TRUE;
    }
    case LVM_GETCOLUMNWIDTH:
        if (index < 0 || index >= int(S.Columns.size()))
            return 0;
        return S.Columns[size_t(index)].Width;
    case LVM_SETCOLUMNWIDTH: {
        if (index < 0 || index >= int(S.Columns.size()))
            return FALSE;
        // The width is the signed low word, so 0xFFFF reads as -1, which is LVSCW_AUTOSIZE.
        int w = int(int16_t(LOWORD(LParam)));
        TListColumnData& c = S.Columns[size_t(index)];
        if (w == LVSCW_AUTOSIZE || w == LVSCW_AUTOSIZE_USEHEADER) {
            // Widest text of the column (among the items a user can see: the first thousand of
            // a virtual list), or of its header.
            int widest = w == LVSCW_AUTOSIZE_USEHEADER ? ListMeasure(S, c.Text) + 12 : 0;
            int n = std::min(ListCount(S), ListOwnerData(S) ? 1000 : ListCount(S));
            // The handle is kept outside S, because fetching an item's text can lead to the window
            // being destroyed and S with it. S must not be touched once IsWindow fails.
            HWND wnd = S.Wnd;
            for (int i = 0; i < n; ++i) {
                int tw = ListMeasure(S, ListItemText(S, i, c.SubItem)) + 12;
                if (!IsWindow(wnd))
                    return FALSE;
                widest = std::max(widest, tw);
            }
            w = widest;
        }
        c.Width = std::max(0, w);
        ListInvalidateAll(S);
        return TRUE;
    }
    }
    return 0;
}

LRESULT OnItemMessage(TListState& S, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    int index = int(WParam);
    switch (Msg) {
    // The cast to a signed 32-bit value makes the colour 0xFFFFFFFF come back as -1 in a wider
    // LRESULT, which is how callers compare CLR_NONE.
    case LVM_GETBKCOLOR: return LRESULT(int32_t(S.BkColor));
    case LVM_GETTEXTCOLOR: return LRESULT(int32_t(S.TextColor));
    case LVM_GETTEXTBKCOLOR: return LRESULT(int32_t(S.TextBkColor));
    case LVM_SETBKCOLOR:
    case LVM_SETTEXTCOLOR:
    case LVM_SETTEXTBKCOLOR: {
        COLORREF& c = Msg == LVM_SETBKCOLOR     ? S.BkColor
                      : Msg == LVM_SETTEXTCOLOR ? S.TextColor
                                                : S.TextBkColor;
        c = COLORREF(LParam);
        ListInvalidateAll(S);
        return TRUE;
    }
    case LVM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(WParam == LVSIL_STATE   ? S.StateImages
                                         : WParam == LVSIL_SMALL ? S.SmallImages
                                                                 : S.LargeImages);
    case LVM_SETIMAGELIST: {
        HIMAGELIST& slot = WParam == LVSIL_STATE   ? S.StateImages
                           : WParam == LVSIL_SMALL ? S.SmallImages
                                                   : S.LargeImages;
        // The handles are just exchanged: the old list is returned to the caller and not destroyed
        // here.
        HIMAGELIST old = slot;
        slot = reinterpret_cast<HIMAGELIST>(LParam);
        ListInvalidateAll(S);
        return reinterpret_cast<LRESULT>(old);
    }
    case LVM_GETITEMCOUNT: return ListCount(S);
    case LVM_GETITEM: return LParam && ListGetItem(S, *reinterpret_cast<LVITEM*>(LParam));
    case LVM_SETITEM: return LParam && ListSetItem(S, *reinterpret_cast<const LVITEM*>(LParam));
    case LVM_INSERTITEM: return LParam ? ListInsert(S, *reinterpret_cast<const LVITEM*>(LParam)) : -1;
    // The index is checked first because ListDelete takes -1 as a request to delete everything, as
    // the next message does.
    case LVM_DELETEITEM: return ListValid(S, index) && ListDelete(S, index);
    case LVM_DELETEALLITEMS: return ListDelete(S, -1);
    case LVM_GETNEXTITEM: return ListNextItem(S, index, UINT(LOWORD(LParam)));
    case LVM_FINDITEM: return LParam ? ListFind(S, index, *reinterpret_cast<const LVFINDINFO*>(LParam)) : -1;
    case LVM_GETITEMRECT: {
        // The rectangle is input as well: its left field says which part of the item is wanted.
        // For sub-items below, the top field holds the sub-item number.
        auto* r = reinterpret_cast<RECT*>(LParam);
        return r && ListItemRect(S, index, r->left, *r);
    }
    case LVM_GETSUBITEMRECT: {
        auto* r = reinterpret_cast<RECT*>(LParam);
        return r && ListSubItemRect(S, index, r->top, *r);
    }
    case LVM_GETSTRINGWIDTH: return LParam ? ListMeasure(S, reinterpret_cast<const char*>(LParam)) : 0;
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
        auto* ht = reinterpret_cast<LVHITTESTINFO*>(LParam);
        if (!ht)
            return -1;
        // Both hit-test messages fill in the item, the sub-item and the flags, and return the
        // item.
        ht->iItem = ListHitTest(S, ht->pt, ht->flags, &ht->iSubItem);
        return ht->iItem;
    }
    case LVM_ENSUREVISIBLE: return ListEnsureVisible(S, index);
    case LVM_SCROLL: {
        // Distances arrive in pixels, but lines scroll whole: with a cell height of 17, a dy of 50
        // moves 2 lines and a dy of 10 none. Only the report view scrolls sideways by pixels. The
        // max with 1 prevents a division by zero.
        TListGrid g = ListLayout(S);
        int dx = int(WParam), dy = int(LParam);
        if (ListView(S) == LVS_REPORT)
            ListScrollTo(S, S.TopLine + dy / std::max(1, g.CellH), S.XOffset + dx);
        else if (g.ColumnMajor)
            ListScrollTo(S, S.TopLine + dx / std::max(1, g.CellW), 0);
        else
            ListScrollTo(S, S.TopLine + dy / std::max(1, g.CellH), 0);
        return TRUE;
    }
    case LVM_REDRAWITEMS:
    case LVM_ARRANGE:
    case LVM_UPDATE: ListInvalidateAll(S); return TRUE;
    case LVM_EDITLABEL: return reinterpret_cast<LRESULT>(ListEditLabel(S, index));
    case LVM_GETEDITCONTROL: return reinterpret_cast<LRESULT>(S.Edit);
    case LVM_GETHEADER: return 0; // the header is drawn and operated by the list view itself
    case LVM_GETVIEWRECT: {
        auto* r = reinterpret_cast<RECT*>(LParam);
        if (!r)
            return FALSE;
        // In a column-major layout a line is a column, so the number of lines gives the width.
        // Otherwise it gives the height, below the offset Top.
        TListGrid g = ListLayout(S);
        *r = g.ColumnMajor ? RECT{0, 0, g.Lines * g.CellW, g.PerLine * g.CellH}
                           : RECT{0, 0, g.PerLine * g.CellW, g.Top + g.Lines * g.CellH};
        return TRUE;
    }
    case LVM_GETTOPINDEX: return ListTopIndex(S);
    case LVM_GETCOUNTPERPAGE: return ListCountPerPage(S);
    case LVM_SETITEMSTATE: {
        auto* it = reinterpret_cast<const LVITEM*>(LParam);
        // Index -1 addresses the whole list, so it passes where other invalid indexes fail.
        if (!it || (index != -1 && !ListValid(S, index)))
            return FALSE;
        // Giving an item the focus goes through ListSetFocus. The remaining bits follow with the
        // focus bit taken out of the mask: a mask of focused and selected sets the focus, then
        // changes the selection alone. Clearing the focus bit takes the general path.
        if ((it->stateMask & LVIS_FOCUSED) && (it->state & LVIS_FOCUSED))
            return ListSetFocus(S, index) &&
                   (it->stateMask == LVIS_FOCUSED ||
                    ListSetState(S, index, it->state, it->stateMask & ~LVIS_FOCUSED));
        return ListSetState(S, index, it->state, it->stateMask);
    }
    case LVM_GETITEMSTATE: return ListValid(S, index) ? LRESULT(ListItemState(S, index) & UINT(LParam)) : 0;
    case LVM_GETITEMTEXT: {
        auto* it = reinterpret_cast<LVITEM*>(LParam);
        if (!it || !ListValid(S, index))
            return 0;
        std::string t = ListItemText(S, index, it->iSubItem);
        CopyText(t, it->pszText, it->cchTextMax);
        // Returns the number of bytes that fit, without the zero: a text of 10 with a buffer of 5
        // gives 4.
        return LRESULT(std::min<size_t>(t.size(), size_t(std::max(0, it->cchTextMax - 1))));
    }
    case LVM_SETITEMTEXT: {
        auto* it = reinterpret_cast<const LVITEM*>(LParam);
        if (!it)
            return FALSE;
        // Works on a copy so the caller's structure stays as it was. The index comes from WParam,
        // and the mask limits the change to the text.
        LVITEM copy = *it;
        copy.iItem = index;
        copy.mask = LVIF_TEXT;
        return ListSetItem(S, copy);
    }
    case LVM_SETITEMCOUNT: ListSetCount(S, index, LParam); return TRUE;
    case LVM_SORTITEMS: return ListSort(S, reinterpret_cast<PFNLVCOMPARE>(LParam), LPARAM(WParam));
    case LVM_GETSELECTEDCOUNT: return ListSelectedCount(S);
    case LVM_GETISEARCHSTRING: {
        auto* buf = reinterpret_cast<char*>(LParam);
        if (buf)
            std::strcpy(buf, S.Search.c_str());
        return LRESULT(S.Search.size());
    }
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        DWORD old = S.ExStyle;
        // A zero mask means all bits. With old style 0x01 and value 0x20, mask 0x20 gives 0x21,
        // while mask 0 gives 0x20.
        DWORD mask = WParam ? DWORD(WParam) : ~DWORD(0);
        S.ExStyle = (S.ExStyle & ~mask) | (DWORD(LParam) & mask);
        ListInvalidateAll(S);
        return LRESULT(old);
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE: return LRESULT(S.ExStyle);
    case LVM_GETSELECTIONMARK: return S.Anchor;
    case LVM_SETSELECTIONMARK: {
        int old = S.Anchor;
        // An index outside the list clears the mark to -1.
        S.Anchor = ListValid(S, int(LParam)) ? int(LParam) : -1;
        return old;
    }
    case LVM_INSERTCOLUMN:
    case LVM_DELETECOLUMN:
    case LVM_SETCOLUMN:
    case LVM_GETCOLUMN:
    case LVM_GETCOLUMNWIDTH:
    case LVM_SETCOLUMNWIDTH: return OnColumnMessage(S, Msg, WParam, LParam);
    }
    return 0;
}

LRESULT ListWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    if (Msg == WM_NCCREATE) {
        TWindow* w = ZQWindowOf(Wnd);
        auto* s = new TListState(Wnd);
        w->ClassData = s;
        w->ClassDataKind = &ListClassKind;
        // The window record owns the state and releases it through this callback. Resetting the
        // pointer makes ListStateOf return null afterwards.
        w->FreeClassData = [](TWindow* W) {
            delete static_cast<TListState*>(W->ClassData);
            W->ClassData = nullptr;
        };
        ListApplyFont(*s, nullptr);
        return DefWindowProc(Wnd, Msg, WParam, LParam);
    }
    TListState* s = ListStateOf(Wnd);
    // Messages that arrive before WM_NCCREATE or after the state is freed get the default
    // handling.
    if (!s)
        return DefWindowProc(Wnd, Msg, WParam, LParam);
    // Messages in this range do not reach DefWindowProc; those without a case return 0.
    if (Msg >= LVM_FIRST && Msg < LVM_FIRST + 0x100)
        return OnItemMessage(*s, Msg, WParam, LParam);
    POINT pt{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
    switch (Msg) {
    case WM_DESTROY:
        if (s->Edit)
            ListEndEdit(*s, true);
        // Ending the edit can run code that tears the window down, so s is not used again until
        // both checks pass.
        if (!IsWindow(Wnd) || !ListStateOf(Wnd))
            return 0;
        // Set before the items are deleted, so the deletion can tell that the whole window is
        // going.
        s->Deleting = true;
        ListDelete(*s, -1);
        return 0;
    case WM_PAINT: ListPaint(*s, reinterpret_cast<HDC>(WParam)); return 0;
    case WM_ERASEBKGND: return 1; // painting fills the background
    case WM_SETREDRAW:
        s->Redraw = WParam != 0;
        // Turning redraw back on repaints the list, to show changes made while it was off.
        if (s->Redraw)
            ListInvalidateAll(*s);
        return 0;
    case WM_SETFONT: ListApplyFont(*s, reinterpret_cast<HFONT>(WParam)); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->Font);
    case WM_SIZE: ListInvalidateAll(*s); return 0;
    case WM_STYLECHANGED:
        // Another view places the label elsewhere: an edit ends where it was.
        if (s->Edit)
            ListEndEdit(*s, false);
        // The state is fetched again, since ending the edit may have freed it.
        if (TListState* again = ListStateOf(Wnd))
            ListInvalidateAll(*again);
        return 0;
    case WM_SETFOCUS:
        s->Focused = true;
        ListInvalidateAll(*s);
        ListNotifyItem(*s, NM_SETFOCUS, -1);
        return 0;
    case WM_KILLFOCUS:
        s->Focused = false;
        ListInvalidateAll(*s);
        ListNotifyItem(*s, NM_KILLFOCUS, -1);
        return 0;
    case WM_ENABLE: ListInvalidateAll(*s); return 0;
    // While a label is being edited the list asks for all keys, so that dialog navigation does not
    // take Enter or Escape.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | (s->Edit ? DLGC_WANTALLKEYS : 0);
    case WM_KEYDOWN: ListKeyDown(*s, WParam); return 0;
    case WM_CHAR: ListChar(*s, char32_t(WParam)); return 0;
    case WM_LBUTTONDOWN: ListButtonDown(*s, pt, false, false); return 0;
    case WM_LBUTTONDBLCLK: ListButtonDown(*s, pt, false, true); return 0;
    case WM_RBUTTONDOWN: ListButtonDown(*s, pt, true, false); return 0;
    case WM_LBUTTONUP: ListButtonUp(*s, pt, false); return 0;
    case WM_RBUTTONUP: ListButtonUp(*s, pt, true); return 0;
    case WM_MOUSEMOVE: ListMouseMove(*s, pt); return 0;
    case WM_CAPTURECHANGED:
        // Losing the capture to another window, or to none, abandons a header press or column
        // resize in progress. A capture that stays with this window changes nothing.
        if (reinterpret_cast<HWND>(LParam) != Wnd && (s->HeaderPressed >= 0 || s->HeaderSizing >= 0)) {
            s->HeaderPressed = s->HeaderSizing = -1;
            ListInvalidateAll(*s);
        }
        return 0;
    case WM_SETCURSOR: {
        POINT p;
        // WM_SETCURSOR carries a hit code and a mouse message but no position, so the position is
        // asked for separately.
        GetCursorPos(&p);
        ScreenToClient(Wnd, &p);
        bool divider = false;
        // The resize cursor stays for the whole drag, even when the pointer leaves the divider.
        // The divider flag is set by the header hit test and read after it. Elsewhere the default
        // procedure decides.
        if (LOWORD(LParam) == HTCLIENT &&
            (s->HeaderSizing >= 0 || (ListHeaderHitTest(*s, p, divider) >= 0 && divider))) {
            SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
            return TRUE;
        }
        break;
    }
    case WM_MOUSELEAVE:
        // The hot item has to be invalidated while its index is still known.
        ListInvalidateItem(*s, s->Hot);
        s->Hot = -1;
        return 0;
    case WM_MOUSEWHEEL: ListWheel(*s, int16_t(HIWORD(WParam))); return 0;
    case WM_VSCROLL:
    case WM_HSCROLL: ListScrollMessage(*s, Msg == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(WParam)); return 0;
    case WM_TIMER: ListTimer(*s, WParam); return 0;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}
} // namespace

// The state owns a memory device context for measuring text, so widths can be found outside
// painting. The destructor frees it.
TListState::TListState(HWND W) : Wnd(W)
{
    MeasureDc = CreateCompatibleDC(nullptr);
}

TListState::~TListState()
{
    if (MeasureDc)
        DeleteDC(MeasureDc);
}

// Gives null for a dead window and for one of another class. Comparing the tag's address is what
// makes the cast valid, since ClassData has no type of its own.
TListState* ListStateOf(HWND Wnd)
{
    TWindow* w = ZQWindowOf(Wnd);
    return w && w->ClassDataKind == &ListClassKind ? static_cast<TListState*>(w->ClassData) : nullptr;
}

// Read from the window at each call, so a style change takes effect without a copy to update. A
// window that is gone reads as 0.
DWORD ListStyle(const TListState& S)
{
    TWindow* w = ZQWindowOf(S.Wnd);
    return w ? w->Style : 0;
}

DWORD ListView(const TListState& S)
{
    return ListStyle(S) & LVS_TYPEMASK;
}

bool ListOwnerData(const TListState& S)
{
    return (ListStyle(S) & LVS_OWNERDATA) != 0;
}

LRESULT ListNotify(TListState& S, int Code, NMHDR* Header)
{
    return ZQNotifyParent(S.Wnd, Code, Header);
}

LRESULT ListNotifyItem(TListState& S, int Code, int Item, int SubItem)
{
    NMLISTVIEW nm;
    nm.iItem = Item;
    nm.iSubItem = SubItem;
    // The item's parameter is filled in only for a real item. Messages about the list as a whole,
    // such as NM_SETFOCUS, pass -1.
    if (ListValid(S, Item))
        nm.lParam = ListItemParam(S, Item);
    return ListNotify(S, Code, &nm.hdr);
}

void ZQRegisterListViewClass()
{
    WNDCLASS wc;
    // Needed for WM_LBUTTONDBLCLK to arrive: ZQInputMouseButton turns the second press into a
    // plain one for classes without this style.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ListWndProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // No background brush, because WM_ERASEBKGND claims the job and ListPaint fills the background
    // itself.
    wc.hbrBackground = nullptr;
    wc.lpszClassName = WC_LISTVIEW;
    RegisterClass(&wc);
}
