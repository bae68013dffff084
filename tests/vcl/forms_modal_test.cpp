// ShowModal: its own loop ends when a handler sets ModalResult; the other forms are disabled
// meanwhile and the previous form is active again afterwards.
#include "forms_controls.h"
#include "support/Later.h"

namespace {

class FormModal : public TZQFixture
{
protected:
    // Runs Action once, After milliseconds from now, from a timer without a window.
    static void Later(UINT After, std::function<void()> Action) { ZQLater(After, std::move(Action)); }
};

TEST_F(FormModal, ShowModalAnswersTheResultAHandlerSets)
{
    TForm* main = NewForm();
    TFocusBox* box = AddBox(main, "Box", Bounds(10, 10, 60, 20));
    box->SetFocus();
    auto* dialog = new TForm(nullptr);
    bool mainEnabled = true, dialogActive = false;
    Later(300, [&] {
        mainEnabled = IsWindowEnabled(main->GetHandle());
        dialogActive = dialog->GetActive();
        dialog->SetModalResult(mrRetry);
    });
    EXPECT_EQ(dialog->ShowModal(), mrRetry);
    EXPECT_FALSE(mainEnabled);
    EXPECT_TRUE(dialogActive);
    EXPECT_FALSE(dialog->GetVisible());
    EXPECT_TRUE(IsWindowEnabled(main->GetHandle()));
    EXPECT_TRUE(main->GetActive());
    EXPECT_EQ(GetFocus(), box->GetHandle());
}

TEST_F(FormModal, CloseEndsAModalFormWithCancelUnlessCloseQueryRefuses)
{
    NewForm();
    auto* dialog = new TForm(nullptr);
    int queries = 0;
    TCloseAction seen = caNone;
    dialog->OnCloseQuery = [&](TObject*, bool& CanClose) { CanClose = ++queries > 1; };
    dialog->OnClose = [&](TObject*, TCloseAction& Action) { seen = Action; };
    // The system close box posts WM_CLOSE; the first is refused, the second ends the loop.
    Later(100, [&] {
        PostMessage(dialog->GetHandle(), WM_CLOSE, 0, 0);
        Later(100, [&] { PostMessage(dialog->GetHandle(), WM_CLOSE, 0, 0); });
    });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_EQ(queries, 2);
    EXPECT_EQ(seen, caHide);
    EXPECT_FALSE(dialog->GetVisible());
}

TEST_F(FormModal, AVisibleFormCannotBeShownModally)
{
    TForm* form = NewForm();
    EXPECT_THROW(form->ShowModal(), EInvalidOperation);
}

TEST_F(FormModal, ReleasingTheFormInsideItsModalLoopEndsTheLoop)
{
    NewForm();
    auto* dialog = new TForm(nullptr);
    bool destroyed = false;
    dialog->OnDestroy = [&](TObject*) { destroyed = true; };
    Later(100, [&] { dialog->Release(); });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(Screen->GetCustomFormCount(), 1);
}

} // namespace
