// The tree view's items: inserting, deleting, reading and changing them, expanding, selecting,
// walking and sorting. Every operation is O(1) per item touched; walks over subtrees are loops,
// so a tree of any depth never exhausts the stack.
#include <algorithm>
#include <cstring>

#include "platform/win/TreeViewState.h"
#include "platform/win/WindowObject.h"

namespace {
// After must be null or a child of Parent. Only the links are set here; the item count, the level
// and the rows are the caller's task.
void Link(TTreeItem* Parent, TTreeItem* After, TTreeItem* Item)
{
    // After == nullptr: first child.
    Item->Parent = Parent;
    Item->Prev = After;
    Item->Next = After ? After->Next : Parent->FirstChild;
    if (Item->Next)
        Item->Next->Prev = Item;
    else
        Parent->LastChild = Item;
    if (After)
        After->Next = Item;
    else
        Parent->FirstChild = Item;
}

// The item keeps its Parent pointer and its own children. The neighbours, or the parent's first
// and last pointers at the ends, close the gap.
void Unlink(TTreeItem* Item)
{
    TTreeItem* p = Item->Parent;
    if (Item->Prev)
        Item->Prev->Next = Item->Next;
    else
        p->FirstChild = Item->Next;
    if (Item->Next)
        Item->Next->Prev = Item->Prev;
    else
        p->LastChild = Item->Prev;
    Item->Prev = Item->Next = nullptr;
}

// An item counts as lying within itself, and a null item lies within nothing. The walk goes up, so
// it costs the item's depth and not the size of the subtree.
bool Within(const TTreeItem* Item, const TTreeItem* Ancestor)
{
    for (; Item; Item = Item->Parent)
        if (Item == Ancestor)
            return true;
    return false;
}

// Compares byte by byte without case, and a text that is the start of the other sorts first: "ab"
// comes before "ABC". The bytes are made unsigned because std::tolower does not accept negative
// characters.
int CompareText(const std::string& A, const std::string& B)
{
    size_t n = std::min(A.size(), B.size());
    for (size_t i = 0; i < n; ++i) {
        int a = std::tolower(static_cast<unsigned char>(A[i])),
            b = std::tolower(static_cast<unsigned char>(B[i]));
        if (a != b)
            return a < b ? -1 : 1;
    }
    return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}

// Copies only the fields named in the mask, both for new items and for changes. It sends no
// notifications.
void ApplyItem(TTreeState& S, TTreeItem* I, const TVITEM& V)
{
    if (V.mask & TVIF_TEXT) {
        I->TextCallback = V.pszText == LPSTR_TEXTCALLBACK;
        I->Text = I->TextCallback || !V.pszText ? std::string() : std::string(V.pszText);
        I->TextWidth = -1;
    }
    if (V.mask & TVIF_IMAGE)
        I->Image = V.iImage;
    if (V.mask & TVIF_SELECTEDIMAGE)
        I->SelectedImage = V.iSelectedImage;
    if (V.mask & TVIF_PARAM)
        I->Param = V.lParam;
    if (V.mask & TVIF_CHILDREN)
        I->Children = V.cChildren;
    if (V.mask & TVIF_STATE) {
        // Selection and expansion go through their own operations; the rest is plain state.
        UINT keep = TVIS_SELECTED | TVIS_EXPANDED;
        UINT mask = V.stateMask & ~keep;
        I->State = (I->State & ~mask) | (V.state & mask);
        if (V.stateMask & TVIS_EXPANDED) {
            bool on = (V.state & TVIS_EXPANDED) != 0;
            // The flag is flipped directly, without asking the parent, and the rows are rebuilt
            // only when it really changes.
            if (on != ((I->State & TVIS_EXPANDED) != 0)) {
                I->State ^= TVIS_EXPANDED;
                TreeRowsChanged(S);
            }
        }
        // The selected item keeps its mark here, so that S.Caret and the flag agree. Another item
        // may take or lose the mark without becoming the selected one.
        if ((V.stateMask & TVIS_SELECTED) && S.Caret != I) {
            I->State = (I->State & ~TVIS_SELECTED) | (V.state & TVIS_SELECTED);
        }
        // Bold text has a different width, so the stored one is dropped.
        if (V.stateMask & TVIS_BOLD)
            I->TextWidth = -1;
    }
}

// Sent while the item is still live, so the handler can use the handle and release what Param
// refers to.
void SendDeleteItem(TTreeState& S, TTreeItem* I)
{
    NMTREEVIEW nm;
    nm.action = 0;
    TreeFillItem(I, nm.itemOld, TVIF_HANDLE | TVIF_PARAM);
    TreeNotify(S, TVN_DELETEITEM, &nm.hdr);
}
} // namespace

