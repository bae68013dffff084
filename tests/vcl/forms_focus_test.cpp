// Focus in forms: the tab order, CM_ENTER/CM_EXIT along the parent chain, the active control
// across activation, controls that go away while they have the focus, KeyPreview.
#include "forms_controls.h"

namespace {

class FormFocus : public TZQFixture
{
protected:
    // The platform's own focus window, checked beside the form's active control because the two
    // are kept separately and have to agree.
    HWND Focus() const { return GetFocus(); }
};

TEST_F(FormFocus, TabWalksTheTabOrderAndShiftTabGoesBack)
{
    TForm* form = NewForm();
    TEventLog log;
    TFocusBox* a = AddBox(form, "A", Bounds(10, 10, 60, 20), &log);
    TFocusBox* b = AddBox(form, "B", Bounds(10, 40, 60, 20), &log);
    TFocusBox* c = AddBox(form, "C", Bounds(10, 70, 60, 20), &log);
    TFocusBox* skipped = AddBox(form, "Skipped", Bounds(10, 100, 60, 20), &log);
    // Skipped keeps its log handlers, so a Tab that stopped on it would show up in the expected
    // log below.
    skipped->SetTabStop(false);
    c->SetTabOrder(0); // the order is C, A, B
    EXPECT_EQ(form->GetActiveControl(), nullptr);

    // With no active control yet, the first Tab lands on the first box in tab order, C.
    Press(VK_TAB);
    EXPECT_EQ(form->GetActiveControl(), c);
    EXPECT_EQ(Focus(), c->GetHandle());
    // Three presses from C lead to A, then B, then past the end to C again.
    Press(VK_TAB);
    Press(VK_TAB);
    Press(VK_TAB); // wraps around
    EXPECT_EQ(form->GetActiveControl(), c);
    // C is first in the order, so going back from it wraps to the last tab stop, B.
    Press(VK_TAB, {ssShift});
    EXPECT_EQ(form->GetActiveControl(), b);
    EXPECT_EQ(Focus(), b->GetHandle());
    EXPECT_EQ(Screen->GetActiveControl(), b);
    EXPECT_EQ(Screen->GetActiveForm(), form);
    EXPECT_EQ(log, (TEventLog{"enter C", "exit C", "enter A", "exit A", "enter B", "exit B", "enter C",
                              "exit C", "enter B"}));
    (void)a;
}

TEST_F(FormFocus, EnterAndExitTravelTheParentChainToTheCommonAncestor)
{
    TForm* form = NewForm();
    TEventLog log;
    TFocusBox* outside = AddBox(form, "Outside", Bounds(10, 10, 60, 20), &log);
    TFocusBox* panel = AddBox(form, "Panel", Bounds(100, 10, 200, 200), &log);
    panel->SetTabStop(false);
    TFocusBox* group = AddBox(panel, "Group", Bounds(10, 10, 150, 150), &log);
    group->SetTabStop(false);
    TFocusBox* inner1 = AddBox(group, "Inner1", Bounds(10, 10, 60, 20), &log);
    TFocusBox* inner2 = AddBox(panel, "Inner2", Bounds(10, 170, 60, 20), &log);

    outside->SetFocus();
    // Drops the "enter Outside" of the setup, so each check sees the events of one focus change
    // only.
    log.clear();
    inner1->SetFocus();
    // Exits run from the inside out and enters from the outside in. The common ancestor here is
    // the form, which is no box and logs nothing.
    EXPECT_EQ(log, (TEventLog{"exit Outside", "enter Panel", "enter Group", "enter Inner1"}));
    log.clear();
    inner2->SetFocus(); // Panel stays entered
    // The common ancestor is now Panel: Group lies below it and is exited, while Panel gets
    // neither event.
    EXPECT_EQ(log, (TEventLog{"exit Inner1", "exit Group", "enter Inner2"}));
    log.clear();
    outside->SetFocus();
    EXPECT_EQ(log, (TEventLog{"exit Inner2", "exit Panel", "enter Outside"}));
}

TEST_F(FormFocus, AnExitHandlerThatMovesTheFocusWins)
{
    TForm* form = NewForm();
    TEventLog log;
    TFocusBox* a = AddBox(form, "A", Bounds(10, 10, 60, 20), &log);
    TFocusBox* b = AddBox(form, "B", Bounds(10, 40, 60, 20), &log);
    TFocusBox* c = AddBox(form, "C", Bounds(10, 70, 60, 20), &log);
    a->SetFocus();
    // Replaces the handler AddBox installed, so it has to log the exit itself before it moves the
    // focus.
    a->OnExit = [&](TObject*) {
        log.push_back("exit A");
        c->SetFocus();
    };
    log.clear();
    b->SetFocus();
    EXPECT_EQ(form->GetActiveControl(), c);
    EXPECT_EQ(Focus(), c->GetHandle());
    // The nested SetFocus completes and the outer one gives up, so B never logs an enter. A logs
    // one exit although the focus moves again while it is being left.
    EXPECT_EQ(log, (TEventLog{"exit A", "enter C"}));
}

TEST_F(FormFocus, ArrowsMoveAmongSiblingsWithoutLookingAtTabStop)
{
    TForm* form = NewForm();
    TFocusBox* a = AddBox(form, "A", Bounds(10, 10, 60, 20));
    TFocusBox* b = AddBox(form, "B", Bounds(10, 40, 60, 20));
    b->SetTabStop(false);
    a->SetFocus();
    // Down reaches B although Tab would pass it over.
    Press(VK_DOWN);
    EXPECT_EQ(form->GetActiveControl(), b);
    Press(VK_UP);
    EXPECT_EQ(form->GetActiveControl(), a);
}

TEST_F(FormFocus, ReactivationRestoresTheActiveControlWithoutExitOrEnter)
{
    TForm* first = NewForm(300, 200);
    TEventLog log;
    AddBox(first, "A", Bounds(10, 10, 60, 20), &log);
    TFocusBox* b = AddBox(first, "B", Bounds(10, 40, 60, 20), &log);
    b->SetFocus();
    // Set only now, when the form is already active, so its first activation is not logged.
    first->OnActivate = [&](TObject*) { log.push_back("activate first"); };
    first->OnDeactivate = [&](TObject*) { log.push_back("deactivate first"); };
    log.clear();

    TForm* second = NewForm(300, 200);
    // Moves the second form aside so that the click below can reach the first one.
    second->SetLeft(600);
    EXPECT_FALSE(first->GetActive());
    // An inactive form keeps its active control; that is what the click later restores.
    EXPECT_EQ(first->GetActiveControl(), b);
    EXPECT_EQ(Screen->GetActiveForm(), second);

    // The boxes end at x 70 and y 60, so 250,150 hits the form itself and no box takes the focus
    // from the click.
    Click(first, 250, 150); // an empty spot of the first form
    EXPECT_TRUE(first->GetActive());
    EXPECT_FALSE(second->GetActive());
    EXPECT_EQ(Focus(), b->GetHandle());
    EXPECT_EQ(Screen->GetActiveControl(), b);
    // The form activated last comes first in the Screen's list, whatever the order of creation.
    EXPECT_EQ(Screen->GetCustomForm(0), first);
    // B logs nothing: switching forms moves the window focus but does not change the form's active
    // control.
    EXPECT_EQ(log, (TEventLog{"deactivate first", "activate first"}));
}

TEST_F(FormFocus, TheActiveControlOfAHiddenFormTakesTheFocusWhenTheFormShows)
{
    auto* form = new TForm(nullptr);
    TFocusBox* a = AddBox(form, "A", Bounds(10, 10, 60, 20));
    TFocusBox* b = AddBox(form, "B", Bounds(10, 40, 60, 20));
    // B rather than A, so that the result cannot come from the rule tested below, which picks the
    // first box in tab order.
    b->SetFocus(); // only remembered: the form is hidden
    EXPECT_EQ(form->GetActiveControl(), b);
    form->Show();
    Pump();
    EXPECT_EQ(Focus(), b->GetHandle());

    auto* other = new TForm(nullptr);
    TFocusBox* first = AddBox(other, "First", Bounds(10, 10, 60, 20));
    other->Show();
    Pump();
    EXPECT_EQ(other->GetActiveControl(), first) << "without an active control the first in tab order";
    (void)a;
}

TEST_F(FormFocus, HidingOrFreeingTheFocusedControlGivesTheFocusToTheForm)
{
    TForm* form = NewForm();
    TEventLog log;
    TFocusBox* a = AddBox(form, "A", Bounds(10, 10, 60, 20), &log);
    TFocusBox* b = AddBox(form, "B", Bounds(10, 40, 60, 20), &log);
    a->SetFocus();
    a->SetVisible(false);
    EXPECT_EQ(form->GetActiveControl(), nullptr);
    EXPECT_EQ(Focus(), form->GetHandle());
    // Hiding a control still raises its OnExit, as moving the focus away would.
    EXPECT_EQ(log.back(), "exit A");

    b->SetFocus();
    // The form and the Screen must both let go of the box here, or the checks below would meet a
    // dangling pointer.
    delete b;
    EXPECT_EQ(form->GetActiveControl(), nullptr);
    // Without an active control the form's own window holds the focus, and the Screen reports the
    // form.
    EXPECT_EQ(Screen->GetActiveControl(), form);
    EXPECT_THROW(form->SetActiveControl(a), EInvalidOperation) << "a is hidden";
    // With B gone, A is the only tab stop left once it is visible again, so Tab has to choose it.
    a->SetVisible(true);
    Press(VK_TAB); // the form's focus bookkeeping still works
    EXPECT_EQ(form->GetActiveControl(), a);
}

TEST_F(FormFocus, KeyPreviewShowsKeysToTheFormFirst)
{
    for (bool preview : {false, true}) {
        TForm* form = NewForm();
        TFocusBox* box = AddBox(form, "Box", Bounds(10, 10, 60, 20));
        box->SetFocus();
        TEventLog log;
        form->SetKeyPreview(preview);
        form->OnKeyDown = [&](TObject*, Word& Key, TShiftState) {
            log.push_back("form");
            // A zeroed key goes no further, so the box's handler stays silent in the preview
            // round. Without preview this handler does not run at all.
            Key = 0; // used up
        };
        box->OnKeyDown = [&](TObject*, Word&, TShiftState) { log.push_back("box"); };
        Press('X');
        EXPECT_EQ(log, preview ? TEventLog{"form"} : TEventLog{"box"}) << "KeyPreview " << preview;
        // Frees the form while the log its handlers refer to still exists, and gives the next
        // round a fresh form.
        delete form;
    }
}

} // namespace
