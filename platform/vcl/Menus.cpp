/*
 * Keeps trees of menu items and mirrors them into window system menus. A handle is built when
 * first asked for, together with those of its visible submenus; from then on a changed item
 * rewrites its own entries and its entry in the parent, and tells the menu at the top. Each item
 * holds a command number in a shared table, and a WM_COMMAND finds its way back through that table
 * to the item's Click. Shortcut keys search the tree instead and end in the same Click. Popup
 * menus also stand in a shared list, so a command can be offered to each in turn.
 */
#include "platform/vcl/Menus.h"

#include <algorithm>
#include <map>

#include "platform/vcl/Forms.h"

namespace {
// Commands name items in WM_COMMAND; each item holds one while it exists.
std::map<UINT, TMenuItem*>& Commands()
{
    // Made at first use, so an item constructed before main still finds the table ready.
    static std::map<UINT, TMenuItem*> c;
    return c;
}

UINT NewCommand(TMenuItem* Item)
{
    // Numbers run from 1 to 65535, what a WM_COMMAND can carry, and 0 is never given out. After
    // 65535 the search starts again at 1 and steps over numbers still held by living items.
    static UINT next = 1;
    auto& c = Commands();
    while (next == 0 || next > 0xFFFF || c.count(next))
        next = next > 0xFFFF ? 1 : next + 1;
    c[next] = Item;
    return next++;
}

// Holds the existing popup menus: the constructor adds one, the destructor takes it out.
std::vector<TPopupMenu*>& PopupList()
{
    static std::vector<TPopupMenu*> l;
    return l;
}

// Must keep the order of TPopupAlignment, whose values are 0, 1 and 2.
const std::vector<String> PopupAlignmentNames{"paLeft", "paRight", "paCenter"};
} // namespace

ZQ_IMPLEMENT_CLASS(TMenuItem, TComponent, [](TClassBuilder<TMenuItem>& B) {
    B.Object("Action", &TMenuItem::GetAction, &TMenuItem::SetAction);
    B.Bool("AutoCheck", &TMenuItem::GetAutoCheck, &TMenuItem::SetAutoCheck).Default(false);
    B.Str("Caption", &TMenuItem::GetCaption, &TMenuItem::SetCaption);
    B.Bool("Checked", &TMenuItem::GetChecked, &TMenuItem::SetChecked).Default(false);
    B.Bool("Enabled", &TMenuItem::GetEnabled, &TMenuItem::SetEnabled).Default(true);
    B.Integer("GroupIndex", &TMenuItem::GetGroupIndex, &TMenuItem::SetGroupIndex).Default(0);
    B.Str("Hint", &TMenuItem::GetHint, &TMenuItem::SetHint);
    B.Bool("RadioItem", &TMenuItem::GetRadioItem, &TMenuItem::SetRadioItem).Default(false);
    B.Integer("ShortCut", &TMenuItem::GetShortCut, &TMenuItem::SetShortCut).Default(0);
    B.Bool("Visible", &TMenuItem::GetVisible, &TMenuItem::SetVisible).Default(true);
    B.template Event<TNotifyEvent>("OnClick", &TMenuItem::OnClick);
})
ZQ_IMPLEMENT_CLASS(TMenu, TComponent, ZQ_NO_PROPERTIES)
ZQ_IMPLEMENT_CLASS(TMainMenu, TMenu, ZQ_NO_PROPERTIES)
ZQ_IMPLEMENT_CLASS(TPopupMenu, TMenu, [](TClassBuilder<TPopupMenu>& B) {
    B.Enum("Alignment", &TPopupMenu::GetAlignment, &TPopupMenu::SetAlignment, PopupAlignmentNames)
        .Default(int(paLeft));
    B.Bool("AutoPopup", &TPopupMenu::GetAutoPopup, &TPopupMenu::SetAutoPopup).Default(true);
    B.template Event<TNotifyEvent>("OnPopup", &TPopupMenu::OnPopup);
})

// ---- TMenuItem -------------------------------------------------------------------------------

TMenuItem::TMenuItem(TComponent* AOwner)
    : TComponent(AOwner), FCommand(NewCommand(this)),
      FActionLink([this](TBasicAction* Action) { ActionChanged(Action); })
{
}

