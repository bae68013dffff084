// The list view's items: inserting, deleting, reading and changing them, their states (selection,
// focus, check boxes) with the change notifications, sorting, finding, and the owner-data count.
// An LVS_OWNERDATA list stores no items, only their selection: the parent tells everything else.
#include <algorithm>
#include <cstring>
#include <numeric>

#include "platform/win/CommonControlText.h"
#include "platform/win/ListViewState.h"

namespace {
// State bits that ListInsert accepts from the caller's item; bits outside this mask are dropped
// there.
constexpr UINT KeptStateMask =
    LVIS_SELECTED | LVIS_FOCUSED | LVIS_CUT | LVIS_DROPHILITED | LVIS_OVERLAYMASK | LVIS_STATEIMAGEMASK;

// Indexes after a removed or inserted item move with their items.
void ShiftIndex(int& Index, int At, int By)
{
    // A negative index means no item, so it stays as it is.
    if (Index < 0)
        return;
    // Deleting item 3 turns an index of 3 into -1 and 5 into 4, while 2 stays. Inserting at 3
    // turns 3 into 4, since the old item 3 moved down.
    if (By < 0 && Index == At)
        Index = -1;
    else if (Index >= At)
        Index += By;
}

// Call this after an item has gone in or out, so that the remembered positions keep naming the
// same items. At is the position of the change, By is 1 for an insert and -1 for a delete.
void ShiftIndexes(TListState& S, int At, int By)
{
    ShiftIndex(S.Focus, At, By);
    ShiftIndex(S.Anchor, At, By);
    ShiftIndex(S.Hot, At, By);
    ShiftIndex(S.EditCandidate, At, By);
}

// Sends LVN_ITEMCHANGING (which may refuse) and applies the change; false when refused. Alive is
// false when the window went away meanwhile.
bool ChangeState(TListState& S, int Item, UINT NewState, UINT Mask, bool& Alive)
{
    // Copied because a notification handler may destroy the window; after each notification this
    // copy is tested before S is used again.
    HWND wnd = S.Wnd;
    Alive = true;
    UINT old = ListItemState(S, Item);
    // Bits outside Mask keep their old value. With old 0x1002, NewState 0x2000 and Mask 0xF000 the
    // result is 0x2002: the state image goes from 1 to 2 and the selection stays.
    UINT now = (old & ~Mask) | (NewState & Mask);
    // An owner-data list has no place for other bits, so a request that changes only those comes
    // out equal to old and ends at the next test.
    if (ListOwnerData(S))
        now &= LVIS_SELECTED | LVIS_FOCUSED;
    // No change means no notification and no repaint. The callers pass on Alive rather than this
    // result, so a change that was not needed is no failure to them.
    if (now == old)
        return false;
    NMLISTVIEW nm;
    nm.iItem = Item;
    nm.uOldState = old;
    nm.uNewState = now;
    nm.uChanged = LVIF_STATE;
    nm.lParam = ListItemParam(S, Item);
    // While S.Deleting is set the parent is not asked, so it cannot refuse the change.
    bool refused = !S.Deleting && ListNotify(S, LVN_ITEMCHANGING, &nm.hdr) != 0;
    if (!IsWindow(wnd)) {
        Alive = false;
        return false;
    }
    // The handler may have deleted items, so the index is tested again before it is used.
    if (refused || !ListValid(S, Item))
        return false;
    // The handler may also have changed this item. Working from its present state keeps those
    // changes where they lie outside Mask.
    old = ListItemState(S, Item);
    now = (old & ~Mask) | (NewState & Mask);
    if (ListOwnerData(S))
        S.OwnerSelected[size_t(Item)] = (now & LVIS_SELECTED) != 0;
    else
        S.Items[size_t(Item)].State = now;
    // Only one item has the focus. The one that had it loses its bit right here, without
    // LVN_ITEMCHANGING or LVN_ITEMCHANGED of its own.
    if ((Mask & LVIS_FOCUSED) && (now & LVIS_FOCUSED) && S.Focus != Item) {
        int before = S.Focus;
        S.Focus = Item;
        if (ListValid(S, before) && !ListOwnerData(S))
            S.Items[size_t(before)].State &= ~LVIS_FOCUSED;
        ListInvalidateItem(S, before);
    } else if ((Mask & LVIS_FOCUSED) && !(now & LVIS_FOCUSED) && S.Focus == Item) {
        S.Focus = -1;
    }
    ListInvalidateItem(S, Item);
    // LVN_ITEMCHANGED reports the states read after LVN_ITEMCHANGING, which can differ from those
    // announced in it.
    nm.uOldState = old;
    nm.uNewState = now;
    ListNotify(S, LVN_ITEMCHANGED, &nm.hdr);
    // The change was made, so the result is true even if this last handler destroyed the window;
    // callers must look at Alive before they use S again.
    Alive = IsWindow(wnd);
    return true;
}
} // namespace

