/*
 * Runs commands through a chain: an action first offers itself to its list's handler and falls
 * back on its own OnExecute or OnUpdate when that leaves it unhandled. Property setters store the
 * value and call Change, which notifies the registered links. Key messages become a shortcut
 * number that a list matches against its actions, and the idle pass updates the lists of showing
 * forms. Handlers may free what is being walked, so the loops that call them use copies and check
 * membership again. Membership is held twice, in FActions and FActionList, and AddAction and
 * RemoveAction change both together.
 */
#include "platform/vcl/ActnList.h"

#include <algorithm>

#include "platform/vcl/Forms.h"
#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TBasicAction, TComponent, [](TClassBuilder<TBasicAction>& B) {
    B.template Event<TNotifyEvent>("OnExecute", &TBasicAction::OnExecute);
    B.template Event<TNotifyEvent>("OnUpdate", &TBasicAction::OnUpdate);
})
ZQ_IMPLEMENT_CLASS(TCustomAction, TBasicAction, ZQ_NO_PROPERTIES)
ZQ_IMPLEMENT_CLASS(TAction, TCustomAction, [](TClassBuilder<TAction>& B) {
    B.Str("Caption", &TAction::GetCaption, &TAction::SetCaption);
    // The defaults given here equal the initial values of the fields in TCustomAction; the two
    // must change together.
    B.Bool("Checked", &TAction::GetChecked, &TAction::SetChecked).Default(false);
    B.Bool("Enabled", &TAction::GetEnabled, &TAction::SetEnabled).Default(true);
    B.Str("Hint", &TAction::GetHint, &TAction::SetHint);
    B.Integer("ShortCut", &TAction::GetShortCut, &TAction::SetShortCut).Default(0);
    B.Bool("Visible", &TAction::GetVisible, &TAction::SetVisible).Default(true);
})
ZQ_IMPLEMENT_CLASS(TCustomActionList, TComponent, ZQ_NO_PROPERTIES)
ZQ_IMPLEMENT_CLASS(TActionList, TCustomActionList, [](TClassBuilder<TActionList>& B) {
    B.template Event<TActionEvent>("OnExecute", &TActionList::OnExecute);
    B.template Event<TActionEvent>("OnUpdate", &TActionList::OnUpdate);
})

// ---- TBasicAction ----------------------------------------------------------------------------

TBasicAction::TBasicAction(TComponent* AOwner) : TComponent(AOwner) {}

TBasicAction::~TBasicAction()
{
    Destroying();
    // ActionGone only clears the link's pointer and does not unregister, so FClients stays
    // unchanged during the loop, and a link destroyed later does not call back into this action.
    for (TActionLink* l : FClients)
        l->ActionGone();
}

bool TBasicAction::Execute()
{
    if (!OnExecute)
        return false;
    // The handler may free the action: it runs from a copy, and nothing touches the action after it.
    TNotifyEvent handler = OnExecute;
    handler(this);
    return true;
}

bool TBasicAction::Update()
{
    if (!OnUpdate)
        return false;
    TNotifyEvent handler = OnUpdate;
    handler(this);
    return true;
}

void TBasicAction::RegisterLink(TActionLink* Link)
{
    // A link is held once however often it registers, so one change notifies it once.
    if (std::find(FClients.begin(), FClients.end(), Link) == FClients.end())
        FClients.push_back(Link);
}

void TBasicAction::UnRegisterLink(TActionLink* Link)
{
    std::erase(FClients, Link);
}

void TBasicAction::Change()
{
    // A callback may unregister or destroy other links. The copy keeps the iteration valid, and
    // the search in the live list skips links that have gone.
    for (TActionLink* l : std::vector<TActionLink*>(FClients))
        if (std::find(FClients.begin(), FClients.end(), l) != FClients.end())
            l->Changed();
}

// ---- TCustomAction ---------------------------------------------------------------------------

TCustomAction::TCustomAction(TComponent* AOwner) : TBasicAction(AOwner) {}

TCustomAction::~TCustomAction()
{
    // Takes the action out of the list while both still exist; the base destructor then detaches
    // the links.
    if (FActionList)
        FActionList->RemoveAction(this);
}

bool TCustomAction::Execute()
{
    // A disabled action stops here, before even the list's handler sees it. Update has no such
    // test, so an update handler can enable the action again.
    if (!FEnabled)
        return false;
    if (FActionList && FActionList->ExecuteAction(this))
        return true;
    return TBasicAction::Execute();
}

bool TCustomAction::Update()
{
    if (FActionList && FActionList->UpdateAction(this))
        return true;
    return TBasicAction::Update();
}

void TCustomAction::SetActionList(TCustomActionList* Value)
{
    if (Value == FActionList)
        return;
    // The old list must let go first: AddAction overwrites FActionList without removing the action
    // from a former list.
    if (FActionList)
        FActionList->RemoveAction(this);
    if (Value)
        Value->AddAction(this);
}

TComponent* TCustomAction::GetParentComponent() const
{
    return FActionList;
}

void TCustomAction::SetParentComponent(TComponent* Value)
{
    // A parent that is not an action list casts to null, which takes the action out of its present
    // list.
    SetActionList(dynamic_cast<TCustomActionList*>(Value));
}

