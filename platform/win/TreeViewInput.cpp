// The tree view's input: keys and typing to find an item, the mouse and the wheel, the scroll
// bars, and label editing in an EDIT child window.
//
// Keys (after TVN_KEYDOWN):
//   Up / Down       previous / next visible item      Home / End   first / last visible item
//   Page Up / Down  a page of rows up / down          Left         collapse, or go to the parent
//   Right           expand, or go to the first child  Backspace    go to the parent
//   + / - (keypad)  expand / collapse                 * (keypad)   expand everything below
//   F2              edit the label (TVS_EDITLABELS)   Enter        NM_RETURN
//   Ctrl+arrows, Ctrl+Page keys, Ctrl+Home/End scroll without moving the selection.
#include <algorithm>

#include "platform/win/CommonControlText.h"
#include "platform/win/TreeViewState.h"
#include "platform/win/WindowObject.h"

namespace {
// GetKeyState sets the top bit of its 16-bit result while the key is down, which makes the value
// negative.
bool CtrlDown()
{
    return GetKeyState(VK_CONTROL) < 0;
}

// Null stands for a move that has no target, such as Up on the first row, and leaves the selection
// as it is.
void MoveCaret(TTreeState& S, TTreeItem* To)
{
    if (To)
        TreeSelect(S, To, TVC_BYKEYBOARD);
}

// Row is clamped, so callers may aim past either end: with 5 rows, 5 gives the last row and -3 the
// first. Null comes back only when no row is shown.
TTreeItem* RowItem(TTreeState& S, int Row)
{
    const auto& rows = TreeRows(S);
    if (rows.empty())
        return nullptr;
    return rows[size_t(std::clamp(Row, 0, int(rows.size()) - 1))];
}

// Walks the subtree with its own stack instead of recursion, so a deep tree does not use up the
// call stack.
void ExpandSubtree(TTreeState& S, TTreeItem* Top)
{
    // Each item is expanded before its children are visited, so children that an expanding
    // handler adds are expanded too.
    std::vector<TTreeItem*> work{Top};
    while (!work.empty()) {
        TTreeItem* i = work.back();
        work.pop_back();
        if (TreeHasChildren(i))
            TreeExpand(S, i, TVE_EXPAND);
        // The expand handlers may have deleted this item, so its children are read only if it is
        // still live.
        if (!TreeItemOf(S, reinterpret_cast<HTREEITEM>(i)))
            continue;
        // Children are pushed from last to first, so that the first child is popped first and the
        // items open from top to bottom.
        for (TTreeItem* c = i->LastChild; c; c = c->Prev)
            work.push_back(c);
    }
}

// The state is looked up again for each message, as the tree may be gone by then. An edit that is
// no longer the tree's current one gets only the default handling.
LRESULT EditSubclassProc(HWND Edit, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    TTreeState* s = TreeStateOf(GetParent(Edit));
    if (!s || s->Edit != Edit)
        return DefWindowProc(Edit, Msg, WParam, LParam);
    TTreeCall call(s);
    return ZQLabelEditMessage(Edit, Msg, WParam, LParam, s->EditProc,
                              [s](bool Cancel) { TreeEndEdit(*s, Cancel); });
}
} // namespace

