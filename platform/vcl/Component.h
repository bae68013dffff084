// TComponent: ownership, names, notification, component state and the event method table.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <vector>

#include "platform/vcl/FlatHashTable.h"
#include "platform/vcl/NotifyEvent.h"
#include "platform/vcl/OrderedSet.h"
#include "platform/vcl/Persistent.h"

enum TComponentStateItem {
    csLoading,
    csReading,
    csWriting,
    csDestroying,
    csDesigning,
    csAncestor,
    csUpdating,
    csFixups,
    csFreeNotification,
    csInline,
    csDesignInstance
};
using TComponentState = TSet<TComponentStateItem>;

enum TOperation { opInsert, opRemove };

class TComponent : public TPersistent, public virtual IInterface
{
    ZQ_CLASS(TComponent)
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    // Owner and owned components. The owner frees what it owns.
    TComponent* GetOwner() const override { return FOwner; }
    int GetComponentCount() const { return FLinks ? int(FLinks->Components.Count()) : 0; }
    TComponent* GetComponent(int Index) const;
    int GetComponentIndex() const;
    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);
    TComponent* FindComponent(const String& AName) const;
    void DestroyComponents();

    String GetName() const { return FName; }
    virtual void SetName(const String& NewName); // EComponentError on a bad or duplicate name
    intptr_t GetTag() const { return FTag; }
    void SetTag(intptr_t Value) { FTag = Value; }
    String GetNamePath() const override;

    TComponentState GetComponentState() const { return FComponentState; }
    bool IsDesigning() const { return FComponentState.Contains(csDesigning); }
    bool IsLoading() const { return FComponentState.Contains(csLoading); }
    bool IsDestroying() const { return FComponentState.Contains(csDestroying); }
    // Marks this component and the ones it owns as being designed.
    void SetDesigning(bool Value, bool SetChildren = true);
    // Destruction starts: sets csDestroying here and in every owned component.
    void Destroying();

    // Free notification: AComponent gets Notification(this, opRemove) when this one goes away.
    // That is how a component learns that one it refers to is gone, wherever either one lives.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);
    // Called for free notifications, and with what an owner tells its components: that one was
    // inserted into it or removed from it. An owner passes that on to the components it owns
    // that listen (SetListensToOwner), and they pass it on in turn. Telling every component of
    // a form about every other one would make building a form of N components cost N * N.
    virtual void Notification(TComponent* AComponent, TOperation Operation);

    // Loading brackets used by the form reader; Loaded runs after the whole tree is read.
    virtual void Loaded();
    void BeginLoading() { FComponentState << csLoading << csReading; }
    // Reading ends for every component read before any of them hears Loaded.
    virtual void EndReading() { FComponentState >> csReading; }
    // A read that failed: the component leaves the loading state without Loaded.
    void CancelLoading() { FComponentState >> csLoading >> csReading; }
    // Inline components (frames on a form) are written as `inline` and own what is read inside them.
    void SetInline(bool On) { On ? void(FComponentState << csInline) : void(FComponentState >> csInline); }
    void SetWriting(bool On) { On ? void(FComponentState << csWriting) : void(FComponentState >> csWriting); }

    // The form-file tree: which components are written inside this one, and the parent link that
    // a reader restores (a control's parent control).
    using TGetChildProc = std::function<void(TComponent*)>;
    virtual void GetChildren(const TGetChildProc& Proc, TComponent* Root);
    virtual bool HasParent() const { return false; }
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent*) {}
    // Where a reader puts the components nested in this one: their owner (nullptr: the owner of
    // this one's siblings) and their parent component.
    virtual TComponent* GetChildOwner() { return FComponentState.Contains(csInline) ? this : nullptr; }
    virtual TComponent* GetChildParent() { return this; }

    // Methods that form files name in their event properties, offered by a root component.
    void RegisterMethod(const String& Name, std::any Method);
    const std::any* FindMethod(const String& Name) const;
    TEventNames& EventNames() { return Links().EventNames; }

    // IInterface: reference counting does not change the component's lifetime.
    HRESULT QueryInterface(const TGUID& IID, void** Obj) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

protected:
    // Answers an interface of this component; descendants extend it and call the inherited one.
    virtual bool GetInterface(const TGUID& IID, void** Obj);
    template <typename I> bool AnswerInterface(const TGUID& IID, void** Obj)
    {
        if (IID == I::IID) {
            *Obj = static_cast<I*>(this);
            return true;
        }
        return false;
    }
    virtual void ValidateRename(TComponent* AComponent, const String& CurName, const String& NewName);
    // Whether this component hears of the inserts and removals in its owner.
    void SetListensToOwner(bool Value);
    virtual void SetChildOrder(TComponent*, int) {}

private:
    void Insert(TComponent* AComponent);
    void Remove(TComponent* AComponent);
    // A component takes part in its owner's notifications when it listens itself or owns one
    // that does; the owner keeps those among its links.
    bool TakesNotifications() const { return FListensToOwner || (FLinks && !FLinks->Listeners.Empty()); }
    void UpdateListening();
    static size_t NameHash(const String& Name);
    // Files AComponent (owned by this one) under its name, unless it has none or the name is
    // taken; and takes it out again.
    void IndexName(TComponent* AComponent);
    void UnindexName(TComponent* AComponent);

    TComponent* FOwner = nullptr;
    String FName;
    intptr_t FTag = 0;
    // The owned components in order. Each knows its place (FOwnerSlot), so leaving costs O(1):
    // a gap is left and closed once gaps make up half of the list, or when a position is asked.
    class TOwnedList
    {
    public:
        size_t Count() const { return FCount; }
        TComponent* Last() const { return FItems.empty() ? nullptr : FItems.back(); }
        TComponent* At(size_t Index) const;
        int IndexOf(const TComponent* Item) const;
        void Add(TComponent* Item);
        void Remove(TComponent* Item);
        template <typename F> void ForEach(F&& Proc) const
        {
            for (TComponent* c : FItems)
                if (c)
                    Proc(c);
        }
        std::vector<TComponent*> Items() const;

    private:
        void CloseGaps() const;

        mutable std::vector<TComponent*> FItems; // nullptr where one left
        size_t FCount = 0;
    };
    // What only some components use: the components they own (with their name index and the
    // ones that listen), free notifications, and the methods and event bindings of form files.
    // Made at first use, so that each of the thousands of leaf controls of a large form carries
    // one pointer for all of it.
    struct TLinks
    {
        TOwnedList Components;
        TFlatHashTable<TComponent*> NameIndex; // owned components by name, without letter case
        TOrderedSet<TComponent> Listeners;     // owned ones that take notifications
        TOrderedSet<TComponent> FreeNotifies;
        std::vector<std::pair<String, std::any>> Methods;
        TEventNames EventNames;
    };
    TLinks& Links();
    std::unique_ptr<TLinks> FLinks;
    size_t FOwnerSlot = 0; // this one's place in the owner's list
    bool FListensToOwner = false;
    TComponentState FComponentState;
};

bool IsValidIdent(const String& Ident);
