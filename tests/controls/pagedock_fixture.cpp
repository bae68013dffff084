/*
 * Builds the screen that the page dock tests run on and the helpers that act on it. SetUp
 * registers the test classes, answers message dialogs through a hook, and makes a main form whose
 * Window menu is published in gWindowMenuItem, where dock forms put their entries. The helpers
 * then make forms, dock notes into them, and read the results back from the window list, the page
 * controls and the native menu. They pump messages after changing something, so a test sees the
 * settled state.
 */
#include "pagedock_fixture.h"

#include "base/ZQWindowMenu.h"
#include "platform/win/Menu.h"

ZQ_IMPLEMENT_CLASS(TTestNote, TWinControl, ZQ_NO_PROPERTIES)
ZQ_IMPLEMENT_CLASS(TTestBrokenNote, TTestNote, ZQ_NO_PROPERTIES)
ZQ_IMPLEMENT_CLASS(TTestForeignFailure, TTestNote, ZQ_NO_PROPERTIES)
ZQ_IMPLEMENT_CLASS(TTestStrayForm, TForm, ZQ_NO_PROPERTIES)
ZQ_IMPLEMENT_CLASS(TTestOtherDockForm, TZQPageDockForm, ZQ_NO_PROPERTIES)
ZQ_IMPLEMENT_CLASS(TTestEditorDockForm, TZQPageDockForm, ZQ_NO_PROPERTIES)

void PageDockFixture::SetUp()
{
    TZQPackageFixture::SetUp();
    // TTestStrayForm is registered too, so when a test finds that none was made, the reason is its
    // kind and not an unknown name.
    ZQRegisterComponentClasses({TTestNote::StaticClass(), TTestBrokenNote::StaticClass(),
                                TTestForeignFailure::StaticClass(), TTestOtherDockForm::StaticClass(),
                                TTestEditorDockForm::StaticClass(), TTestStrayForm::StaticClass()});
    // Answer is read when a question comes, so a test can change it between two loads.
    ZQSetMessageDlgHook([this](const String& Msg, TMsgDlgType, TMsgDlgButtons, int) {
        Questions.push_back(Msg);
        return Answer;
    });
    Main = NewForm(300, 120);
    Main->SetBounds(600, 10, 300, 160);
    Menu = new TMainMenu(Main);
    WindowMenu = new TMenuItem(Main);
    WindowMenu->SetCaption("&Window");
    Menu->GetItems()->Add(WindowMenu);
    Main->SetMenu(Menu);
    // This has to be set before a dock form is made; a form made without a menu item here gets
    // entry id 0.
    gWindowMenuItem = WindowMenu;
    Pump();
}

void PageDockFixture::TearDown()
{
    // Windows go first, while the menu and the dialog hook still exist. The hook captures this
    // fixture, so it is removed before the fixture ends.
    ZQFreeAllWindows();
    ZQSetMessageDlgHook(nullptr);
    TZQPackageFixture::TearDown();
}

TZQPageDockForm* PageDockFixture::NewDockForm(TRect R, TClass Class, bool Show)
{
    TObject* made = Class ? Class->Create(Application) : new TZQPageDockForm(Application);
    // Class has to derive from TZQPageDockForm, because the result of the cast is used at once.
    auto* form = dynamic_cast<TZQPageDockForm*>(made);
    form->SetBoundsRect(R);
    if (Show)
        form->Show();
    Pump();
    return form;
}

TTestNote* PageDockFixture::DockNote(TZQPageDockForm* Form, const String& Note, TClass Class)
{
    auto* note = dynamic_cast<TTestNote*>((Class ? Class : TTestNote::StaticClass())->Create(Application));
    note->Note = Note;
    note->ManualDock(Form, nullptr, alNone);
    Pump();
    return note;
}

std::vector<TZQPageDockForm*> PageDockFixture::Windows() const
{
    std::vector<TZQPageDockForm*> out;
    for (int i = 0; i < ZQWindowList()->GetCount(); ++i)
        out.push_back(dynamic_cast<TZQPageDockForm*>(ZQWindowList()->GetItem(i)));
    return out;
}

std::vector<String> PageDockFixture::PageNotes(TZQPageDockForm* Form)
{
    std::vector<String> out;
    TZQDockPageControl* pages = Form->GetPageControl();
    for (int i = 0; i < pages->GetPageCount(); ++i) {
        TTabSheet* sheet = pages->GetPages(i);
        // A page that is empty or holds something other than a note still yields an entry, "?", so
        // indexes match the pages.
        auto* note = sheet->GetControlCount() ? dynamic_cast<TTestNote*>(sheet->GetControl(0)) : nullptr;
        out.push_back(note ? note->Note : "?");
    }
    return out;
}

void PageDockFixture::OpenWindowMenu()
{
    RECT r{};
    // Window is the one item added to the bar, hence position 0.
    ASSERT_TRUE(GetMenuItemRect(Main->GetHandle(), Menu->GetHandle(), 0, &r));
    ClickAtScreen(TPoint{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

TPoint PageDockFixture::EntryPoint(TZQPageDockForm* Form)
{
    TMenuItem* entry = ZQFindWindowMenuEntry(WindowMenu, Form->GetWindowMenuEntryId());
    RECT r{};
    // The menu has to be open for its entry to have a place on the screen, so OpenWindowMenu comes
    // first. On failure the point is (0, 0).
    EXPECT_TRUE(entry && GetMenuItemRect(Main->GetHandle(), WindowMenu->GetHandle(),
                                         UINT(WindowMenu->IndexOf(entry)), &r));
    return TPoint{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

bool PageDockFixture::EntryChecked(TZQPageDockForm* Form)
{
    TMenuItem* entry = ZQFindWindowMenuEntry(WindowMenu, Form->GetWindowMenuEntryId());
    if (!entry)
        return false;
    // What the menu window shows, not only what the item holds.
    UINT state = GetMenuState(WindowMenu->GetHandle(), UINT(WindowMenu->IndexOf(entry)), MF_BYPOSITION);
    // GetMenuState returns -1 for an entry it cannot find, and that value has the MF_CHECKED bit
    // set, so it is ruled out first.
    return state != UINT(-1) && (state & MF_CHECKED) != 0;
}

void PageDockFixture::ClickCaption(TForm* Form)
{
    RECT r{};
    GetWindowRect(Form->GetHandle(), &r);
    // 60 pixels in from the left clears the caption's icon, and half the caption height lands on
    // the bar itself.
    ClickAtScreen(TPoint{r.left + 60, r.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 2});
}

std::vector<String> PageDockFixture::SubKeys(const String& Path)
{
    std::vector<String> names;
    // The false asks for an existing key without creating it, so a missing path gives an empty
    // list and leaves the storage as it was.
    if (ZQOpenAbsoluteKey(Storage.Get(), Path, false))
        ZQReadSubKeyNames(Storage.Get(), names);
    return names;
}
