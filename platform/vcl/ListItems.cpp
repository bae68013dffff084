/*
 * Keeps list view items as objects and mirrors them in the native control, whose items point back
 * to them through lParam. Setters store the value first and send a message only when the window
 * can take it; otherwise the stored value waits for InsertIntoWindow. Messages and view calls can
 * run event handlers that delete items or free the view, so several paths hold a TFreedWatch and
 * test it before touching the view or the list again. Deletion notifies first, then removes the
 * pointer, then frees the object.
 */
#include "platform/vcl/ListItems.h"

#include <algorithm>

#include "platform/vcl/CustomListView.h"
#include "platform/vcl/Stream.h"

ZQ_IMPLEMENT_CLASS(TListItem, TPersistent, ZQ_NO_PROPERTIES)
ZQ_IMPLEMENT_CLASS(TListItems, TPersistent, ZQ_NO_PROPERTIES)

// ---- TListItem -------------------------------------------------------------------------------

TListItem::TListItem(TListItems* AOwner) : FOwner(AOwner), FSubItems(std::make_unique<TStringList>())
{
    // Code that edits the sub-item strings directly also reaches the window through this event.
    // The item owns the list, so the captured pointer lives as long as the list does.
    FSubItems->OnChange = [this](TObject*) { SubItemsChanged(); };
}

TListItem::~TListItem() = default;

TCustomListView* TListItem::GetListView() const
{
    return FOwner ? FOwner->FOwner : nullptr;
}

void TListItem::Assign(TPersistent* Source)
{
    if (auto* i = dynamic_cast<TListItem*>(Source)) {
        // Goes through the setters so that a target already in the window is updated there as
        // well.
        SetCaption(i->GetCaption());
        FSubItems->Assign(i->GetSubItems());
        SetImageIndex(i->FImageIndex);
        SetStateIndex(i->FStateIndex);
        SetIndent(i->FIndent);
        // Copies the pointer only: both items then refer to the same data.
        FData = i->FData;
        // GetChecked reads the source's current mark, which may be newer in the window than in its
        // field. Selection and focus are not copied.
        SetChecked(i->GetChecked());
        return;
    }
    TPersistent::Assign(Source);
}

bool TListItem::InWindow() const
{
    TCustomListView* v = GetListView();
    // Decides whether the window or the fields hold the truth. While the window is being
    // re-created its states cannot be relied on, and an item being freed must send no more
    // messages.
    return v && v->HandleAllocated() && !v->FRecreating && !FDeleting;
}

int TListItem::GetIndex() const
{
    // The temporary item of a virtual list is not in FItems, so its row comes from here rather
    // than from a search.
    if (FTempIndex >= 0)
        return FTempIndex;
    return FOwner ? FOwner->IndexOf(this) : -1;
}

void TListItem::Delete()
{
    int index = GetIndex();
    // The owner frees this object, so neither this method nor its caller may use the item
    // afterwards.
    if (index >= 0 && FOwner)
        FOwner->Delete(index);
}

void TListItem::MakeVisible(bool)
{
    if (InWindow())
        SendMessage(GetListView()->GetHandleNoCreate(), LVM_ENSUREVISIBLE, WPARAM(GetIndex()), 0);
}

bool TListItem::EditCaption()
{
    if (!InWindow())
        return false;
    return SendMessage(GetListView()->GetHandleNoCreate(), LVM_EDITLABEL, WPARAM(GetIndex()), 0) != 0;
}

void TListItem::Update()
{
    if (InWindow())
        SendMessage(GetListView()->GetHandleNoCreate(), LVM_UPDATE, WPARAM(GetIndex()), 0);
}

void TListItem::SetCaption(const String& Value)
{
    if (FCaption == Value)
        return;
    FCaption = Value;
    // The value is stored by now. A temporary item stops here: it is being filled for a virtual
    // row, and the window must not be told.
    if (!InWindow() || FTempIndex >= 0)
        return;
    TCustomListView* v = GetListView();
    LVITEM it;
    it.iSubItem = 0;
    // The message takes a non-const pointer but only reads the text.
    it.pszText = const_cast<char*>(FCaption.c_str());
    SendMessage(v->GetHandleNoCreate(), LVM_SETITEMTEXT, WPARAM(GetIndex()), reinterpret_cast<LPARAM>(&it));
    // Change can run a handler that frees the view and this item with it, so the sort is asked for
    // only if the view still exists.
    TFreedWatch watch(v);
    v->Change(this, ctText);
    if (!watch.Freed())
        v->SortIfNeeded();
}

