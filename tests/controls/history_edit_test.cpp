// The history edit: its stored form, the sorted and bounded list, adding the current text, and
// an edit without storage.
#include "base/ZQFileStorage.h"
#include "base/ZQMemoryStorage.h"
#include "combobox_fixture.h"
#include "controls/ZQHistoryEdit.h"
#include "controls/ZQHistoryPopupWindow.h"
#include "tests/support/TempFolder.h"

namespace {
// Runs a real edit on a test form against a storage and compares two views of one history: the
// rows the drop-down shows and the values under HistoryLists\Search. Store and Stored go straight
// to the storage, while Shown and Add work through the edit, so a mistake on either side shows up
// as a difference. Both routes share one storage object and its current key. SetUp must link Data
// to Storage before NewHistory hands Data to an edit. The restart and form round-trip tests build
// their own objects instead.
class HistoryEdit : public TComboFixture
{
protected:
    TComPtr<IZQValueStorage> Storage = ZQCreateMemoryStorage();
    // Owned by the form, so a test that deletes it early also clears this pointer.
    TZQPersistentData* Data = nullptr;

    void SetUp() override
    {
        TComboFixture::SetUp();
        Data = new TZQPersistentData(Form);
        Data->SetStorage(Storage.Get());
    }

    // Adds to the key or overwrites values of the same name; values already there stay. The
    // storage is left with this key as its current one.
    void Store(std::initializer_list<std::pair<String, String>> Values)
    {
        ASSERT_TRUE(ZQOpenAbsoluteKey(Storage.Get(), "HistoryLists\\Search", true));
        for (auto& [name, value] : Values)
            Storage->WriteString(name, value);
    }

    // The key's values as name=value, in their order.
    std::vector<String> Stored()
    {
        std::vector<String> out, names;
        // A missing key gives an empty list and is not created by looking.
        if (!ZQOpenAbsoluteKey(Storage.Get(), "HistoryLists\\Search", false))
            return out;
        ZQReadValueNames(Storage.Get(), names);
        // The default "?" keeps a name that cannot be read distinct from an entry that is an empty
        // text.
        for (const String& n : names)
            out.push_back(n + "=" + Storage->ReadString(n, "?"));
        return out;
    }

    TZQHistoryEdit* NewHistory(int MaxCount = 0)
    {
        auto* h = new TZQHistoryEdit(Form);
        h->SetParent(Form);
        h->SetBounds(10, 10, 150, 21);
        h->SetPersistentData(Data);
        h->SetHistoryKeyName("Search");
        h->SetMaxHistoryEntryCount(MaxCount);
        // Press and Type name no control, so the edit needs the focus to get their keys.
        h->SetFocus();
        Pump();
        return h;
    }

    // The texts the list shows, in its order.
    std::vector<String> Shown(TZQHistoryEdit* H)
    {
        std::vector<String> out;
        Press(VK_DOWN, {ssAlt});
        TZQPopupListWindow* l = H->GetPopupWindow();
        // Reads only the rows in the draw cache, so the tests keep their lists short.
        for (int r = 0; r < l->GetDrawCacheCount(); ++r)
            out.push_back(l->GetCacheItemText(r));
        // Closes the list again so that the next Alt+Down opens it rather than meeting an open
        // one.
        Press(VK_ESCAPE);
        return out;
    }

    void Add(TZQHistoryEdit* H, const String& Text)
    {
        // Sets the text without opening the list, so adding is tested apart from typing.
        H->SetTextWithoutPopup(Text);
        H->AddCurrentTextToHistory();
    }
};
} // namespace

TEST_F(HistoryEdit, ShowsTheStoredEntriesSorted)
{
    Store({{"Entry0", "beta"}, {"Entry1", "Alpha"}, {"Note", "gamma"}});
    TZQHistoryEdit* h = NewHistory();
    // Every value of the key is an entry, whatever its name.
    EXPECT_EQ(Shown(h), (std::vector<String>{"Alpha", "beta", "gamma"}));
    EXPECT_TRUE(h->GetDropDnButton()->GetEnabled());
}

TEST_F(HistoryEdit, AtMostMaxEntriesAreShown)
{
    // The values run backwards on purpose: cutting to three before sorting gives c, d, e, while
    // sorting first would give a, b, c.
    Store({{"Entry0", "e"}, {"Entry1", "d"}, {"Entry2", "c"}, {"Entry3", "b"}, {"Entry4", "a"}});
    TZQHistoryEdit* h = NewHistory(3);
    EXPECT_EQ(Shown(h), (std::vector<String>{"c", "d", "e"})); // the first three names, sorted
}