// The pointer is only compared with the set of live items and not followed, so any value may be
// passed. Null and the hidden root are not in the set and give null.
TTreeItem* TreeItemOf(const TTreeState& S, HTREEITEM Item)
{
    auto* i = reinterpret_cast<TTreeItem*>(Item);
    return S.Live.count(i) ? i : nullptr;
}

// A count given by the application decides even against the real list, so a button can show before
// any child exists. The callback value counts as having children. Other negative values, such as
// the -2 set by TreeInsert, follow the real list.
bool TreeHasChildren(const TTreeItem* Item)
{
    if (Item->Children >= 0)
        return Item->Children > 0;
    if (Item->Children == I_CHILDRENCALLBACK)
        return true;
    return Item->FirstChild != nullptr;
}

// Tells whether all ancestors are expanded. The item's own expansion does not matter, and the loop
// stops before the root, which has no parent. The answer comes from the links, so it holds even
// while the row array is outdated.
bool TreeIsShown(const TTreeItem* Item)
{
    for (const TTreeItem* p = Item->Parent; p && p->Parent; p = p->Parent)
        if (!(p->State & TVIS_EXPANDED))
            return false;
    return true;
}

// Only marks the rows as outdated. The next TreeRows call rebuilds them, so a long series of
// inserts costs one rebuild and not one each.
void TreeRowsChanged(TTreeState& S)
{
    S.RowsDirty = true;
    S.ScrollDirty = true;
    TreeInvalidateAll(S);
}

// Returns the shown items from top to bottom and gives each its Row; items not shown have -1. Row,
// Rows, Top and TopRow can be relied on only after this call, and the next change to the tree may
// outdate them.
const std::vector<TTreeItem*>& TreeRows(TTreeState& S)
{
    if (!S.RowsDirty)
        return S.Rows;
    // This writes to every item of the old array, so none of them may have been freed. TreeDelete
    // empties the array for that reason.
    for (TTreeItem* i : S.Rows)
        i->Row = -1;
    S.Rows.clear();
    for (TTreeItem* i = S.Root.FirstChild; i;) {
        i->Row = int(S.Rows.size());
        S.Rows.push_back(i);
        if (i->FirstChild && (i->State & TVIS_EXPANDED)) {
            i = i->FirstChild;
            continue;
        }
        // At the end of a sibling list the walk climbs until an ancestor has a next sibling.
        // Reaching the root ends it.
        while (i && !i->Next)
            i = i->Parent == &S.Root ? nullptr : i->Parent;
        if (i)
            i = i->Next;
    }
    S.RowsDirty = false;
    // The first row shown stays where it was when it is still shown.
    if (S.Top && S.Top->Row >= 0)
        S.TopRow = S.Top->Row;
    else if (S.Top) {
        // Its nearest shown ancestor takes its place.
        TTreeItem* p = S.Top;
        while (p && p != &S.Root && p->Row < 0)
            p = p->Parent;
        S.TopRow = p && p != &S.Root ? p->Row : 0;
    }
    // The last page stays full: with 10 rows and room for 4, the top row is at most 6. If all rows
    // fit it is 0.
    int maxTop = std::max(0, int(S.Rows.size()) - TreeVisibleCount(S));
    S.TopRow = std::clamp(S.TopRow, 0, maxTop);
    // The top item is remembered as well as its number, so that the next rebuild can find it again
    // after rows were added or removed above it.
    S.Top = S.Rows.empty() ? nullptr : S.Rows[size_t(S.TopRow)];
    return S.Rows;
}