void TListItem::SubItemsChanged()
{
    if (!InWindow() || FTempIndex >= 0)
        return;
    HWND h = GetListView()->GetHandleNoCreate();
    int index = GetIndex();
    int n = FSubItems->GetCount();
    // Runs to the larger of the two counts so that removed texts are blanked: if the window holds
    // 3 and the list now has 1, sub-items 2 and 3 are set to empty.
    for (int k = 0; k < std::max(n, FWindowSubItems); ++k) {
        String text = k < n ? FSubItems->Get(k) : String();
        LVITEM it;
        // Sub-item 0 is the caption, so the first string goes to 1.
        it.iSubItem = k + 1;
        it.pszText = const_cast<char*>(text.c_str());
        SendMessage(h, LVM_SETITEMTEXT, WPARAM(index), reinterpret_cast<LPARAM>(&it));
    }
    // Remembered for the next change, which has to know how many cells may need blanking.
    FWindowSubItems = n;
    GetListView()->Change(this, ctText);
}

void TListItem::SetImageIndex(int Value)
{
    if (FImageIndex == Value)
        return;
    FImageIndex = Value;
    if (!InWindow() || FTempIndex >= 0)
        return;
    LVITEM it;
    it.mask = LVIF_IMAGE;
    it.iItem = GetIndex();
    // A plain -1 would mean I_IMAGECALLBACK to the control, which then asks for an image, so
    // negatives are turned into "no image".
    it.iImage = Value < 0 ? I_IMAGENONE : Value;
    SendMessage(GetListView()->GetHandleNoCreate(), LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&it));
    GetListView()->Change(this, ctImage);
}

void TListItem::SetStateIndex(int Value)
{
    if (FStateIndex == Value)
        return;
    FStateIndex = Value;
    // With check boxes, the state image is the check mark's.
    TCustomListView* v = GetListView();
    // State images count from 1 and 0 means none: index 0 selects image 1, and -1 clears it.
    if (v && !v->GetCheckboxes())
        SetState(INDEXTOSTATEIMAGEMASK(UINT(std::max(0, Value + 1))), LVIS_STATEIMAGEMASK);
}

void TListItem::SetIndent(int Value)
{
    if (FIndent == Value)
        return;
    FIndent = Value;
    if (!InWindow() || FTempIndex >= 0)
        return;
    LVITEM it;
    it.mask = LVIF_INDENT;
    it.iItem = GetIndex();
    it.iIndent = Value;
    SendMessage(GetListView()->GetHandleNoCreate(), LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&it));
}

UINT TListItem::GetState(UINT Mask) const
{
    // Without a usable window this returns 0, so callers that need the kept value must test
    // InWindow first.
    if (!InWindow())
        return 0;
    return UINT(
        SendMessage(GetListView()->GetHandleNoCreate(), LVM_GETITEMSTATE, WPARAM(GetIndex()), LPARAM(Mask)));
}

void TListItem::SetState(UINT State, UINT Mask)
{
    if (!InWindow())
        return;
    LVITEM it;
    it.state = State;
    // Only the bits in the mask change; the item's other states stay as they are.
    it.stateMask = Mask;
    SendMessage(GetListView()->GetHandleNoCreate(), LVM_SETITEMSTATE, WPARAM(GetIndex()),
                reinterpret_cast<LPARAM>(&it));
}

bool TListItem::GetChecked() const
{
    if (!InWindow())
        return FChecked;
    // The state image number sits in bits 12 to 15. With check boxes, 1 is unchecked and 2 is
    // checked: 0x2000 shifted right by 12 gives 2.
    return (GetState(LVIS_STATEIMAGEMASK) >> 12) == 2;
}

void TListItem::SetChecked(bool Value)
{
    // Stored even without check boxes or a window, because InsertIntoWindow takes the mark from
    // this field.
    FChecked = Value;
    TCustomListView* v = GetListView();
    if (v && v->GetCheckboxes())
        SetState(INDEXTOSTATEIMAGEMASK(Value ? 2 : 1), LVIS_STATEIMAGEMASK);
}