TEST_F(HistoryEdit, AddingWritesTheSortedListBack)
{
    TZQHistoryEdit* h = NewHistory();
    EXPECT_FALSE(h->GetDropDnButton()->GetEnabled());
    Add(h, "pear");
    EXPECT_EQ(Stored(), std::vector<String>{"Entry0=pear"});
    EXPECT_TRUE(h->GetDropDnButton()->GetEnabled());
    Add(h, "apple");
    // An empty text is an entry too. It sorts first, so apple moves to Entry1 and pear to Entry2.
    Add(h, "");
    EXPECT_EQ(Stored(), (std::vector<String>{"Entry0=", "Entry1=apple", "Entry2=pear"}));
    // A text that is in the history already, in any letter case, changes nothing.
    Add(h, "APPLE");
    EXPECT_EQ(Stored(), (std::vector<String>{"Entry0=", "Entry1=apple", "Entry2=pear"}));
    // The edit keeps the case as typed; only the stored entry stays "apple".
    EXPECT_EQ(h->GetText(), "APPLE");
}

TEST_F(HistoryEdit, AFullHistoryDropsTheLastEntry)
{
    TZQHistoryEdit* h = NewHistory(3);
    for (const char* t : {"b", "c", "d"})
        Add(h, t);
    Add(h, "z"); // sorts after all: in and out again
    EXPECT_EQ(Stored(), (std::vector<String>{"Entry0=b", "Entry1=c", "Entry2=d"}));
    Add(h, "a"); // sorts first: pushes out the last
    // Names follow the sorted position: b moves from Entry0 to Entry1 and c to Entry2, while d
    // would be Entry3, past the limit of 3.
    EXPECT_EQ(Stored(), (std::vector<String>{"Entry0=a", "Entry1=b", "Entry2=c"}));
}

TEST_F(HistoryEdit, EveryCountReadsTheStorageAgain)
{
    TZQHistoryEdit* h = NewHistory();
    EXPECT_EQ(h->GetPopupWindow()->TotalItemCount(), 0);
    // Written directly to the storage with no call to the edit, so the count can reach 1 only by
    // reading again.
    Store({{"Entry0", "late"}});
    EXPECT_EQ(h->GetPopupWindow()->TotalItemCount(), 1);
    // An entry added behind the edit's back is not lost when the edit adds its own.
    Store({{"Entry1", "later"}});
    Add(h, "mine");
    EXPECT_EQ(Stored(), (std::vector<String>{"Entry0=late", "Entry1=later", "Entry2=mine"}));
}

TEST_F(HistoryEdit, TypingSelectsTheNearestEntryAndKeepsTheText)
{
    Store({{"Entry0", "delta"}, {"Entry1", "alpha"}, {"Entry2", "charlie"}});
    TZQHistoryEdit* h = NewHistory();
    Type("ch");
    TZQPopupListWindow* l = h->GetPopupWindow();
    ASSERT_TRUE(l->ListVisible());
    // The selected index counts through the whole list and cache rows start at the offset. Sorted,
    // charlie has index 1, which is row 1 when the offset is 0.
    EXPECT_EQ(l->GetCacheItemText(l->GetSelectedIdx() - l->GetItemIdxOffset()), "charlie");
    Press(VK_ESCAPE); // a history takes any text
    EXPECT_EQ(h->GetText(), "ch");
}

TEST_F(HistoryEdit, HistoryInASettingsFileSurvivesARestart)
{
    // Declared first so that it is destroyed after the storages that use its file.
    TTempFolder folder;
    const String file = folder.File("settings.json");
    for (const char* run : {"first", "second"}) {
        SCOPED_TRACE(run);
        // This reference ends with the pass, after data is gone, so the file is written before the
        // next pass opens it.
        TComPtr<IZQValueStorage> settings = ZQCreateFileStorage(file);
        auto* data = new TZQPersistentData(Form);
        data->SetStorage(settings.Get());
        auto* h = new TZQHistoryEdit(Form);
        h->SetPersistentData(data);
        h->SetHistoryKeyName("Search");
        h->SetParent(Form);
        h->SetFocus();
        Pump();
        Add(h, run);
        delete h;
        delete data; // the storage saves itself with its last reference
    }
    TComPtr<IZQValueStorage> settings = ZQCreateFileStorage(file);
    ASSERT_TRUE(ZQOpenAbsoluteKey(settings.Get(), "HistoryLists\\Search", false));
    // Had the second pass not loaded the file, "second" would be in Entry0.
    EXPECT_EQ(settings->ReadString("Entry0", ""), "first");
    EXPECT_EQ(settings->ReadString("Entry1", ""), "second");
}