TMenuItem::~TMenuItem()
{
    Destroying();
    // The number goes first, so a late WM_COMMAND cannot find an item that is being destroyed.
    Commands().erase(FCommand);
    if (FParent)
        FParent->Remove(this);
    while (!FItems.empty()) {
        TMenuItem* c = FItems.back();
        // The child is detached before it is freed, so its own destructor finds no parent to call
        // back into.
        Remove(c);
        delete c;
    }
    DestroyHandle();
}

void TMenuItem::DestroyHandle()
{
    if (!FHandle)
        return;
    // The submenus belong to the child items: they leave before the handle goes.
    while (GetMenuItemCount(FHandle) > 0)
        RemoveMenu(FHandle, 0, MF_BYPOSITION);
    // DestroyMenu also destroys submenus still attached, which would leave the child items with
    // dead handles.
    DestroyMenu(FHandle);
    FHandle = nullptr;
}

HMENU TMenuItem::GetHandle()
{
    if (!FHandle) {
        // FMenu is set only on a root item, so only the root of a main menu becomes a bar;
        // submenus are popups.
        FHandle = (FMenu && FMenu->IsBar()) ? CreateMenu() : CreatePopupMenu();
        // FillHandle writes into FHandle, so the handle must be stored before this call.
        FillHandle();
    }
    return FHandle;
}

void TMenuItem::AppendTo(HMENU Menu) const
{
    if (!FVisible)
        return;
    if (IsSeparator()) {
        AppendMenu(Menu, MF_SEPARATOR, 0, nullptr);
        return;
    }
    UINT flags = (FChecked ? MF_CHECKED : 0) | (FEnabled ? 0 : MF_GRAYED) | (FRadioItem ? MFT_RADIOCHECK : 0);
    String text = FCaption;
    // Text after a tab is drawn in the menu's shortcut column.
    if (FShortCut)
        text += "\t" + ShortCutToText(FShortCut);
    // An entry with a submenu passes the submenu's handle where a plain entry passes its command,
    // so choosing it sends no command. GetHandle may create that handle, hence the cast in a const
    // method.
    if (!FItems.empty())
        AppendMenu(Menu, flags | MF_POPUP,
                   reinterpret_cast<UINT_PTR>(const_cast<TMenuItem*>(this)->GetHandle()), text.c_str());
    else
        AppendMenu(Menu, flags | MF_STRING, FCommand, text.c_str());
}

void TMenuItem::FillHandle()
{
    // RemoveMenu detaches a submenu without destroying it, so the children's handles can be
    // attached again below.
    while (GetMenuItemCount(FHandle) > 0)
        RemoveMenu(FHandle, 0, MF_BYPOSITION);
    for (TMenuItem* c : FItems)
        c->AppendTo(FHandle);
}

// Only handles that already exist are rewritten, so items can be set up before the menu is first
// shown without touching the window system. The menu at the top is told either way.
void TMenuItem::Rebuild()
{
    if (FHandle)
        FillHandle();
    if (FParent && FParent->FHandle)
        FParent->FillHandle();
    if (TMenu* m = GetMenu())
        m->MenuChanged();
}

void TMenuItem::Add(TMenuItem* Item)
{
    Insert(GetCount(), Item);
}

void TMenuItem::Insert(int Index, TMenuItem* Item)
{
    if (!Item || Item == this)
        return;
    // An item has one parent at a time and must be removed from it first. Once inserted, it is
    // freed by this item's destructor.
    if (Item->FParent)
        throw EListError("Menu inserted twice");
    // An index out of range is moved to the nearest end: 9 in a list of three becomes 3.
    Index = std::clamp(Index, 0, GetCount());
    FItems.insert(FItems.begin() + Index, Item);
    Item->FParent = this;
    Rebuild();
}

void TMenuItem::Remove(TMenuItem* Item)
{
    auto it = std::find(FItems.begin(), FItems.end(), Item);
    if (it == FItems.end())
        return;
    FItems.erase(it);
    Item->FParent = nullptr;
    // With FHandle cleared, Rebuild skips this item's entries and rewrites it in the parent as a
    // plain command. A handle fetched earlier from GetHandle is no longer valid.
    if (FItems.empty())
        DestroyHandle(); // a plain item again
    Rebuild();
}

void TMenuItem::Delete(int Index)
{
    // An index out of range throws here, before anything is changed.
    TMenuItem* item = GetItem(Index);
    Remove(item);
    delete item;
}

void TMenuItem::Clear()
{
    while (!FItems.empty())
        Delete(GetCount() - 1);
}

