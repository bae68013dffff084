// TCollection / TCollectionItem: an owned list of items of one class, each with published
// properties. Form files write a collection property as `Items = < item ... end item ... end >`.
#pragma once

#include <vector>

#include "platform/vcl/Persistent.h"

class TCollection;

class TCollectionItem : public TPersistent
{
    ZQ_CLASS(TCollectionItem)
public:
    // Joins Collection (when given) at its end.
    explicit TCollectionItem(TCollection* Collection);
    ~TCollectionItem() override;

    TCollection* GetCollection() const { return FCollection; }
    void SetCollection(TCollection* Value);
    int GetIndex() const;
    virtual void SetIndex(int Value);
    int GetID() const { return FID; }
    virtual String GetDisplayName() const;
    virtual void SetDisplayName(const String&) { Changed(false); }
    TPersistent* GetOwner() const override;
    String GetNamePath() const override;

protected:
    // Tells the collection that this item (AllItems false) or every item changed.
    void Changed(bool AllItems);

private:
    friend class TCollection;
    TCollection* FCollection = nullptr;
    int FID = 0;
};

enum TCollectionNotification { cnAdded, cnExtracting, cnDeleting };

class TCollection : public TPersistent
{
    ZQ_CLASS(TCollection)
public:
    using TItemFactory = std::function<TCollectionItem*(TCollection*)>;
    // Items are made by Factory (see CollectionItemFactory) and are of class ItemClass.
    TCollection(TClass ItemClass, TItemFactory Factory);
    ~TCollection() override;

    TCollectionItem* Add();
    TCollectionItem* Insert(int Index);
    void Delete(int Index);
    void Clear();
    TCollectionItem* FindItemID(int ID) const;
    // Copies the items of another collection with the items' Assign, in one update bracket.
    void Assign(TPersistent* Source) override;

    void BeginUpdate();
    void EndUpdate();
    int GetUpdateCount() const { return FUpdateCount; }

    int GetCount() const { return int(FItems.size()); }
    TCollectionItem* GetItem(int Index) const; // EListError on a bad index
    void SetItem(int Index, TCollectionItem* Value) { GetItem(Index)->Assign(Value); }
    TClass GetItemClass() const { return FItemClass; }
    TPersistent* GetOwner() const override { return nullptr; }
    String GetNamePath() const override;

protected:
    // Item nullptr: everything changed. Called once at the last EndUpdate inside brackets.
    virtual void Update(TCollectionItem*) {}
    virtual void Notify(TCollectionItem*, TCollectionNotification) {}
    void Changed();

private:
    friend class TCollectionItem;
    void InsertItem(TCollectionItem* Item);
    void RemoveItem(TCollectionItem* Item);

    TClass FItemClass;
    TItemFactory FFactory;
    std::vector<TCollectionItem*> FItems;
    int FUpdateCount = 0;
    int FNextID = 0;
};

// A collection that knows the object it belongs to (the owner's property holds it).
class TOwnedCollection : public TCollection
{
    ZQ_CLASS(TOwnedCollection)
public:
    TOwnedCollection(TPersistent* Owner, TClass ItemClass, TItemFactory Factory)
        : TCollection(ItemClass, std::move(Factory)), FOwner(Owner)
    {
    }
    TPersistent* GetOwner() const override { return FOwner; }

private:
    TPersistent* FOwner;
};

template <typename T> TCollection::TItemFactory CollectionItemFactory()
{
    return [](TCollection* C) -> TCollectionItem* { return new T(C); };
}