// The parent hears of the key first, and its answer does not stop the handling. Its handler may
// change the tree, so the rows are brought up to date before any row number or row count is used.
void TreeKeyDown(TTreeState& S, WPARAM Key)
{
    TreeHideToolTip(S);
    NMTVKEYDOWN kd;
    kd.wVKey = WORD(Key);
    TreeNotify(S, TVN_KEYDOWN, &kd.hdr);
    TreeRows(S);
    // A page is one row less than the view holds, so one row stays in sight: 10 visible rows move
    // by 9. A very low view still moves by 1.
    int page = std::max(1, TreeVisibleCount(S) - 1);
    if (CtrlDown()) {
        switch (Key) {
        case VK_UP: TreeScrollTo(S, S.TopRow - 1, S.XOffset); return;
        case VK_DOWN: TreeScrollTo(S, S.TopRow + 1, S.XOffset); return;
        case VK_PRIOR: TreeScrollTo(S, S.TopRow - page, S.XOffset); return;
        case VK_NEXT: TreeScrollTo(S, S.TopRow + page, S.XOffset); return;
        case VK_HOME: TreeScrollTo(S, 0, S.XOffset); return;
        case VK_END: TreeScrollTo(S, int(S.Rows.size()), S.XOffset); return;
        case VK_LEFT: TreeScrollTo(S, S.TopRow, S.XOffset - S.Indent); return;
        case VK_RIGHT: TreeScrollTo(S, S.TopRow, S.XOffset + S.Indent); return;
        }
    }
    TTreeItem* c = S.Caret;
    // With nothing selected, a navigation key only picks a starting point: the last row for End,
    // the top row now in view for the others.
    if (!c) {
        switch (Key) {
        case VK_UP:
        case VK_DOWN:
        case VK_HOME:
        case VK_END:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_LEFT:
        case VK_RIGHT: MoveCaret(S, RowItem(S, Key == VK_END ? int(S.Rows.size()) : S.TopRow)); return;
        }
        if (Key == VK_RETURN)
            TreeNotifySimple(S, NM_RETURN);
        return;
    }
    switch (Key) {
    case VK_UP: MoveCaret(S, TreeNextItem(S, c, TVGN_PREVIOUSVISIBLE)); break;
    case VK_DOWN: MoveCaret(S, TreeNextItem(S, c, TVGN_NEXTVISIBLE)); break;
    case VK_HOME: MoveCaret(S, RowItem(S, 0)); break;
    case VK_END: MoveCaret(S, RowItem(S, int(S.Rows.size()))); break;
    // A selected item that is not in the row array has Row -1, which counts as row 0 here. RowItem
    // then clamps a target beyond either end.
    case VK_PRIOR: MoveCaret(S, RowItem(S, (c->Row < 0 ? 0 : c->Row) - page)); break;
    case VK_NEXT: MoveCaret(S, RowItem(S, (c->Row < 0 ? 0 : c->Row) + page)); break;
    case VK_LEFT:
        if ((c->State & TVIS_EXPANDED) && c->FirstChild)
            TreeExpand(S, c, TVE_COLLAPSE);
        else
            MoveCaret(S, TreeNextItem(S, c, TVGN_PARENT));
        break;
    case VK_RIGHT:
        if (!(c->State & TVIS_EXPANDED) && TreeHasChildren(c))
            TreeExpand(S, c, TVE_EXPAND);
        else if (c->FirstChild)
            MoveCaret(S, c->FirstChild);
        break;
    case VK_BACK: MoveCaret(S, TreeNextItem(S, c, TVGN_PARENT)); break;
    case VK_ADD: TreeExpand(S, c, TVE_EXPAND); break;
    case VK_SUBTRACT: TreeExpand(S, c, TVE_COLLAPSE); break;
    case VK_MULTIPLY: ExpandSubtree(S, c); break;
    case VK_F2:
        if (TreeStyle(S) & TVS_EDITLABELS)
            TreeEditLabel(S, c);
        break;
    case VK_RETURN: TreeNotifySimple(S, NM_RETURN); break;
    }
}

