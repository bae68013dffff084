// The list view's input: keys and typing to find an item, the mouse (selection, check boxes, the
// column header), the wheel, the scroll bars, and label editing in an EDIT child window.
//
// Selection by mouse:
//   click             select only the item, focus it, make it the anchor
//   Ctrl+click        toggle the item, focus it, make it the anchor
//   Shift+click       select anchor .. item (Ctrl+Shift keeps the other selected items)
//   click on nothing  clear the selection (without Ctrl or Shift)
//   click on the check box of LVS_EX_CHECKBOXES  toggle the check only
//   a second, slow click on the focused, only selected label  edit it (LVS_EDITLABELS)
// Keys (after LVN_KEYDOWN) move the focus, and select as a click at the new item would:
//   Up / Down, Left / Right  to the neighbour in the view's grid
//   Home / End               to the first / last item
//   Page Up / Page Down      to the first / last item of the page, then a page further
//   Ctrl+key                 move the focus only;  Ctrl+Space  toggle the focused item
//   Space                    toggle the check of the selected items (LVS_EX_CHECKBOXES)
//   F2                       edit the focused label (LVS_EDITLABELS)
#include <algorithm>

#include "platform/win/CommonControlText.h"
#include "platform/win/ListViewState.h"

namespace {
bool CtrlDown()
{
    return GetKeyState(VK_CONTROL) < 0;
}

bool ShiftDown()
{
    return GetKeyState(VK_SHIFT) < 0;
}

bool MultiSelect(const TListState& S)
{
    return !(ListStyle(S) & LVS_SINGLESEL);
}

// Focuses Item and selects as a click with the current modifiers would; false when the window
// went away.
bool MoveTo(TListState& S, int Item, bool Ctrl, bool Shift, bool Toggle)
{
    if (!ListValid(S, Item))
        return true;
    HWND wnd = S.Wnd;
    bool ok = true;
    if (Shift && MultiSelect(S)) {
        int anchor = ListValid(S, S.Anchor) ? S.Anchor : Item;
        ok = ListSelectRange(S, anchor, Item, Ctrl);
        if (ok && !ListValid(S, S.Anchor))
            S.Anchor = anchor;
    } else if (Ctrl && MultiSelect(S)) {
        if (Toggle) {
            UINT sel = ListItemState(S, Item) & LVIS_SELECTED;
            ok = ListSetState(S, Item, sel ? 0 : LVIS_SELECTED, LVIS_SELECTED);
        }
        if (ok && IsWindow(wnd))
            S.Anchor = Item;
    } else {
        ok = ListSelectRange(S, Item, Item, false);
        if (ok && IsWindow(wnd))
            S.Anchor = Item;
    }
    if (!ok || !IsWindow(wnd))
        return false;
    if (!ListSetFocus(S, Item))
        return false;
    ListEnsureVisible(S, Item);
    return true;
}

void ToggleCheck(TListState& S, int Item)
{
    UINT n = (ListItemState(S, Item) & LVIS_STATEIMAGEMASK) >> 12;
    ListSetState(S, Item, INDEXTOSTATEIMAGEMASK(n == 2 ? 1 : 2), LVIS_STATEIMAGEMASK);
}

// The item a key leads to from the focused one.
int KeyTarget(TListState& S, WPARAM Key)
{
    int n = ListCount(S);
    if (n == 0)
        return -1;
    int f = ListValid(S, S.Focus) ? S.Focus : -1;
    if (f < 0)
        return Key == VK_END ? n - 1 : 0;
    TListGrid g = ListLayout(S);
    int across = g.ColumnMajor ? g.PerLine : 1; // Left / Right
    int along = g.ColumnMajor ? 1 : g.PerLine;  // Up / Down
    if (ListView(S) == LVS_REPORT)
        across = 0;
    int page = ListView(S) == LVS_REPORT || ListView(S) == LVS_LIST
                   ? std::max(1, g.VisibleLines * (g.ColumnMajor ? 1 : g.PerLine))
                   : std::max(1, g.VisibleLines) * g.PerLine;
    if (ListView(S) == LVS_LIST)
        page = std::max(1, g.PerLine);
    int topItem = S.TopLine * g.PerLine;
    switch (Key) {
    case VK_UP: return f - along >= 0 ? f - along : f;
    case VK_DOWN: return f + along < n ? f + along : f;
    case VK_LEFT: return across && f - across >= 0 ? f - across : f;
    case VK_RIGHT: return across && f + across < n ? f + across : f;
    case VK_HOME: return 0;
    case VK_END: return n - 1;
    case VK_PRIOR: {
        if (ListView(S) != LVS_REPORT)
            return std::max(0, f - page);
        // First the top of the page, then a page up.
        return f > topItem ? topItem : std::max(0, f - page);
    }
    case VK_NEXT: {
        if (ListView(S) != LVS_REPORT)
            return std::min(n - 1, f + page);
        int bottom = std::min(n - 1, topItem + page - 1);
        return f < bottom ? bottom : std::min(n - 1, f + page);
    }
    }
    return -1;
}

void NotifyEndTrack(TListState& S, int Column)
{
    NMHEADER nm;
    nm.iItem = Column;
    ListNotify(S, HDN_ENDTRACK, &nm.hdr);
}

LRESULT EditSubclassProc(HWND Edit, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    TListState* s = ListStateOf(GetParent(Edit));
    if (!s || s->Edit != Edit)
        return DefWindowProc(Edit, Msg, WParam, LParam);
    return ZQLabelEditMessage(Edit, Msg, WParam, LParam, s->EditProc, [Edit](bool Cancel) {
        // Asked again: the EDIT class's own handling of a message may have ended the edit.
        if (TListState* again = ListStateOf(GetParent(Edit)); again && again->Edit == Edit)
            ListEndEdit(*again, Cancel);
    });
}
} // namespace

