// Forms read from form files: the published properties, OnCreate after reading, Visible and the
// active control applied at the end, and what is written back.
#include "forms_controls.h"
#include "platform/vcl/StdCtrls.h"

namespace {

class FormStreaming : public TZQFixture
{
protected:
    void SetUp() override
    {
        TZQFixture::SetUp();
        // Child objects in a form file are created from their class names, so the classes have to
        // be registered before any text is read.
        RegisterClasses({TForm::StaticClass(), TFocusBox::StaticClass()});
    }
};

// ActiveControl names Second before that object appears, so the reference can only be settled once
// the children are read. Visible likewise comes before OnCreate in the text, although the form
// must show after it. Left and Top are there to be overruled by Position.
const char* const SettingsForm = R"(object Settings: TForm
  Left = 10
  Top = 10
  BorderStyle = bsDialog
  Caption = 'Settings'
  ClientHeight = 120
  ClientWidth = 240
  Color = clWindow
  Font.Height = -13
  ActiveControl = Second
  KeyPreview = True
  Position = poScreenCenter
  Visible = True
  OnCreate = SettingsCreate
  PixelsPerInch = 96
  TextHeight = 16
  OldCreateOrder = False
  object First: TFocusBox
    Left = 8
    Top = 8
    Width = 100
    Height = 20
  end
  object Second: TFocusBox
    Left = 8
    Top = 40
    Width = 100
    Height = 20
  end
end
)";

