// TButton on a form, driven through the input functions: the default and cancel buttons under
// Enter and Esc, which button is the default one as the focus moves, clicks by mouse, Space and
// mnemonic, ModalResult, and what a form file says about a button.
#include "Fixture.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/support/NamedCases.h"

namespace {

// A dialog's usual controls: an edit, the default OK button, the Cancel button and one more.
class ButtonForm : public TZQFixture
{
protected:
    void SetUp() override
    {
        TZQFixture::SetUp();
        Form = NewForm(300, 120);
        Edit = new TCustomEdit(Form);
        Edit->SetParent(Form);
        Edit->SetBounds(10, 10, 150, 21);
        Ok = AddButton("OK", 10, mrOk);
        Ok->SetDefault(true);
        Cancel = AddButton("Cancel", 95, mrCancel);
        Cancel->SetCancel(true);
        Other = AddButton("&Apply", 180, mrNone);
        // The focus starts in the edit, so no button has it and Ok carries the default look when a
        // test begins.
        Edit->SetFocus();
        Pump();
    }

    // The buttons share one kind of handler, which appends the sender to Clicked; a test can thus
    // check which buttons were clicked, how often and in what order. The cast holds because the
    // handler is only ever put on a TButton.
    TButton* AddButton(const char* Caption, int Left, TModalResult Result)
    {
        auto* b = new TButton(Form);
        b->SetParent(Form);
        b->SetBounds(Left, 60, 75, 25);
        b->SetCaption(Caption);
        b->SetModalResult(Result);
        b->OnClick = [this](TObject* Sender) { Clicked.push_back(static_cast<TButton*>(Sender)); };
        return b;
    }

    // Reads the look from the window's style, not from the Default property. The mask leaves the
    // button type, so the result can be compared directly with BS_PUSHBUTTON or BS_DEFPUSHBUTTON.
    static DWORD TypeOf(TButton* B) { return DWORD(GetWindowLong(B->GetHandle(), GWL_STYLE)) & BS_TYPEMASK; }

    TForm* Form = nullptr;
    TCustomEdit* Edit = nullptr;
    TButton* Ok = nullptr;
    TButton* Cancel = nullptr;
    TButton* Other = nullptr;
    std::vector<TButton*> Clicked;
};

// One key press in the edit and the button it has to click; the expected modal result is derived
// from Clicked as well.
struct TDialogKeyCase
{
    const char* Name;
    WORD Key;
    TShiftState Shift;
    int Clicked; // 0: none, 1: OK, 2: Cancel
};
ZQ_PRINTS_CASE_NAME(TDialogKeyCase)

class ButtonDialogKey : public ButtonForm, public ::testing::WithParamInterface<TDialogKeyCase>
{
};

} // namespace

TEST_P(ButtonDialogKey, KeyInAnEditClicksTheButtonThatTakesIt)
{
    const TDialogKeyCase& c = GetParam();
    Edit->SetText("text");
    Press(c.Key, c.Shift);
    // Stays empty when no button takes the key, so a stray click fails the comparison. For
    // Shift+Enter the list must be empty and the modal result mrNone.
    std::vector<TButton*> expected;
    if (c.Clicked)
        expected.push_back(c.Clicked == 1 ? Ok : Cancel);
    EXPECT_EQ(Clicked, expected);
    EXPECT_EQ(Form->GetModalResult(), c.Clicked == 1 ? mrOk : c.Clicked == 2 ? mrCancel : mrNone);
    EXPECT_EQ(GetFocus(), Edit->GetHandle()) << "the focus stays where it was";
    EXPECT_EQ(Edit->GetText(), "text");
}

