// Page dock forms: their numbering, captions and window-menu entries, their pages, and how the
// window list stores and restores them.
#include "pagedock_fixture.h"

#include "base/ZQException.h"
#include "base/ZQWindowMenu.h"
#include <map>

#include "tests/support/CountingStorage.h"
#include "tests/support/NamedCases.h"

namespace {

using PageDock = PageDockFixture;

// A window's number is its place among the forms of its base name in the window list, and
// activating a form moves it to the front. Both forms start hidden, so at first the order of
// creation decides the names.
TEST_F(PageDock, WindowsAreNumberedAndActivatingOneMakesItWindowZero)
{
    TZQPageDockForm* first = NewDockForm(Bounds(50, 200, 300, 200), nullptr, false);
    TZQPageDockForm* second = NewDockForm(Bounds(400, 200, 300, 200), nullptr, false);
    EXPECT_EQ(first->WindowName(), "Window 0");
    EXPECT_EQ(second->WindowName(), "Window 1");
    DockNote(first, "A"); // docking shows and activates the form, which is first already
    EXPECT_EQ(first->GetCaption(), "Window 0 - [Note A]");
    EXPECT_EQ(Windows(), (std::vector<TZQPageDockForm*>{first, second}));

    DockNote(second, "B");
    // Docking B activated the second form, so it takes number 0 and the first form drops to 1, in
    // its caption too.
    EXPECT_EQ(Windows(), (std::vector<TZQPageDockForm*>{second, first}));
    EXPECT_EQ(second->GetCaption(), "Window 0 - [Note B]");
    EXPECT_EQ(first->GetCaption(), "Window 1 - [Note A]");
    ZQStoreWindowList(Storage.Get());
    ASSERT_TRUE(ZQOpenAbsoluteKey(Storage.Get(), "WindowList\\Window 0\\Page 0", false));
    EXPECT_EQ(Storage->ReadString("Note", ""), "B") << "the key of the second window is Window 0 now";

    // A click on the other one's caption swaps them back.
    ClickCaption(first);
    EXPECT_EQ(Windows(), (std::vector<TZQPageDockForm*>{first, second}));
    EXPECT_EQ(first->GetCaption(), "Window 0 - [Note A]");
    // The entry is looked up by its id, which stays with the form while the caption follows the
    // form's number.
    EXPECT_EQ(ZQFindWindowMenuEntry(WindowMenu, second->GetWindowMenuEntryId())->GetCaption(), "Window 1");
}

TEST_F(PageDock, DestroyingTheFirstRenamesTheOthersAndTheirMenuEntries)
{
    std::vector<TZQPageDockForm*> forms;
    for (int i = 0; i < 3; ++i)
        forms.push_back(NewDockForm(Bounds(50 + 200 * i, 300, 180, 150), nullptr, false));
    ASSERT_EQ(WindowMenu->GetCount(), 3);
    // The id is taken before the deletion and used after it, to show that the entry is the same
    // one with a new caption.
    uint16_t lastId = forms[2]->GetWindowMenuEntryId();
    EXPECT_EQ(ZQFindWindowMenuEntry(WindowMenu, lastId)->GetCaption(), "Window 2");
    // The remaining forms close the gap: 1 becomes 0 and 2 becomes 1. None has a page, so their
    // captions are the bare names.
    delete forms[0];
    ASSERT_EQ(WindowMenu->GetCount(), 2);
    EXPECT_EQ(forms[1]->GetCaption(), "Window 0");
    EXPECT_EQ(forms[2]->GetCaption(), "Window 1");
    EXPECT_EQ(ZQFindWindowMenuEntry(WindowMenu, forms[1]->GetWindowMenuEntryId())->GetCaption(), "Window 0");
    EXPECT_EQ(ZQFindWindowMenuEntry(WindowMenu, lastId)->GetCaption(), "Window 1");
}

// Numbers are counted per base name and not per class. The plain form and the TTestOtherDockForm
// share the empty base name, so they have to share one sequence, because the window name is also
// the storage key and two equal names would overwrite each other.
TEST_F(PageDock, WindowsOfTheSameBaseNameNeverShareAKey)
{
    TZQPageDockForm* plain = NewDockForm(Bounds(100, 100, 400, 300), nullptr, false);
    TZQPageDockForm* other =
        NewDockForm(Bounds(150, 150, 400, 300), TTestOtherDockForm::StaticClass(), false);
    TZQPageDockForm* editor =
        NewDockForm(Bounds(200, 200, 400, 300), TTestEditorDockForm::StaticClass(), false);
    EXPECT_EQ(plain->WindowName(), "Window 0");
    EXPECT_EQ(other->WindowName(), "Window 1");
    EXPECT_EQ(editor->WindowName(), "Editor Window 0") << "other base names keep their own numbers";
    for (auto [form, note] : {std::pair{plain, "plain"}, {other, "other"}, {editor, "editor"}})
        DockNote(form, note);

    ZQStoreWindowList(Storage.Get());
    std::vector<String> keys = SubKeys("WindowList");
    // Docking activated the forms one after another, so the list now runs editor, other, plain,
    // and the keys may come in that order. The set of names is the same although plain is now
    // Window 1.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<String>{"Editor Window 0", "Window 0", "Window 1"}));
    ZQFreeAllWindows();
    ZQLoadWindowList(Storage.Get(), nullptr);
    // Grouped by class name, because the numbers and the order may differ after the load; a lost
    // window would show as a missing entry.
    std::map<String, std::vector<String>> restored;
    for (TZQPageDockForm* form : Windows())
        restored[form->ClassName()] = PageNotes(form);
    EXPECT_EQ(restored, (std::map<String, std::vector<String>>{{"TZQPageDockForm", {"plain"}},
                                                               {"TTestOtherDockForm", {"other"}},
                                                               {"TTestEditorDockForm", {"editor"}}}))
        << "no window is lost";
}

TEST_F(PageDock, AFormStoresItsPagesAndRestoresThemWithTheActivePage)
{
    TZQPageDockForm* form = NewDockForm(Bounds(120, 140, 420, 310));
    DockNote(form, "A");
    DockNote(form, "B");
    // The page docked last becomes the active one, which is B at index 1.
    ASSERT_EQ(form->GetPageControl()->GetActivePageIndex(), 1);
    EXPECT_EQ(form->GetPageControl()->GetPages(0)->GetCaption(), "Note A")
        << "the page shows the display name";

    ZQStoreWindowList(Storage.Get());
    // Opening a key moves the storage's current position, and the reads below are relative to it.
    ASSERT_TRUE(ZQOpenAbsoluteKey(Storage.Get(), "WindowList\\Window 0", false));
    EXPECT_EQ(Storage->ReadString("ClassName", ""), "TZQPageDockForm");
    EXPECT_EQ(Storage->ReadInteger("Selected Page Index", -1), 1);
    EXPECT_TRUE(Storage->ReadBoolean("Visible", false));
    EXPECT_EQ(SubKeys("WindowList\\Window 0"), (std::vector<String>{"Page 0", "Page 1"}));
    ASSERT_TRUE(ZQOpenAbsoluteKey(Storage.Get(), "WindowList\\Window 0\\Page 1", false));
    // The class name stored with a page is what lets the load make the control again.
    EXPECT_EQ(Storage->ReadString("ClassName", ""), "TTestNote");

    // The live windows are freed first, so whatever the list holds after the load came from the
    // storage.
    ZQFreeAllWindows();
    EXPECT_EQ(ZQWindowList()->GetCount(), 0);
    ZQLoadWindowList(Storage.Get(), nullptr);
    Pump();
    ASSERT_EQ(Windows().size(), 1u);
    TZQPageDockForm* back = Windows()[0];
    EXPECT_EQ(PageNotes(back), (std::vector<String>{"A", "B"}));
    EXPECT_EQ(back->GetPageControl()->GetActivePageIndex(), 1);
    EXPECT_EQ(back->GetBoundsRect(), Bounds(120, 140, 420, 310));
    EXPECT_TRUE(back->GetVisible());
    // The caption takes the display name of the active page, so it also confirms that B was
    // selected again.
    EXPECT_EQ(back->GetCaption(), "Window 0 - [Note B]");
}

// The control's own Visible is false when it is docked. Docking has to turn it on, append the page
// after the existing one and activate it, without changing the caption of the first page.
TEST_F(PageDock, AHiddenControlDockedBecomesItsOwnShownPage)
{
    TZQPageDockForm* form = NewDockForm();
    DockNote(form, "shown");
    auto* hidden = new TTestNote(Application);
    hidden->Note = "hidden";
    hidden->SetVisible(false);
    hidden->ManualDock(form, nullptr, alNone);
    Pump();
    EXPECT_TRUE(hidden->GetVisible());
    ASSERT_EQ(form->GetPageControl()->GetPageCount(), 2);
    EXPECT_EQ(form->GetPageControl()->GetActivePageIndex(), 1);
    EXPECT_EQ(form->GetPageControl()->GetPages(0)->GetCaption(), "Note shown")
        << "the other page keeps its name";
    EXPECT_EQ(form->GetPageControl()->GetPages(1)->GetCaption(), "Note hidden");
}

// A stored arrangement written by hand: one window with the given pages (class, note) and values.
struct TStoredWindow
{
    std::vector<std::pair<String, String>> Pages; // key name, note
    // Written as it stands, even when it lies outside the pages, so that a test can store an index
    // the load has to correct.
    int SelectedPage = 0;
};
// Keys are created from the root path, so the storage may stand anywhere when this is called. It
// is left standing on the last page written, or on the window when there are no pages. A failed
// assertion ends this helper but not the test that called it.
void WriteWindow(IZQValueStorage* S, const String& Name, const String& Class, const TStoredWindow& W)
{
    ASSERT_TRUE(ZQOpenAbsoluteKey(S, "WindowList\\" + Name, true));
    // The window's own values go in before the loop, because opening a page key moves the storage
    // away from the window's key.
    S->WriteString("ClassName", Class);
    S->WriteInteger("Selected Page Index", W.SelectedPage);
    S->WriteBoolean("Visible", true);
    for (const auto& [key, note] : W.Pages) {
        ASSERT_TRUE(ZQOpenAbsoluteKey(S, "WindowList\\" + Name + "\\" + key, true));
        S->WriteString("ClassName", "TTestNote");
        S->WriteString("Note", note);
    }
}

// One stored page index and the index expected to be active once the window is loaded.
struct TSelectedCase
{
    std::string Name;
    int Stored;
    int Expected;
};
ZQ_PRINTS_CASE_NAME(TSelectedCase)

class SelectedPage : public PageDockFixture, public ::testing::WithParamInterface<TSelectedCase>
{
};

// Two pages allow the indexes 0 and 1, so a stored 7 becomes 1 and a stored -3 becomes 0.
TEST_P(SelectedPage, IsClampedToThePages)
{
    WriteWindow(Storage.Get(), "Window 0", "TZQPageDockForm",
                {{{"Page 0", "A"}, {"Page 1", "B"}}, GetParam().Stored});
    ZQLoadWindowList(Storage.Get(), nullptr);
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_EQ(Windows()[0]->GetPageControl()->GetActivePageIndex(), GetParam().Expected);
}
// The case "Second" is in range and has to come through unchanged, which rules out a load that
// simply picks an end.
INSTANTIATE_TEST_SUITE_P(Stored, SelectedPage,
                         ::testing::Values(TSelectedCase{"PastTheEnd", 7, 1},
                                           TSelectedCase{"Negative", -3, 0}, TSelectedCase{"Second", 1, 1}),
                         TZQCaseName());

// The keys are written out of order, and as text "Page 10" would sort before "Page 2". The result
// shows that the number is compared, and that the gap between 2 and 10 does not end the loading.
TEST_F(PageDock, PagesRestoreInTheOrderOfTheirNumbers)
{
    WriteWindow(Storage.Get(), "Window 0", "TZQPageDockForm",
                {{{"Page 10", "ten"}, {"Page 2", "two"}, {"Page 0", "zero"}, {"Page 1", "one"}}, 0});
    ZQLoadWindowList(Storage.Get(), nullptr);
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_EQ(PageNotes(Windows()[0]), (std::vector<String>{"zero", "one", "two", "ten"}));
}

TEST_F(PageDock, OnlyPageDockFormsRestoreAsWindowsAndOnlyControlsAsPages)
{
    int formsBefore = Screen->GetCustomFormCount();
    // The counter is static and outlives a test, so it starts from zero here.
    TTestStrayForm::Made = 0;
    // The names cover forms that are not dock forms, a component that is no control, an unknown
    // class and an empty name. Such windows are passed over without a question.
    for (const char* cls : {"TForm", "TComponent", "TCustomForm", "TTestStrayForm", "TNoSuchClass", ""})
        WriteWindow(Storage.Get(), String("Stray ") + cls, cls, {{{"Page 0", "x"}}, 0});
    Pump();
    ZQLoadWindowList(Storage.Get(), nullptr);
    Pump();
    EXPECT_EQ(Screen->GetCustomFormCount(), formsBefore) << "no stray form was left";
    EXPECT_EQ(TTestStrayForm::Made, 0) << "a class that is no page dock form is not even made";
    EXPECT_TRUE(Questions.empty());

    // A page of a class that makes no control goes the way of a page that fails to load.
    WriteWindow(Storage.Get(), "Window 0", "TZQPageDockForm", {{{"Page 0", "a"}, {"Page 2", "c"}}, 0});
    // The wrong pages stand between and after good ones. Answer is still mrYes, so the load goes
    // on past Page 1 and reaches "c" in Page 2.
    ASSERT_TRUE(ZQOpenAbsoluteKey(Storage.Get(), "WindowList\\Window 0\\Page 1", true));
    Storage->WriteString("ClassName", "TComponent");
    ASSERT_TRUE(ZQOpenAbsoluteKey(Storage.Get(), "WindowList\\Window 0\\Page 3", true));
    Storage->WriteString("ClassName", "TZQPageDockForm");
    ASSERT_TRUE(ZQOpenAbsoluteKey(Storage.Get(), "WindowList\\Window 0\\Page 4", true));
    Storage->WriteString("ClassName", "TUnregistered");
    // The stray windows are still in the storage and are met again, yet one window is the result.
    ZQLoadWindowList(Storage.Get(), nullptr);
    Pump();
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_EQ(PageNotes(Windows()[0]), (std::vector<String>{"a", "c"}));
    EXPECT_EQ(Questions.size(), 2u) << "asked for the two wrong classes, not for the unregistered one";
    // The one extra form is the restored window; nothing is left over from Page 3, which names a
    // form class.
    EXPECT_EQ(Screen->GetCustomFormCount(), formsBefore + 1);
}

TEST_F(PageDock, AFailingPageAsksWhetherToGoOn)
{
    WriteWindow(Storage.Get(), "Window 0", "TZQPageDockForm", {{{"Page 0", "a"}, {"Page 2", "c"}}, 0});
    ASSERT_TRUE(ZQOpenAbsoluteKey(Storage.Get(), "WindowList\\Window 0\\Page 1", true));
    Storage->WriteString("ClassName", "TTestBrokenNote");

    ZQLoadWindowList(Storage.Get(), nullptr);
    // The broken page stands between "a" and "c", so finding "c" below proves that loading went on
    // after the answer mrYes.
    ASSERT_EQ(Questions.size(), 1u);
    EXPECT_NE(Questions[0].find("The note cannot be read"), String::npos) << Questions[0];
    EXPECT_NE(Questions[0].find("Continue loading the remaining Pages"), String::npos) << Questions[0];
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_EQ(PageNotes(Windows()[0]), (std::vector<String>{"a", "c"}));
    ZQFreeAllWindows();

    // No: the error leaves LoadData; the window keeps the page it had and the list goes on.
    Answer = mrNo;
    // Window 0 with its broken page is still stored; this second window shows whether the list
    // goes on after the answer mrNo.
    WriteWindow(Storage.Get(), "Window 1", "TZQPageDockForm", {{{"Page 0", "next"}}, 0});
    ZQLoadWindowList(Storage.Get(), nullptr);
    Pump();
    std::vector<std::vector<String>> notes;
    for (TZQPageDockForm* form : Windows())
        notes.push_back(PageNotes(form));
    // Sorted, so that the comparison does not depend on the order in which the windows came back.
    std::sort(notes.begin(), notes.end());
    // Page 2 comes after the broken Page 1, so "c" is missing this time.
    EXPECT_EQ(notes, (std::vector<std::vector<String>>{{"a"}, {"next"}}));

    // An error that is no framework exception is not asked about.
    ZQFreeAllWindows();
    Questions.clear();
    TZQPageDockForm* form = NewDockForm();
    // The existing Page 1 key is given another class, while Page 0 still holds "a".
    ASSERT_TRUE(ZQOpenAbsoluteKey(Storage.Get(), "WindowList\\Window 0\\Page 1", true));
    Storage->WriteString("ClassName", "TTestForeignFailure");
    // LoadData reads from the key the storage stands on, so the window's key is opened before the
    // direct call.
    ASSERT_TRUE(ZQOpenAbsoluteKey(Storage.Get(), "WindowList\\Window 0", false));
    EXPECT_THROW(form->LoadData(Storage.Get()), std::runtime_error);
    EXPECT_TRUE(Questions.empty());
    EXPECT_EQ(PageNotes(form), std::vector<String>{"a"}) << "the failed control was freed, not docked";
}

TEST_F(PageDock, RestoredBoundsStayOnTheWorkArea)
{
    WriteWindow(Storage.Get(), "Window 0", "TZQPageDockForm", {{{"Page 0", "a"}}, 0});
    ASSERT_TRUE(ZQOpenAbsoluteKey(Storage.Get(), "WindowList\\Window 0", false));
    // The position is far off the screen on both axes and the size is larger than a work area, so
    // both have to be corrected. Top plus Height is 2000100000, which still fits below the int
    // limit of 2147483647.
    Storage->WriteInteger("Left", -50000);
    Storage->WriteInteger("Top", 2000000000);
    Storage->WriteInteger("Width", 100000);
    Storage->WriteInteger("Height", 100000);
    ZQLoadWindowList(Storage.Get(), nullptr);
    ASSERT_EQ(Windows().size(), 1u);
    TRect area = Screen->GetWorkAreaRect();
    TRect r = Windows()[0]->GetBoundsRect();
    EXPECT_GE(r.left, area.left);
    EXPECT_GE(r.top, area.top);
    EXPECT_LE(r.right, area.right);
    EXPECT_LE(r.bottom, area.bottom);
    // A rectangle with no width could also meet the four bounds above, so that is ruled out here.
    EXPECT_GT(r.Width(), 0);
}

TEST_F(PageDock, AFailedStoreKeepsTheArrangementStoredBefore)
{
    TZQPageDockForm* form = NewDockForm();
    DockNote(form, "kept");
    // This first store succeeds and is the arrangement that has to survive.
    ZQStoreWindowList(Storage.Get());
    // The new form is shown and so becomes Window 0, the key under which "kept" is already stored.
    // Its note writes one value and then throws, so writing in place would damage the earlier
    // arrangement.
    DockNote(NewDockForm(), "broken", TTestBrokenNote::StaticClass());
    // The storage is moved to another key, so the check below can tell that the failed store put
    // the position back.
    ZQOpenAbsoluteKey(Storage.Get(), "Elsewhere", true);
    EXPECT_THROW(ZQStoreWindowList(Storage.Get()), Exception);
    EXPECT_EQ(Storage->GetCurrentPath(), "Elsewhere");
    EXPECT_EQ(SubKeys(""), (std::vector<String>{"WindowList", "Elsewhere"}))
        << "nothing half-written is left";
    // Two windows were open during the failed store, but the one stored before is what remains.
    EXPECT_EQ(SubKeys("WindowList"), std::vector<String>{"Window 0"});
    ASSERT_TRUE(ZQOpenAbsoluteKey(Storage.Get(), "WindowList\\Window 0\\Page 0", false));
    EXPECT_EQ(Storage->ReadString("Note", ""), "kept");
}

TEST_F(PageDock, StoringNoWindowsLeavesTheListDeleted)
{
    // A key from an earlier arrangement, which a store without windows has to remove along with
    // the list itself.
    ZQOpenAbsoluteKey(Storage.Get(), "WindowList\\Old Window 3", true);
    Storage->WriteString("ClassName", "TZQPageDockForm");
    ZQStoreWindowList(Storage.Get());
    EXPECT_FALSE(Storage->KeyExists("\\WindowList"));
    EXPECT_TRUE(SubKeys("").empty());
}

TEST_F(PageDock, UndockingTheOnlyPageReleasesThePageDockForm)
{
    TZQPageDockForm* form = NewDockForm(Bounds(50, 150, 400, 300));
    DockNote(form, "only");
    TZQDockPageControl* pages = form->GetPageControl();
    RECT tab{};
    // The tab's rectangle is in the page control's client coordinates, and the next step turns its
    // middle into a screen point.
    SendMessage(pages->GetHandle(), TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&tab));
    TPoint from = pages->ClientToScreen(TPoint{(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
    ZQAdvanceClock(1000);
    // Drag takes points relative to its control, so both screen points are converted to Main's
    // coordinates. The target (700, 600) lies outside the dock form, which ends at (450, 450), so
    // the page leaves it.
    Drag(Main, Main->ScreenToClient(from), Main->ScreenToClient(TPoint{700, 600}));
    Pump();
    // The form is looked for in the window list, since its pointer may no longer be used once the
    // form has been released.
    EXPECT_EQ(ZQFindFirstWindow(TZQPageDockForm::StaticClass()), nullptr);
    EXPECT_EQ(WindowMenu->GetCount(), 0);
}

// The counterpart to the test before: a plain form hosts the same kind of page control, and losing
// the last page must not free it.
TEST_F(PageDock, AnOrdinaryFormWithADockPageControlStaysWhenItsLastPageLeaves)
{
    TForm* host = NewForm(400, 300);
    auto* pages = new TZQDockPageControl(host);
    pages->SetParent(host);
    pages->SetAlign(alClient);
    pages->SetDockSite(true);
    Pump();
    auto* note = new TTestNote(Application);
    note->Note = "n";
    ASSERT_TRUE(note->ManualDock(pages, nullptr, alNone));
    EXPECT_EQ(pages->GetPages(0)->GetCaption(), "Note n");
    // The watch is set before the page leaves, so a release of the host during the float or the
    // pump would be seen.
    TFreedWatch watch(host);
    ASSERT_TRUE(note->ManualFloat(Bounds(600, 400, 120, 80)));
    Pump();
    EXPECT_FALSE(watch.Freed());
    EXPECT_EQ(pages->GetPageCount(), 0);
    // The application owns the note, which now floats outside the host, so the test deletes it
    // itself.
    delete note;
}

TEST_F(PageDock, ClosingTheFormFreesItsDockedControlsAndTheForm)
{
    TZQPageDockForm* form = NewDockForm();
    // The declarators run from left to right: note 1 is docked, then note 2, then the form is
    // watched.
    TFreedWatch first(DockNote(form, "1")), second(DockNote(form, "2")), watch(form);
    form->Close();
    // The docked controls go during Close, while the form itself lives until messages are pumped.
    // That is why GetVisible may still be called on it before Pump, and not after.
    EXPECT_TRUE(first.Freed());
    EXPECT_TRUE(second.Freed());
    EXPECT_FALSE(form->GetVisible());
    Pump();
    EXPECT_TRUE(watch.Freed());
    EXPECT_EQ(ZQWindowList()->GetCount(), 0);
}

TEST_F(PageDock, TheWindowMenuListsTheFormsWithTheirVisibility)
{
    TZQPageDockForm* shown = NewDockForm(Bounds(50, 250, 300, 200));
    TZQPageDockForm* hidden = NewDockForm(Bounds(400, 250, 300, 200));
    hidden->Hide();
    Pump();
    // The main form is activated first, since the dock forms shown before it took the activation.
    ClickCaption(Main);
    OpenWindowMenu();
    ASSERT_EQ(WindowMenu->GetCount(), 2);
    EXPECT_TRUE(EntryChecked(shown));
    EXPECT_FALSE(EntryChecked(hidden));

    // The entry of the shown one hides it; the other's shows it.
    ClickAtScreen(EntryPoint(shown));
    EXPECT_FALSE(shown->GetVisible());
    // Choosing an entry closed the menu, so it is opened again before its check marks and
    // positions are read.
    OpenWindowMenu();
    EXPECT_FALSE(EntryChecked(shown));
    ClickAtScreen(EntryPoint(hidden));
    EXPECT_TRUE(hidden->GetVisible());
    OpenWindowMenu();
    EXPECT_TRUE(EntryChecked(hidden));
    // The first Escape closes the popup and the second leaves the menu bar, so no menu loop stays
    // open.
    Press(VK_ESCAPE);
    Press(VK_ESCAPE);
}

TEST_F(PageDock, FormsFreedAfterTheWindowMenuDoNotTouchIt)
{
    NewDockForm();
    NewDockForm();
    delete Menu; // its items go with it
    // The global reference clears itself when the menu item is destroyed, which lets the forms
    // find out that the menu is gone.
    EXPECT_EQ(gWindowMenuItem.Get(), nullptr);
    ZQFreeAllWindows(); // under the sanitizer: nothing touches the freed menu item
    TZQPageDockForm* later = NewDockForm();
    // An id of 0 means that the form has no entry, as there was no menu to put one in.
    EXPECT_EQ(later->GetWindowMenuEntryId(), 0);
}

TEST_F(PageDock, AStorageWithoutKeysIsRefusedNamingTheRoutine)
{
    TZQPageDockForm* form = NewDockForm();
    // A storage that offers values only, no way to move between keys.
    TComPtr<IZQValueStorage> flatRef(new TCountingStorage(Storage, false, false));
    IZQValueStorage* flat = flatRef.Get();
    // Each pair joins the routine name expected in the error with the call that should raise it.
    // The first pair spells out its type, and the second is converted to it.
    for (auto [routine, call] : {std::pair<const char*, std::function<void()>>{
                                     "TZQPageDockForm.OpenStoreKey", [&] { form->StoreData(flat); }},
                                 {"TZQPageDockForm.LoadData", [&] { form->LoadData(flat); }}}) {
        try {
            call();
            // This is reached when the call returned normally; the failure is recorded and the
            // loop goes on to the next pair.
            ADD_FAILURE() << routine << " did not raise";
        } catch (const EZQException& E) {
            EXPECT_EQ(E.GetRoutineName(), routine);
            EXPECT_NE(E.Message().find(routine), String::npos);
        }
    }
    // Without a storage nothing happens at all.
    form->StoreData(nullptr);
    form->LoadData(nullptr);
    ZQStoreWindowList(nullptr);
    ZQLoadWindowList(nullptr, nullptr);
    // The form from the start is still the one window, so a null load neither freed nor added any.
    EXPECT_EQ(Windows().size(), 1u);
}

TEST_F(PageDock, FindAndIterateWalkTheListInOrder)
{
    TZQPageDockForm* plain = NewDockForm(Bounds(100, 100, 300, 200), nullptr, false);
    TZQPageDockForm* editor =
        NewDockForm(Bounds(150, 150, 300, 200), TTestEditorDockForm::StaticClass(), false);
    EXPECT_EQ(ZQFindFirstWindow(TTestEditorDockForm::StaticClass()), editor);
    // Neither form was shown, so the list keeps the order of creation and plain comes first.
    EXPECT_EQ(ZQFindFirstWindow(TZQPageDockForm::StaticClass()), plain);
    EXPECT_EQ(ZQFindFirstWindow(TTestOtherDockForm::StaticClass()), nullptr);
    std::vector<TWinControl*> seen;
    // A call that frees a window later in the list: that one is passed over.
    TWinControl* found = ZQIterateWindowList(
        [&](TWinControl* const W, IInterface*) -> TWinControl* {
            // Returning null asks for the next window, and a window returned ends the walk and
            // becomes its result. Here plain's turn deletes editor, so the walk has to notice that
            // editor is gone and not hand out its pointer.
            seen.push_back(W);
            if (W == plain)
                delete editor;
            return nullptr;
        },
        nullptr);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(seen, std::vector<TWinControl*>{plain});
    EXPECT_EQ(ZQIterateWindowList(nullptr, nullptr), nullptr);
    // The callback returns the window it is given, so the walk stops at the first one.
    EXPECT_EQ(ZQIterateWindowList([](TWinControl* const W, IInterface*) { return W; }, nullptr), plain);
}

TEST_F(PageDock, TheClassRegistryHoldsEachClassOnceWithItsAncestors)
{
    const std::vector<TClass>& reg = ZQRegisteredComponentClasses();
    EXPECT_EQ(reg.front(), TZQPageDockForm::StaticClass());
    // TComponent was not named in a registration here; it is present as an ancestor of the classes
    // that were.
    EXPECT_NE(std::find(reg.begin(), reg.end(), TComponent::StaticClass()), reg.end());
    EXPECT_EQ(std::find(reg.begin(), reg.end(), TPersistent::StaticClass()), reg.end())
        << "ancestors stop at TComponent";
    // reg refers to the live registry, so its size is copied before registering again.
    size_t before = reg.size();
    ZQRegisterComponentClasses({TTestNote::StaticClass(), TZQPageDockForm::StaticClass()});
    EXPECT_EQ(reg.size(), before);
    TClass found = nullptr;
    // The name is written in lower case on purpose: the lookup ignores case.
    EXPECT_TRUE(ZQFindComponentClass("tzqpagedockform", found));
    EXPECT_EQ(found, TZQPageDockForm::StaticClass());
    EXPECT_FALSE(ZQFindComponentClass("TNothing", found));
    // A failed lookup leaves the output argument as it was, so callers have to go by the return
    // value.
    EXPECT_EQ(found, TZQPageDockForm::StaticClass());
    EXPECT_EQ(NewWindowScreenRect, (TRect{100, 100, 500, 500}));
}

} // namespace