void ListKeyDown(TListState& S, WPARAM Key)
{
    HWND wnd = S.Wnd;
    NMLVKEYDOWN kd;
    kd.wVKey = WORD(Key);
    ListNotify(S, LVN_KEYDOWN, &kd.hdr);
    if (!IsWindow(wnd))
        return;
    bool ctrl = CtrlDown(), shift = ShiftDown();
    switch (Key) {
    case VK_SPACE:
        if (ctrl && MultiSelect(S) && ListValid(S, S.Focus)) {
            UINT sel = ListItemState(S, S.Focus) & LVIS_SELECTED;
            ListSetState(S, S.Focus, sel ? 0 : LVIS_SELECTED, LVIS_SELECTED);
        } else if ((S.ExStyle & LVS_EX_CHECKBOXES) && ListValid(S, S.Focus)) {
            // The focused item's check, and every selected item's with it.
            UINT n = (ListItemState(S, S.Focus) & LVIS_STATEIMAGEMASK) >> 12;
            UINT to = INDEXTOSTATEIMAGEMASK(n == 2 ? 1 : 2);
            std::vector<int> targets{S.Focus};
            for (int i = ListNextItem(S, -1, LVNI_SELECTED); i >= 0; i = ListNextItem(S, i, LVNI_SELECTED))
                if (i != S.Focus)
                    targets.push_back(i);
            for (int i : targets) {
                if (!ListValid(S, i) || !ListSetState(S, i, to, LVIS_STATEIMAGEMASK))
                    return;
            }
        } else if (ListValid(S, S.Focus) && !(ListItemState(S, S.Focus) & LVIS_SELECTED)) {
            MoveTo(S, S.Focus, false, false, false);
        }
        return;
    case VK_F2:
        if ((ListStyle(S) & LVS_EDITLABELS) && ListValid(S, S.Focus))
            ListEditLabel(S, S.Focus);
        return;
    case VK_RETURN:
        if (ListNotifyItem(S, NM_RETURN, S.Focus) == 0 && IsWindow(wnd) && ListValid(S, S.Focus))
            ListNotifyItem(S, LVN_ITEMACTIVATE, S.Focus);
        return;
    case 'A':
        if (ctrl && MultiSelect(S))
            ListSetState(S, -1, LVIS_SELECTED, LVIS_SELECTED);
        return;
    }
    int target = KeyTarget(S, Key);
    if (target < 0)
        return;
    if (ctrl && !shift) {
        // The focus moves alone.
        if (ListSetFocus(S, target) && IsWindow(wnd))
            ListEnsureVisible(S, target);
        return;
    }
    MoveTo(S, target, ctrl, shift, false);
}