// Plain Enter and Esc reach their buttons; the same keys with Shift or Ctrl held must click
// nothing.
INSTANTIATE_TEST_SUITE_P(ButtonKeys, ButtonDialogKey,
                         ::testing::Values(TDialogKeyCase{"Enter", VK_RETURN, {}, 1},
                                           TDialogKeyCase{"Esc", VK_ESCAPE, {}, 2},
                                           TDialogKeyCase{"ShiftEnter", VK_RETURN, {ssShift}, 0},
                                           TDialogKeyCase{"CtrlEnter", VK_RETURN, {ssCtrl}, 0},
                                           TDialogKeyCase{"ShiftEsc", VK_ESCAPE, {ssShift}, 0}),
                         TZQCaseName());

TEST_F(ButtonForm, DisabledDefaultButtonIsNotClickedByEnter)
{
    // Ok keeps its Default property; being disabled alone must stop Enter, and no other button may
    // take over.
    Ok->SetEnabled(false);
    Press(VK_RETURN);
    EXPECT_TRUE(Clicked.empty());
}

TEST_F(ButtonForm, TheFocusedButtonIsTheDefaultWhileItHasTheFocus)
{
    EXPECT_EQ(TypeOf(Ok), BS_DEFPUSHBUTTON);
    EXPECT_EQ(TypeOf(Other), BS_PUSHBUTTON);

    Other->SetFocus();
    Pump();
    EXPECT_EQ(TypeOf(Other), BS_DEFPUSHBUTTON);
    EXPECT_EQ(TypeOf(Ok), BS_PUSHBUTTON) << "only one button looks like the default";
    // Enter goes to the focused button although Ok is still the one with Default set.
    Press(VK_RETURN);
    EXPECT_EQ(Clicked, std::vector<TButton*>{Other});

    Edit->SetFocus();
    Pump();
    EXPECT_EQ(TypeOf(Other), BS_PUSHBUTTON);
    EXPECT_EQ(TypeOf(Ok), BS_DEFPUSHBUTTON) << "back to the Default button";
}

TEST_F(ButtonForm, ChangingDefaultMovesTheDefaultLook)
{
    Ok->SetDefault(false);
    Other->SetDefault(true);
    // The styles are read without a Pump in between, so the setters themselves must have changed
    // them. The focus is in the edit throughout.
    EXPECT_EQ(TypeOf(Ok), BS_PUSHBUTTON);
    EXPECT_EQ(TypeOf(Other), BS_DEFPUSHBUTTON);
    Press(VK_RETURN);
    EXPECT_EQ(Clicked, std::vector<TButton*>{Other});
}

TEST_F(ButtonForm, MouseClickClicksOnlyWhenReleasedOverTheButton)
{
    Click(Other, 20, 10);
    EXPECT_EQ(Clicked, std::vector<TButton*>{Other});
    EXPECT_EQ(GetFocus(), Other->GetHandle()) << "a press takes the focus";

    Clicked.clear();
    // Coordinates are relative to Cancel, so y = -30 lies above its top edge. Press and release
    // both go to the same button, and still no click may result.
    MouseDown(Cancel, 20, 10);
    MouseMove(Cancel, 20, -30); // off the button, over the form
    MouseUp(Cancel, 20, -30);
    EXPECT_TRUE(Clicked.empty());
}

TEST_F(ButtonForm, SpaceClicksTheFocusedButton)
{
    Other->SetFocus();
    Pump();
    Press(VK_SPACE);
    EXPECT_EQ(Clicked, std::vector<TButton*>{Other});
}

TEST_F(ButtonForm, AltAndTheMnemonicClickTheButton)
{
    ZQInputKey(VK_MENU, true);
    Pump();
    // The caption is "&Apply" and the key typed is a small "a", so the mnemonic has to match
    // regardless of case. Alt must be down before the letter and released after it, or later input
    // would carry it.
    Type("a");
    ZQInputKey(VK_MENU, false);
    Pump();
    EXPECT_EQ(Clicked, std::vector<TButton*>{Other});
}