// Gives the item's own text, or asks the parent for it when the text is supplied by callback. In
// that case the parent's code runs during the call.
const std::string& TreeItemText(TTreeState& S, TTreeItem* Item)
{
    if (!Item->TextCallback)
        return Item->Text;
    NMTVDISPINFO di;
    std::vector<char> buf(1024, 0);
    TreeFillItem(Item, di.item, TVIF_HANDLE | TVIF_PARAM | TVIF_STATE);
    di.item.mask |= TVIF_TEXT;
    di.item.pszText = buf.data();
    di.item.cchTextMax = int(buf.size());
    TreeNotify(S, TVN_GETDISPINFO, &di.hdr);
    // The handler may fill the buffer or point pszText at a string of its own, so the answer is
    // copied. The next callback text on this thread overwrites it, and a caller that needs it
    // longer must copy it.
    static thread_local std::string answer;
    answer = di.item.pszText ? std::string(di.item.pszText) : std::string();
    return answer;
}

// Returns null only for a parent that is not live. The item is entered in S.Live, filled, linked
// and counted before the rows are marked as changed.
TTreeItem* TreeInsert(TTreeState& S, const TVINSERTSTRUCT& In)
{
    TTreeItem* parent = In.hParent == nullptr || In.hParent == TVI_ROOT ? &S.Root : TreeItemOf(S, In.hParent);
    if (!parent)
        return nullptr;
    TTreeItem* after = nullptr;
    if (In.hInsertAfter == TVI_FIRST) {
        after = nullptr;
    } else if (In.hInsertAfter == TVI_LAST || In.hInsertAfter == nullptr) {
        after = parent->LastChild;
    } else if (In.hInsertAfter == TVI_SORT) {
        // As the platform does: before the first sibling whose text sorts after the new one.
        std::string text = In.item.pszText && In.item.pszText != LPSTR_TEXTCALLBACK ? In.item.pszText : "";
        // If no sibling sorts after the new text, the item goes last. Between "apple" and
        // "cherry", "banana" stops at "cherry" and goes after "apple". An equal text does not stop
        // the loop, so the new item follows its equals.
        after = parent->LastChild;
        for (TTreeItem* i = parent->FirstChild; i; i = i->Next)
            if (CompareText(TreeItemText(S, i), text) > 0) {
                after = i->Prev;
                break;
            }
    } else {
        // A handle that is not live, or that belongs to another parent, is no error: the item goes
        // to the end.
        after = TreeItemOf(S, In.hInsertAfter);
        if (!after || after->Parent != parent)
            after = parent->LastChild;
    }
    auto* item = new TTreeItem;
    S.Live.insert(item);
    TVITEM v = In.item;
    // State is left out here and set directly below, because ApplyItem would treat an expanded
    // flag as a change to the rows, and the item is not linked yet.
    v.mask &= ~TVIF_STATE;
    ApplyItem(S, item, v);
    if (In.item.mask & TVIF_STATE) {
        // A new item cannot start out selected, since the selection moves only through TreeSelect.
        UINT mask = In.item.stateMask & ~TVIS_SELECTED;
        item->State = In.item.state & mask;
    }
    item->Level = parent == &S.Root ? 0 : parent->Level + 1;
    Link(parent, after, item);
    ++S.Count;
    // A count of 0 would keep the button hidden although a child now exists. With -2
    // TreeHasChildren looks at the real list.
    if (parent->Children == 0)
        parent->Children = -2;
    // An item under a collapsed parent changes no row; only the parent's button may appear.
    if (parent == &S.Root || ((parent->State & TVIS_EXPANDED) && TreeIsShown(parent)))
        TreeRowsChanged(S);
    else if (parent->Row >= 0)
        TreeInvalidateItem(S, parent);
    return item;
}