TEST_F(HistoryEdit, LeavesTheStoragesCurrentKeyWhereItWas)
{
    ASSERT_TRUE(ZQOpenAbsoluteKey(Storage.Get(), "Elsewhere", true));
    TZQHistoryEdit* h = NewHistory();
    Add(h, "x");
    // Counting visits the history key as well, so it has to restore the current key just as adding
    // does.
    h->GetPopupWindow()->TotalItemCount();
    EXPECT_EQ(ZQGetKeyPath(Storage.Get()), "Elsewhere");
}

TEST_F(HistoryEdit, WithoutStorageOrKeyThereIsNoHistory)
{
    Store({{"Entry0", "kept"}});
    TZQHistoryEdit* h = NewHistory();
    h->SetHistoryKeyName("");
    Add(h, "lost");
    EXPECT_EQ(Stored(), std::vector<String>{"Entry0=kept"});
    // With the key name back, the missing storage is the only reason left for the next add to do
    // nothing.
    h->SetHistoryKeyName("Search");
    // The storage's component goes away: the edit drops the link and keeps going.
    delete Data;
    Data = nullptr;
    EXPECT_EQ(h->GetPersistentData(), nullptr);
    EXPECT_EQ(h->ValueStorage(), nullptr);
    Add(h, "lost too");
    EXPECT_EQ(Stored(), std::vector<String>{"Entry0=kept"});
    // This edit never had a storage, unlike the one above that lost it.
    auto* fresh = new TZQHistoryEdit(Form);
    fresh->SetParent(Form);
    Pump();
    EXPECT_FALSE(fresh->GetDropDnButton()->GetEnabled());
}

TEST_F(HistoryEdit, PublishesItsOwnDefaults)
{
    auto* h = new TZQHistoryEdit(Form);
    EXPECT_TRUE(h->GetAllowTyping());
    EXPECT_FALSE(h->GetAllowOnlyListValues());
    EXPECT_EQ(h->GetAbout(), ZQAboutText());
    // With no key name set, only the prefix and its backslash remain.
    EXPECT_EQ(h->BuildHistoryKeyName(), "HistoryLists\\");
    EXPECT_NE(dynamic_cast<THistoryPopupWindow*>(h->GetPopupWindow()), nullptr);
}

TEST_F(HistoryEdit, AFormWithItsPersistentDataIsWrittenAndReadBackEqual)
{
    // The reader creates components from the class names in the text, so the classes must be
    // registered first.
    RegisterClasses({TForm::StaticClass(), TZQHistoryEdit::StaticClass(), TZQPersistentData::StaticClass()});
    auto* form = new TForm(nullptr);
    form->SetName("HistoryForm");
    auto* data = new TZQPersistentData(form);
    // The link from edit to data is restored through this name.
    data->SetName("HistoryData");
    auto* edit = new TZQHistoryEdit(form);
    edit->SetName("SearchEdit");
    edit->SetParent(form);
    edit->SetPersistentData(data);
    edit->SetHistoryKeyName("Search");
    const String text = WriteComponentToText(form);
    EXPECT_NE(text.find("object HistoryData: TZQPersistentData"), String::npos) << text;

    auto* again = new TForm(nullptr);
    ReadComponentFromText(text, again);
    auto* edit2 = dynamic_cast<TZQHistoryEdit*>(again->FindComponent("SearchEdit"));
    ASSERT_NE(edit2, nullptr);
    EXPECT_EQ(edit2->GetPersistentData(), again->FindComponent("HistoryData"));
    // Without this check, two null pointers would pass the comparison above.
    EXPECT_NE(edit2->GetPersistentData(), nullptr);
    EXPECT_EQ(edit2->GetHistoryKeyName(), "Search");
    // Writing the copy again catches differences in published properties that the single checks do
    // not look at.
    EXPECT_EQ(WriteComponentToText(again), text);
    // Neither form has an owner, so both are deleted here, along with the components they own.
    delete again;
    delete form;
}