int ListCount(const TListState& S)
{
    return ListOwnerData(S) ? S.OwnerCount : int(S.Items.size());
}

// The -1 that stands for no item fails this test, so S.Focus or S.Anchor can be passed in without
// a check of their own.
bool ListValid(const TListState& S, int Item)
{
    return Item >= 0 && Item < ListCount(S);
}

// The focus bit is added from S.Focus for both kinds of list, and an index out of range gives 0
// instead of reading past the end.
UINT ListItemState(const TListState& S, int Item)
{
    if (!ListValid(S, Item))
        return 0;
    if (ListOwnerData(S))
        return (S.OwnerSelected[size_t(Item)] ? LVIS_SELECTED : 0) | (S.Focus == Item ? LVIS_FOCUSED : 0);
    return S.Items[size_t(Item)].State | (S.Focus == Item ? LVIS_FOCUSED : 0);
}

LPARAM ListItemParam(const TListState& S, int Item)
{
    return ListValid(S, Item) && !ListOwnerData(S) ? S.Items[size_t(Item)].Param : 0;
}

// Returns the index where the item ended up, which in a sorted list need not be the one asked for,
// or -1 for an owner-data list.
int ListInsert(TListState& S, const LVITEM& Item)
{
    if (ListOwnerData(S))
        return -1;
    TListItemData d;
    if (Item.mask & LVIF_TEXT) {
        // LPSTR_TEXTCALLBACK is a marker value and not a readable string, so it has to be
        // recognised before the pointer is read as text.
        d.TextCallback = Item.pszText == LPSTR_TEXTCALLBACK;
        if (!d.TextCallback && Item.pszText)
            d.Texts[0] = Item.pszText;
    }
    if (Item.mask & LVIF_IMAGE)
        d.Image = Item.iImage;
    if (Item.mask & LVIF_PARAM)
        d.Param = Item.lParam;
    if (Item.mask & LVIF_INDENT)
        d.Indent = Item.iIndent;
    // Only bits that the caller names in stateMask count. The focus is taken out because S.Focus
    // holds it: a new item never arrives focused.
    if (Item.mask & LVIF_STATE)
        d.State = Item.state & Item.stateMask & KeptStateMask & ~LVIS_FOCUSED;
    // State image 1 is the unchecked box and 2 the checked one. Without this an item would start
    // with no state image at all.
    if ((S.ExStyle & LVS_EX_CHECKBOXES) && !(d.State & LVIS_STATEIMAGEMASK))
        d.State |= INDEXTOSTATEIMAGEMASK(1);
    // A negative position inserts at the front, and one past the end appends.
    int at = std::clamp(Item.iItem, 0, int(S.Items.size()));
    DWORD style = ListStyle(S);
    // The sort styles override the requested position. An item whose text comes from the parent
    // has nothing to compare yet, so it stays where the caller put it.
    if ((style & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) && !d.TextCallback) {
        bool down = style & LVS_SORTDESCENDING;
        // The search relies on the items being in order already. Equal texts go after those
        // present: "Pear" put into "apple", "pear" in ascending order gets index 2.
        auto pos = std::upper_bound(S.Items.begin(), S.Items.end(), d, [down](const auto& A, const auto& B) {
            int c = ZQCompareNoCase(A.Texts[0], B.Texts[0]);
            return down ? c > 0 : c < 0;
        });
        at = int(pos - S.Items.begin());
    }
    S.Items.insert(S.Items.begin() + at, std::move(d));
    // The shift comes before LVN_INSERTITEM, so the handler already sees focus and anchor on their
    // right items.
    ShiftIndexes(S, at, 1);
    ListInvalidateAll(S);
    // Told last, because the handler may change or destroy the list; only the local index is used
    // afterwards.
    ListNotifyItem(S, LVN_INSERTITEM, at);
    return at;
}