void ListChar(TListState& S, char32_t Ch)
{
    if (Ch <= 0x20 || Ch == 0x7F || ListCount(S) == 0 || ListOwnerData(S))
        return;
    HWND wnd = S.Wnd;
    DWORD now = GetMessageTime();
    if (now - S.SearchTime > ListSearchTimeout)
        S.Search.clear();
    S.SearchTime = now;
    S.Search += ZQCodePointToUtf8(Ch);
    // Typing one character again and again steps through the items that start with it.
    bool repeated = std::all_of(S.Search.begin(), S.Search.end(), [&](char c) { return c == S.Search[0]; });
    std::string key = repeated ? S.Search.substr(0, ZQCodePointToUtf8(Ch).size()) : S.Search;
    int n = ListCount(S);
    int start = ListValid(S, S.Focus) ? S.Focus : 0;
    int from = repeated && ListValid(S, S.Focus) ? start + 1 : start;
    for (int k = 0; k < n; ++k) {
        int i = (from + k) % n;
        std::string t = ListItemText(S, i, 0);
        if (!IsWindow(wnd))
            return;
        if (ZQStartsWithNoCase(t, key)) {
            MoveTo(S, i, false, false, false);
            return;
        }
    }
    MessageBeep(0);
}

void ListButtonDown(TListState& S, POINT Pt, bool Right, bool Double)
{
    HWND wnd = S.Wnd;
    if (S.Edit)
        ListEndEdit(S, false);
    if (!IsWindow(wnd))
        return;
    KillTimer(wnd, ListEditTimerId);
    int candidate = S.EditCandidate;
    S.EditCandidate = -1;
    if (GetFocus() != wnd)
        SetFocus(wnd);
    if (!IsWindow(wnd))
        return;
    bool divider = false;
    int column = ListHeaderHitTest(S, Pt, divider);
    if (column >= 0 || (ListHeaderHeight(S) > 0 && Pt.y < ListHeaderHeight(S))) {
        if (Right || column < 0)
            return;
        if (divider) {
            if (Double) {
                SendMessage(wnd, LVM_SETCOLUMNWIDTH, WPARAM(column), MAKELPARAM(LVSCW_AUTOSIZE_USEHEADER, 0));
                if (TListState* again = ListStateOf(wnd))
                    NotifyEndTrack(*again, column);
                return;
            }
            S.HeaderSizing = column;
            S.HeaderSizeStart = Pt.x - S.Columns[size_t(column)].Width;
        } else if (!(ListStyle(S) & LVS_NOSORTHEADER)) {
            S.HeaderPressed = column;
        } else {
            return; // a header that does not click
        }
        SetCapture(wnd);
        ListInvalidateAll(S);
        return;
    }
    UINT flags = 0;
    int item = ListHitTest(S, Pt, flags);
    if (!IsWindow(wnd))
        return;
    bool ctrl = CtrlDown(), shift = ShiftDown();
    if (item < 0) {
        if (!ctrl && !shift && !Right)
            ListSetState(S, -1, 0, LVIS_SELECTED);
        return;
    }
    if (Double && !Right) {
        if (ListNotifyItem(S, NM_DBLCLK, item) == 0 && IsWindow(wnd) && ListValid(S, item))
            ListNotifyItem(S, LVN_ITEMACTIVATE, item);
        return;
    }
    if (!Right && (flags & LVHT_ONITEMSTATEICON) && (S.ExStyle & LVS_EX_CHECKBOXES)) {
        ToggleCheck(S, item);
        return;
    }
    if (Right) {
        if (!(ListItemState(S, item) & LVIS_SELECTED))
            MoveTo(S, item, false, false, false);
        return;
    }
    bool onlySelected = (ListItemState(S, item) & LVIS_SELECTED) && ListSelectedCount(S) == 1;
    if (!ctrl && !shift && item == S.Focus && onlySelected && (flags & LVHT_ONITEMLABEL) &&
        (ListStyle(S) & LVS_EDITLABELS) && candidate != item) {
        // A second click on the focused label edits it, unless it becomes a double click.
        S.EditCandidate = item;
        SetTimer(wnd, ListEditTimerId, 500, nullptr);
        return;
    }
    MoveTo(S, item, ctrl, shift, true);
}