bool TListItem::GetSelected() const
{
    return InWindow() ? GetState(LVIS_SELECTED) != 0 : FSelected;
}

void TListItem::SetSelected(bool Value)
{
    FSelected = Value;
    // Does nothing without a window; the field set above then carries the selection until the item
    // is inserted.
    SetState(Value ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

bool TListItem::GetFocused() const
{
    return InWindow() ? GetState(LVIS_FOCUSED) != 0 : FFocused;
}

void TListItem::SetFocused(bool Value)
{
    FFocused = Value;
    SetState(Value ? LVIS_FOCUSED : 0, LVIS_FOCUSED);
}

// ---- TListItems ------------------------------------------------------------------------------

TListItems::TListItems(TCustomListView* AOwner) : FOwner(AOwner) {}

TListItems::~TListItems()
{
    for (TListItem* i : FItems) {
        // Set before the delete so that InWindow is false for the item while it is destroyed.
        i->FDeleting = true;
        delete i;
    }
}

int TListItems::GetCount() const
{
    return FOwner->GetOwnerData() ? FOwnerDataCount : int(FItems.size());
}

void TListItems::SetCount(int Value)
{
    Value = std::max(0, Value);
    if (!FOwner->GetOwnerData() || Value == FOwnerDataCount)
        return;
    // Kept apart from the window, so a count set before the handle exists is not lost.
    FOwnerDataCount = Value;
    if (FOwner->HandleAllocated())
        SendMessage(FOwner->GetHandleNoCreate(), LVM_SETITEMCOUNT, WPARAM(Value), 0);
}

TListItem* TListItems::GetItem(int Index)
{
    if (Index < 0 || Index >= GetCount())
        return nullptr;
    if (!FOwner->GetOwnerData())
        return FItems[size_t(Index)];
    if (!FTempItem)
        FTempItem = std::make_unique<TListItem>(this);
    // Every call for a virtual list returns this same object, so the next GetItem overwrites what
    // an earlier caller was given. A failed fetch gives nullptr.
    TListItem* t = FTempItem.get();
    if (!FOwner->OwnerDataFetch(t, Index))
        return nullptr;
    return t;
}

int TListItems::IndexOf(const TListItem* Item) const
{
    if (!Item)
        return -1;
    // The hint counts only if that slot really holds the item. After an insertion at 0, an item
    // hinted at 3 sits at 4, the test fails and the loop renumbers everything. Lookups are
    // therefore linear only after the order has changed.
    if (Item->FIndex >= 0 && size_t(Item->FIndex) < FItems.size() && FItems[size_t(Item->FIndex)] == Item)
        return Item->FIndex;
    // The hints are stale after an insertion, deletion or sort: renew them all at once.
    for (size_t k = 0; k < FItems.size(); ++k)
        FItems[k]->FIndex = int(k);
    // An item that is not in this list was not renumbered, so it fails the same test and gives -1.
    return Item->FIndex >= 0 && size_t(Item->FIndex) < FItems.size() && FItems[size_t(Item->FIndex)] == Item
               ? Item->FIndex
               : -1;
}

TListItem* TListItems::Add()
{
    return Insert(int(FItems.size()));
}

TListItem* TListItems::Insert(int Index)
{
    if (FOwner->GetOwnerData())
        throw EInvalidOperation("A virtual list view (OwnerData) has no items to add: set Items.Count");
    // Out-of-range positions are moved to the nearest end: 9 in a list of 3 items inserts at 3.
    Index = std::clamp(Index, 0, int(FItems.size()));
    auto* item = new TListItem(this);
    // The item joins the list before the window hears of it, so a handler run during the insertion
    // can already find it by index.
    FItems.insert(FItems.begin() + Index, item);
    item->FIndex = Index;
    if (FOwner->HandleAllocated() && !FOwner->FRecreating) {
        TFreedWatch watch(FOwner);
        InsertIntoWindow(item, Index);
        // The view was freed by a handler, and the new item with it; callers must be ready for
        // nullptr.
        if (watch.Freed())
            return nullptr;
    } else {
        // With no window to send an insertion notification, the view is told directly.
        FOwner->InsertItem(item);
    }
    return item;
}

void TListItems::InsertIntoWindow(TListItem* Item, int Index)
{
    HWND h = FOwner->GetHandleNoCreate();
    LVITEM it;
    it.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_STATE | LVIF_INDENT;
    it.iItem = Index;
    it.pszText = const_cast<char*>(Item->FCaption.c_str());
    it.iImage = Item->FImageIndex < 0 ? I_IMAGENONE : Item->FImageIndex;
    it.lParam = reinterpret_cast<LPARAM>(Item);
    it.iIndent = Item->FIndent;
    it.stateMask = LVIS_SELECTED | LVIS_STATEIMAGEMASK;
    // With check boxes the state image is the mark, 2 or 1; otherwise it is the state index plus
    // one, with 0 for none.
    UINT stateImage =
        FOwner->GetCheckboxes() ? (Item->FChecked ? 2 : 1) : UINT(std::max(0, Item->FStateIndex + 1));
    it.state = (Item->FSelected ? LVIS_SELECTED : 0) | INDEXTOSTATEIMAGEMASK(stateImage);
    // LVN_INSERTITEM comes from inside: the item must be complete before.
    int n = Item->FSubItems->GetCount();
    TFreedWatch watch(FOwner);
    // The control returns the position it really used, which the sub-item texts below must go to
    // instead of Index.
    int at = int(SendMessage(h, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&it)));
    // A handler may have freed the view or destroyed its window, so nothing more can be sent.
    if (watch.Freed() || !FOwner->HandleAllocated())
        return;
    for (int k = 0; k < n; ++k) {
        LVITEM sub;
        String text = Item->FSubItems->Get(k);
        sub.iSubItem = k + 1;
        sub.pszText = const_cast<char*>(text.c_str());
        SendMessage(h, LVM_SETITEMTEXT, WPARAM(at), reinterpret_cast<LPARAM>(&sub));
    }
    Item->FWindowSubItems = n;
    // Focus is not in the state mask of the insertion, so it is set once the item exists.
    if (Item->FFocused)
        Item->SetFocused(true);
    if (at != Index)
        ReadOrderFromWindow(); // a sorting style placed it elsewhere
}

void TListItems::ReadOrderFromWindow()
{
    if (!FOwner->HandleAllocated())
        return;
    HWND h = FOwner->GetHandleNoCreate();
    int n = int(SendMessage(h, LVM_GETITEMCOUNT, 0, 0));
    // During a partial fill the window and the list differ in length. Copying the order then would
    // lose or repeat pointers, so the list stays as it is.
    if (n != int(FItems.size()))
        return;
    for (int k = 0; k < n; ++k) {
        LVITEM it;
        it.mask = LVIF_PARAM;
        it.iItem = k;
        SendMessage(h, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&it));
        // Only the order changes: each slot takes the object that the window item carries, and its
        // index hint is renewed along with it.
        FItems[size_t(k)] = reinterpret_cast<TListItem*>(it.lParam);
        FItems[size_t(k)]->FIndex = k;
    }
}

