/*
 * Wraps the Windows list view control, with item and column objects that outlive its window.
 * CreateWnd fills a new window from these objects and DestroyWnd saves the window's states into
 * the items, so selection and sorting also work without a window. Notifications arrive through
 * Dispatch at CNNotify and become events such as OnChange, OnSelectItem and OnEdited. In
 * owner-data mode a single temporary item stands for the row in question and is refilled through
 * OnData. Handlers may free the view, hence the TFreedWatch checks after events; FRestoring and
 * FRecreating keep a window rebuild from being reported as insertions and deletions.
 */
#include "platform/vcl/CustomListView.h"

#include <algorithm>
#include <cstring>

#include "platform/vcl/Messages.h"

const std::vector<String> ViewStyleNames{"vsIcon", "vsSmallIcon", "vsList", "vsReport"};
const std::vector<String> ItemChangeNames{"ctText", "ctImage", "ctState"};

ZQ_IMPLEMENT_CLASS(TCustomListView, TWinControl, ZQ_NO_PROPERTIES)

TCustomListView::TCustomListView(TComponent* AOwner)
    : TWinControl(AOwner), FColumns(std::make_unique<TListColumns>(this)),
      FItems(std::make_unique<TListItems>(this)), FCanvas(std::make_unique<TCanvas>())
{
    TControlStyle style = GetControlStyle();
    style << csCaptureMouse << csDoubleClicks;
    SetControlStyle(style);
    FColor = clWindow;
    // The colour set above is the view's own; following the parent's colour would replace it.
    SetParentColor(false);
    SetTabStop(true);
    SetBounds(FLeft, FTop, 250, 150);
    // The links are members and their handlers capture this, so a list must drop its link before
    // the view goes; the destructor does that by setting the three lists to null.
    FLargeLink.OnChange = [this](TObject* Sender) { ImageListChange(Sender); };
    FSmallLink.OnChange = [this](TObject* Sender) { ImageListChange(Sender); };
    FStateLink.OnChange = [this](TObject* Sender) { ImageListChange(Sender); };
}

TCustomListView::~TCustomListView()
{
    Destroying();
    // Every item is announced by its OnDeletion, through the window while it exists and directly
    // when the window went first (a parent's window is destroyed before its children's objects),
    // so that a handler freeing what the items point to sees each of them once.
    FItems->Clear();
    SetLargeImages(nullptr);
    SetSmallImages(nullptr);
    SetStateImages(nullptr);
}

// ---- Window ----------------------------------------------------------------------------------

void TCustomListView::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    CreateSubClass(Params, WC_LISTVIEW);
    // Indexed by FViewStyle, so the order has to match the enumeration, here and in SetViewStyle:
    // vsReport, the last name, picks LVS_REPORT.
    const DWORD views[] = {LVS_ICON, LVS_SMALLICON, LVS_LIST, LVS_REPORT};
    // With LVS_SHAREIMAGELISTS the control leaves the image lists alone when it is destroyed. They
    // belong to the TCustomImageList objects, which may serve other controls and the next window
    // of this one.
    DWORD s = views[FViewStyle] | LVS_SHAREIMAGELISTS;
    // Several properties are the opposite of their style bit: a bit is added when multi-selection,
    // column headers or column clicks are off. The setters below invert Value for the same reason.
    if (!FMultiSelect)
        s |= LVS_SINGLESEL;
    if (!FReadOnly)
        s |= LVS_EDITLABELS;
    if (!FHideSelection)
        s |= LVS_SHOWSELALWAYS;
    if (FOwnerData)
        s |= LVS_OWNERDATA;
    if (!FShowColumnHeaders)
        s |= LVS_NOCOLUMNHEADER;
    if (!FColumnClick)
        s |= LVS_NOSORTHEADER;
    Params.Style |= s;
    if (FBorderStyle == bsSingle) {
        if (GetCtl3D())
            Params.ExStyle |= WS_EX_CLIENTEDGE;
        else
            Params.Style |= WS_BORDER;
    }
}

DWORD TCustomListView::ExStyles() const
{
    // These bits are extended list view styles, which travel by a message of their own and not in
    // Params.ExStyle; CreateWnd sends them once the window exists.
    return (FGridLines ? LVS_EX_GRIDLINES : 0) | (FCheckboxes ? LVS_EX_CHECKBOXES : 0) |
           (FRowSelect ? LVS_EX_FULLROWSELECT : 0) | (FHotTrack ? LVS_EX_TRACKSELECT : 0);
}