// Deletes an item with everything below it, or all items when Item is null; the root itself stays.
// Pointers into the subtree are cleared or moved first, since the notifications sent during the
// deletion run the parent's code. After each of them Gone is tested before an item is touched.
bool TreeDelete(TTreeState& S, TTreeItem* Item)
{
    TTreeItem* top = Item ? Item : &S.Root;
    if (S.Edit && S.EditItem && Within(S.EditItem, top)) {
        TreeEndEdit(S, true);
        if (S.Gone)
            return true;
        if (S.EditItem && Within(S.EditItem, top))
            S.EditItem = nullptr; // an edit that is ending already forgets its item
    }
    // Where the selection goes when it is deleted with the subtree.
    TTreeItem* newCaret = S.Caret;
    // The next sibling is preferred, then the previous one, then the parent. Deleting the middle
    // one of A, B and C selects C, and deleting C after that selects A.
    if (S.Caret && Within(S.Caret, top))
        newCaret = Item ? (Item->Next                ? Item->Next
                           : Item->Prev              ? Item->Prev
                           : Item->Parent != &S.Root ? Item->Parent
                                                     : nullptr)
                        : nullptr;
    // The parent may refuse this selection, and then the caret still points into the subtree. The
    // test that follows clears it.
    if (newCaret != S.Caret && !S.Deleting && Item)
        TreeSelect(S, newCaret, TVC_UNKNOWN, false);
    if (S.Caret && Within(S.Caret, top))
        S.Caret = nullptr;
    if (S.TipItem && Within(S.TipItem, top))
        TreeHideToolTip(S);
    for (TTreeItem** p : {&S.DropHilite, &S.Hot, &S.EditCandidate, &S.Top})
        if (*p && Within(*p, top))
            *p = nullptr;
    // If the top row goes, its parent takes over, so the view stays near the same place when the
    // rows are rebuilt.
    if (S.Top == nullptr && Item && Item->Parent != &S.Root)
        S.Top = Item->Parent;
    // The row array is about to hold freed items: forget it; the next reader rebuilds it.
    for (TTreeItem* r : S.Rows)
        r->Row = -1;
    S.Rows.clear();
    // Post-order: children before their parent, each announced before it goes.
    TTreeItem* i = top->FirstChild;
    while (i) {
        if (i->FirstChild) {
            i = i->FirstChild;
            continue;
        }
        TTreeItem* parent = i->Parent;
        SendDeleteItem(S, i);
        if (S.Gone)
            return true; // the handler destroyed the window, which deleted every item
        Unlink(i);
        S.Live.erase(i);
        delete i;
        --S.Count;
        // The next sibling has become the first child. When none is left, the parent is a leaf and
        // goes next, unless it is the top, which is dealt with after the loop.
        i = parent->FirstChild ? parent->FirstChild : (parent == top ? nullptr : parent);
    }
    if (Item) {
        TTreeItem* parent = Item->Parent;
        SendDeleteItem(S, Item);
        if (S.Gone)
            return true;
        Unlink(Item);
        S.Live.erase(Item);
        delete Item;
        --S.Count;
        // A parent without children is no longer expanded, so a child added later does not appear
        // until the parent is opened again.
        if (parent != &S.Root && !parent->FirstChild)
            parent->State &= ~TVIS_EXPANDED;
    }
    if (S.Count == 0)
        S.MaxTextRight = 0;
    TreeRowsChanged(S);
    return true;
}

