#include "base/ZQWindowMenu.h"

namespace {
// Entries carry their id in Tag; other items under the same parent (commands of the menu) keep
// Tag 0 and are never taken for an entry.
uint16_t& LastId()
{
    static uint16_t id = 0;
    return id;
}

uint16_t NextFreeId(TMenuItem* Parent)
{
    // Ids wrap after 65535 entries; one still in use under this parent is passed over.
    for (;;) {
        uint16_t id = ++LastId();
        if (id != 0 && !ZQFindWindowMenuEntry(Parent, id))
            return id;
    }
}
} // namespace

TMenuItem* ZQFindWindowMenuEntry(TMenuItem* Parent, uint16_t Id)
{
    if (!Parent || Id == 0)
        return nullptr;
    for (int i = 0; i < Parent->GetCount(); ++i)
        if (Parent->GetItem(i)->GetTag() == intptr_t(Id))
            return Parent->GetItem(i);
    return nullptr;
}

uint16_t ZQAddWindowMenuEntry(TMenuItem* Parent, const String& Caption, TNotifyEvent OnClick, bool Checked)
{
    if (!Parent)
        return 0;
    uint16_t id = NextFreeId(Parent);
    auto* item = new TMenuItem(nullptr);
    item->SetTag(intptr_t(id));
    item->SetCaption(Caption);
    item->SetChecked(Checked);
    item->OnClick = std::move(OnClick);
    Parent->Add(item);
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