void TCustomListView::CreateWnd()
{
    TWinControl::CreateWnd();
    HWND h = GetHandleNoCreate();
    // A mask of 0 applies the whole set at once, so styles missing from ExStyles are switched off.
    // SetExStyleBit passes the bit itself as mask to leave the others untouched.
    SendMessage(h, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LPARAM(ExStyles()));
    if (FLargeImages)
        SetImageList(FLargeImages->GetHandle(), LVSIL_NORMAL);
    if (FSmallImages)
        SetImageList(FSmallImages->GetHandle(), LVSIL_SMALL);
    if (FStateImages)
        SetImageList(FStateImages->GetHandle(), LVSIL_STATE);
    if (FColor != clWindow)
        SendMessage(h, LVM_SETBKCOLOR, 0, LPARAM(ColorToRGB(FColor)));
    // The new window has no columns yet, whatever the count said; UpdateColumns would otherwise
    // start by deleting columns that are not there.
    FColumnsInWindow = 0;
    UpdateColumns();
    // A virtual list gets just its row count. The window asks for the contents later, through
    // LVN_GETDISPINFO.
    if (FOwnerData) {
        SendMessage(h, LVM_SETITEMCOUNT, WPARAM(FItems->FOwnerDataCount), 0);
        return;
    }
    // The items put back are no new items: no OnInsert for them.
    FRestoring = true;
    TScopeGuard done([this] { FRestoring = false; });
    // Redrawing is off while the items go in, so that a long list is painted once and not after
    // each insertion.
    SendMessage(h, WM_SETREDRAW, FALSE, 0);
    std::vector<TListItem*> items = FItems->FItems;
    for (size_t k = 0; k < items.size(); ++k)
        FItems->InsertIntoWindow(items[k], int(k));
    SendMessage(h, WM_SETREDRAW, TRUE, 0);
}

void TCustomListView::DestroyWnd()
{
    // The window's states go into the items, which stay.
    if (HandleAllocated() && !FOwnerData)
        for (TListItem* i : FItems->FItems) {
            // The states have to be read before the inherited DestroyWnd, while there is still a
            // window to ask. GetSelected and GetSelCount then answer from these fields until a new
            // window is made.
            i->FSelected = i->GetSelected();
            i->FFocused = i->GetFocused();
            if (FCheckboxes)
                i->FChecked = i->GetChecked();
        }
    // Destroying the window makes it send LVN_DELETEITEM for its items. The flag stops Delete from
    // raising OnDeletion for objects that live on.
    FRecreating = true;
    TScopeGuard done([this] { FRecreating = false; });
    TWinControl::DestroyWnd();
    FColumnsInWindow = 0;
}

void TCustomListView::Notification(TComponent* AComponent, TOperation Operation)
{
    TWinControl::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    // One list may fill more than one of the three slots, so the slots are tested independently,
    // without else.
    if (AComponent == FLargeImages)
        SetLargeImages(nullptr);
    if (AComponent == FSmallImages)
        SetSmallImages(nullptr);
    if (AComponent == FStateImages)
        SetStateImages(nullptr);
}

// Rebuilds the window's columns from the column objects. FColumnsInWindow counts what the window
// holds, which may differ from FColumns->GetCount() after a change. Columns are deleted from the
// last to the first, so the remaining indexes stay valid.
void TCustomListView::UpdateColumns()
{
    if (!HandleAllocated())
        return;
    HWND h = GetHandleNoCreate();
    while (FColumnsInWindow > 0)
        SendMessage(h, LVM_DELETECOLUMN, WPARAM(--FColumnsInWindow), 0);
    const int formats[] = {LVCFMT_LEFT, LVCFMT_RIGHT, LVCFMT_CENTER};
    for (int k = 0; k < FColumns->GetCount(); ++k) {
        TListColumn* c = FColumns->GetItem(k);
        String caption = c->GetCaption();
        LVCOLUMN col;
        col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM | LVCF_IMAGE;
        // The pointer leads into the local string, which has to live until LVM_INSERTCOLUMN
        // returns; the control keeps its own copy of the text.
        col.pszText = caption.data();
        col.cx = c->GetWidth();
        col.fmt = formats[c->GetAlignment()];
        col.iSubItem = k;
        col.iImage = c->GetImageIndex();
        SendMessage(h, LVM_INSERTCOLUMN, WPARAM(k), reinterpret_cast<LPARAM>(&col));
        ++FColumnsInWindow;
    }
    ApplyAutoSize();
}