// A negative Item deletes everything. False means that the window went away, after which the
// caller must not use S.
bool ListDelete(TListState& S, int Item)
{
    HWND wnd = S.Wnd;
    if (ListOwnerData(S)) {
        if (Item < 0) {
            S.OwnerCount = 0;
            S.OwnerSelected.clear();
            S.Focus = S.Anchor = S.Hot = -1;
            S.TopLine = 0;
        } else {
            // The parent's data shrank by one: the selection after it moves up with it.
            S.OwnerSelected.erase(S.OwnerSelected.begin() + Item);
            --S.OwnerCount;
            ShiftIndexes(S, Item, -1);
        }
        ListInvalidateAll(S);
        return true;
    }
    // An edit cannot outlive its item. It is cancelled while the item still exists, so that the
    // end-of-edit notification can carry its lParam.
    if (S.Edit && (Item < 0 || Item == S.EditItem))
        ListEndEdit(S, true);
    if (!IsWindow(wnd))
        return false;
    if (Item >= 0) {
        // Sent while the item is still stored, so the handler can read its data, for instance to
        // free what lParam points to.
        ListNotifyItem(S, LVN_DELETEITEM, Item);
        if (!IsWindow(wnd))
            return false;
        // The handler itself may have removed items; if the index no longer exists there is
        // nothing left to erase, and that counts as success.
        if (!ListValid(S, Item))
            return true;
        S.Items.erase(S.Items.begin() + Item);
        ShiftIndexes(S, Item, -1);
        ListInvalidateAll(S);
        return true;
    }
    // Every item: one LVN_DELETEALLITEMS, and LVN_DELETEITEM for each unless the parent answered
    // that it needs none.
    bool each = ListNotifyItem(S, LVN_DELETEALLITEMS, -1) == 0;
    if (!IsWindow(wnd))
        return false;
    // Going from the back leaves the indexes of the remaining items unchanged. The size is read
    // again on each turn, since a handler may delete items too.
    while (each && !S.Items.empty()) {
        int last = int(S.Items.size()) - 1;
        ListNotifyItem(S, LVN_DELETEITEM, last);
        if (!IsWindow(wnd))
            return false;
        if (!S.Items.empty())
            S.Items.pop_back();
    }
    // Removes whatever is left, which is the whole list when the parent wanted no notification for
    // each item.
    S.Items.clear();
    S.Focus = S.Anchor = S.Hot = S.EditCandidate = -1;
    S.TopLine = 0;
    S.XOffset = 0;
    ListInvalidateAll(S);
    return true;
}

bool ListGetItem(TListState& S, LVITEM& Item)
{
    if (!ListValid(S, Item.iItem))
        return false;
    if (Item.mask & LVIF_TEXT) {
        std::string t = ListItemText(S, Item.iItem, Item.iSubItem);
        if (Item.pszText && Item.cchTextMax > 0) {
            // One byte is kept for the terminator: with cchTextMax 5, "Folder" is returned as
            // "Fold".
            size_t n = std::min(t.size(), size_t(Item.cchTextMax - 1));
            std::memcpy(Item.pszText, t.data(), n);
            Item.pszText[n] = '\0';
        }
    }
    // Fetching the text may have asked the parent, whose handler can delete items, so the index is
    // tested a second time.
    if (!ListValid(S, Item.iItem))
        return false;
    if (Item.mask & LVIF_STATE)
        Item.state = ListItemState(S, Item.iItem) & Item.stateMask;
    // No image, parameter or indent is stored for an owner-data item; those fields keep what the
    // caller had in them.
    if (ListOwnerData(S))
        return true;
    // The reference is taken only after the text was fetched, because a handler that inserts or
    // deletes items would leave an earlier one dangling.
    const TListItemData& d = S.Items[size_t(Item.iItem)];
    if (Item.mask & LVIF_IMAGE)
        Item.iImage = d.Image;
    if (Item.mask & LVIF_PARAM)
        Item.lParam = d.Param;
    if (Item.mask & LVIF_INDENT)
        Item.iIndent = d.Indent;
    return true;
}

