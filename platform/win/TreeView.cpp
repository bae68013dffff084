// The tree view class's window procedure: creation, the window messages, the TVM_* messages, and
// the notifications it sends its parent.
#include <cstring>

#include "platform/win/CommonControlText.h"
#include "platform/win/TreeViewState.h"
#include "platform/win/WindowObject.h"

namespace {
// Only the address of this constant matters. Window creation stores it in ClassDataKind, and
// TreeStateOf compares it before casting ClassData, so another class's data is not taken for a
// tree state.
const int TreeClassKind = 0;

// Handles sent by the caller are looked up with TreeItemOf, so one that names no live item turns
// into null and is not followed. A message in the TVM_* range without a case here yields 0 and
// does not reach DefWindowProc.
LRESULT OnItemMessage(TTreeState& S, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    auto item = [&](LPARAM P) { return TreeItemOf(S, reinterpret_cast<HTREEITEM>(P)); };
    switch (Msg) {
    case TVM_INSERTITEM: {
        auto* in = reinterpret_cast<const TVINSERTSTRUCT*>(LParam);
        return in ? reinterpret_cast<LRESULT>(TreeInsert(S, *in)) : 0;
    }
    case TVM_DELETEITEM: {
        auto h = reinterpret_cast<HTREEITEM>(LParam);
        // The root or a null handle clears the whole tree. A handle that is not live has to fail
        // below instead, because its lookup also gives null, which TreeDelete takes as everything.
        if (h == TVI_ROOT || h == nullptr)
            return TreeDelete(S, nullptr);
        TTreeItem* i = item(LParam);
        return i ? TreeDelete(S, i) : FALSE;
    }
    case TVM_EXPAND: return TreeExpand(S, item(LParam), UINT(WParam));
    case TVM_GETITEMRECT: {
        auto* r = reinterpret_cast<RECT*>(LParam);
        if (!r)
            return FALSE;
        // The caller puts the item's handle into the first bytes of the rectangle that receives
        // the answer, so it is copied out before TreeItemRect writes there.
        HTREEITEM h;
        std::memcpy(&h, r, sizeof h);
        TTreeItem* i = TreeItemOf(S, h);
        return i && TreeItemRect(S, i, WParam != 0, *r);
    }
    case TVM_GETCOUNT: return S.Count;
    case TVM_GETINDENT: return S.Indent;
    case TVM_SETINDENT:
        // An indent below 1 is stored as 1. The text extent starts again from 0, since the indent
        // moves the text of the rows.
        S.Indent = std::max(int(WParam), 1);
        S.MaxTextRight = 0;
        TreeRowsChanged(S);
        return TRUE;
    case TVM_GETIMAGELIST: return reinterpret_cast<LRESULT>(WParam == TVSIL_STATE ? S.StateImages : S.Images);
    case TVM_SETIMAGELIST: {
        HIMAGELIST& slot = WParam == TVSIL_STATE ? S.StateImages : S.Images;
        // The list that was set before goes back to the caller and is not destroyed here, as the
        // tree does not own its image lists.
        HIMAGELIST old = slot;
        slot = reinterpret_cast<HIMAGELIST>(LParam);
        S.MaxTextRight = 0;
        TreeRowsChanged(S);
        return reinterpret_cast<LRESULT>(old);
    }
    case TVM_GETNEXTITEM: return reinterpret_cast<LRESULT>(TreeNextItem(S, item(LParam), WParam));
    case TVM_SELECTITEM: {
        TTreeItem* i = item(LParam);
        // Null is a valid choice that clears the selection or the drop mark, so a handle that is
        // not live must be told apart from it and fail.
        if (!i && LParam)
            return FALSE;
        switch (WParam) {
        case TVGN_CARET: return TreeSelect(S, i, TVC_UNKNOWN);
        case TVGN_DROPHILITE:
            TreeInvalidateItem(S, S.DropHilite);
            S.DropHilite = i;
            TreeInvalidateItem(S, i);
            return TRUE;
        case TVGN_FIRSTVISIBLE:
            if (!i)
                return FALSE;
            // Making the item visible may expand its ancestors and so outdate the row array. Row
            // is read only after TreeRows has brought the array up to date.
            TreeEnsureVisible(S, i);
            TreeRows(S);
            TreeScrollTo(S, i->Row, S.XOffset);
            return TRUE;
        }
        return FALSE;
    }
    case TVM_GETITEM: return LParam && TreeGetItem(S, *reinterpret_cast<TVITEM*>(LParam));
    case TVM_SETITEM: return LParam && TreeSetItem(S, *reinterpret_cast<const TVITEM*>(LParam));
    case TVM_EDITLABEL: return reinterpret_cast<LRESULT>(TreeEditLabel(S, item(LParam)));
    case TVM_GETEDITCONTROL: return reinterpret_cast<LRESULT>(S.Edit);
    case TVM_ENDEDITLABELNOW: TreeEndEdit(S, WParam != 0); return TRUE;
    case TVM_GETVISIBLECOUNT: return TreeVisibleCount(S);
    case TVM_HITTEST: {
        auto* ht = reinterpret_cast<TVHITTESTINFO*>(LParam);
        if (!ht)
            return 0;
        ht->hItem = reinterpret_cast<HTREEITEM>(TreeHitTest(S, ht->pt, ht->flags));
        return reinterpret_cast<LRESULT>(ht->hItem);
    }
    case TVM_SORTCHILDREN: {
        auto h = reinterpret_cast<HTREEITEM>(LParam);
        TTreeItem* p = h == TVI_ROOT || !h ? &S.Root : item(LParam);
        return p && TreeSortChildren(S, p, WParam != 0, nullptr, 0);
    }
    case TVM_SORTCHILDRENCB: {
        auto* sc = reinterpret_cast<const TVSORTCB*>(LParam);
        if (!sc || !sc->lpfnCompare)
            return FALSE;
        TTreeItem* p = sc->hParent == TVI_ROOT || !sc->hParent ? &S.Root : TreeItemOf(S, sc->hParent);
        return p && TreeSortChildren(S, p, WParam != 0, sc->lpfnCompare, sc->lParam);
    }
    case TVM_ENSUREVISIBLE: return TreeEnsureVisible(S, item(LParam));
    case TVM_GETISEARCHSTRING: {
        auto* buf = reinterpret_cast<char*>(LParam);
        if (buf)
            std::strcpy(buf, S.Search.c_str());
        return LRESULT(S.Search.size());
    }
    case TVM_SETITEMHEIGHT: {
        int old = TreeItemHeight(S);
        // The low 16 bits are tested as a signed number: 0xFFFF reads as -1 and stores 0, as does
        // any other value that is not positive.
        S.ItemHeight = int(int16_t(WParam)) <= 0 ? 0 : int(WParam);
        TreeRowsChanged(S);
        return old;
    }
    case TVM_GETITEMHEIGHT: return TreeItemHeight(S);
    case TVM_GETTOOLTIPS: return reinterpret_cast<LRESULT>(S.Tip);
    case TVM_SETBKCOLOR:
    case TVM_SETTEXTCOLOR: {
        COLORREF& c = Msg == TVM_SETBKCOLOR ? S.BkColor : S.TextColor;
        COLORREF old = c;
        c = COLORREF(LParam);
        TreeInvalidateAll(S);
        // The cast to int32_t extends the sign, so a stored 0xFFFFFFFF is returned as -1 also
        // where LRESULT has 64 bits.
        return LRESULT(int32_t(old));
    }
    case TVM_GETBKCOLOR: return LRESULT(int32_t(S.BkColor));
    case TVM_GETTEXTCOLOR: return LRESULT(int32_t(S.TextColor));
    }
    return 0;
}

// The state is made in WM_NCCREATE. A message that comes before that, or after ClassData has been
// cleared, finds no state and gets the default handling.
LRESULT TreeWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    if (Msg == WM_NCCREATE) {
        TWindow* w = ZQWindowOf(Wnd);
        auto* s = new TTreeState(Wnd);
        w->ClassData = s;
        w->ClassDataKind = &TreeClassKind;
        // Calls above zero means that tree code further up the stack still uses the state, so it
        // is only marked Gone, and that code tests the mark after a notification. ClassData is
        // cleared in both cases, so TreeStateOf returns null from here on.
        w->FreeClassData = [](TWindow* W) {
            auto* state = static_cast<TTreeState*>(W->ClassData);
            if (state->Calls > 0)
                state->Gone = true; // the outermost call frees it
            else
                delete state;
            W->ClassData = nullptr;
        };
        TreeApplyFont(*s, nullptr);
        return DefWindowProc(Wnd, Msg, WParam, LParam);
    }
    TTreeState* s = TreeStateOf(Wnd);
    if (!s)
        return DefWindowProc(Wnd, Msg, WParam, LParam);
    // This spans the rest of the message, because a notification sent further down may let the
    // parent destroy the window while the state is still in use.
    TTreeCall call(s);
    if (Msg >= TV_FIRST && Msg < TV_FIRST + 0x100)
        return OnItemMessage(*s, Msg, WParam, LParam);
    POINT pt{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
    switch (Msg) {
    case WM_DESTROY:
        // The label edit is cancelled first, while its item still exists for the notification.
        // Deleting is set before the items go, so that a handler which deletes an item in the
        // meantime does not make TreeDelete select another one.
        if (s->Edit)
            TreeEndEdit(*s, true);
        if (s->Tip)
            DestroyWindow(s->Tip);
        s->Tip = nullptr;
        s->Deleting = true;
        TreeDelete(*s, nullptr);
        // The image lists are the parent's: a call still running must not draw with them.
        s->Images = s->StateImages = nullptr;
        return 0;
    case WM_PAINT: TreePaint(*s, reinterpret_cast<HDC>(WParam)); return 0;
    case WM_ERASEBKGND: return 1; // painting fills the background
    case WM_SETREDRAW:
        s->Redraw = WParam != 0;
        if (s->Redraw) {
            // Rows and scroll range may have changed while drawing was off, so both the scroll
            // bars and the client area count as outdated.
            s->ScrollDirty = true;
            TreeInvalidateAll(*s);
        }
        return 0;
    case WM_SETFONT: TreeApplyFont(*s, reinterpret_cast<HFONT>(WParam)); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->Font);
    case WM_SIZE:
        s->ScrollDirty = true;
        TreeInvalidateAll(*s);
        return 0;
    case WM_STYLECHANGED:
        s->MaxTextRight = 0;
        TreeRowsChanged(*s);
        return 0;
    case WM_SETFOCUS:
        s->Focused = true;
        TreeInvalidateItem(*s, s->Caret);
        TreeNotifySimple(*s, NM_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s->Focused = false;
        TreeHideToolTip(*s);
        TreeInvalidateItem(*s, s->Caret);
        TreeNotifySimple(*s, NM_KILLFOCUS);
        return 0;
    case WM_ENABLE: TreeInvalidateAll(*s); return 0;
    case WM_GETDLGCODE:
        // While a label is edited, every key but Tab belongs to the edit.
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (s->Edit ? DLGC_WANTALLKEYS : 0);
    case WM_KEYDOWN: TreeKeyDown(*s, WParam); return 0;
    case WM_CHAR: TreeChar(*s, char32_t(WParam)); return 0;
    case WM_LBUTTONDOWN: TreeButtonDown(*s, pt, false, false); return 0;
    case WM_LBUTTONDBLCLK: TreeButtonDown(*s, pt, false, true); return 0;
    case WM_RBUTTONDOWN: TreeButtonDown(*s, pt, true, false); return 0;
    case WM_LBUTTONUP: TreeButtonUp(*s, pt, false); return 0;
    case WM_RBUTTONUP: TreeButtonUp(*s, pt, true); return 0;
    case WM_MOUSEMOVE: TreeMouseMove(*s, pt); return 0;
    case WM_MOUSELEAVE:
        TreeHideToolTip(*s);
        TreeInvalidateItem(*s, s->Hot);
        s->Hot = nullptr;
        return 0;
    case WM_MOUSEWHEEL: TreeWheel(*s, int16_t(HIWORD(WParam))); return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
        TreeScrollMessage(*s, Msg == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(WParam), HIWORD(WParam));
        return 0;
    case WM_TIMER: TreeTimer(*s, WParam); return 0;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}
} // namespace

TTreeState::TTreeState(HWND W) : Wnd(W)
{
    MeasureDc = CreateCompatibleDC(nullptr);
    // The root is a hidden container for the top items. TreeRows starts with its children, so it
    // never becomes a row itself.
    Root.Level = -1;
    Root.State = TVIS_EXPANDED;
}

TTreeState::~TTreeState()
{
    if (BoldFont)
        DeleteObject(BoldFont);
    if (UnderlineFont)
        DeleteObject(UnderlineFont);
    if (MeasureDc)
        DeleteDC(MeasureDc);
    // Items left when the window goes without WM_DESTROY are freed without notifications.
    TTreeItem* i = Root.FirstChild;
    // This goes down to a leaf, takes it off the front of its parent's list, and goes on with the
    // next sibling or, when none is left, with the parent. For A holding B and C the order is B,
    // C, A. Prev links are not repaired, because only the front of a list is used here.
    while (i) {
        if (i->FirstChild) {
            i = i->FirstChild;
            continue;
        }
        TTreeItem* parent = i->Parent;
        parent->FirstChild = i->Next;
        delete i;
        i = parent->FirstChild ? parent->FirstChild : (parent == &Root ? nullptr : parent);
    }
}

// Returns null for a window of another class and for a tree whose state has been released, so
// callers have to test the result.
TTreeState* TreeStateOf(HWND Wnd)
{
    TWindow* w = ZQWindowOf(Wnd);
    return w && w->ClassDataKind == &TreeClassKind ? static_cast<TTreeState*>(w->ClassData) : nullptr;
}

// Reads the style from the window each time, so a style change needs no copy kept in step. Once
// the window is gone the style is 0, which switches off the optional behaviour.
DWORD TreeStyle(const TTreeState& S)
{
    TWindow* w = ZQWindowOf(S.Wnd);
    return w ? w->Style : 0;
}

// The parent's handler runs before this returns and may change the tree or destroy the window.
// Code that goes on with an item afterwards has to look it up again with TreeItemOf.
LRESULT TreeNotify(TTreeState& S, int Code, NMHDR* Header)
{
    return ZQNotifyParent(S.Wnd, Code, Header);
}

LRESULT TreeNotifySimple(TTreeState& S, int Code)
{
    NMHDR h;
    return TreeNotify(S, Code, &h);
}

void ZQRegisterTreeViewClass()
{
    WNDCLASS wc;
    // Without CS_DBLCLKS the window would get no WM_LBUTTONDBLCLK, and a second click would arrive
    // as a plain button press.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = TreeWndProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = nullptr;
    wc.lpszClassName = WC_TREEVIEW;
    RegisterClass(&wc);
}