// Divides the client width left by the fixed columns equally among the auto-sized ones, then
// applies their limits. With a client width of 400, fixed columns of 100 and 60 and two auto-sized
// ones, 240 is spare and both get 120; a minimum of 150 would raise one to 150 without narrowing
// the other.
void TCustomListView::ApplyAutoSize()
{
    if (!HandleAllocated())
        return;
    // Auto-sized columns share the width the other columns leave.
    int fixed = 0, autos = 0;
    for (int k = 0; k < FColumns->GetCount(); ++k) {
        TListColumn* c = FColumns->GetItem(k);
        c->GetAutoSize() ? ++autos : fixed += c->GetWidth();
    }
    // Also keeps the division below from dividing by zero.
    if (autos == 0)
        return;
    // Fixed columns wider than the client area leave 0, and the auto-sized ones fall back to their
    // minimum width.
    int spare = std::max(0, GetClientWidth() - fixed);
    for (int k = 0; k < FColumns->GetCount(); ++k) {
        TListColumn* c = FColumns->GetItem(k);
        if (!c->GetAutoSize())
            continue;
        // The maximum is applied after the minimum and wins if the two conflict; a maximum of 0
        // means no limit. The division drops the remainder, so 101 spare pixels for two columns
        // give 50 and 50.
        int w = std::max(c->GetMinWidth(), spare / autos);
        if (c->GetMaxWidth() > 0)
            w = std::min(w, c->GetMaxWidth());
        // The width goes both into the column object, from which UpdateColumns would rebuild, and
        // into the window.
        c->KeepWidth(w);
        SendMessage(GetHandleNoCreate(), LVM_SETCOLUMNWIDTH, WPARAM(k), MAKELPARAM(w, 0));
    }
}

// ---- Properties ------------------------------------------------------------------------------

void TCustomListView::SetExStyleBit(DWORD Bit, bool On)
{
    // Without a window there is nothing to send: the property's field is already set, and
    // CreateWnd gathers the fields through ExStyles.
    if (HandleAllocated())
        SendMessage(GetHandleNoCreate(), LVM_SETEXTENDEDLISTVIEWSTYLE, WPARAM(Bit), LPARAM(On ? Bit : 0));
}

void TCustomListView::SetViewStyle(TViewStyle Value)
{
    if (FViewStyle == Value)
        return;
    FViewStyle = Value;
    const DWORD views[] = {LVS_ICON, LVS_SMALLICON, LVS_LIST, LVS_REPORT};
    // The view is a value within LVS_TYPEMASK and not a single bit, so the whole field is
    // replaced.
    ChangeWindowStyle(LVS_TYPEMASK, views[Value]);
}

void TCustomListView::SetMultiSelect(bool Value)
{
    if (FMultiSelect == Value)
        return;
    FMultiSelect = Value;
    SetWindowStyleBit(LVS_SINGLESEL, !Value);
}

void TCustomListView::SetRowSelect(bool Value)
{
    if (FRowSelect == Value)
        return;
    FRowSelect = Value;
    SetExStyleBit(LVS_EX_FULLROWSELECT, Value);
}

void TCustomListView::SetReadOnly(bool Value)
{
    if (FReadOnly == Value)
        return;
    FReadOnly = Value;
    SetWindowStyleBit(LVS_EDITLABELS, !Value);
}

void TCustomListView::SetColumnClick(bool Value)
{
    if (FColumnClick == Value)
        return;
    FColumnClick = Value;
    SetWindowStyleBit(LVS_NOSORTHEADER, !Value);
}

void TCustomListView::SetGridLines(bool Value)
{
    if (FGridLines == Value)
        return;
    FGridLines = Value;
    SetExStyleBit(LVS_EX_GRIDLINES, Value);
}

void TCustomListView::SetCheckboxes(bool Value)
{
    if (FCheckboxes == Value)
        return;
    FCheckboxes = Value;
    if (!HandleAllocated())
        return;
    // Every item gets the unchecked box (or loses its box) with the style.
    for (TListItem* i : FItems->FItems)
        i->FChecked = Value && i->GetChecked();
    // The check states were collected above, before the style changes, because switching it resets
    // the boxes; the loop below writes them back.
    SetExStyleBit(LVS_EX_CHECKBOXES, Value);
    TFreedWatch watch(this); // each change raises OnChange
    // Works on a copy, as an OnChange handler may delete items and so change the list. IndexOf
    // then skips those that have gone, before their pointer is used.
    for (TListItem* i : std::vector<TListItem*>(FItems->FItems)) {
        if (FItems->IndexOf(i) < 0)
            continue;
        // State images count from 1 and 0 means none. With check boxes, 1 is the empty box and 2
        // the ticked one. Without them FStateIndex is shifted by one: -1 gives 0, no image, and 3
        // gives 4.
        i->SetState(
            INDEXTOSTATEIMAGEMASK(Value ? (i->FChecked ? 2 : 1) : UINT(std::max(0, i->FStateIndex + 1))),
            LVIS_STATEIMAGEMASK);
        if (watch.Freed())
            return;
    }
}

void TCustomListView::SetOwnerData(bool Value)
{
    if (FOwnerData == Value)
        return;
    TFreedWatch watch(this);
    // Has to run before FOwnerData changes, since LVN_DELETEITEM raises no OnDeletion in
    // owner-data mode.
    FItems->Clear(); // OnDeletion for each item
    if (watch.Freed())
        return;
    FOwnerData = Value;
    FItems->FOwnerDataCount = 0;
    // A list view takes LVS_OWNERDATA only at creation, so the style cannot be switched on the
    // existing window.
    if (HandleAllocated())
        RecreateWnd();
}