bool ListSetItem(TListState& S, const LVITEM& Item)
{
    if (!ListValid(S, Item.iItem))
        return false;
    if (!ListOwnerData(S)) {
        TListItemData& d = S.Items[size_t(Item.iItem)];
        if ((Item.mask & LVIF_TEXT) && Item.iSubItem >= 0) {
            bool callback = Item.pszText == LPSTR_TEXTCALLBACK;
            // Texts grows on demand: setting column 3 of an item with one text makes it four long,
            // with empty texts in between.
            if (d.Texts.size() <= size_t(Item.iSubItem))
                d.Texts.resize(size_t(Item.iSubItem) + 1);
            d.Texts[size_t(Item.iSubItem)] = callback || !Item.pszText ? "" : Item.pszText;
            if (Item.iSubItem == 0)
                d.TextCallback = callback;
        }
        // Image, parameter and indent belong to the item as a whole, so a call for another column
        // leaves them alone.
        if (Item.iSubItem == 0) {
            if (Item.mask & LVIF_IMAGE)
                d.Image = Item.iImage;
            if (Item.mask & LVIF_PARAM)
                d.Param = Item.lParam;
            if (Item.mask & LVIF_INDENT)
                d.Indent = Item.iIndent;
        }
    }
    ListInvalidateItem(S, Item.iItem);
    // The state comes last because it notifies the parent, and the stored fields should be
    // complete by then.
    if ((Item.mask & LVIF_STATE) && Item.iSubItem == 0)
        return ListSetState(S, Item.iItem, Item.state, Item.stateMask);
    return true;
}

// A negative Item means all items. The result tells only whether the window is still there: a
// change that the parent refused also returns true.
bool ListSetState(TListState& S, int Item, UINT State, UINT Mask)
{
    if (Item >= 0) {
        // Selecting in a single-selection list must also deselect the previous item, which
        // ListSelectRange does. Other bits follow in a second call whose mask lacks LVIS_SELECTED,
        // so it does not come back here.
        if ((Mask & LVIS_SELECTED) && (State & LVIS_SELECTED) && (ListStyle(S) & LVS_SINGLESEL))
            return ListSelectRange(S, Item, Item, false) &&
                   (!(Mask & ~LVIS_SELECTED) || ListSetState(S, Item, State, Mask & ~LVIS_SELECTED));
        bool alive = true;
        ChangeState(S, Item, State, Mask, alive);
        return alive;
    }
    HWND wnd = S.Wnd;
    if (ListOwnerData(S) && (Mask & LVIS_SELECTED)) {
        // One range notification for the whole virtual list instead of one per item.
        bool select = (State & LVIS_SELECTED) && !(ListStyle(S) & LVS_SINGLESEL);
        std::fill(S.OwnerSelected.begin(), S.OwnerSelected.end(), uint8_t(select));
        ListInvalidateAll(S);
        NMLVODSTATECHANGE od;
        od.iFrom = 0;
        od.iTo = S.OwnerCount - 1;
        od.uNewState = select ? LVIS_SELECTED : 0;
        od.uOldState = select ? 0 : LVIS_SELECTED;
        ListNotify(S, LVN_ODSTATECHANGED, &od.hdr);
        return IsWindow(wnd);
    }
    // The count is read anew on each turn, since every notification may add or remove items.
    for (int i = 0; i < ListCount(S); ++i) {
        bool alive = true;
        ChangeState(S, i, State, Mask, alive);
        if (!alive)
            return false;
    }
    return true;
}

