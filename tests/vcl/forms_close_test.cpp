// Closing forms: the close actions, deferred release from inside the form's own handlers, the main
// form ending the application.
#include "forms_controls.h"

namespace {

class FormClose : public TZQFixture
{
};

TEST_F(FormClose, TheCloseActionDecidesWhatHappens)
{
    struct TCase
    {
        TCloseAction Action;
        // Visible and State are compared only for forms that survive; for caFree they have no
        // effect.
        bool Visible, Freed;
        TWindowState State;
    };
    const TCase cases[] = {
        {caHide, false, false, wsNormal},
        {caNone, true, false, wsNormal},
        {caMinimize, true, false, wsMinimized},
        {caFree, false, true, wsNormal},
    };
    for (const TCase& c : cases) {
        TForm* form = NewForm();
        bool freed = false;
        form->OnDestroy = [&](TObject*) { freed = true; };
        form->OnClose = [&](TObject*, TCloseAction& Action) {
            // The action arrives preset to caHide and is passed by reference, so what the handler
            // leaves in it decides.
            EXPECT_EQ(Action, caHide) << "the default action";
            Action = c.Action;
        };
        form->Close();
        EXPECT_FALSE(freed) << "freeing waits for the message loop";
        Pump();
        EXPECT_EQ(freed, c.Freed) << int(c.Action);
        // The pointer dangles once the form is freed, so the checks below must not run.
        if (freed)
            continue;
        EXPECT_EQ(form->GetVisible(), c.Visible) << int(c.Action);
        EXPECT_EQ(form->GetWindowState(), c.State) << int(c.Action);
        // Forms that were not freed are deleted within the iteration, because OnDestroy still
        // writes to the local flag.
        delete form;
    }
}

TEST_F(FormClose, CloseQueryCanKeepTheFormOpen)
{
    TForm* form = NewForm();
    bool closed = false;
    // A refusal here ends the closing before OnClose is asked.
    form->OnCloseQuery = [](TObject*, bool& CanClose) { CanClose = false; };
    form->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    // Posted rather than calling Close, so the request takes the way through the window's message
    // handling.
    PostMessage(form->GetHandle(), WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(form->GetVisible());
    EXPECT_TRUE(IsWindow(form->GetHandle())) << "WM_CLOSE does not destroy a form's window";
}

TEST_F(FormClose, AFormReleasedByItsOwnClickHandlerGoesAfterTheHandler)
{
    TForm* form = NewForm();
    TFocusBox* button = AddBox(form, "Button", Bounds(20, 20, 80, 25));
    String captionAfterRelease;
    bool destroyed = false;
    form->OnDestroy = [&](TObject*) { destroyed = true; };
    form->SetCaption("Releasing");
    button->OnClick = [&](TObject*) {
        form->Release();
        form->Release();                          // twice is harmless
        captionAfterRelease = form->GetCaption(); // the form is still whole here
        button->SetCaption("still here");
    };
    int formsBefore = Screen->GetCustomFormCount();
    Click(button, 10, 10);
    // No Pump is needed before this check: the deferred release has already run by the time Click
    // returns. From here on, form and button are dangling pointers.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(captionAfterRelease, "Releasing");
    EXPECT_EQ(Screen->GetCustomFormCount(), formsBefore - 1);
    Pump(); // nothing of the form is left to handle a message
}

TEST_F(FormClose, OnCloseWithCaFreeFromAHandlerOfTheForm)
{
    TForm* form = NewForm();
    TFocusBox* button = AddBox(form, "Button", Bounds(20, 20, 80, 25));
    form->OnClose = [](TObject*, TCloseAction& Action) { Action = caFree; };
    // Close is called while the button's own handler is still running, so caFree must wait until
    // the handler has returned.
    button->OnClick = [&](TObject*) { form->Close(); };
    Click(button, 10, 10);
    EXPECT_EQ(Screen->GetCustomFormCount(), 0);
    EXPECT_EQ(Screen->GetActiveForm(), nullptr);
}

TEST_F(FormClose, ClosingTheMainFormEndsRun)
{
    TForm* main = nullptr;
    Application->CreateForm(main);
    TForm* second = nullptr;
    Application->CreateForm(second);
    // The first form created through the application becomes the main form; the second does not
    // replace it.
    EXPECT_EQ(Application->GetMainForm(), main);
    second->Show();
    // Static because the timer callbacks are plain function pointers, and a lambda that captures a
    // local cannot become one.
    static TForm* toClose;
    toClose = second;
    SetTimer(nullptr, 0, 100, [](HWND, UINT, uintptr_t Id, DWORD) {
        // A timer repeats until it is killed, so each callback first removes its own.
        KillTimer(nullptr, Id);
        toClose->Close(); // a secondary form only hides
        EXPECT_FALSE(toClose->GetVisible());
        toClose = Application->GetMainForm();
        // The main form is closed by a second timer, which can fire only if the loop is still
        // running after the secondary form was closed.
        SetTimer(nullptr, 0, 100, [](HWND, UINT, uintptr_t Id, DWORD) {
            KillTimer(nullptr, Id);
            toClose->Close();
        });
    });
    // Blocks until the main form closes, so both timers depend on this loop, and the first must be
    // set before it.
    Application->Run();
    EXPECT_TRUE(Application->GetTerminated());
    EXPECT_TRUE(main->GetVisible()) << "Run showed the main form";
    // Deleting the main form must also clear the application's pointer to it.
    delete main;
    EXPECT_EQ(Application->GetMainForm(), nullptr);
}

} // namespace