// A null item stands for no item, as when nothing was selected before: then only the mask and the
// null handle are set. Otherwise the fields are filled whatever Mask says, except the text
// pointer, which callers set themselves.
void TreeFillItem(const TTreeItem* I, TVITEM& Out, UINT Mask)
{
    Out.mask = Mask;
    Out.hItem = reinterpret_cast<HTREEITEM>(const_cast<TTreeItem*>(I));
    if (!I)
        return;
    Out.state = I->State;
    Out.stateMask = 0xFFFF;
    Out.iImage = I->Image;
    Out.iSelectedImage = I->SelectedImage;
    Out.cChildren = TreeHasChildren(I) ? 1 : 0;
    Out.lParam = I->Param;
}

bool TreeGetItem(TTreeState& S, TVITEM& V)
{
    TTreeItem* i = TreeItemOf(S, V.hItem);
    if (!i)
        return false;
    if (V.mask & TVIF_TEXT) {
        if (V.pszText && V.cchTextMax > 0) {
            const std::string& t = TreeItemText(S, i);
            // One byte is kept for the terminator, and a cut inside a UTF-8 character moves back
            // to its start. A two-byte character read into a buffer of 2 would leave one byte, so
            // the result is empty.
            size_t n = std::min(t.size(), size_t(V.cchTextMax - 1));
            while (n > 0 && n < t.size() && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80)
                --n;
            std::memcpy(V.pszText, t.data(), n);
            V.pszText[n] = 0;
        }
    }
    if (V.mask & TVIF_IMAGE)
        V.iImage = i->Image;
    if (V.mask & TVIF_SELECTEDIMAGE)
        V.iSelectedImage = i->SelectedImage;
    if (V.mask & TVIF_PARAM)
        V.lParam = i->Param;
    // The callback value is handed back as it was set, though TreeHasChildren treats it as having
    // children.
    if (V.mask & TVIF_CHILDREN)
        V.cChildren = i->Children == I_CHILDRENCALLBACK ? I_CHILDRENCALLBACK : (TreeHasChildren(i) ? 1 : 0);
    if (V.mask & TVIF_STATE)
        V.state = i->State & V.stateMask;
    return true;
}

bool TreeSetItem(TTreeState& S, const TVITEM& V)
{
    TTreeItem* i = TreeItemOf(S, V.hItem);
    if (!i)
        return false;
    ApplyItem(S, i, V);
    // While the rows are outdated, Row may be -1 for an item that is in fact shown, so the item is
    // invalidated then too.
    if (i->Row >= 0 || S.RowsDirty)
        TreeInvalidateItem(S, i);
    return true;
}

// Opens, closes or toggles an item, asking the parent before and telling it after. It returns
// false when nothing could be done or the parent refused, and true when the item already was in
// the wanted state, which sends no notification.
bool TreeExpand(TTreeState& S, TTreeItem* I, UINT Code)
{
    if (!I)
        return false;
    bool expanded = (I->State & TVIS_EXPANDED) != 0;
    // The low two bits hold the action and higher bits are options such as TVE_COLLAPSERESET.
    UINT action = Code & 3;
    bool expand = action == TVE_TOGGLE ? !expanded : action == TVE_EXPAND;
    if (action == 0)
        return false;
    if (expand == expanded) {
        if (!expand && (Code & TVE_COLLAPSERESET))
            while (I->FirstChild)
                TreeDelete(S, I->FirstChild);
        return true;
    }
    if (expand && !TreeHasChildren(I))
        return false;
    NMTREEVIEW nm;
    nm.action = expand ? TVE_EXPAND : TVE_COLLAPSE;
    TreeFillItem(I, nm.itemNew, TVIF_HANDLE | TVIF_STATE | TVIF_PARAM);
    // This is where an application can add children on demand, so the child list is tested only
    // afterwards.
    if (TreeNotify(S, TVN_ITEMEXPANDING, &nm.hdr) != 0)
        return false;
    if (!TreeItemOf(S, nm.itemNew.hItem))
        return false; // the handler deleted it
    if (expand && !I->FirstChild) {
        // The handler added no children: the button goes and nothing opens.
        if (I->Children == I_CHILDRENCALLBACK || I->Children > 0)
            I->Children = 0;
        TreeInvalidateItem(S, I);
        return false;
    }
    // TVIS_EXPANDEDONCE is not removed on collapse, so it records that the item has been open at
    // some time.
    I->State = expand ? (I->State | TVIS_EXPANDED | TVIS_EXPANDEDONCE) : (I->State & ~TVIS_EXPANDED);
    // The selection must not stay on a hidden item, so it moves up to the collapsed one.
    // SingleExpand is false, as the item would otherwise be opened again at once.
    if (!expand && S.Caret && S.Caret != I && Within(S.Caret, I))
        TreeSelect(S, I, TVC_UNKNOWN, false);
    if (TreeIsShown(I))
        TreeRowsChanged(S);
    // Filled again so that the second notification carries the new state.
    TreeFillItem(I, nm.itemNew, TVIF_HANDLE | TVIF_STATE | TVIF_PARAM);
    TreeNotify(S, TVN_ITEMEXPANDED, &nm.hdr);
    return true;
}