// Collects typed characters into a search text and selects the next shown item that starts with
// it, ignoring case. Items inside collapsed parents are not searched.
void TreeChar(TTreeState& S, char32_t Ch)
{
    if (Ch < 0x20 || Ch == 0x7F)
        return;
    // The keypad's + - * act in TreeKeyDown; their characters find nothing.
    if ((Ch == '+' && GetKeyState(VK_ADD) < 0) || (Ch == '-' && GetKeyState(VK_SUBTRACT) < 0) ||
        (Ch == '*' && GetKeyState(VK_MULTIPLY) < 0))
        return;
    DWORD now = GetMessageTime();
    // The difference is unsigned, so it stays right when the message clock wraps round between two
    // characters.
    if (now - S.SearchTime > TreeSearchTimeout)
        S.Search.clear();
    S.SearchTime = now;
    S.Search += ZQCodePointToUtf8(Ch);
    const auto& rows = TreeRows(S);
    if (rows.empty())
        return;
    // Typing one character again and again steps through the items that start with it.
    bool repeated = std::all_of(S.Search.begin(), S.Search.end(), [&](char c) { return c == S.Search[0]; });
    // When "a" is typed three times the search text is "aaa" but the key is "a", so the search
    // steps on instead of looking for "aaa".
    std::string key = repeated ? S.Search.substr(0, ZQCodePointToUtf8(Ch).size()) : S.Search;
    int start = S.Caret && S.Caret->Row >= 0 ? S.Caret->Row : 0;
    // A repeated character, which includes the first one typed, starts after the selected row,
    // while a longer text starts at that row so that a match may stay selected. With row 3 of 5
    // selected, "a" tries rows 4, 0, 1, 2 and 3.
    int from = repeated || !S.Caret ? start + (S.Caret ? 1 : 0) : start;
    int n = int(rows.size());
    for (int k = 0; k < n; ++k) {
        TTreeItem* item = rows[size_t((from + k) % n)];
        if (ZQStartsWithNoCase(TreeItemText(S, item), key)) {
            TreeSelect(S, item, TVC_BYKEYBOARD);
            return;
        }
    }
    MessageBeep(0);
}