void TListItems::Delete(int Index)
{
    if (FOwner->GetOwnerData() || Index < 0 || Index >= int(FItems.size()))
        return;
    TListItem* item = FItems[size_t(Index)];
    if (FOwner->HandleAllocated()) {
        TFreedWatch watch(FOwner);
        // The notification sent from inside needs the object, so the item is still alive and
        // listed here.
        SendMessage(FOwner->GetHandleNoCreate(), LVM_DELETEITEM, WPARAM(Index), 0); // OnDeletion
        if (watch.Freed())
            return;
    } else {
        TFreedWatch watch(FOwner);
        // Without a window no deletion notification arrives, so the view is called directly.
        FOwner->Delete(item);
        if (watch.Freed())
            return;
    }
    // Searched again by pointer because a handler may have added, moved or removed items, which
    // makes Index unreliable.
    auto at = std::find(FItems.begin(), FItems.end(), item);
    if (at == FItems.end())
        return; // a handler deleted it already
    FItems.erase(at);
    item->FDeleting = true;
    delete item;
}

void TListItems::Clear()
{
    if (FOwner->GetOwnerData()) {
        // A virtual list has only a row count to reset.
        SetCount(0);
        return;
    }
    if (FItems.empty())
        return;
    TFreedWatch watch(FOwner);
    if (FOwner->HandleAllocated())
        SendMessage(FOwner->GetHandleNoCreate(), LVM_DELETEALLITEMS, 0, 0); // OnDeletion for each
    else
        for (TListItem* i : std::vector<TListItem*>(FItems)) {
            FOwner->Delete(i);
            if (watch.Freed())
                return;
        }
    if (watch.Freed())
        return;
    std::vector<TListItem*> gone;
    // The list is emptied before the objects are freed, so a lookup during their destruction finds
    // no item that is already gone.
    gone.swap(FItems);
    for (TListItem* i : gone) {
        i->FDeleting = true;
        delete i;
    }
}