void TCustomListView::SetHideSelection(bool Value)
{
    if (FHideSelection == Value)
        return;
    FHideSelection = Value;
    SetWindowStyleBit(LVS_SHOWSELALWAYS, !Value);
}

void TCustomListView::SetHotTrack(bool Value)
{
    if (FHotTrack == Value)
        return;
    FHotTrack = Value;
    SetExStyleBit(LVS_EX_TRACKSELECT, Value);
}

void TCustomListView::SetShowColumnHeaders(bool Value)
{
    if (FShowColumnHeaders == Value)
        return;
    FShowColumnHeaders = Value;
    SetWindowStyleBit(LVS_NOCOLUMNHEADER, !Value);
}

void TCustomListView::SetBorderStyle(TBorderStyle Value)
{
    if (FBorderStyle == Value)
        return;
    FBorderStyle = Value;
    // The border is chosen in CreateParams, so it takes a new window to change it.
    RecreateWnd();
}

void TCustomListView::SetSortType(TSortType Value)
{
    if (FSortType == Value)
        return;
    FSortType = Value;
    SortIfNeeded();
}

// Sorting waits while an update is open (FUpdateCount above 0), and is left out while CreateWnd
// puts items back, as they are inserted in their stored order.
void TCustomListView::SortIfNeeded()
{
    if (FSortType != stNone && FItems->FUpdateCount == 0 && !FRestoring)
        AlphaSort();
}

void TCustomListView::SetImageList(HIMAGELIST Value, WPARAM Which)
{
    if (HandleAllocated())
        SendMessage(GetHandleNoCreate(), LVM_SETIMAGELIST, Which, reinterpret_cast<LPARAM>(Value));
}

// Shared by the three image setters; Slot refers to the view's own field. The change link reports
// changes to the list, and the free notification reports its end to Notification, which empties
// the slot before the pointer goes stale.
void TCustomListView::AttachImages(TCustomImageList*& Slot, TCustomImageList* Value, TChangeLink& Link,
                                   WPARAM Which)
{
    if (Slot == Value)
        return;
    if (Slot) {
        Slot->UnRegisterChanges(&Link);
        Slot->RemoveFreeNotification(this);
    }
    Slot = Value;
    if (Slot) {
        Slot->RegisterChanges(&Link);
        Slot->FreeNotification(this);
    }
    // A null handle takes the old list away from the window, which would otherwise go on using it.
    SetImageList(Slot ? Slot->GetHandle() : nullptr, Which);
}

void TCustomListView::SetLargeImages(TCustomImageList* Value)
{
    AttachImages(FLargeImages, Value, FLargeLink, LVSIL_NORMAL);
}

void TCustomListView::SetSmallImages(TCustomImageList* Value)
{
    AttachImages(FSmallImages, Value, FSmallLink, LVSIL_SMALL);
}

void TCustomListView::SetStateImages(TCustomImageList* Value)
{
    AttachImages(FStateImages, Value, FStateLink, LVSIL_STATE);
}

// A change may give the list a new handle, so the handle is sent again. The same list may sit in
// several slots, hence three separate tests.
void TCustomListView::ImageListChange(TObject* Sender)
{
    if (Sender == FLargeImages && FLargeImages)
        SetImageList(FLargeImages->GetHandle(), LVSIL_NORMAL);
    if (Sender == FSmallImages && FSmallImages)
        SetImageList(FSmallImages->GetHandle(), LVSIL_SMALL);
    if (Sender == FStateImages && FStateImages)
        SetImageList(FStateImages->GetHandle(), LVSIL_STATE);
}

// ---- Items -----------------------------------------------------------------------------------

TListColumn* TCustomListView::Column(int Index) const
{
    return Index >= 0 && Index < FColumns->GetCount() ? FColumns->GetItem(Index) : nullptr;
}

