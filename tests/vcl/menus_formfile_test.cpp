// Menus in form files: the menu objects nested in the form, the form's Menu and a control's
// PopupMenu by name, item events bound to the root's methods; written back as they were read.
#include "forms_controls.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Streaming.h"

namespace {

// The writer's output is compared with this text as a whole, so indentation, property order and
// quoting have to be exactly what it produces. MainMenu1 and PopupMenu1 are named before their
// objects appear, which makes the reader resolve references to later components. ShortCut 16463 is
// 16384 for Ctrl plus 79 for the letter O.
const char* const MenuForm = R"(object Editor: TForm
  Left = 10
  Top = 10
  Caption = 'Editor'
  ClientHeight = 200
  ClientWidth = 300
  Menu = MainMenu1
  PixelsPerInch = 96
  object Button1: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Caption = 'Go'
    PopupMenu = PopupMenu1
    TabOrder = 0
  end
  object MainMenu1: TMainMenu
    object FileItem: TMenuItem
      Caption = '&File'
      object OpenItem: TMenuItem
        Caption = '&Open'
        ShortCut = 16463
        OnClick = OpenClick
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object WrapItem: TMenuItem
        Tag = 7
        AutoCheck = True
        Caption = '&Wrap'
        Checked = True
        GroupIndex = 2
        RadioItem = True
      end
    end
  end
  object PopupMenu1: TPopupMenu
    AutoPopup = False
    object CutItem: TMenuItem
      Caption = 'Cu&t'
      Enabled = False
      Hint = 'Cuts'
    end
  end
end
)";

class MenuFormFile : public TZQFixture
{
protected:
    void SetUp() override
    {
        TZQFixture::SetUp();
        // The text names its classes as strings, so the classes have to be registered before
        // anything is read.
        RegisterClasses({TForm::StaticClass(), TMainMenu::StaticClass(), TPopupMenu::StaticClass(),
                         TMenuItem::StaticClass(), TButton::StaticClass()});
    }
};

TEST_F(MenuFormFile, MenusAreReadBoundAndWrittenBackEqual)
{
    auto* form = TForm::CreateNew(nullptr);
    int opened = 0;
    // Registered before the read, because the text refers to the handler by name only. The lambda
    // counts in a local variable, so the form has to be gone before the test returns.
    form->RegisterMethod("OpenClick", std::any(TNotifyEvent([&](TObject*) { ++opened; })));
    ReadComponentFromText(MenuForm, form);
    // Compared before the form is shown, so the text depends on the read alone.
    EXPECT_EQ(WriteComponentToText(form), MenuForm);
    form->Show();
    Pump();

    auto* main = dynamic_cast<TMainMenu*>(form->FindComponent("MainMenu1"));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(form->GetMenu(), main);
    EXPECT_EQ(GetMenu(form->GetHandle()), main->GetHandle());
    ASSERT_EQ(main->GetItems()->GetCount(), 1);
    TMenuItem* file = main->GetItems()->GetItem(0);
    ASSERT_EQ(file->GetCount(), 3);
    EXPECT_EQ(file->GetItem(2)->GetTag(), 7);
    EXPECT_TRUE(file->GetItem(2)->GetRadioItem());
    auto* button = dynamic_cast<TButton*>(form->FindComponent("Button1"));
    EXPECT_EQ(button->GetPopupMenu(), form->FindComponent("PopupMenu1"));
    RECT client;
    GetClientRect(form->GetHandle(), &client);
    EXPECT_EQ(client.bottom, 200) << "the client height is the file's, below the menu bar";

    // Runs the item through the shortcut read from the file, which proves both the key and the
    // bound method.
    Press('O', TShiftState{ssCtrl});
    EXPECT_EQ(opened, 1);
    delete form;
}

} // namespace
