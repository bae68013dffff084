// Actions and the clients that follow them: a button and a menu item linked to one action, idle
// updates, shortcuts of an action list, the list's own handlers.
#include "forms_controls.h"
#include "platform/vcl/ActnList.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/Menus.h"

namespace {

// Each test starts with one action linked to a focused button and to the only item of the Tools
// menu. The form owns all of them.
class Actions : public TZQFixture
{
protected:
    void SetUp() override
    {
        TZQFixture::SetUp();
        Form = NewForm();
        List = new TActionList(Form);
        Act = new TAction(Form);
        Act->SetActionList(List);
        Act->SetCaption("&Run");
        Act->SetHint("Runs it");
        Act->SetShortCut(ShortCut(VK_F5, {}));
        Act->OnExecute = [this](TObject*) { ++Executed; };
        Button = new TButton(Form);
        Button->SetParent(Form);
        Button->SetBounds(20, 20, 100, 30);
        // The button's caption and hint come from this link alone; nothing here sets them on the
        // button.
        Button->SetAction(Act);
        auto* menu = new TMainMenu(Form);
        Top = new TMenuItem(Form);
        Top->SetCaption("&Tools");
        menu->GetItems()->Add(Top);
        Item = new TMenuItem(Form);
        Item->SetAction(Act);
        Top->Add(Item);
        Form->SetMenu(menu);
        Button->SetFocus();
        Pump();
    }
    // Lets the application run its idle work once.
    void Idle()
    {
        // The queue is emptied first, so that HandleMessage finds no message and goes on to the
        // idle work, where actions are updated.
        Pump();
        Application->HandleMessage();
    }
    // Position 0 is the linked item, the only entry in the submenu.
    UINT ItemState() { return GetMenuState(Top->GetHandle(), 0, MF_BYPOSITION); }

    TForm* Form = nullptr;
    TActionList* List = nullptr;
    TAction* Act = nullptr;
    TButton* Button = nullptr;
    TMenuItem *Top = nullptr, *Item = nullptr;
    int Executed = 0;
};

TEST_F(Actions, ClientsFollowTheActionsProperties)
{
    EXPECT_EQ(Button->GetCaption(), "&Run");
    EXPECT_EQ(Button->GetHint(), "Runs it");
    EXPECT_EQ(Item->GetCaption(), "&Run");
    EXPECT_EQ(Item->GetShortCut(), VK_F5);
    Act->SetCaption("&Go");
    Act->SetVisible(false);
    EXPECT_EQ(Button->GetCaption(), "&Go");
    EXPECT_FALSE(Button->GetVisible());
    EXPECT_FALSE(Item->GetVisible());
    // A hidden item is missing from the native menu, not just greyed.
    EXPECT_EQ(GetMenuItemCount(Top->GetHandle()), 0);
}

TEST_F(Actions, AClickOnAClientRunsTheAction)
{
    Click(Button, 10, 10);
    EXPECT_EQ(Executed, 1);
    // Alt+T opens the Tools menu and R picks the item by the mnemonic in "&Run", the caption it
    // took from the action.
    Press('T', TShiftState{ssAlt});
    Press('R');
    EXPECT_EQ(Executed, 2);
    // A client's own OnClick comes instead of the action.
    int own = 0;
    Button->OnClick = [&](TObject*) { ++own; };
    Click(Button, 10, 10);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(Executed, 2);
}

TEST_F(Actions, OnUpdateWhileIdleDisablesTheButtonAndTheMenuItem)
{
    bool allowed = false;
    int updates = 0;
    // The handler reads allowed by reference, so a new value reaches the clients only at the next
    // idle run.
    Act->OnUpdate = [&](TObject*) {
        ++updates;
        Act->SetEnabled(allowed);
    };
    Idle();
    EXPECT_GT(updates, 0);
    EXPECT_FALSE(Button->GetEnabled());
    EXPECT_TRUE(ItemState() & MF_GRAYED);
    // With the action disabled, neither the click nor the shortcut may execute it.
    Click(Button, 10, 10);
    Press(VK_F5);
    EXPECT_EQ(Executed, 0);
    allowed = true;
    Idle();
    EXPECT_TRUE(Button->GetEnabled());
    EXPECT_FALSE(ItemState() & MF_GRAYED);
}

TEST_F(Actions, TheShortCutOfAnActionRunsItAndTheListsHandlersComeFirst)
{
    Item->SetAction(nullptr); // only the action list knows the shortcut now
    // Clears any shortcut the item still carries, so that F5 can reach the action only through the
    // list.
    Item->SetShortCut(0);
    Press(VK_F5);
    EXPECT_EQ(Executed, 1);
    TBasicAction* seen = nullptr;
    List->OnExecute = [&](TBasicAction* A, bool& Handled) {
        seen = A;
        // Handled ends the execution before the action's own OnExecute, so Executed stays at 1.
        Handled = true;
    };
    Press(VK_F5);
    EXPECT_EQ(seen, Act);
    EXPECT_EQ(Executed, 1);
}

TEST_F(Actions, AFreedActionLeavesItsClients)
{
    // The action is freed ahead of its owner, the form. Both clients and the list must drop their
    // pointers, and the later click must find nothing to run.
    delete Act;
    EXPECT_EQ(Button->GetAction(), nullptr);
    EXPECT_EQ(Item->GetAction(), nullptr);
    EXPECT_EQ(List->GetActionCount(), 0);
    Click(Button, 10, 10);
    EXPECT_EQ(Executed, 0);
}

TEST_F(Actions, AnActionThatFreesTheFormItRunsFrom)
{
    // The form owns the action, the list and the focused button, so all of them go while the key
    // press is still being handled.
    Act->OnExecute = [this](TObject*) {
        delete Form;
        Form = nullptr;
    };
    Press(VK_F5);
    EXPECT_EQ(Form, nullptr);
}

} // namespace