// Selects First to Last, both included; Keep leaves the selection outside alone. False means that
// the window went away.
bool ListSelectRange(TListState& S, int First, int Last, bool Keep)
{
    HWND wnd = S.Wnd;
    // The ends may come in either order: Shift+click from anchor 7 to item 3 selects 3 to 7.
    if (First > Last)
        std::swap(First, Last);
    if (ListStyle(S) & LVS_SINGLESEL)
        First = Last = std::max(First, Last);
    if (ListOwnerData(S)) {
        // Ranges of a virtual list change at once and are told as one range.
        int n = S.OwnerCount;
        // With 5 items a range of 3 to 9 becomes 3 to 4. The inner max keeps the upper bound from
        // falling below 0 for an empty list, as std::clamp needs ordered bounds.
        First = std::clamp(First, 0, std::max(0, n - 1));
        Last = std::clamp(Last, 0, std::max(0, n - 1));
        if (n == 0)
            return true;
        // A single item added to the selection goes through ChangeState below, where the parent
        // can refuse it. The other cases are applied without asking.
        if (First != Last || !Keep) {
            if (!Keep)
                std::fill(S.OwnerSelected.begin(), S.OwnerSelected.end(), uint8_t(0));
            std::fill(S.OwnerSelected.begin() + First, S.OwnerSelected.begin() + Last + 1, uint8_t(1));
            ListInvalidateAll(S);
            NMLVODSTATECHANGE od;
            od.iFrom = First;
            od.iTo = Last;
            od.uNewState = LVIS_SELECTED;
            ListNotify(S, LVN_ODSTATECHANGED, &od.hdr);
            if (!IsWindow(wnd))
                return false;
            if (First == Last) {
                // A single item is told as an item too, so OnSelectItem-like handlers see it.
                NMLISTVIEW nm;
                nm.iItem = First;
                nm.uNewState = LVIS_SELECTED;
                nm.uChanged = LVIF_STATE;
                ListNotify(S, LVN_ITEMCHANGED, &nm.hdr);
            }
            return IsWindow(wnd);
        }
        bool alive = true;
        ChangeState(S, First, LVIS_SELECTED, LVIS_SELECTED, alive);
        return alive;
    }
    // The items outside lose their selection first, so that the last change told is the new one.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < ListCount(S); ++i) {
            bool inside = i >= First && i <= Last;
            // Pass 0 handles the items outside and pass 1 those inside; Keep leaves pass 0 nothing
            // to do. For the range 2 to 4 with 7 selected, 7 is deselected first, then 2, 3 and 4
            // are selected.
            if (inside != (pass == 1) || (!inside && Keep))
                continue;
            bool alive = true;
            ChangeState(S, i, inside ? LVIS_SELECTED : 0, LVIS_SELECTED, alive);
            if (!alive)
                return false;
        }
    return true;
}

// An invalid Item removes the focus without a notification. A refused change still returns true,
// so a caller that needs to know must look at S.Focus.
bool ListSetFocus(TListState& S, int Item)
{
    if (Item == S.Focus)
        return true;
    if (!ListValid(S, Item)) {
        int old = S.Focus;
        S.Focus = -1;
        ListInvalidateItem(S, old);
        return true;
    }
    bool alive = true;
    ChangeState(S, Item, LVIS_FOCUSED, LVIS_FOCUSED, alive);
    return alive;
}