int TMenuItem::IndexOf(const TMenuItem* Item) const
{
    auto it = std::find(FItems.begin(), FItems.end(), Item);
    return it == FItems.end() ? -1 : int(it - FItems.begin());
}

// Null while the tree does not hang in a menu.
TMenu* TMenuItem::GetMenu() const
{
    const TMenuItem* i = this;
    while (i->FParent)
        i = i->FParent;
    return i->FMenu;
}

TComponent* TMenuItem::GetParentComponent() const
{
    // The root item is internal to its menu, so top-level items name the menu itself as their
    // parent.
    if (FParent && FParent->FMenu)
        return FParent->FMenu;
    return FParent;
}

void TMenuItem::SetParentComponent(TComponent* Value)
{
    // Insert throws for an item that still has a parent, so the old one is left first. A value
    // that is neither a menu nor an item leaves this item without a parent.
    if (FParent)
        FParent->Remove(this);
    if (auto* menu = dynamic_cast<TMenu*>(Value))
        menu->GetItems()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(Value))
        item->Add(this);
}

void TMenuItem::GetChildren(const TGetChildProc& Proc, TComponent* Root)
{
    for (TMenuItem* c : FItems)
        if (c->GetOwner() == Root)
            Proc(c);
}

void TMenuItem::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
}

void TMenuItem::Click()
{
    if (!FEnabled)
        return;
    // A click toggles the mark, except on a radio item that is already checked: it stays on until
    // another of its group is chosen.
    if (FAutoCheck && !(FRadioItem && FChecked))
        SetChecked(!FChecked);
    // The handler may free this item (and its menu, and the form): nothing follows it, and it
    // runs from a copy, which a freed item cannot take away while it runs.
    if (OnClick) {
        TNotifyEvent handler = OnClick;
        handler(this);
    } else if (GetAction()) {
        FActionLink.Execute();
    }
}

// Searches depth first, so the first match in menu order wins. A hidden item hides its whole
// submenu. Disabled items are still found; IsShortCut tests that after updating the action.
TMenuItem* TMenuItem::FindShortCut(TShortCut Value)
{
    for (TMenuItem* c : FItems) {
        if (!c->FVisible)
            continue;
        if (c->FShortCut == Value)
            return c;
        if (TMenuItem* found = c->FindShortCut(Value))
            return found;
    }
    return nullptr;
}

TMenuItem* TMenuItem::FindCommand(UINT Command)
{
    auto it = Commands().find(Command);
    if (it == Commands().end())
        return nullptr;
    // The table covers the items of all menus, so climbing the parents proves that the item found
    // belongs to this tree.
    for (TMenuItem* i = it->second; i; i = i->FParent)
        if (i == this)
            return it->second;
    return nullptr;
}

void TMenuItem::SetCaption(const String& Value)
{
    if (FCaption == Value)
        return;
    FCaption = Value;
    Rebuild();
}

// Leaves this item the only checked radio item of its group among its siblings. Group 0 is a group
// like the others: with A checked, checking B beside it in the same group clears A.
void TMenuItem::TurnSiblingsOff()
{
    if (!FParent)
        return;
    for (TMenuItem* s : FParent->FItems)
        if (s != this && s->FRadioItem && s->FGroupIndex == FGroupIndex && s->FChecked) {
            s->FChecked = false;
            s->Rebuild();
        }
}

void TMenuItem::SetChecked(bool Value)
{
    if (FChecked == Value)
        return;
    FChecked = Value;
    if (Value && FRadioItem)
        TurnSiblingsOff();
    Rebuild();
}

void TMenuItem::SetRadioItem(bool Value)
{
    if (FRadioItem == Value)
        return;
    FRadioItem = Value;
    if (FChecked && FRadioItem)
        TurnSiblingsOff();
    Rebuild();
}

void TMenuItem::SetGroupIndex(uint8_t Value)
{
    if (FGroupIndex == Value)
        return;
    FGroupIndex = Value;
    // No Rebuild for this item, since its entry does not show the group index; siblings that lose
    // their mark rebuild themselves.
    if (FChecked && FRadioItem)
        TurnSiblingsOff();
}

void TMenuItem::SetEnabled(bool Value)
{
    if (FEnabled == Value)
        return;
    FEnabled = Value;
    Rebuild();
}

void TMenuItem::SetVisible(bool Value)
{
    if (FVisible == Value)
        return;
    FVisible = Value;
    Rebuild();
}

