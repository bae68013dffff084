/*
 * Keeps an ordered list of items that the collection owns. Membership changes go through an item's
 * SetCollection, which its constructor and destructor call too; it uses RemoveItem of the old
 * collection and InsertItem of the new one. Those two keep FItems and the item's FCollection in
 * step and report through Notify, then Update. While FUpdateCount is above zero Update is held
 * back, so a BeginUpdate/EndUpdate bracket ends in a single Update(nullptr).
 */
#include "platform/vcl/Collection.h"

#include <algorithm>

#include "platform/vcl/SysUtils.h"

ZQ_IMPLEMENT_CLASS(TCollectionItem, TPersistent, ZQ_NO_PROPERTIES)
ZQ_IMPLEMENT_CLASS(TCollection, TPersistent, ZQ_NO_PROPERTIES)
ZQ_IMPLEMENT_CLASS(TOwnedCollection, TCollection, ZQ_NO_PROPERTIES)

TCollectionItem::TCollectionItem(TCollection* Collection)
{
    SetCollection(Collection);
}

TCollectionItem::~TCollectionItem()
{
    // Leaving the collection here takes the pointer out of FItems, so a plain delete of an item is
    // enough and the loops in Clear and ~TCollection come to an end.
    SetCollection(nullptr);
}

void TCollectionItem::SetCollection(TCollection* Value)
{
    if (FCollection == Value)
        return;
    if (FCollection)
        FCollection->RemoveItem(this);
    if (Value)
        Value->InsertItem(this);
}

int TCollectionItem::GetIndex() const
{
    if (!FCollection)
        return -1;
    auto& items = FCollection->FItems;
    return int(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::SetIndex(int Value)
{
    int cur = GetIndex();
    if (cur < 0 || cur == Value)
        return;
    auto& items = FCollection->FItems;
    Value = std::clamp(Value, 0, int(items.size()) - 1);
    // Erasing first leaves one slot fewer, so the clamped Value is still a valid insert position
    // and becomes the final index: in A B C D, moving A to 2 gives B C D, then B C A D.
    items.erase(items.begin() + cur);
    items.insert(items.begin() + Value, this);
    Changed(true);
}

String TCollectionItem::GetDisplayName() const
{
    return ClassName();
}

TPersistent* TCollectionItem::GetOwner() const
{
    return FCollection;
}

String TCollectionItem::GetNamePath() const
{
    if (!FCollection)
        return ClassName();
    return Format("%s[%d]", FCollection->GetNamePath().c_str(), GetIndex());
}

void TCollectionItem::Changed(bool AllItems)
{
    if (FCollection && FCollection->FUpdateCount == 0)
        FCollection->Update(AllItems ? nullptr : this);
}

TCollection::TCollection(TClass ItemClass, TItemFactory Factory)
    : FItemClass(ItemClass), FFactory(std::move(Factory))
{
}

TCollection::~TCollection()
{
    // No Update calls while going away.
    FUpdateCount = 1;
    while (!FItems.empty())
        delete FItems.back();
}

TCollectionItem* TCollection::Add()
{
    if (!FFactory)
        throw EInvalidOperation("Collection of " + String(FItemClass ? FItemClass->Name : "items") +
                                " cannot create items");
    TCollectionItem* item = FFactory(this); // the item's constructor joins it to this collection
    if (item->FCollection != this)
        item->SetCollection(this);
    return item;
}

TCollectionItem* TCollection::Insert(int Index)
{
    TCollectionItem* item = Add();
    item->SetIndex(Index);
    return item;
}

void TCollection::Delete(int Index)
{
    TCollectionItem* item = GetItem(Index);
    // Subclasses see cnDeleting here and then cnExtracting from RemoveItem during the delete;
    // Clear sends only the latter.
    Notify(item, cnDeleting);
    delete item;
}

void TCollection::Clear()
{
    if (FItems.empty())
        return;
    BeginUpdate();
    TScopeGuard end([this] { EndUpdate(); });
    while (!FItems.empty())
        delete FItems.back();
}

TCollectionItem* TCollection::FindItemID(int ID) const
{
    for (TCollectionItem* item : FItems)
        if (item->FID == ID)
            return item;
    return nullptr;
}

void TCollection::Assign(TPersistent* Source)
{
    if (auto* src = dynamic_cast<TCollection*>(Source)) {
        // Clear below would delete the very items to be copied.
        if (src == this)
            return;
        BeginUpdate();
        TScopeGuard end([this] { EndUpdate(); });
        // Clear's own bracket nests in this one, taking the count up and back by one, so it causes
        // no Update of its own.
        Clear();
        for (TCollectionItem* item : src->FItems)
            Add()->Assign(item);
        return;
    }
    TPersistent::Assign(Source);
}

void TCollection::BeginUpdate()
{
    ++FUpdateCount;
}

void TCollection::EndUpdate()
{
    // The test for a positive count makes a surplus EndUpdate do nothing instead of driving the
    // count below zero.
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        Changed();
}

TCollectionItem* TCollection::GetItem(int Index) const
{
    if (Index < 0 || Index >= GetCount())
        throw EListError(Format("List index out of bounds (%d)", Index));
    return FItems[size_t(Index)];
}

String TCollection::GetNamePath() const
{
    TPersistent* owner = GetOwner();
    if (!owner)
        return ClassName();
    // The name of the owner's property that holds this collection.
    for (const TPropInfo* p : owner->ClassType()->AllProps())
        if (p->Kind == tkClass && p->Get) {
            TPropValue v = p->Get(owner);
            if (std::get_if<TObject*>(&v) && std::get<TObject*>(v) == this)
                return owner->GetNamePath() + "." + p->Name;
        }
    return owner->GetNamePath();
}

void TCollection::Changed()
{
    if (FUpdateCount == 0)
        Update(nullptr);
}

void TCollection::InsertItem(TCollectionItem* Item)
{
    FItems.push_back(Item);
    Item->FCollection = this;
    // IDs come from a counter that only grows, so removing an item does not free its ID; an item
    // moved to another collection gets a new one there.
    Item->FID = FNextID++;
    Notify(Item, cnAdded);
    Changed();
}

void TCollection::RemoveItem(TCollectionItem* Item)
{
    // Sent before the erase, while the item still has its collection and index.
    Notify(Item, cnExtracting);
    FItems.erase(std::remove(FItems.begin(), FItems.end(), Item), FItems.end());
    Item->FCollection = nullptr;
    Changed();
}