void TreeButtonDown(TTreeState& S, POINT Pt, bool Right, bool Double)
{
    TreeHideToolTip(S);
    // A label being edited is accepted before the hit test, because the parent's handler may
    // change the tree and with it what lies under the pointer.
    if (S.Edit)
        TreeEndEdit(S, false);
    // Each new press withdraws a label edit that is still waiting, which is how the second press
    // of a double click prevents it.
    KillTimer(S.Wnd, TreeEditTimerId);
    S.EditCandidate = nullptr;
    UINT flags = 0;
    TTreeItem* item = TreeHitTest(S, Pt, flags);
    if (GetFocus() != S.Wnd)
        SetFocus(S.Wnd);
    // Taking the focus may have destroyed the window, or deleted the item.
    if (Right || !item || !TreeItemOf(S, reinterpret_cast<HTREEITEM>(item)))
        return;
    DWORD style = TreeStyle(S);
    // With full-row selection the space beside the label counts as the item too. The expand button
    // does not: it is handled on its own below and leaves the selection alone.
    bool onItem = (flags & (TVHT_ONITEMLABEL | TVHT_ONITEMICON | TVHT_ONITEMSTATEICON)) ||
                  ((style & TVS_FULLROWSELECT) && (flags & (TVHT_ONITEMRIGHT | TVHT_ONITEMINDENT)));
    if (flags & TVHT_ONITEMBUTTON) {
        TreeExpand(S, item, TVE_TOGGLE);
        return;
    }
    if (!onItem)
        return;
    if (Double) {
        // A non-zero answer from the parent suppresses the toggle. The item is looked up again
        // before it is read, since the handler may have deleted it.
        if (TreeNotifySimple(S, NM_DBLCLK) == 0 && TreeItemOf(S, reinterpret_cast<HTREEITEM>(item)) &&
            TreeHasChildren(item))
            TreeExpand(S, item, TVE_TOGGLE);
        return;
    }
    if ((flags & TVHT_ONITEMSTATEICON) && (style & TVS_CHECKBOXES)) {
        // The state image number sits from bit 12 upwards: a state of 0x2000 gives 2 and becomes
        // 0x1000. Any number other than 2 becomes 2. The click then goes on to select the item as
        // well.
        UINT n = (item->State & TVIS_STATEIMAGEMASK) >> 12;
        item->State = (item->State & ~TVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(n == 2 ? 1 : 2);
        TreeInvalidateItem(S, item);
    }
    if (item == S.Caret && (flags & TVHT_ONITEMLABEL) && (style & TVS_EDITLABELS)) {
        // A second click on the selected label edits it, unless it becomes a double click.
        S.EditCandidate = item;
        SetTimer(S.Wnd, TreeEditTimerId, 500, nullptr);
        return;
    }
    TreeSelect(S, item, TVC_BYMOUSE);
}

void TreeButtonUp(TTreeState& S, POINT Pt, bool Right)
{
    if (!Right) {
        TreeNotifySimple(S, NM_CLICK);
        return;
    }
    // The context menu message follows only if the parent did not handle the click and the window
    // outlived its handler. That message carries screen coordinates, hence the conversion.
    if (TreeNotifySimple(S, NM_RCLICK) == 0 && IsWindow(S.Wnd)) {
        POINT sp = Pt;
        ClientToScreen(S.Wnd, &sp);
        SendMessage(S.Wnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(S.Wnd), MAKELPARAM(sp.x, sp.y));
    }
}

void TreeMouseMove(TTreeState& S, POINT Pt)
{
    UINT flags = 0;
    TTreeItem* item = TreeHitTest(S, Pt, flags);
    TreeUpdateToolTip(S, item, flags);
    if (!(TreeStyle(S) & TVS_TRACKSELECT))
        return;
    // Only the label and the icon make an item hot. The rest of its row counts as no item.
    if (!(flags & (TVHT_ONITEMLABEL | TVHT_ONITEMICON)))
        item = nullptr;
    // Mouse moves within one item end here and cause no repaint.
    if (item == S.Hot)
        return;
    TreeInvalidateItem(S, S.Hot);
    S.Hot = item;
    TreeInvalidateItem(S, S.Hot);
}

void TreeWheel(TTreeState& S, int Delta)
{
    // Small wheel steps are saved until they make a full notch of 120: 50 scrolls nothing, 80 more
    // makes 130, which scrolls 3 rows up and leaves 10. Division rounds towards zero, so the rest
    // keeps its sign for backward turns.
    S.WheelRest += Delta;
    int notches = S.WheelRest / WHEEL_DELTA;
    S.WheelRest -= notches * WHEEL_DELTA;
    if (notches)
        TreeScrollTo(S, S.TopRow - notches * 3, S.XOffset);
}

void TreeScrollMessage(TTreeState& S, int Bar, WORD Code, int)
{
    TreeRows(S);
    RECT c;
    GetClientRect(S.Wnd, &c);
    bool v = Bar == SB_VERT;
    int pos = v ? S.TopRow : S.XOffset;
    int line = v ? 1 : 10;
    int page = v ? std::max(1, TreeVisibleCount(S) - 1) : std::max<int>(1, c.right);
    switch (Code) {
    case SB_LINEUP: pos -= line; break;
    case SB_LINEDOWN: pos += line; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = v ? int(S.Rows.size()) : S.MaxTextRight; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // The position in the message has only 16 bits, so the thumb's place is read from the
        // scroll bar itself, which holds 32.
        SCROLLINFO si;
        si.fMask = SIF_TRACKPOS;
        GetScrollInfo(S.Wnd, Bar, &si);
        pos = si.nTrackPos;
        break;
    }
    default: return;
    }
    if (v)
        TreeScrollTo(S, pos, S.XOffset);
    else
        TreeScrollTo(S, S.TopRow, pos);
}