void TMenuItem::SetShortCut(TShortCut Value)
{
    if (FShortCut == Value)
        return;
    FShortCut = Value;
    Rebuild();
}

void TMenuItem::SetAction(TBasicAction* Value)
{
    FActionLink.SetAction(Value);
}

// The item shows what its action says.
void TMenuItem::ActionChanged(TBasicAction* Action)
{
    // A null action, or one that is not a TCustomAction, leaves the item as it was.
    auto* a = dynamic_cast<TCustomAction*>(Action);
    if (!a)
        return;
    // The setters that rebuild return early on an equal value, so only real differences rewrite
    // the menus.
    SetCaption(a->GetCaption());
    SetChecked(a->GetChecked());
    SetEnabled(a->GetEnabled());
    SetVisible(a->GetVisible());
    SetShortCut(a->GetShortCut());
    SetHint(a->GetHint());
}

// ---- TMenu -----------------------------------------------------------------------------------

TMenu::TMenu(TComponent* AOwner, bool IsBar)
    : TComponent(AOwner), FItems(std::make_unique<TMenuItem>(nullptr)), FIsBar(IsBar)
{
    // This link marks the root: GetMenu climbs to it and GetHandle reads the bar setting through
    // it.
    FItems->FMenu = this;
}

TMenu::~TMenu()
{
    Destroying();
    // Freeing the items calls back into MenuChanged through the root's link, so they go while this
    // object's TMenu part still exists.
    FItems.reset();
}

bool TMenu::DispatchCommand(UINT Command)
{
    TMenuItem* item = FItems->FindCommand(Command);
    if (!item)
        return false;
    item->Click();
    // True says the command belongs to this menu, even if the item was disabled and nothing ran.
    // The handler may have freed the item and this menu, so neither is touched after Click.
    return true;
}

bool TMenu::IsShortCut(TWMKey Message)
{
    TShortCut sc = ZQShortCutOfKey(Message);
    // Items without a shortcut hold 0, so searching for 0 would run the first of them.
    TMenuItem* item = sc ? FItems->FindShortCut(sc) : nullptr;
    if (!item)
        return false;
    // An item with an action shows the action's state only after an update.
    if (TBasicAction* a = item->GetAction())
        a->Update();
    if (!item->GetEnabled())
        return false;
    item->Click();
    return true;
}

void TMenu::GetChildren(const TGetChildProc& Proc, TComponent* Root)
{
    FItems->GetChildren(Proc, Root);
}

// ---- TPopupMenu ------------------------------------------------------------------------------

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner, false)
{
    PopupList().push_back(this);
}

TPopupMenu::~TPopupMenu()
{
    std::erase(PopupList(), this);
}

void TPopupMenu::SetPopupComponent(TComponent* Value)
{
    if (FPopupComponent == Value)
        return;
    if (FPopupComponent)
        FPopupComponent->RemoveFreeNotification(this);
    FPopupComponent = Value;
    // Asks to be told when the component is freed; Notification then clears the pointer, so it
    // never outlives its target.
    if (Value)
        Value->FreeNotification(this);
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation)
{
    TMenu::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FPopupComponent)
        FPopupComponent = nullptr;
}

void TPopupMenu::Popup(int X, int Y)
{
    FPopupPoint = TPoint{X, Y};
    // Runs before the count is checked and the handle is fetched, so a handler may fill an empty
    // menu here and still have it open.
    if (OnPopup)
        OnPopup(this);
    // The chosen item arrives as WM_COMMAND at the form the menu opens over.
    HWND owner = nullptr;
    if (auto* c = dynamic_cast<TControl*>(FPopupComponent))
        if (TCustomForm* f = GetParentForm(c); f && f->HandleAllocated())
            owner = f->GetHandle();
    // Taken when the popup component is missing, is not a control, or has no form with a window.
    if (!owner)
        owner = GetActiveWindow();
    if (!owner || GetItems()->GetCount() == 0)
        return;
    UINT align = FAlignment == paRight    ? TPM_RIGHTALIGN
                 : FAlignment == paCenter ? TPM_CENTERALIGN
                                          : TPM_LEFTALIGN;
    TrackPopupMenu(GetHandle(), align | TPM_RIGHTBUTTON, X, Y, 0, owner, nullptr);
}

bool ZQDispatchPopupCommand(UINT Command)
{
    for (TPopupMenu* p : PopupList())
        if (p->DispatchCommand(Command))
            return true;
    return false;
}
