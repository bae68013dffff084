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
    return static_cast<TComponent*>(Instance)->EventNames();
}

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
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    Destroying();
    // Tell everyone who asked that this component goes away, then free what it owns.
    while (!FFreeNotifies.empty()) {
        TComponent* c = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        auto& back = c->FFreeNotifies;
        back.erase(std::remove(back.begin(), back.end(), this), back.end());
        c->Notification(this, opRemove);
    }
    DestroyComponents();
    if (FOwner)
        FOwner->RemoveComponent(this);
}

void TComponent::Destroying()
{
    if (FComponentState.Contains(csDestroying))
        return;
    FComponentState << csDestroying;
    for (TComponent* c : FComponents)
        c->Destroying();
}

void TComponent::DestroyComponents()
{
    while (!FComponents.empty()) {
        TComponent* c = FComponents.back();
        Remove(c);
        delete c;
    }
}

TComponent* TComponent::GetComponent(int Index) const
{
    if (Index < 0 || Index >= int(FComponents.size()))
        throw EListError(Format("List index out of bounds (%d)", Index));
    return FComponents[size_t(Index)];
}

int TComponent::GetComponentIndex() const
{
    if (!FOwner)
        return -1;
    auto& v = FOwner->FComponents;
    auto it = std::find(v.begin(), v.end(), this);
    return it == v.end() ? -1 : int(it - v.begin());
}

void TComponent::InsertComponent(TComponent* AComponent)
{
    if (!AComponent->FName.empty())
        ValidateRename(AComponent, String(), AComponent->FName);
    Insert(AComponent);
    if (FComponentState.Contains(csDesigning))
        AComponent->SetDesigning(true);
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent)
{
    Notification(AComponent, opRemove);
    Remove(AComponent);
}

void TComponent::Insert(TComponent* AComponent)
{
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
}

void TComponent::Remove(TComponent* AComponent)
{
    FComponents.erase(std::remove(FComponents.begin(), FComponents.end(), AComponent), FComponents.end());
    AComponent->FOwner = nullptr;
}

TComponent* TComponent::FindComponent(const String& AName) const
{
    if (AName.empty())
        return nullptr;
    for (TComponent* c : FComponents)
        if (SameText(c->FName, AName))
            return c;
    return nullptr;
}

void TComponent::ValidateRename(TComponent* AComponent, const String&, const String& NewName)
{
    TComponent* found = FindComponent(NewName);
    if (found && found != AComponent)
        throw EComponentError("A component named " + NewName + " already exists");
}

void TComponent::SetName(const String& NewName)
{
    if (FName == NewName)
        return;
    if (!NewName.empty() && !IsValidIdent(NewName))
        throw EComponentError("'" + NewName + "' is not a valid component name");
    if (FOwner)
        FOwner->ValidateRename(this, FName, NewName);
    else
        ValidateRename(nullptr, FName, NewName);
    FName = NewName;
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
    if (SetChildren)
        for (TComponent* c : FComponents)
            c->SetDesigning(Value);
}

void TComponent::FreeNotification(TComponent* AComponent)
{
    if (!AComponent || AComponent == this)
        return;
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end())
        FFreeNotifies.push_back(AComponent);
    if (std::find(AComponent->FFreeNotifies.begin(), AComponent->FFreeNotifies.end(), this) ==
        AComponent->FFreeNotifies.end())
        AComponent->FFreeNotifies.push_back(this);
    FComponentState << csFreeNotification;
}

void TComponent::RemoveFreeNotification(TComponent* AComponent)
{
    FFreeNotifies.erase(std::remove(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent),
                        FFreeNotifies.end());
    auto& other = AComponent->FFreeNotifies;
    other.erase(std::remove(other.begin(), other.end(), this), other.end());
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation)
{
    if (Operation == opRemove && AComponent)
        RemoveFreeNotification(AComponent);
    // From the last to the first, by index: a handler may free components of ours, which then
    // leave the list; the index is brought back into it, so that no freed one is reached. (A copy
    // of the list checked against the list for each entry did the same at a cost that grew with
    // the square of the components, for every insertion and removal.)
    for (size_t i = FComponents.size(); i-- > 0;) {
        FComponents[i]->Notification(AComponent, Operation);
        if (i > FComponents.size())
            i = FComponents.size();
    }
}

void TComponent::GetChildren(const TGetChildProc& Proc, TComponent* Root)
{
    // A root writes the components it owns that have no parent of their own (non-visual ones);
    // controls are written inside their parents.
    if (Root != this)
        return;
    for (TComponent* c : FComponents)
        if (!c->HasParent())
            Proc(c);
}

void TComponent::Loaded()
{
    FComponentState >> csLoading;
}

void TComponent::RegisterMethod(const String& Name, std::any Method)
{
    for (auto& [n, m] : FMethods)
        if (SameText(n, Name)) {
            m = std::move(Method);
            return;
        }
    FMethods.emplace_back(Name, std::move(Method));
}

const std::any* TComponent::FindMethod(const String& Name) const
{
    for (const auto& [n, m] : FMethods)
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
    if (IID == IID_IInterface) {
        *Obj = static_cast<IInterface*>(this);
        return true;
    }
    return false;
}