void ListButtonUp(TListState& S, POINT Pt, bool Right)
{
    HWND wnd = S.Wnd;
    if (S.HeaderSizing >= 0 || S.HeaderPressed >= 0) {
        int pressed = S.HeaderPressed;
        int sizing = S.HeaderSizing;
        bool wasSizing = sizing >= 0;
        S.HeaderSizing = S.HeaderPressed = -1;
        ReleaseCapture();
        if (!IsWindow(wnd))
            return;
        ListInvalidateAll(S);
        bool divider = false;
        if (wasSizing) {
            NotifyEndTrack(S, sizing);
            return;
        }
        if (pressed >= 0 && ListHeaderHitTest(S, Pt, divider) == pressed && !divider)
            ListNotifyItem(S, LVN_COLUMNCLICK, -1, pressed);
        return;
    }
    UINT flags = 0;
    int item = ListHitTest(S, Pt, flags);
    if (!IsWindow(wnd))
        return;
    if (!Right) {
        ListNotifyItem(S, NM_CLICK, item);
        return;
    }
    if (ListNotifyItem(S, NM_RCLICK, item) == 0 && IsWindow(wnd)) {
        POINT sp = Pt;
        ClientToScreen(wnd, &sp);
        SendMessage(wnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(wnd), MAKELPARAM(sp.x, sp.y));
    }
}

void ListMouseMove(TListState& S, POINT Pt)
{
    if (S.HeaderSizing >= 0 && S.HeaderSizing < int(S.Columns.size())) {
        int w = std::max(0, int(Pt.x) - S.HeaderSizeStart);
        if (w != S.Columns[size_t(S.HeaderSizing)].Width) {
            S.Columns[size_t(S.HeaderSizing)].Width = w;
            ListScrollTo(S, S.TopLine, S.XOffset);
            ListInvalidateAll(S);
        }
        return;
    }
    if (!(S.ExStyle & LVS_EX_TRACKSELECT))
        return;
    UINT flags = 0;
    int item = ListHitTest(S, Pt, flags);
    if (item == S.Hot)
        return;
    ListInvalidateItem(S, S.Hot);
    S.Hot = item;
    ListInvalidateItem(S, item);
}

void ListWheel(TListState& S, int Delta)
{
    S.WheelRest += Delta;
    int notches = S.WheelRest / WHEEL_DELTA;
    S.WheelRest -= notches * WHEEL_DELTA;
    if (!notches)
        return;
    TListGrid g = ListLayout(S);
    ListScrollTo(S, S.TopLine - notches * (g.ColumnMajor ? 1 : 3), S.XOffset);
}

void ListScrollMessage(TListState& S, int Bar, WORD Code)
{
    TListGrid g = ListLayout(S);
    RECT c;
    GetClientRect(S.Wnd, &c);
    bool lines = (Bar == SB_VERT) != g.ColumnMajor;
    int pos = lines ? S.TopLine : S.XOffset;
    int line = lines ? 1 : 10;
    int page = lines ? std::max(1, g.VisibleLines) : std::max<int>(1, c.right);
    switch (Code) {
    case SB_LINEUP: pos -= line; break;
    case SB_LINEDOWN: pos += line; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = lines ? g.Lines : ListTotalColumnWidth(S); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO si;
        si.fMask = SIF_TRACKPOS;
        GetScrollInfo(S.Wnd, Bar, &si);
        pos = si.nTrackPos;
        break;
    }
    default: return;
    }
    if (lines)
        ListScrollTo(S, pos, S.XOffset);
    else
        ListScrollTo(S, S.TopLine, pos);
}