// Moves the selection, or clears it when Item is null. It returns false if the parent refuses or
// deletes the new item while being asked. Selecting the current item again succeeds without a
// notification.
bool TreeSelect(TTreeState& S, TTreeItem* Item, UINT Action, bool SingleExpand)
{
    if (Item == S.Caret)
        return true;
    NMTREEVIEW nm;
    nm.action = Action;
    TreeFillItem(S.Caret, nm.itemOld, TVIF_HANDLE | TVIF_STATE | TVIF_PARAM);
    TreeFillItem(Item, nm.itemNew, TVIF_HANDLE | TVIF_STATE | TVIF_PARAM);
    if (TreeNotify(S, TVN_SELCHANGING, &nm.hdr) != 0)
        return false;
    if (Item && !TreeItemOf(S, nm.itemNew.hItem))
        return false;
    if (S.Caret) {
        S.Caret->State &= ~TVIS_SELECTED;
        TreeInvalidateItem(S, S.Caret);
    }
    // The caret is set before the item is brought into view, because that may expand ancestors and
    // run handlers, which should see the new selection.
    S.Caret = Item;
    if (Item) {
        Item->State |= TVIS_SELECTED;
        TreeEnsureVisible(S, Item);
        TreeInvalidateItem(S, Item);
    }
    TreeFillItem(Item, nm.itemNew, TVIF_HANDLE | TVIF_STATE | TVIF_PARAM);
    // The old item may have been deleted by now, so its pointer comes from a new lookup. It is
    // looked up once more after the notification.
    TTreeItem* old = TreeItemOf(S, nm.itemOld.hItem);
    TreeNotify(S, TVN_SELCHANGED, &nm.hdr);
    // With TVS_SINGLEEXPAND a user's choice opens the new item and closes the old one, unless
    // the old one holds the new.
    if ((TreeStyle(S) & TVS_SINGLEEXPAND) && SingleExpand && Item && TreeItemOf(S, nm.itemNew.hItem)) {
        if (old && old != Item && TreeItemOf(S, nm.itemOld.hItem) && !Within(Item, old))
            TreeExpand(S, old, TVE_COLLAPSE);
        if (TreeHasChildren(Item))
            TreeExpand(S, Item, TVE_EXPAND);
    }
    return true;
}

// The result tells whether a parent was expanded, not whether the item is in view. An item that
// already was in view gives false.
bool TreeEnsureVisible(TTreeState& S, TTreeItem* Item)
{
    if (!Item)
        return false;
    bool expandedAny = false;
    std::vector<TTreeItem*> chain;
    for (TTreeItem* p = Item->Parent; p && p != &S.Root; p = p->Parent)
        if (!(p->State & TVIS_EXPANDED))
            chain.push_back(p);
    // The chain was gathered from the inside out, so it is walked backwards to open the outermost
    // parent first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        expandedAny |= TreeExpand(S, *it, TVE_EXPAND);
    TreeRows(S);
    // If the parent refused an expansion, the item has no row and there is nothing to scroll to.
    if (Item->Row < 0)
        return expandedAny;
    // Scrolling goes only as far as needed. With top row 2 and 5 visible rows, row 9 moves the top
    // to 9 - 5 + 1 = 5, which shows rows 5 to 9.
    int visible = std::max(1, TreeVisibleCount(S));
    if (Item->Row < S.TopRow)
        TreeScrollTo(S, Item->Row, S.XOffset);
    else if (Item->Row >= S.TopRow + visible)
        TreeScrollTo(S, Item->Row - visible + 1, S.XOffset);
    return expandedAny;
}