// Returns the edit window, or null when there is no item, the parent refuses, or the item goes
// away on the way. The steps that can run other code come before the edit is created, and the item
// is looked up again after taking the focus and after asking the parent.
HWND TreeEditLabel(TTreeState& S, TTreeItem* Item)
{
    if (S.Edit)
        TreeEndEdit(S, false);
    if (!Item)
        return nullptr;
    if (GetFocus() != S.Wnd)
        SetFocus(S.Wnd);
    if (!TreeItemOf(S, reinterpret_cast<HTREEITEM>(Item)))
        return nullptr; // taking the focus destroyed the window or deleted the item
    TreeEnsureVisible(S, Item);
    NMTVDISPINFO di;
    TreeFillItem(Item, di.item, TVIF_HANDLE | TVIF_STATE | TVIF_PARAM | TVIF_TEXT);
    std::string text = TreeItemText(S, Item);
    di.item.pszText = text.data();
    // A non-zero answer means that the parent forbids editing this label.
    if (TreeNotify(S, TVN_BEGINLABELEDIT, &di.hdr) != 0 || !TreeItemOf(S, di.item.hItem))
        return nullptr;
    RECT label;
    if (!TreeItemRect(S, Item, true, label))
        return nullptr;
    RECT c;
    GetClientRect(S.Wnd, &c);
    // The edit is wider than the label to leave room for typing, but stops at the client's right
    // edge. A label 40 wide asks for 80; if it starts at 150 in a client 200 wide, it gets 50.
    int width = std::max<int>(label.right - label.left + 24, 80);
    width = std::min<int>(width, std::max<int>(20, c.right - label.left));
    RECT bounds{label.left - 1, label.top, label.left - 1 + width, label.bottom};
    HWND e = ZQCreateLabelEdit(S.Wnd, text, bounds, S.Font, EditSubclassProc, S.EditProc);
    if (!e)
        return nullptr;
    // The edit is recorded before it is shown and focused, because EditSubclassProc handles
    // messages only for the window stored here.
    S.Edit = e;
    S.EditItem = Item;
    ShowWindow(e, SW_SHOW);
    SetFocus(e);
    TreeInvalidateItem(S, Item);
    return e;
}

void TreeEndEdit(TTreeState& S, bool Cancel)
{
    // The notification and the focus change below can lead back here, and the second call must not
    // end the same edit again.
    if (!S.Edit || S.EditEnding)
        return;
    S.EditEnding = true;
    HWND e = S.Edit;
    TTreeItem* item = S.EditItem;
    int len = GetWindowTextLength(e);
    std::string text(size_t(len) + 1, '\0');
    GetWindowText(e, text.data(), len + 1);
    text.resize(size_t(len));
    NMTVDISPINFO di;
    TreeFillItem(item, di.item, TVIF_HANDLE | TVIF_STATE | TVIF_PARAM | TVIF_TEXT);
    // A null text tells the parent that the edit was cancelled.
    di.item.pszText = Cancel ? nullptr : text.data();
    di.item.cchTextMax = int(text.size()) + 1;
    bool hadFocus = GetFocus() == e;
    LRESULT accept = TreeNotify(S, TVN_ENDLABELEDIT, &di.hdr);
    if (!Cancel && accept && TreeItemOf(S, di.item.hItem)) {
        // The typed text replaces a text supplied by callback, and -1 has the new text measured
        // when its width is next needed.
        item->Text = text;
        item->TextCallback = false;
        item->TextWidth = -1;
    }
    // The edit is forgotten before the focus moves and the window is destroyed, so the messages
    // this sends to it no longer reach the label edit handling.
    S.Edit = nullptr;
    S.EditItem = nullptr;
    if (hadFocus && IsWindow(S.Wnd))
        SetFocus(S.Wnd);
    DestroyWindow(e);
    S.EditEnding = false;
    if (TreeItemOf(S, di.item.hItem))
        TreeInvalidateItem(S, item);
}

void TreeTimer(TTreeState& S, UINT_PTR Id)
{
    if (Id != TreeEditTimerId)
        return;
    // A window timer repeats until it is killed, but the edit should start only once.
    KillTimer(S.Wnd, TreeEditTimerId);
    TTreeItem* item = S.EditCandidate;
    S.EditCandidate = nullptr;
    // The selection may have moved while the timer ran, in which case the click no longer asks for
    // an edit.
    if (item && item == S.Caret)
        TreeEditLabel(S, item);
}