// The field is stored before Change, so links read the new value. Setting an equal value returns
// early, which also ends the round trip when a link writes the same value back.
#define ZQ_ACTION_SETTER(Name, Type, Field)                                                                  \
    void TCustomAction::Set##Name(Type Value)                                                                \
    {                                                                                                        \
        if (Field == Value)                                                                                  \
            return;                                                                                          \
        Field = Value;                                                                                       \
        Change();                                                                                            \
    }
ZQ_ACTION_SETTER(Caption, const String&, FCaption)
ZQ_ACTION_SETTER(Checked, bool, FChecked)
ZQ_ACTION_SETTER(Enabled, bool, FEnabled)
ZQ_ACTION_SETTER(Visible, bool, FVisible)
ZQ_ACTION_SETTER(ShortCut, TShortCut, FShortCut)
ZQ_ACTION_SETTER(Hint, const String&, FHint)
#undef ZQ_ACTION_SETTER

// ---- TCustomActionList -----------------------------------------------------------------------

TCustomActionList::TCustomActionList(TComponent* AOwner) : TComponent(AOwner) {}

TCustomActionList::~TCustomActionList()
{
    Destroying();
    // The actions stay with their owner; they only leave the list.
    for (TCustomAction* a : std::vector<TCustomAction*>(FActions))
        RemoveAction(a);
}

void TCustomActionList::AddAction(TCustomAction* Action)
{
    if (!Action || Action->FActionList == this)
        return;
    FActions.push_back(Action);
    Action->FActionList = this;
}

void TCustomActionList::RemoveAction(TCustomAction* Action)
{
    if (!Action || Action->FActionList != this)
        return;
    std::erase(FActions, Action);
    Action->FActionList = nullptr;
}

bool TCustomActionList::ExecuteAction(TBasicAction* Action)
{
    bool handled = false;
    // The handler runs from a copy and the result is a local, so neither depends on the list
    // afterwards.
    if (TActionEvent handler = OnExecute)
        handler(Action, handled); // may free the list
    return handled;
}

bool TCustomActionList::UpdateAction(TBasicAction* Action)
{
    bool handled = false;
    if (TActionEvent handler = OnUpdate)
        handler(Action, handled);
    return handled;
}

bool TCustomActionList::IsShortCut(TWMKey Message)
{
    TShortCut sc = ZQShortCutOfKey(Message);
    if (!sc)
        return false;
    // The first action with this shortcut decides: if it is disabled or gone after its update,
    // later actions with the same shortcut are not tried.
    for (TCustomAction* a : std::vector<TCustomAction*>(FActions)) {
        if (a->GetShortCut() != sc)
            continue;
        a->Update();
        // The update may have removed the action from the list, or freed it.
        if (std::find(FActions.begin(), FActions.end(), a) == FActions.end())
            return false;
        if (!a->GetEnabled())
            return false;
        // The key counts as used even when Execute finds no handler.
        a->Execute();
        return true;
    }
    return false;
}

void TCustomActionList::UpdateActions()
{
    for (TCustomAction* a : std::vector<TCustomAction*>(FActions))
        if (std::find(FActions.begin(), FActions.end(), a) != FActions.end())
            a->Update();
}

void TCustomActionList::GetChildren(const TGetChildProc& Proc, TComponent* Root)
{
    // Reports only actions owned by Root. This walks FActions itself, so Proc must not add or
    // remove actions.
    for (TCustomAction* a : FActions)
        if (a->GetOwner() == Root)
            Proc(a);
}

// ---- Shortcuts and idle updates --------------------------------------------------------------

TShortCut ZQShortCutOfKey(TWMKey Message)
{
    WORD vk = Message.CharCode();
    // A modifier pressed alone is no shortcut. Zero also marks an action without one, so
    // IsShortCut gives up on it before comparing.
    if (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU || vk == 0)
        return 0;
    // Keeps the key in the low byte, clear of the modifier bits above it. Ctrl+Shift+S gives 0x53
    // + 0x2000 + 0x4000 = 0x6053.
    TShortCut sc = TShortCut(vk & 0xFF);
    if (GetKeyState(VK_SHIFT) & 0x8000)
        sc |= 0x2000;
    if (GetKeyState(VK_CONTROL) & 0x8000)
        sc |= 0x4000;
    if (GetKeyState(VK_MENU) & 0x8000)
        sc |= 0x8000;
    return sc;
}

void ZQUpdateFormActions()
{
    if (!Screen)
        return;
    // Lists are gathered before any handler runs, since handlers may change the forms and
    // components being counted.
    std::vector<TCustomActionList*> lists;
    for (int i = 0; i < Screen->GetCustomFormCount(); ++i) {
        TCustomForm* f = Screen->GetCustomForm(i);
        if (!f->GetShowing())
            continue;
        for (int k = 0; k < f->GetComponentCount(); ++k)
            if (auto* l = dynamic_cast<TCustomActionList*>(f->GetComponent(k)))
                lists.push_back(l);
    }
    // A handler may free a list; each is asked only while it still belongs to a form.
    for (TCustomActionList* l : lists) {
        bool alive = false;
        for (int i = 0; i < Screen->GetCustomFormCount() && !alive; ++i) {
            TCustomForm* f = Screen->GetCustomForm(i);
            // Compares addresses only, because l may already be freed. A form hidden meanwhile
            // still counts, as only the gathering pass asks for showing forms.
            for (int k = 0; k < f->GetComponentCount() && !alive; ++k)
                alive = f->GetComponent(k) == l;
        }
        if (alive)
            l->UpdateActions();
    }
}