TEST_F(FormStreaming, AFormFileSetsUpTheFormAndShowsItAfterOnCreate)
{
    auto* form = TForm::CreateNew(nullptr);
    int creates = 0;
    bool visibleInCreate = true;
    TComponent* secondInCreate = nullptr;
    // The handler goes in under the name the text uses before reading starts, because OnCreate
    // runs as part of the read. It records what it sees in locals, since the form looks different
    // by the time the checks run.
    form->RegisterMethod("SettingsCreate", std::any(TNotifyEvent([&](TObject*) {
                             ++creates;
                             visibleInCreate = form->GetVisible();
                             secondInCreate = form->FindComponent("Second");
                         })));
    ReadComponentFromText(SettingsForm, form);
    Pump();

    EXPECT_EQ(creates, 1);
    EXPECT_FALSE(visibleInCreate) << "the form shows after OnCreate";
    EXPECT_NE(secondInCreate, nullptr);
    EXPECT_EQ(form->GetName(), "Settings");
    EXPECT_EQ(form->GetCaption(), "Settings");
    EXPECT_EQ(form->GetBorderStyle(), bsDialog);
    EXPECT_TRUE(GetWindowLong(form->GetHandle(), GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
    RECT client;
    GetClientRect(form->GetHandle(), &client);
    // A client rectangle starts at (0, 0), so this compares the size alone: 240 by 120 inside
    // whatever frame bsDialog adds.
    EXPECT_EQ(client, Rect(0, 0, 240, 120)) << "the client size fits the dialog frame";
    // The outer width is what gets centred, and the result replaces the Left = 10 of the file.
    EXPECT_EQ(form->GetLeft(), (Screen->GetWidth() - form->GetWidth()) / 2);
    EXPECT_EQ(form->GetColor(), clWindow);
    EXPECT_EQ(form->GetFont()->GetHeight(), -13);
    EXPECT_TRUE(form->GetKeyPreview());
    EXPECT_TRUE(form->GetVisible());
    EXPECT_TRUE(form->GetActive());
    auto* second = dynamic_cast<TWinControl*>(form->FindComponent("Second"));
    EXPECT_EQ(form->GetActiveControl(), second);
    // The form's own record of the active control and the real keyboard focus are separate states,
    // so both are checked.
    EXPECT_EQ(GetFocus(), second->GetHandle());
}

TEST_F(FormStreaming, AFormWithAWindowAlreadyGetsTheStylesOfTheFile)
{
    TForm* form = nullptr;
    Application->CreateForm(form); // the main form has its window at once
    // Without a window at this point the test would only repeat the ordinary case, so it stops
    // here if there is none.
    ASSERT_TRUE(form->HandleAllocated());
    form->RegisterMethod("SettingsCreate", std::any(TNotifyEvent([](TObject*) {})));
    ReadComponentFromText(SettingsForm, form);
    // The handle is asked for again after the read, because a border change can replace the window
    // and leave an earlier handle stale.
    EXPECT_TRUE(GetWindowLong(form->GetHandle(), GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
    EXPECT_FALSE(GetWindowLong(form->GetHandle(), GWL_STYLE) & WS_THICKFRAME);
    EXPECT_EQ(form->GetClientWidth(), 240);
    EXPECT_TRUE(form->GetActive());
}

TEST_F(FormStreaming, TheWrittenFormKeepsTheClientSizeAndTheActiveControlByName)
{
    auto* form = TForm::CreateNew(nullptr);
    form->SetName("Settings");
    form->RegisterMethod("SettingsCreate", std::any(TNotifyEvent([](TObject*) {})));
    ReadComponentFromText(SettingsForm, form);
    String text = WriteComponentToText(form);
    EXPECT_NE(text.find("ClientWidth = 240"), String::npos) << text;
    EXPECT_NE(text.find("ClientHeight = 120"), String::npos) << text;
    EXPECT_NE(text.find("ActiveControl = Second"), String::npos) << text;
    EXPECT_NE(text.find("BorderStyle = bsDialog"), String::npos) << text;
    // The property holds a callable, yet the text needs the name it was registered under.
    EXPECT_NE(text.find("OnCreate = SettingsCreate"), String::npos) << text;
    EXPECT_NE(text.find("PixelsPerInch = 96"), String::npos) << "the resolution the sizes are meant for";
    // The line break and two spaces tie the search to the form's own properties. The boxes' Width
    // lines are indented by four spaces and ClientWidth does not start with Width, so neither
    // matches. The outer size stays out because it depends on the frame.
    EXPECT_EQ(text.find("\n  Width ="), String::npos) << text;

    auto* copy = TForm::CreateNew(nullptr);
    copy->RegisterMethod("SettingsCreate", std::any(TNotifyEvent([](TObject*) {})));
    ReadComponentFromText(text, copy);
    EXPECT_EQ(copy->GetClientWidth(), 240);
    // The reference must lead to the copy's own Second, not to the control of the form that was
    // written.
    EXPECT_EQ(copy->GetActiveControl(), copy->FindComponent("Second"));
}

} // namespace

namespace {

// A file may list a control before a sibling with a lower tab order; the numbers hold once the
// whole form is read, and the written form reads back to the same order.
TEST_F(FormStreaming, TabOrdersOfTheFileHoldWhateverOrderTheControlsComeIn)
{
    // The fixture registers only the form and the focus box, so the button class is added here.
    RegisterClass(TButton::StaticClass());
    // Applying each number as its button is read, limited to the buttons present, would go wrong:
    // B asks for 3 but gets 1, C gets 2, then D takes 1 and pushes B to 2 and C to 3. That reads
    // 0231 instead of the 0321 expected below.
    const char* text = "object F: TForm\n"
                       "  object A: TButton\n    TabOrder = 0\n  end\n"
                       "  object B: TButton\n    TabOrder = 3\n  end\n"
                       "  object C: TButton\n    TabOrder = 2\n  end\n"
                       "  object D: TButton\n    TabOrder = 1\n  end\n"
                       "end\n";
    TForm form(nullptr);
    ReadComponentFromText(text, &form);
    String orders;
    for (const char* name : {"A", "B", "C", "D"})
        orders += IntToStr(dynamic_cast<TWinControl*>(form.FindComponent(name))->GetTabOrder());
    EXPECT_EQ(orders, "0321");
    TForm again(nullptr);
    ReadComponentFromText(WriteComponentToText(&form), &again);
    EXPECT_EQ(WriteComponentToText(&again), WriteComponentToText(&form));
}

} // namespace