int ListNextItem(TListState& S, int Start, UINT Flags)
{
    int n = ListCount(S);
    UINT want = Flags & (LVNI_FOCUSED | LVNI_SELECTED);
    // Every wanted bit must be set; with none wanted, each item fits.
    auto fits = [&](int I) { return (ListItemState(S, I) & want) == want; };
    // There is at most one focused item, so no search is needed. It must lie after Start, which
    // lets a loop that passes in the last result come to an end.
    if ((Flags & LVNI_FOCUSED) && !(Flags & ~(LVNI_FOCUSED | LVNI_SELECTED)))
        return S.Focus > Start && fits(S.Focus) ? S.Focus : -1;
    if (Flags & (LVNI_ABOVE | LVNI_BELOW | LVNI_TOLEFT | LVNI_TORIGHT)) {
        TListGrid g = ListLayout(S);
        int step = 1;
        bool alongLine =
            g.ColumnMajor ? (Flags & (LVNI_ABOVE | LVNI_BELOW)) : (Flags & (LVNI_TOLEFT | LVNI_TORIGHT));
        // Across the lines the next candidate is a whole line away. In a column-major grid of 5
        // per line, LVNI_BELOW steps by 1 and LVNI_TORIGHT by 5, so from 7 it tries 12, then 17.
        if (!alongLine)
            step = g.PerLine;
        if (Flags & (LVNI_ABOVE | LVNI_TOLEFT))
            step = -step;
        for (int i = Start + step; i >= 0 && i < n; i += step)
            if (fits(i))
                return i;
        return -1;
    }
    // Start itself is left out, and -1 begins at the first item.
    for (int i = std::max(0, Start + 1); i < n; ++i) {
        if (!want || fits(i))
            return i;
        if (ListOwnerData(S) && want == LVNI_SELECTED) {
            // Skip unselected stretches of a virtual list quickly.
            auto it = std::find(S.OwnerSelected.begin() + i, S.OwnerSelected.end(), uint8_t(1));
            // The item found is the answer as it stands, since selection is the only thing asked
            // for.
            return it == S.OwnerSelected.end() ? -1 : int(it - S.OwnerSelected.begin());
        }
    }
    return -1;
}

// Counted anew on each call, so there is no stored total to keep in step with the selection.
int ListSelectedCount(const TListState& S)
{
    if (ListOwnerData(S))
        return int(std::count(S.OwnerSelected.begin(), S.OwnerSelected.end(), uint8_t(1)));
    return int(std::count_if(S.Items.begin(), S.Items.end(),
                             [](const TListItemData& D) { return (D.State & LVIS_SELECTED) != 0; }));
}

void ListSetCount(TListState& S, int Count, LPARAM Flags)
{
    Count = std::max(0, Count);
    if (!ListOwnerData(S)) {
        // An ordinary list gets its items from ListInsert, so its count does not change here.
        S.Items.reserve(size_t(Count)); // a hint only
        return;
    }
    if (S.Edit)
        ListEndEdit(S, true);
    S.OwnerCount = Count;
    // Items below the new count keep their selection, and added ones start unselected.
    S.OwnerSelected.resize(size_t(Count), 0);
    // After a cut from 10 to 4 items a focus of 6 is dropped, while 3 stays.
    if (S.Focus >= Count)
        S.Focus = -1;
    if (S.Anchor >= Count)
        S.Anchor = -1;
    if (S.Hot >= Count)
        S.Hot = -1;
    if (!(Flags & LVSICF_NOSCROLL))
        ListScrollTo(S, S.TopLine, S.XOffset);
    ListInvalidateAll(S);
}

// Compare receives the lParam values of two items, not their indexes. True means that the new
// order was applied.
bool ListSort(TListState& S, PFNLVCOMPARE Compare, LPARAM Param)
{
    if (ListOwnerData(S) || !Compare)
        return false;
    HWND wnd = S.Wnd;
    if (S.Edit)
        ListEndEdit(S, true);
    if (!IsWindow(wnd))
        return false;
    // The comparison is the caller's code: it may do anything, so the items are sorted as
    // indexes over a copy of their parameters, and applied only if the window is still there.
    std::vector<LPARAM> params;
    params.reserve(S.Items.size());
    for (const TListItemData& d : S.Items)
        params.push_back(d.Param);
    std::vector<size_t> order(params.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Items that compare equal keep their present order.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t A, size_t B) { return Compare(params[A], params[B], Param) < 0; });
    // The comparison may have destroyed the window, given it another state or changed the number
    // of items; in each case the computed order no longer applies.
    if (!IsWindow(wnd) || ListStateOf(wnd) != &S || S.Items.size() != order.size())
        return false;
    // The old positions are held apart because the loop writes S.Focus and S.Anchor; comparing
    // with those could match a second time.
    int focus = S.Focus, anchor = S.Anchor;
    std::vector<TListItemData> sorted;
    sorted.reserve(order.size());
    for (size_t k = 0; k < order.size(); ++k) {
        sorted.push_back(std::move(S.Items[order[k]]));
        // order[k] is the old index of the item now at k. With the order 2, 0, 1 a focus on item 0
        // moves to 1, so it stays with its item.
        if (int(order[k]) == focus)
            S.Focus = int(k);
        if (int(order[k]) == anchor)
            S.Anchor = int(k);
    }
    S.Items = std::move(sorted);
    S.Hot = -1;
    ListInvalidateAll(S);
    return true;
}