void TListItems::BeginUpdate()
{
    // Calls nest; only the outermost one turns drawing off.
    if (FUpdateCount++ == 0 && FOwner->HandleAllocated())
        SendMessage(FOwner->GetHandleNoCreate(), WM_SETREDRAW, FALSE, 0);
}

void TListItems::EndUpdate()
{
    // A call without a matching BeginUpdate is ignored. With two nested updates the first call
    // leaves 1 and returns; the second restores drawing and asks for a sort.
    if (FUpdateCount == 0 || --FUpdateCount > 0)
        return;
    if (FOwner->HandleAllocated())
        SendMessage(FOwner->GetHandleNoCreate(), WM_SETREDRAW, TRUE, 0);
    FOwner->SortIfNeeded();
}

void TListItems::Assign(TPersistent* Source)
{
    if (auto* src = dynamic_cast<TListItems*>(Source)) {
        // Assigning a list to itself would clear the very items it is about to copy.
        if (src == this)
            return;
        BeginUpdate();
        // Ends the update on every way out, including an exception, so drawing is not left off.
        TScopeGuard end([this] { EndUpdate(); });
        Clear();
        // Each item is copied before the next is fetched, which matters for a virtual source
        // because it reuses one object. Rows it cannot supply are skipped.
        for (int k = 0; k < src->GetCount(); ++k)
            if (TListItem* from = src->GetItem(k))
                if (TListItem* to = Add())
                    to->Assign(from);
        return;
    }
    TPersistent::Assign(Source);
}

void TListItems::DefineProperties(TFiler* Filer)
{
    TPersistent::DefineProperties(Filer);
    // Empty and virtual lists have no items to store, so they report no data to write.
    bool hasData = !FOwner->GetOwnerData() && !FItems.empty();
    Filer->DefineBinaryProperty(
        "ItemData", [this](TStream* S) { ReadData(S); }, [this](TStream* S) { WriteData(S); }, hasData);
}

void TListItems::ReadData(TStream* Stream)
{
    TListItemInfoList infos;
    ZQReadListItemData(Stream, infos); // checks everything before the items change
    BeginUpdate();
    TScopeGuard end([this] { EndUpdate(); });
    Clear();
    for (TListItemInfo& info : infos) {
        TListItem* item = Add();
        if (!item)
            return;
        // The item is already in the window, with default values; each setter below updates both
        // the object and the window.
        item->SetCaption(info.Caption);
        for (const String& s : info.SubItems)
            item->GetSubItems()->Add(s);
        item->SetImageIndex(info.ImageIndex);
        item->SetStateIndex(info.StateIndex);
        item->SetChecked(info.Checked);
        item->SetSelected(info.Selected);
    }
}

void TListItems::WriteData(TStream* Stream) const
{
    TListItemInfoList infos;
    infos.reserve(FItems.size());
    for (TListItem* i : FItems) {
        TListItemInfo info;
        info.Caption = i->GetCaption();
        for (int k = 0; k < i->GetSubItems()->GetCount(); ++k)
            info.SubItems.push_back(i->GetSubItems()->Get(k));
        info.ImageIndex = i->GetImageIndex();
        info.StateIndex = i->GetStateIndex();
        // These getters read the window while it is usable, so marks and selection made by the
        // user are stored. Indent, focus and the data pointer have no place in the record.
        info.Checked = i->GetChecked();
        info.Selected = i->GetSelected();
        infos.push_back(std::move(info));
    }
    ZQWriteListItemData(Stream, infos);
}