HWND ListEditLabel(TListState& S, int Item)
{
    HWND wnd = S.Wnd;
    if (S.Edit)
        ListEndEdit(S, false);
    if (!IsWindow(wnd) || !ListValid(S, Item))
        return nullptr;
    if (GetFocus() != wnd)
        SetFocus(wnd);
    if (!IsWindow(wnd) || !ListValid(S, Item))
        return nullptr;
    ListEnsureVisible(S, Item);
    std::string text = ListItemText(S, Item, 0);
    if (!IsWindow(wnd) || !ListValid(S, Item))
        return nullptr;
    NMLVDISPINFO di;
    di.item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
    di.item.iItem = Item;
    di.item.lParam = ListItemParam(S, Item);
    di.item.state = ListItemState(S, Item);
    di.item.pszText = text.data();
    if (ListNotify(S, LVN_BEGINLABELEDIT, &di.hdr) != 0 || !IsWindow(wnd) || !ListValid(S, Item))
        return nullptr;
    RECT label;
    if (!ListItemRect(S, Item, LVIR_LABEL, label))
        return nullptr;
    RECT c;
    GetClientRect(wnd, &c);
    int width = std::max<int>(label.right - label.left, ListMeasure(S, text) + 24);
    width = std::max(width, 60);
    width = std::min<int>(width, std::max<int>(20, c.right - label.left));
    RECT bounds{label.left, label.top, label.left + width, label.bottom};
    HWND e = ZQCreateLabelEdit(wnd, text, bounds, S.Font, EditSubclassProc, S.EditProc);
    if (!e)
        return nullptr;
    S.Edit = e;
    S.EditItem = Item;
    ShowWindow(e, SW_SHOW);
    SetFocus(e);
    ListInvalidateItem(S, Item);
    return e;
}

void ListEndEdit(TListState& S, bool Cancel)
{
    if (!S.Edit || S.EditEnding)
        return;
    HWND wnd = S.Wnd;
    S.EditEnding = true;
    HWND e = S.Edit;
    int item = S.EditItem;
    int len = GetWindowTextLength(e);
    std::string text(size_t(len) + 1, '\0');
    GetWindowText(e, text.data(), len + 1);
    text.resize(size_t(len));
    NMLVDISPINFO di;
    di.item.mask = LVIF_TEXT | LVIF_PARAM;
    di.item.iItem = item;
    di.item.lParam = ListItemParam(S, item);
    di.item.pszText = Cancel ? nullptr : text.data();
    di.item.cchTextMax = int(text.size()) + 1;
    bool hadFocus = GetFocus() == e;
    // The edit goes before the parent hears of the end, so that a handler that frees the list
    // view finds no half-ended edit.
    S.Edit = nullptr;
    S.EditItem = -1;
    if (hadFocus)
        SetFocus(wnd);
    DestroyWindow(e);
    if (!IsWindow(wnd))
        return;
    S.EditEnding = false;
    LRESULT accept = ListNotify(S, LVN_ENDLABELEDIT, &di.hdr);
    if (!IsWindow(wnd))
        return;
    if (!Cancel && accept && ListValid(S, item) && !ListOwnerData(S)) {
        S.Items[size_t(item)].Texts[0] = text;
        S.Items[size_t(item)].TextCallback = false;
    }
    ListInvalidateItem(S, item);
}

void ListTimer(TListState& S, UINT_PTR Id)
{
    if (Id != ListEditTimerId)
        return;
    KillTimer(S.Wnd, ListEditTimerId);
    int item = S.EditCandidate;
    S.EditCandidate = -1;
    if (ListValid(S, item) && item == S.Focus)
        ListEditLabel(S, item);
}
