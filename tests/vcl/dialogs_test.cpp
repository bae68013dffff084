// Message dialogs: the hook that answers them, and the real dialog driven by keys and clicks.
#include "forms_controls.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Label.h"
#include "support/Later.h"

namespace {

class MessageDialog : public TZQFixture
{
protected:
    void TearDown() override
    {
        // The hook outlives the test that set it. Left in place, it would answer the dialogs of
        // later tests through references to variables that are gone.
        ZQSetMessageDlgHook(nullptr);
        TZQFixture::TearDown();
    }
    // The buttons of the dialog form that is active now, left to right.
    static std::vector<TButton*> DialogButtons()
    {
        std::vector<TButton*> out;
        TCustomForm* f = Screen->GetActiveCustomForm();
        // With no active form the loop does not run and the list comes back empty.
        for (int i = 0; f && i < f->GetControlCount(); ++i)
            if (auto* b = dynamic_cast<TButton*>(f->GetControl(i)))
                out.push_back(b);
        // Controls are listed in the form's own order, which need not be their order on the
        // screen.
        std::sort(out.begin(), out.end(), [](TButton* A, TButton* B) { return A->GetLeft() < B->GetLeft(); });
        return out;
    }
};

TEST_F(MessageDialog, AHookAnswersInsteadOfTheDialog)
{
    NewForm();
    int forms = Screen->GetCustomFormCount();
    String seen;
    TMsgDlgButtons buttons;
    ZQSetMessageDlgHook([&](const String& Msg, TMsgDlgType Type, TMsgDlgButtons B, int HelpCtx) {
        seen = Msg;
        buttons = B;
        EXPECT_EQ(Type, mtConfirmation);
        EXPECT_EQ(HelpCtx, 12);
        // The count is unchanged while the hook runs, so no dialog form has been created before it
        // is asked.
        EXPECT_EQ(Screen->GetCustomFormCount(), forms);
        return int(mrNo);
    });
    EXPECT_EQ(MessageDlg("Save changes?", mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 12), mrNo);
    EXPECT_EQ(seen, "Save changes?");
    EXPECT_EQ(buttons, (TMsgDlgButtons{mbYes, mbNo}));
}

TEST_F(MessageDialog, EnterPressesTheDefaultButtonAndEscTheCancelButton)
{
    NewForm();
    struct TCase
    {
        TMsgDlgButtons Buttons;
        WORD Key;
        int Result;
    };
    // Enter gives the first button of these sets. Esc gives Cancel where there is one, and No for
    // a pair of Yes and No.
    const TCase cases[] = {
        {{mbYes, mbNo}, VK_RETURN, mrYes},
        {{mbYes, mbNo}, VK_ESCAPE, mrNo},
        {{mbOK, mbCancel}, VK_ESCAPE, mrCancel},
        {{mbAbort, mbRetry, mbIgnore}, VK_RETURN, mrAbort},
    };
    for (const TCase& c : cases) {
        // Queued beforehand because MessageDlg blocks until it is answered. The case is taken by
        // reference and outlives the call.
        ZQLater(50, [this, &c] { Press(c.Key); });
        EXPECT_EQ(MessageDlg("Go on?", mtWarning, c.Buttons, 0), c.Result) << c.Key;
    }
}

TEST_F(MessageDialog, TheTextWrapsAndTheButtonsAreCentredAndClickable)
{
    NewForm();
    String text(400, 'w');
    // Spaces at 5, 14, 23 and so on leave words of at most 8 letters, so the text can be wrapped
    // between words.
    for (size_t i = 5; i < text.size(); i += 9)
        text[i] = ' ';
    std::vector<String> captions;
    // The margins start out different, so the comparison at the end fails if the queued action did
    // not run.
    int labelHeight = 0, leftMargin = -1, rightMargin = -2;
    ZQLater(50, [&] {
        TCustomForm* f = Screen->GetActiveCustomForm();
        labelHeight = dynamic_cast<TLabel*>(f->FindComponent("Message"))->GetHeight();
        std::vector<TButton*> buttons = DialogButtons();
        ASSERT_EQ(buttons.size(), 3u);
        for (TButton* b : buttons)
            captions.push_back(b->GetCaption());
        leftMargin = buttons.front()->GetLeft();
        rightMargin = f->GetClientWidth() - buttons.back()->GetLeft() - buttons.back()->GetWidth();
        Click(buttons[1], 5, 5); // the dialog goes: nothing of it is touched after this
    });
    // The middle button, Cancel, was the one clicked, so its result is the answer.
    EXPECT_EQ(MessageDlg(text, mtError, TMsgDlgButtons{mbOK, mbCancel, mbHelp}, 0), mrCancel);
    EXPECT_GT(labelHeight, 3 * 13) << "a long message wraps to several lines";
    EXPECT_EQ(captions, (std::vector<String>{"OK", "Cancel", "&Help"}));
    EXPECT_EQ(leftMargin, rightMargin);
}

} // namespace
