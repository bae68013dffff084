/*
 * Keeps the tree of owned components: who frees whom, which names are taken and who hears that a
 * component comes or goes. Inserting files a component in its owner's list, name index and, if it
 * or something it owns listens, the set of listeners; removing undoes all three. A change in
 * listening climbs the owners until one is unaffected, and notifications travel down the same
 * path. Destruction marks the whole subtree, tells the free-notification partners, frees the owned
 * components and leaves the owner last.
 */
#include "platform/vcl/Component.h"

#include <algorithm>

#include "platform/vcl/SysUtils.h"

ZQ_IMPLEMENT_CLASS(TComponent, TPersistent, [](TClassBuilder<TComponent>& B) {
    B.Str("Name", &TComponent::GetName, &TComponent::SetName)
        .NotStored(); // the writer writes it in the header
    B.Integer("Tag", &TComponent::GetTag, &TComponent::SetTag).Default(0);
})

TEventNames& ZQEventNamesOf(TObject* Instance)
{
    // The cast is not checked, so Instance must be a TComponent.
    return static_cast<TComponent*>(Instance)->EventNames();
}

// Accepts ASCII letters, digits and underscores, with no digit in front: Label1 and _x pass,
// 1Label and the empty string do not.
bool IsValidIdent(const String& Ident)
{
    if (Ident.empty())
        return false;
    auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!alpha(Ident[0]))
        return false;
    return std::all_of(Ident.begin(), Ident.end(),
                       [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

TComponent::TComponent(TComponent* AOwner)
{
    // This runs before the constructors of derived classes, so whoever hears opInsert now gets a
    // component that is still nameless and not fully built.
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    Destroying();
    // Tell everyone who asked that this component goes away, then free what it owns.
    while (TComponent* c = FLinks ? FLinks->FreeNotifies.Last() : nullptr) {
        // Both sides are unlinked before the call, so the loop moves on whatever the handler does,
        // and Last is read afresh each time because a handler may change the set. The derived
        // parts of this object are already destroyed: a handler may compare the pointer but not
        // use it as the derived type.
        FLinks->FreeNotifies.Remove(c);
        c->FLinks->FreeNotifies.Remove(this); // both sides were linked together
        c->Notification(this, opRemove);
    }
    DestroyComponents();
    if (FOwner)
        FOwner->RemoveComponent(this);
}

// Creates the links, so code that only reads tests FLinks instead and leaves a component without
// links as it is.
TComponent::TLinks& TComponent::Links()
{
    if (!FLinks)
        FLinks = std::make_unique<TLinks>();
    return *FLinks;
}

void TComponent::Destroying()
{
    // A component marked through its owner returns here when its own destructor runs, without
    // walking its subtree again.
    if (FComponentState.Contains(csDestroying))
        return;
    FComponentState << csDestroying;
    if (FLinks)
        FLinks->Components.ForEach([](TComponent* c) { c->Destroying(); });
}

void TComponent::DestroyComponents()
{
    while (TComponent* c = FLinks ? FLinks->Components.Last() : nullptr) {
        // Unlinking first clears the owner pointer, so the destructor of c does not call
        // RemoveComponent here, and the loop goes on with the next last component. The components
        // go in reverse order of insertion.
        Remove(c);
        delete c;
    }
}

TComponent* TComponent::GetComponent(int Index) const
{
    // Without links the count is 0, so every index is refused before FLinks is used.
    if (Index < 0 || Index >= GetComponentCount())
        throw EListError(Format("List index out of bounds (%d)", Index));
    return FLinks->Components.At(size_t(Index));
}

int TComponent::GetComponentIndex() const
{
    return FOwner ? FOwner->FLinks->Components.IndexOf(this) : -1;
}

TComponent* TComponent::TOwnedList::At(size_t Index) const
{
    // With the gaps closed, a slot equals a position: after B leaves A, B, C, component C moves
    // from slot 2 to 1.
    CloseGaps();
    return FItems[Index];
}

int TComponent::TOwnedList::IndexOf(const TComponent* Item) const
{
    CloseGaps();
    // The slot alone proves nothing, since Item may belong to another list; the entry there must
    // be Item itself.
    return Item->FOwnerSlot < FItems.size() && FItems[Item->FOwnerSlot] == Item ? int(Item->FOwnerSlot) : -1;
}

void TComponent::TOwnedList::Add(TComponent* Item)
{
    // The slot counts gaps as well, so it is the raw size of the vector and not FCount.
    Item->FOwnerSlot = FItems.size();
    FItems.push_back(Item);
    ++FCount;
}

void TComponent::TOwnedList::Remove(TComponent* Item)
{
    if (Item->FOwnerSlot >= FItems.size() || FItems[Item->FOwnerSlot] != Item)
        return;
    FItems[Item->FOwnerSlot] = nullptr;
    --FCount;
    // The last entry must never be a gap: Last returns it as it stands, and the loops that empty
    // the list take nullptr for the end.
    while (!FItems.empty() && !FItems.back())
        FItems.pop_back();
    // Closing only when fewer than half the slots are in use spreads the cost over many removals.
    // With 20 slots, 10 live entries leave the gaps alone and 9 close them; lists of up to 16
    // slots wait until a position is asked for.
    if (FItems.size() > 16 && FCount * 2 < FItems.size())
        CloseGaps();
}

// A snapshot for callers whose callbacks may add or remove components while they walk; ForEach
// walks the list itself. A component freed meanwhile is still in the copy, so such callers must
// check before using it.
std::vector<TComponent*> TComponent::TOwnedList::Items() const
{
    std::vector<TComponent*> items;
    items.reserve(FCount);
    ForEach([&](TComponent* c) { items.push_back(c); });
    return items;
}

void TComponent::TOwnedList::CloseGaps() const
{
    if (FCount == FItems.size())
        return;
    size_t n = 0;
    for (TComponent* c : FItems)
        if (c) {
            // Order is kept, and n never passes the entry being read, so moving in place
            // overwrites nothing still needed.
            c->FOwnerSlot = n;
            FItems[n++] = c;
        }
    FItems.resize(n);
}

// Names compare without letter case (ASCII letters only, as identifiers are ASCII).
static char FoldCase(char C)
{
    return C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C;
}

// Folds letters exactly as SameName does. Names equal there must hash alike, or FindComponent
// would miss them.
size_t TComponent::NameHash(const String& Name)
{
    uint64_t h = 0xcbf29ce484222325ULL; // FNV-1a, then mixed so that the low bits spread
    for (char c : Name)
        h = (h ^ uint8_t(FoldCase(c))) * 0x100000001b3ULL;
    h ^= h >> 32;
    h *= 0xd6e8feb86659fd93ULL;
    return size_t(h ^ (h >> 32));
}

static bool SameName(const String& A, const String& B)
{
    if (A.size() != B.size())
        return false;
    for (size_t i = 0; i < A.size(); ++i)
        if (FoldCase(A[i]) != FoldCase(B[i]))
            return false;
    return true;
}

void TComponent::IndexName(TComponent* AComponent)
{
    if (!AComponent->FName.empty() && !FindComponent(AComponent->FName))
        Links().NameIndex.Insert(NameHash(AComponent->FName), AComponent);
}

void TComponent::UnindexName(TComponent* AComponent)
{
    // Matches the component itself and not its name, so one that was never filed because its name
    // was taken cannot remove the entry of the holder.
    if (FLinks && !AComponent->FName.empty())
        FLinks->NameIndex.Erase(NameHash(AComponent->FName),
                                [AComponent](TComponent* c) { return c == AComponent; });
}

void TComponent::InsertComponent(TComponent* AComponent)
{
    // Checked before anything is linked, so a duplicate name throws and leaves this owner
    // unchanged.
    if (!AComponent->FName.empty())
        ValidateRename(AComponent, String(), AComponent->FName);
    Insert(AComponent);
    if (FComponentState.Contains(csDesigning))
        AComponent->SetDesigning(true);
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent)
{
    // The news goes out while the component is still linked, so it hears of its own removal if it
    // listens.
    Notification(AComponent, opRemove);
    Remove(AComponent);
}

void TComponent::Insert(TComponent* AComponent)
{
    Links().Components.Add(AComponent);
    IndexName(AComponent);
    AComponent->FOwner = this;
    // Needs FOwner set. The component may already own listeners, and then this owner has to pass
    // notifications to it from now on.
    AComponent->UpdateListening();
}

void TComponent::Remove(TComponent* AComponent)
{
    // AComponent must be owned by this one, as FLinks is used without a test.
    FLinks->Components.Remove(AComponent);
    UnindexName(AComponent);
    // Losing the last listener may mean that this component no longer takes part in its own
    // owner's notifications.
    if (FLinks->Listeners.Remove(AComponent))
        UpdateListening();
    AComponent->FOwner = nullptr;
}

void TComponent::SetListensToOwner(bool Value)
{
    if (FListensToOwner == Value)
        return;
    FListensToOwner = Value;
    UpdateListening();
}

void TComponent::UpdateListening()
{
    if (!FOwner)
        return;
    // Climbing stops at the first owner whose set stays the same. If A owns B and B owns C, C
    // starting to listen enters B's set and B enters A's; a second listener in B changes only B's.
    bool changed = TakesNotifications() ? FOwner->Links().Listeners.Add(this)
                                        : FOwner->FLinks && FOwner->FLinks->Listeners.Remove(this);
    if (changed)
        FOwner->UpdateListening(); // the owner may now take part, or no longer
}

TComponent* TComponent::FindComponent(const String& AName) const
{
    if (AName.empty() || !FLinks)
        return nullptr;
    TComponent* const* found = FLinks->NameIndex.Find(
        NameHash(AName), [&AName](TComponent* c) { return SameName(c->FName, AName); });
    return found ? *found : nullptr;
}

void TComponent::ValidateRename(TComponent* AComponent, const String&, const String& NewName)
{
    TComponent* found = FindComponent(NewName);
    // Finding the component itself is no conflict, so a change of letter case alone, button1 to
    // Button1, is allowed.
    if (found && found != AComponent)
        throw EComponentError("A component named " + NewName + " already exists");
}

void TComponent::SetName(const String& NewName)
{
    if (FName == NewName)
        return;
    if (!NewName.empty() && !IsValidIdent(NewName))
        throw EComponentError("'" + NewName + "' is not a valid component name");
    // Without an owner, the name is checked against the components this one owns. Either check
    // throws before the name or the index has changed.
    if (FOwner)
        FOwner->ValidateRename(this, FName, NewName);
    else
        ValidateRename(nullptr, FName, NewName);
    // The index entry is found through the hash of the current name, so it has to go before FName
    // changes.
    if (FOwner)
        FOwner->UnindexName(this);
    FName = NewName;
    if (FOwner)
        FOwner->IndexName(this);
}

String TComponent::GetNamePath() const
{
    return FOwner && !FOwner->FName.empty() ? FOwner->FName + "." + FName : FName;
}

void TComponent::SetDesigning(bool Value, bool SetChildren)
{
    if (Value)
        FComponentState << csDesigning;
    else
        FComponentState >> csDesigning;
    if (SetChildren && FLinks)
        FLinks->Components.ForEach([Value](TComponent* c) { c->SetDesigning(Value); });
}

void TComponent::FreeNotification(TComponent* AComponent)
{
    if (!AComponent || AComponent == this)
        return;
    // The link is made on both sides, so whichever of the two is destroyed first tells the other
    // and no stale pointer stays in either set.
    Links().FreeNotifies.Add(AComponent);
    AComponent->Links().FreeNotifies.Add(this);
    FComponentState << csFreeNotification;
}

void TComponent::RemoveFreeNotification(TComponent* AComponent)
{
    if (FLinks)
        FLinks->FreeNotifies.Remove(AComponent);
    if (AComponent->FLinks)
        AComponent->FLinks->FreeNotifies.Remove(this);
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation)
{
    if (Operation == opRemove && AComponent)
        RemoveFreeNotification(AComponent);
    if (!FLinks || FLinks->Listeners.Empty())
        return;
    // A copy: a handler may free components of ours; those that went are skipped.
    for (TComponent* c : FLinks->Listeners.Items())
        if (FLinks->Listeners.Contains(c))
            c->Notification(AComponent, Operation);
}

void TComponent::GetChildren(const TGetChildProc& Proc, TComponent* Root)
{
    // A root writes the components it owns that have no parent of their own (non-visual ones);
    // controls are written inside their parents.
    if (Root != this)
        return;
    if (!FLinks)
        return;
    for (TComponent* c : FLinks->Components.Items())
        if (!c->HasParent())
            Proc(c);
}

void TComponent::Loaded()
{
    FComponentState >> csLoading;
}

void TComponent::RegisterMethod(const String& Name, std::any Method)
{
    // Registering a name again, in any letter case, replaces the method. Links() also creates the
    // table, which the last line relies on.
    for (auto& [n, m] : Links().Methods)
        if (SameText(n, Name)) {
            m = std::move(Method);
            return;
        }
    FLinks->Methods.emplace_back(Name, std::move(Method));
}

const std::any* TComponent::FindMethod(const String& Name) const
{
    if (!FLinks)
        return nullptr;
    // The pointer returned goes into the vector, so it holds only until another name is
    // registered.
    for (const auto& [n, m] : FLinks->Methods)
        if (SameText(n, Name))
            return &m;
    return nullptr;
}

HRESULT TComponent::QueryInterface(const TGUID& IID, void** Obj)
{
    if (!Obj)
        return E_POINTER;
    *Obj = nullptr;
    return GetInterface(IID, Obj) ? S_OK : E_NOINTERFACE;
}

bool TComponent::GetInterface(const TGUID& IID, void** Obj)
{
    // IInterface is a virtual base and can lie at another address than the component, so the cast
    // must come before the pointer is stored as void.
    if (IID == IID_IInterface) {
        *Obj = static_cast<IInterface*>(this);
        return true;
    }
    return false;
}
