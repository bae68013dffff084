#include "base/ZQWindowMenu.h"

#include <unordered_map>

namespace {
// Entries by id, so that a window finds its entry at once however many windows there are. An
// entry that someone else frees (with its menu) leaves the index through its free notification.
class TEntryIndex : public TComponent
{
public:
    TEntryIndex() : TComponent(nullptr) {}
    TMenuItem* Find(uint16_t Id) const
    {
        auto it = FEntries.find(Id);
        return it == FEntries.end() ? nullptr : it->second;
    }
    void Add(uint16_t Id, TMenuItem* Item)
    {
        FEntries[Id] = Item;
        Item->FreeNotification(this);
    }
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        if (Operation != opRemove)
            return;
        auto it = FEntries.find(uint16_t(AComponent->GetTag()));
        if (it != FEntries.end() && it->second == AComponent)
            FEntries.erase(it);
    }

private:
    std::unordered_map<uint16_t, TMenuItem*> FEntries;
};

TEntryIndex& Index()
{
    static auto* index = new TEntryIndex; // lives as long as the process: entries outlive any unit
    return *index;
}

uint16_t& LastId()
{
    static uint16_t id = 0;
    return id;
}

uint16_t NextFreeId()
{
    // Ids wrap after 65535 entries; one still in use is passed over.
    for (;;) {
        uint16_t id = ++LastId();
        if (id != 0 && !Index().Find(id))
            return id;
    }
}
} // namespace

TMenuItem* ZQFindWindowMenuEntry(TMenuItem* Parent, uint16_t Id)
{
    if (!Parent || Id == 0)
        return nullptr;
    TMenuItem* item = Index().Find(Id);
    return item && item->GetParent() == Parent ? item : nullptr;
}

uint16_t ZQAddWindowMenuEntry(TMenuItem* Parent, const String& Caption, TNotifyEvent OnClick, bool Checked)
{
    if (!Parent)
        return 0;
    uint16_t id = NextFreeId();
    auto* item = new TMenuItem(nullptr);
    // Entries carry their id in Tag; other items under the same parent (commands of the menu)
    // are never taken for an entry, since the index knows only entries.
    item->SetTag(intptr_t(id));
    item->SetCaption(Caption);
    item->SetChecked(Checked);
    item->OnClick = std::move(OnClick);
    Parent->Add(item);
    Index().Add(id, item);
    return id;
}

void ZQChangeWindowMenuEntry(TMenuItem* Parent, uint16_t Id, bool Checked, const String& Caption)
{
    TMenuItem* item = ZQFindWindowMenuEntry(Parent, Id);
    if (!item)
        return;
    item->SetChecked(Checked);
    if (!Caption.empty())
        item->SetCaption(Caption);
}

void ZQRemoveWindowMenuEntry(TMenuItem* Parent, uint16_t Id)
{
    delete ZQFindWindowMenuEntry(Parent, Id);
}