// Searches after Start, or from the first item if Start is negative; -1 means nothing was found.
int ListFind(TListState& S, int Start, const LVFINDINFO& Find)
{
    int n = ListCount(S);
    if (n == 0 || ListOwnerData(S))
        return -1;
    HWND wnd = S.Wnd;
    int first = Start < 0 ? 0 : Start + 1;
    // With 5 items and Start 3, a plain search looks at 4 only. With LVFI_WRAP it looks at 4, 0,
    // 1, 2 and 3, so the starting item comes last.
    int span = (Find.flags & LVFI_WRAP) ? n : n - first;
    std::string key = Find.psz ? Find.psz : "";
    for (int k = 0; k < span; ++k) {
        int i = (first + k) % n;
        // A search by parameter ignores the text, and so never has to ask the parent.
        if (Find.flags & LVFI_PARAM) {
            if (S.Items[size_t(i)].Param == Find.lParam)
                return i;
            continue;
        }
        std::string t = ListItemText(S, i, 0);
        if (!IsWindow(wnd) || !ListValid(S, i))
            return -1;
        // A partial match compares only the start of the text: "re" finds "Readme" but not "More".
        bool hit = (Find.flags & LVFI_PARTIAL) ? ZQCompareNoCase(t.substr(0, key.size()), key) == 0
                                               : ZQCompareNoCase(t, key) == 0;
        if (hit)
            return i;
    }
    return -1;
}

std::string ListItemText(TListState& S, int Item, int SubItem)
{
    if (!ListValid(S, Item) || SubItem < 0)
        return std::string();
    if (!ListOwnerData(S)) {
        const TListItemData& d = S.Items[size_t(Item)];
        // Only the first column of an ordinary list can be left to the parent. A column that was
        // never set reads as empty.
        if (SubItem > 0 || !d.TextCallback)
            return size_t(SubItem) < d.Texts.size() ? d.Texts[size_t(SubItem)] : std::string();
    }
    // Starts out empty, so a parent that does not answer gives an empty text.
    char buffer[1024] = "";
    NMLVDISPINFO di;
    di.item.mask = LVIF_TEXT;
    di.item.iItem = Item;
    di.item.iSubItem = SubItem;
    di.item.pszText = buffer;
    di.item.cchTextMax = int(sizeof buffer);
    di.item.lParam = ListItemParam(S, Item);
    // Afterwards only locals are read, since the handler may destroy the list. Callers that go on
    // using S must check the window first.
    ListNotify(S, LVN_GETDISPINFO, &di.hdr);
    if (!di.item.pszText || di.item.pszText == LPSTR_TEXTCALLBACK)
        return std::string();
    // The parent may answer with its own buffer instead of filling ours.
    return di.item.pszText == buffer ? std::string(buffer, strnlen(buffer, sizeof buffer))
                                     : std::string(di.item.pszText);
}

int ListItemImage(TListState& S, int Item)
{
    if (!ListValid(S, Item))
        return -1;
    // I_IMAGECALLBACK marks an image that the parent supplies each time it is needed; the answer
    // is not stored.
    if (!ListOwnerData(S) && S.Items[size_t(Item)].Image != I_IMAGECALLBACK)
        return S.Items[size_t(Item)].Image;
    NMLVDISPINFO di;
    di.item.mask = LVIF_IMAGE;
    di.item.iItem = Item;
    // Set beforehand so that an unanswered request gives -1, the same as an invalid item.
    di.item.iImage = -1;
    di.item.lParam = ListItemParam(S, Item);
    ListNotify(S, LVN_GETDISPINFO, &di.hdr);
    return di.item.iImage;
}