TEST_F(ButtonForm, AClickSetsTheFormsModalResultOnlyWhenTheButtonHasOne)
{
    // Starting from mrNo tells "left alone" apart from "reset to mrNone".
    Form->SetModalResult(mrNo);
    Click(Other, 20, 10);
    EXPECT_EQ(Form->GetModalResult(), mrNo) << "a button without ModalResult leaves the form's";
    Click(Cancel, 20, 10);
    EXPECT_EQ(Form->GetModalResult(), mrCancel);
}

namespace {
// Runs Action once, After milliseconds from now, from a timer without a window: the test's hand
// while ShowModal runs its own loop.
void Later(UINT After, std::function<void()> Action)
{
    // The timer callback can capture nothing, so the action waits in a static. There is one slot:
    // only one action may be pending at a time.
    static std::function<void()> pending;
    pending = std::move(Action);
    SetTimer(nullptr, 0, After, [](HWND, UINT, uintptr_t Id, DWORD) {
        // A timer repeats until it is killed, so this comes first; the action may run long or
        // start a loop of its own.
        KillTimer(nullptr, Id);
        // Empties the slot before the call, so the action may itself call Later.
        std::exchange(pending, nullptr)();
    });
}
} // namespace

TEST_F(ButtonForm, EnterInAModalDialogEndsItWithTheDefaultButtonsResult)
{
    auto* dialog = new TForm(nullptr);
    auto* edit = new TCustomEdit(dialog);
    edit->SetParent(dialog);
    auto* ok = new TButton(dialog);
    ok->SetParent(dialog);
    ok->SetTop(40);
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    // Enter has to come from the edit, so that the default button is found by the dialog and not
    // by having the focus.
    dialog->SetActiveControl(edit);
    // ShowModal returns only when the dialog ends, so the key press must be scheduled before it.
    // No Pump is needed in the action, because the modal loop handles the input.
    Later(100, [] {
        ZQInputKey(VK_RETURN, true);
        ZQInputKey(VK_RETURN, false);
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_FALSE(dialog->GetVisible());
}

using ButtonFormFile = TZQFixture;

TEST_F(ButtonFormFile, PublishedPropertiesAreReadAndWritten)
{
    RegisterClasses({TForm::StaticClass(), TButton::StaticClass()});
    auto* form = TForm::CreateNew(nullptr);
    // What the text leaves out must keep a new button's values: OK names no Width and no Cancel,
    // Stop no Default and no ModalResult. The checks below rely on these gaps.
    ReadComponentFromText(R"(object Dialog: TForm
  object OK: TButton
    Left = 8
    Top = 8
    Caption = '&OK'
    Default = True
    ModalResult = 1
    TabOrder = 0
  end
  object Stop: TButton
    Left = 90
    Top = 8
    Caption = 'Stop'
    Cancel = True
    TabStop = False
    TabOrder = 1
  end
end
)",
                          form);
    auto* ok = dynamic_cast<TButton*>(form->FindComponent("OK"));
    auto* stop = dynamic_cast<TButton*>(form->FindComponent("Stop"));
    ASSERT_TRUE(ok && stop);
    EXPECT_EQ(ok->GetCaption(), "&OK");
    EXPECT_TRUE(ok->GetDefault());
    EXPECT_FALSE(ok->GetCancel());
    EXPECT_EQ(ok->GetModalResult(), mrOk);
    EXPECT_EQ(ok->GetWidth(), 75) << "a new button's size";
    EXPECT_TRUE(ok->GetTabStop());
    EXPECT_TRUE(stop->GetCancel());
    EXPECT_FALSE(stop->GetTabStop());

    String text = WriteComponentToText(form);
    EXPECT_NE(text.find("Default = True"), String::npos);
    EXPECT_NE(text.find("Cancel = True"), String::npos);
    EXPECT_NE(text.find("ModalResult = 1"), String::npos);
    EXPECT_NE(text.find("TabStop = False"), String::npos);
    // Stop has Default off and ModalResult 0, so either would appear here if default values were
    // written.
    EXPECT_EQ(text.find("Default = False"), String::npos) << "defaults are not written";
    EXPECT_EQ(text.find("ModalResult = 0"), String::npos);
}