TListItem* TCustomListView::GetSelected()
{
    if (!HandleAllocated()) {
        for (TListItem* i : FItems->FItems)
            if (i->FSelected)
                return i;
        return nullptr;
    }
    // Starting at -1 makes the search include item 0. With several items selected, the one with
    // the lowest index is returned, as in the loop above.
    int i = int(SendMessage(GetHandleNoCreate(), LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
    return FItems->GetItem(i);
}

// Makes Value the sole selected item, focuses it and scrolls it into view; null just clears the
// selection. The old selection goes first, because in a multi-select list selecting an item leaves
// the others selected.
void TCustomListView::SetSelected(TListItem* Value)
{
    TFreedWatch watch(this); // OnChange and OnSelectItem may free the view
    ClearSelection();
    if (watch.Freed() || !Value)
        return;
    Value->SetSelected(true);
    if (watch.Freed())
        return;
    Value->SetFocused(true);
    if (!watch.Freed())
        Value->MakeVisible();
}

TListItem* TCustomListView::GetItemFocused()
{
    if (!HandleAllocated())
        return nullptr;
    int i = int(SendMessage(GetHandleNoCreate(), LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED));
    return FItems->GetItem(i);
}

void TCustomListView::SetItemFocused(TListItem* Value)
{
    if (Value)
        Value->SetFocused(true);
}

int TCustomListView::GetSelCount()
{
    if (!HandleAllocated())
        return int(std::count_if(FItems->FItems.begin(), FItems->FItems.end(),
                                 [](const TListItem* I) { return I->FSelected; }));
    return int(SendMessage(GetHandleNoCreate(), LVM_GETSELECTEDCOUNT, 0, 0));
}

TListItem* TCustomListView::GetItemAt(int X, int Y)
{
    if (!HandleAllocated())
        return nullptr;
    LVHITTESTINFO ht;
    ht.pt = POINT{X, Y};
    // The point is in client coordinates. The answer is -1 when no item lies there.
    int i = int(SendMessage(GetHandleNoCreate(), LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&ht)));
    return FItems->GetItem(i);
}

TListItem* TCustomListView::GetTopItem()
{
    if (!HandleAllocated())
        return nullptr;
    return FItems->GetItem(int(SendMessage(GetHandleNoCreate(), LVM_GETTOPINDEX, 0, 0)));
}

int TCustomListView::GetVisibleRowCount()
{
    // In list and report view this counts the rows that fit entirely; in the icon views the
    // control answers with its total number of items.
    return HandleAllocated() ? int(SendMessage(GetHandleNoCreate(), LVM_GETCOUNTPERPAGE, 0, 0)) : 0;
}

bool TCustomListView::IsEditing()
{
    return HandleAllocated() && SendMessage(GetHandleNoCreate(), LVM_GETEDITCONTROL, 0, 0) != 0;
}

void TCustomListView::ClearSelection()
{
    if (!HandleAllocated()) {
        for (TListItem* i : FItems->FItems)
            i->FSelected = false;
        return;
    }
    LVITEM it;
    it.stateMask = LVIS_SELECTED;
    // Index -1 addresses all items with one message, and stateMask limits the change to the
    // selection, so focus and check boxes stay as they are.
    SendMessage(GetHandleNoCreate(), LVM_SETITEMSTATE, WPARAM(-1), reinterpret_cast<LPARAM>(&it));
}

void TCustomListView::SelectAll()
{
    if (!FMultiSelect)
        return;
    if (!HandleAllocated()) {
        for (TListItem* i : FItems->FItems)
            i->FSelected = true;
        return;
    }
    LVITEM it;
    it.state = LVIS_SELECTED;
    it.stateMask = LVIS_SELECTED;
    SendMessage(GetHandleNoCreate(), LVM_SETITEMSTATE, WPARAM(-1), reinterpret_cast<LPARAM>(&it));
}

void TCustomListView::Scroll(int DX, int DY)
{
    if (HandleAllocated())
        SendMessage(GetHandleNoCreate(), LVM_SCROLL, WPARAM(DX), LPARAM(DY));
}

// The empty comparison makes CustomSort use its default order: OnCompare if assigned, otherwise
// data or caption according to FSortType.
bool TCustomListView::AlphaSort()
{
    return CustomSort(nullptr, 0);
}

namespace {
// The comparison running inside LVM_SORTITEMS, and whether its view is still there.
struct TSortContext
{
    TCustomListView* View;
    const TLVCompare* Compare;
    LPARAM Data;
    TFreedWatch* Watch;
};
// LVM_SORTITEMS takes a plain function pointer, which cannot carry a TLVCompare, so the trampoline
// finds the running sort here. Being per thread, it keeps sorts on different threads apart.
thread_local TSortContext* GSort = nullptr;

int SortTrampoline(LPARAM A, LPARAM B, LPARAM)
{
    TSortContext* c = GSort;
    // Once a handler has freed the view, the remaining comparisons answer "equal", so the sort
    // runs to its end without touching items that may be gone.
    if (!c || c->Watch->Freed())
        return 0;
    return (*c->Compare)(reinterpret_cast<TListItem*>(A), reinterpret_cast<TListItem*>(B), c->Data);
}
} // namespace

bool TCustomListView::CustomSort(const TLVCompare& SortProc, LPARAM Data)
{
    if (FOwnerData)
        return false;
    // A local copy, so that an empty SortProc can be replaced and the function stays alive until
    // the sort ends.
    TLVCompare compare = SortProc;
    if (!compare)
        compare = [this](TListItem* A, TListItem* B, LPARAM D) {
            // OnCompare replaces the built-in order completely. It gives its answer through c,
            // where 0, the starting value, means equal.
            if (OnCompare) {
                int c = 0;
                OnCompare(this, A, B, int(D), c);
                return c;
            }
            // With stBoth the data decides and the caption breaks ties: items with data 5 and 7
            // are ordered by data, two items with data 5 by caption. With stData, equal data
            // counts as equal.
            if (FSortType == stData || (FSortType == stBoth && A->GetData() != B->GetData()))
                return A->GetData() < B->GetData() ? -1 : A->GetData() > B->GetData() ? 1 : 0;
            return CompareText(A->GetCaption(), B->GetCaption());
        };
    TFreedWatch watch(this);
    TSortContext context{this, &compare, Data, &watch};
    // A comparison handler may start another sort. The outer context is put back when the inner
    // one ends, on whichever path it returns.
    TSortContext* outer = GSort;
    GSort = &context;
    TScopeGuard restore([outer] { GSort = outer; });
    if (!HandleAllocated()) {
        // Sorts a copy, because a comparison handler may change the real list meanwhile. The
        // result is dropped if the number of items is no longer the same. The stable sort keeps
        // equal items in their previous order.
        std::vector<TListItem*> items = FItems->FItems;
        std::stable_sort(items.begin(), items.end(), [](TListItem* A, TListItem* B) {
            return SortTrampoline(LPARAM(A), LPARAM(B), 0) < 0;
        });
        if (watch.Freed())
            return false;
        if (items.size() == FItems->FItems.size())
            FItems->FItems = std::move(items);
        return true;
    }
    bool done = SendMessage(GetHandleNoCreate(), LVM_SORTITEMS, WPARAM(Data),
                            reinterpret_cast<LPARAM>(&SortTrampoline));
    if (watch.Freed())
        return false;
    // The window has sorted its own rows, so FItems has to take over that order for indexes to
    // mean the same item on both sides.
    FItems->ReadOrderFromWindow();
    return done;
}

// ---- Events ----------------------------------------------------------------------------------

bool TCustomListView::CanChange(TListItem* Item, TItemChange Change)
{
    // Without a handler the change is allowed; a handler vetoes it by clearing allow.
    bool allow = true;
    if (OnChanging)
        OnChanging(this, Item, Change, allow);
    return allow;
}

void TCustomListView::Change(TListItem* Item, TItemChange Change)
{
    if (OnChange)
        OnChange(this, Item, Change);
}

void TCustomListView::DoSelectItem(TListItem* Item, bool Selected)
{
    if (OnSelectItem)
        OnSelectItem(this, Item, Selected);
}

void TCustomListView::ColClick(TListColumn* Column)
{
    if (OnColumnClick)
        OnColumnClick(this, Column);
}

bool TCustomListView::CanEdit(TListItem* Item)
{
    // In a read-only view OnEditing is not asked, so a handler cannot permit the edit.
    bool allow = !FReadOnly;
    if (allow && OnEditing)
        OnEditing(this, Item, allow);
    return allow;
}

// OnEdited gets the text by reference and may alter it before it becomes the caption. The item is
// looked up again afterwards, since the handler may have deleted it.
void TCustomListView::Edit(TListItem* Item, const String& S)
{
    String text = S;
    TFreedWatch watch(this);
    if (OnEdited)
        OnEdited(this, Item, text);
    if (!watch.Freed() && Item && FItems->IndexOf(Item) >= 0)
        Item->SetCaption(text);
}

void TCustomListView::Delete(TListItem* Item)
{
    // A handler that frees the view deletes the other items from the destructor: they are not
    // announced to it again.
    if (!OnDeletion || FRecreating || FInDeletion)
        return;
    TFreedWatch watch(this);
    FInDeletion = true;
    OnDeletion(this, Item);
    // If the handler freed the view, this field no longer exists and must not be written.
    if (!watch.Freed())
        FInDeletion = false;
}

void TCustomListView::InsertItem(TListItem* Item)
{
    if (OnInsert && !FRestoring)
        OnInsert(this, Item);
}

bool TCustomListView::OwnerDataFetch(TListItem* Item, int Index)
{
    // The same object serves one row after another, so the previous row's values are cleared
    // first. A handler that sets just the caption thus leaves no sub-items or image of another row
    // behind.
    Item->FTempIndex = -1; // the setters below only fill the object
    Item->FCaption.clear();
    Item->FSubItems->Clear();
    Item->FImageIndex = -1;
    Item->FStateIndex = -1;
    Item->FData = nullptr;
    Item->FTempIndex = Index;
    if (!OnData)
        return true;
    TFreedWatch watch(this);
    OnData(this, Item);
    // False tells the caller that the view is gone, and Item with it.
    return !watch.Freed();
}

// ---- Messages --------------------------------------------------------------------------------

TListItem* TCustomListView::ItemOfNotify(int Index, LPARAM Param)
{
    // Ordinary rows carry the pointer to their TListItem as lParam, so no lookup is needed.
    if (!FOwnerData)
        return reinterpret_cast<TListItem*>(Param);
    // A notification about all virtual rows at once comes with index -1 and has no single item;
    // the callers have to cope with null.
    if (Index < 0 || Index >= FItems->FOwnerDataCount)
        return nullptr;
    // A virtual row's events see the temporary item without asking OnData again.
    if (!FItems->FTempItem)
        FItems->FTempItem = std::make_unique<TListItem>(FItems.get());
    if (FItems->FTempItem->FTempIndex != Index && !OwnerDataFetch(FItems->FTempItem.get(), Index))
        return nullptr;
    return FItems->FTempItem.get();
}

// Supplies the text, image and state the window asks for while drawing. Ordinary items answer from
// their own fields, virtual rows from the temporary item. After a failed OwnerDataFetch the view
// may be gone, so nothing more is touched.
LRESULT TCustomListView::GetDispInfo(NMLVDISPINFO& Info)
{
    LVITEM& it = Info.item;
    TListItem* item = nullptr;
    if (FOwnerData) {
        if (it.iItem < 0 || it.iItem >= FItems->FOwnerDataCount)
            return 0;
        if (!FItems->FTempItem)
            FItems->FTempItem = std::make_unique<TListItem>(FItems.get());
        item = FItems->FTempItem.get();
        // The row's first question asks OnData; its sub-items' questions use what it gave.
        if ((it.iSubItem == 0 || item->FTempIndex != it.iItem) && !OwnerDataFetch(item, it.iItem))
            return 0;
    } else {
        item = reinterpret_cast<TListItem*>(it.lParam);
    }
    if (!item)
        return 0;
    if ((it.mask & LVIF_TEXT) && it.pszText && it.cchTextMax > 0) {
        // Column 0 shows the caption and column n the sub-item n - 1, so column 2 reads sub-item
        // 1. A row with fewer sub-items than columns gives empty text.
        String text = it.iSubItem == 0 ? item->GetCaption()
                      : it.iSubItem - 1 < item->GetSubItems()->GetCount()
                          ? item->GetSubItems()->Get(it.iSubItem - 1)
                          : String();
        // One place is kept for the terminator: with cchTextMax 5, "Hello" is cut to "Hell" and
        // the zero goes to index 4.
        size_t n = std::min(text.size(), size_t(it.cchTextMax - 1));
        std::memcpy(it.pszText, text.data(), n);
        it.pszText[n] = '\0';
    }
    if ((it.mask & LVIF_IMAGE) && it.iSubItem == 0)
        it.iImage = item->GetImageIndex();
    if ((it.mask & LVIF_STATE) && FOwnerData) {
        UINT stateImage = FCheckboxes ? (item->FChecked ? 2 : 1) : UINT(std::max(0, item->FStateIndex + 1));
        it.state = INDEXTOSTATEIMAGEMASK(stateImage);
    }
    return 0;
}

// Turns a state change into OnChange and, if the selection changed, OnSelectItem after it. Moving
// just the focus raises OnChange alone.
void TCustomListView::ItemChanged(const NMLISTVIEW& Change)
{
    if (!(Change.uChanged & LVIF_STATE))
        return;
    TFreedWatch watch(this);
    TListItem* item = ItemOfNotify(Change.iItem, Change.lParam);
    if (watch.Freed() || !item)
        return;
    // The exclusive or leaves the bits that differ: going from focused to focused and selected
    // leaves LVIS_SELECTED, whereas a state reported unchanged leaves 0 and raises no event.
    UINT changed = Change.uOldState ^ Change.uNewState;
    if (changed & (LVIS_SELECTED | LVIS_STATEIMAGEMASK | LVIS_FOCUSED | LVIS_CUT | LVIS_DROPHILITED)) {
        this->Change(item, ctState);
        if (watch.Freed())
            return;
    }
    if (changed & LVIS_SELECTED) {
        // The item may have gone in OnChange.
        if (!FOwnerData && FItems->IndexOf(item) < 0)
            return;
        DoSelectItem(item, (Change.uNewState & LVIS_SELECTED) != 0);
    }
}

void TCustomListView::CNNotify(TMessage& Message)
{
    auto* header = reinterpret_cast<NMHDR*>(Message.LParam);
    Message.Result = 0;
    switch (header->code) {
    case LVN_ITEMCHANGING: {
        auto* nm = reinterpret_cast<NMLISTVIEW*>(header);
        // States written back while CreateWnd restores the items are not offered to OnChanging,
        // which could otherwise veto the old selection.
        if (!(nm->uChanged & LVIF_STATE) || FRestoring)
            break;
        TFreedWatch watch(this);
        TListItem* item = ItemOfNotify(nm->iItem, nm->lParam);
        if (watch.Freed())
            return;
        // Changes without a single item, such as one for all virtual rows, pass without asking.
        bool allow = !item || CanChange(item, ctState);
        if (watch.Freed())
            return;
        // For this notification a nonzero result forbids the change, so allow is inverted;
        // LVN_BEGINLABELEDIT below works the same way.
        Message.Result = allow ? 0 : 1;
        break;
    }
    case LVN_ITEMCHANGED:
        if (!FRestoring)
            ItemChanged(*reinterpret_cast<NMLISTVIEW*>(header));
        break;
    case LVN_INSERTITEM: {
        auto* nm = reinterpret_cast<NMLISTVIEW*>(header);
        if (auto* item = reinterpret_cast<TListItem*>(nm->lParam))
            InsertItem(item);
        break;
    }
    case LVN_DELETEITEM: {
        auto* nm = reinterpret_cast<NMLISTVIEW*>(header);
        // In owner-data mode lParam is no item pointer, so it must not reach Delete.
        if (auto* item = reinterpret_cast<TListItem*>(nm->lParam); item && !FOwnerData)
            Delete(item);
        break;
    }
    case LVN_BEGINLABELEDIT: {
        auto* di = reinterpret_cast<NMLVDISPINFO*>(header);
        TFreedWatch watch(this);
        TListItem* item = ItemOfNotify(di->item.iItem, di->item.lParam);
        if (watch.Freed())
            return;
        bool allow = item && CanEdit(item);
        if (watch.Freed())
            return;
        Message.Result = allow ? 0 : 1;
        break;
    }
    case LVN_ENDLABELEDIT: {
        auto* di = reinterpret_cast<NMLVDISPINFO*>(header);
        if (!di->item.pszText)
            break; // cancelled: no OnEdited, the caption stays
        // Copied first, as the pointer belongs to the notification and the handlers called below
        // may end its life.
        String text = di->item.pszText;
        TFreedWatch watch(this);
        TListItem* item = ItemOfNotify(di->item.iItem, di->item.lParam);
        if (watch.Freed() || !item)
            return;
        if (FOwnerData) {
            String edited = text;
            if (OnEdited)
                OnEdited(this, item, edited);
        } else {
            Edit(item, text);
        }
        // The caption is set by Edit (through the window), not by the window itself.
        if (!watch.Freed())
            Message.Result = 0;
        return;
    }
    case LVN_COLUMNCLICK: {
        auto* nm = reinterpret_cast<NMLISTVIEW*>(header);
        if (FColumnClick)
            if (TListColumn* c = Column(nm->iSubItem))
                ColClick(c);
        break;
    }
    case LVN_GETDISPINFO: Message.Result = GetDispInfo(*reinterpret_cast<NMLVDISPINFO*>(header)); break;
    case LVN_ODCACHEHINT: {
        // Announces the range of rows, both ends included, that the window is about to need, so
        // that OnDataHint can load them together before OnData asks row by row.
        auto* hint = reinterpret_cast<NMLVCACHEHINT*>(header);
        if (OnDataHint)
            OnDataHint(this, hint->iFrom, hint->iTo);
        break;
    }
    case HDN_ENDTRACK: {
        auto* nm = reinterpret_cast<NMHEADER*>(header);
        // UpdateColumns and ApplyAutoSize work from the column objects, so a width set by dragging
        // has to be stored there or the next rebuild would lose it.
        if (TListColumn* c = Column(nm->iItem); c && HandleAllocated())
            c->KeepWidth(int(SendMessage(GetHandleNoCreate(), LVM_GETCOLUMNWIDTH, WPARAM(nm->iItem), 0)));
        break;
    }
    }
}

void TCustomListView::WMSize(TWMSize Message)
{
    TFreedWatch watch(this);
    TWinControl::Dispatch(Message); // OnResize may free the view
    // Comes after the inherited handling, as the auto-sized columns have to share the new client
    // width.
    if (!watch.Freed())
        ApplyAutoSize();
}

void TCustomListView::CMColorChanged(TMessage& Message)
{
    TWinControl::Dispatch(Message);
    // FColor may be a system colour such as clWindow, which the control cannot interpret;
    // ColorToRGB turns it into the actual colour value.
    if (HandleAllocated())
        SendMessage(GetHandleNoCreate(), LVM_SETBKCOLOR, 0, LPARAM(ColorToRGB(FColor)));
}

void TCustomListView::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CN_NOTIFY: CNNotify(Message); break;
    case WM_SIZE: WMSize(TWMSize{Message}); break;
    case CM_COLORCHANGED: CMColorChanged(Message); break;
    case CM_MOUSELEAVE:
        TWinControl::Dispatch(Message);
        if (HandleAllocated()) // the hot item is no longer hot
            SendMessage(GetHandleNoCreate(), WM_MOUSELEAVE, 0, 0);
        break;
    default: TWinControl::Dispatch(Message);
    }
}