// The first switch answers codes that do not depend on an item. After it, a null item means the
// root, which has only a first child to offer.
TTreeItem* TreeNextItem(TTreeState& S, TTreeItem* I, WPARAM Code)
{
    switch (Code) {
    case TVGN_ROOT: return S.Root.FirstChild;
    case TVGN_CARET: return S.Caret;
    case TVGN_DROPHILITE: return S.DropHilite;
    // The rows are brought up to date first, since that is what sets Top.
    case TVGN_FIRSTVISIBLE: TreeRows(S); return S.Top;
    case TVGN_LASTVISIBLE: {
        const auto& rows = TreeRows(S);
        return rows.empty() ? nullptr : rows.back();
    }
    }
    if (!I)
        return Code == TVGN_CHILD ? S.Root.FirstChild : nullptr;
    switch (Code) {
    case TVGN_NEXT: return I->Next;
    case TVGN_PREVIOUS: return I->Prev;
    case TVGN_PARENT: return I->Parent == &S.Root ? nullptr : I->Parent;
    case TVGN_CHILD: return I->FirstChild;
    case TVGN_NEXTVISIBLE:
    case TVGN_PREVIOUSVISIBLE: {
        const auto& rows = TreeRows(S);
        if (I->Row < 0)
            return nullptr;
        int r = I->Row + (Code == TVGN_NEXTVISIBLE ? 1 : -1);
        return r >= 0 && r < int(rows.size()) ? rows[size_t(r)] : nullptr;
    }
    }
    return nullptr;
}

// Sorts one list of children or, with Recurse, all lists below it, using a work stack instead of
// recursion. The sort is stable, so items that compare as equal keep their order.
bool TreeSortChildren(TTreeState& S, TTreeItem* Parent, bool Recurse, PFNTVCOMPARE Compare, LPARAM Param)
{
    std::vector<TTreeItem*> work{Parent};
    std::vector<TTreeItem*> kids;
    while (!work.empty()) {
        TTreeItem* p = work.back();
        work.pop_back();
        kids.clear();
        for (TTreeItem* i = p->FirstChild; i; i = i->Next)
            kids.push_back(i);
        // A compare handler may destroy the window: the sort then ends on the state alone, which
        // holds no items any more.
        if (Compare)
            std::stable_sort(kids.begin(), kids.end(), [&](TTreeItem* A, TTreeItem* B) {
                return !S.Gone && Compare(A->Param, B->Param, Param) < 0;
            });
        else
            std::stable_sort(kids.begin(), kids.end(), [&](TTreeItem* A, TTreeItem* B) {
                return !S.Gone && CompareText(TreeItemText(S, A), TreeItemText(S, B)) < 0;
            });
        if (S.Gone)
            return false;
        // The list is linked anew in sorted order. Parent, Level and the item count are not
        // touched, since no item changes its parent.
        p->FirstChild = p->LastChild = nullptr;
        TTreeItem* prev = nullptr;
        for (TTreeItem* k : kids) {
            k->Prev = prev;
            k->Next = nullptr;
            if (prev)
                prev->Next = k;
            else
                p->FirstChild = k;
            prev = k;
            if (Recurse && k->FirstChild)
                work.push_back(k);
        }
        p->LastChild = prev;
    }
    TreeRowsChanged(S);
    return true;
}
