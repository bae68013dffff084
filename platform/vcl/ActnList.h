// Actions: commands that controls and menu items share. A client (a control, a menu item)
// follows its action through an action link: caption, enabled and visible state, hint, checked
// state and shortcut, and executing the action when the client is clicked.
#pragma once

#include <functional>
#include <vector>

#include "platform/vcl/Classes.h"
#include "platform/vcl/Event.h"
#include "platform/vcl/Messages.h"

class TBasicAction;
class TCustomActionList;
using TShortCut = uint16_t;

// Connects one client to one action; the action tells its links when it changes or goes away.
class TActionLink
{
public:
    using TChanged = std::function<void(TBasicAction* Action)>;
    explicit TActionLink(TChanged OnChanged) : FOnChanged(std::move(OnChanged)) {}
    ~TActionLink();
    TActionLink(const TActionLink&) = delete;
    TActionLink& operator=(const TActionLink&) = delete;

    TBasicAction* GetAction() const { return FAction; }
    void SetAction(TBasicAction* Value);
    bool Execute();
    bool Update();
    void Changed() { FOnChanged(FAction); }
    void ActionGone() { FAction = nullptr; }

private:
    TBasicAction* FAction = nullptr;
    TChanged FOnChanged;
};

class TBasicAction : public TComponent
{
    ZQ_CLASS(TBasicAction)
public:
    explicit TBasicAction(TComponent* AOwner);
    ~TBasicAction() override;

    // OnExecute / OnUpdate (an action list may handle them first); true when handled.
    virtual bool Execute();
    virtual bool Update();

    TNotifyEvent OnExecute;
    TNotifyEvent OnUpdate;

    void RegisterLink(TActionLink* Link);
    void UnRegisterLink(TActionLink* Link);

protected:
    // Tells every client that a property changed.
    void Change();

private:
    std::vector<TActionLink*> FClients;
};

class TCustomAction : public TBasicAction
{
    ZQ_CLASS(TCustomAction)
public:
    explicit TCustomAction(TComponent* AOwner);
    ~TCustomAction() override;

    bool Execute() override;
    bool Update() override;

    TCustomActionList* GetActionList() const { return FActionList; }
    void SetActionList(TCustomActionList* Value);

    String GetCaption() const { return FCaption; }
    void SetCaption(const String& Value);
    bool GetChecked() const { return FChecked; }
    void SetChecked(bool Value);
    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool Value);
    TShortCut GetShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut Value);
    String GetHint() const { return FHint; }
    void SetHint(const String& Value);

    bool HasParent() const override { return FActionList != nullptr; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;

private:
    friend class TCustomActionList;
    TCustomActionList* FActionList = nullptr;
    String FCaption;
    bool FChecked = false;
    bool FEnabled = true;
    bool FVisible = true;
    TShortCut FShortCut = 0;
    String FHint;
};

class TAction : public TCustomAction
{
    ZQ_CLASS(TAction)
public:
    explicit TAction(TComponent* AOwner) : TCustomAction(AOwner) {}
};

using TActionEvent = TEvent<void(TBasicAction* Action, bool& Handled)>;

class TCustomActionList : public TComponent
{
    ZQ_CLASS(TCustomActionList)
public:
    explicit TCustomActionList(TComponent* AOwner);
    ~TCustomActionList() override;

    int GetActionCount() const { return int(FActions.size()); }
    TCustomAction* GetAction(int Index) const { return FActions.at(size_t(Index)); }
    void AddAction(TCustomAction* Action);
    void RemoveAction(TCustomAction* Action);

    // The list's own handlers come first; true when one of them handled the action.
    virtual bool ExecuteAction(TBasicAction* Action);
    virtual bool UpdateAction(TBasicAction* Action);
    // Runs the enabled action whose shortcut the key is (after updating it); true when one ran.
    bool IsShortCut(TWMKey Message);
    // Updates every action of the list (the application does it while it is idle).
    void UpdateActions();

    TActionEvent OnExecute;
    TActionEvent OnUpdate;

    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

private:
    std::vector<TCustomAction*> FActions;
};

class TActionList : public TCustomActionList
{
    ZQ_CLASS(TActionList)
public:
    explicit TActionList(TComponent* AOwner) : TCustomActionList(AOwner) {}
};

// The shortcut that a key message with the present modifier keys is.
TShortCut ZQShortCutOfKey(TWMKey Message);
// Updates the actions of every action list that a showing form owns.
void ZQUpdateFormActions();
