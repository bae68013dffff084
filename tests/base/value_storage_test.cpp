// Behaviour every value storage shares, run on the memory and the file storage alike.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "base/ZQCommon.h"
#include "tests/support/NamedCases.h"
#include "tests/support/TempFolder.h"

namespace {

// Create receives the test's folder so that a storage on disk can put its file there. The memory
// storage ignores it.
struct TStorageKind
{
    const char* Name;
    std::function<TComPtr<IZQValueStorage>(const TTempFolder&)> Create;
};
ZQ_PRINTS_CASE_NAME(TStorageKind)

class ValueStorageTest : public ::testing::TestWithParam<TStorageKind>
{
protected:
    // Runs before each test, so every test starts with a storage of its own.
    void SetUp() override { Storage = GetParam().Create(Folder); }
    // The pointer is borrowed from Storage and is null once Storage has been reset.
    IZQValueStorage* S() const { return Storage.Get(); }
    std::vector<String> SubKeys() const
    {
        std::vector<String> names;
        ZQReadSubKeyNames(S(), names);
        return names;
    }
    std::vector<String> ValueNames() const
    {
        std::vector<String> names;
        ZQReadValueNames(S(), names);
        return names;
    }

    // Declared before Storage on purpose: members are destroyed in reverse order, so the fixture
    // releases its storage while the folder object still exists.
    TTempFolder Folder;
    TComPtr<IZQValueStorage> Storage;
};

TEST_P(ValueStorageTest, TypedValuesReadBackAndMissingOnesAnswerTheDefault)
{
    S()->WriteString("Caption", "Grüße");
    S()->WriteInteger("Width", -640);
    S()->WriteBoolean("Visible", true);
    S()->WriteDouble("Ratio", 0.1);
    EXPECT_EQ(S()->ReadString("Caption", "x"), "Grüße");
    EXPECT_EQ(S()->ReadInteger("Width", 0), -640);
    EXPECT_TRUE(S()->ReadBoolean("Visible", false));
    EXPECT_EQ(S()->ReadDouble("Ratio", -1.0), 0.1);

    EXPECT_EQ(S()->ReadString("Missing", "<None>"), "<None>");
    EXPECT_EQ(S()->ReadInteger("Missing", -1), -1);
    EXPECT_TRUE(S()->ReadBoolean("Missing", true));
    EXPECT_EQ(S()->ReadDouble("Missing", -1.0), -1.0);
    EXPECT_FALSE(S()->ValueExists("Missing"));

    // Starts as a type other than the expected one, so the check proves that the call filled it
    // in.
    TZQValueType type = vtString;
    ASSERT_TRUE(S()->GetValueType("Width", type));
    EXPECT_EQ(type, vtInteger);
    S()->WriteString("Width", "wide"); // a write replaces the type too
    ASSERT_TRUE(S()->GetValueType("Width", type));
    EXPECT_EQ(type, vtString);
}

TEST_P(ValueStorageTest, ReadsConvertBetweenTypesWhereSensible)
{
    S()->WriteInteger("Int", 42);
    S()->WriteBoolean("Bool", true);
    S()->WriteDouble("Whole", 3.0);
    S()->WriteDouble("Half", 2.5);
    // 1e12 is a whole number but exceeds the 32-bit maximum of 2147483647, so reading it as an
    // integer has to answer the default and not a truncated value.
    S()->WriteDouble("Huge", 1e12);
    S()->WriteString("IntText", " -17 ");
    S()->WriteString("HexText", "$1F");
    S()->WriteString("BoolText", "FALSE");
    S()->WriteString("FloatText", "6.25e-1");
    S()->WriteString("Junk", "12abc");

    EXPECT_EQ(S()->ReadString("Int", ""), "42");
    EXPECT_EQ(S()->ReadString("Bool", ""), "True");
    EXPECT_EQ(S()->ReadString("Half", ""), "2.5");
    EXPECT_EQ(S()->ReadDouble("Int", 0), 42.0);
    EXPECT_TRUE(S()->ReadBoolean("Int", false));
    EXPECT_EQ(S()->ReadInteger("Bool", 0), 1);
    EXPECT_EQ(S()->ReadInteger("Whole", 0), 3);
    EXPECT_EQ(S()->ReadInteger("Half", -1), -1); // rounding would invent a value
    EXPECT_EQ(S()->ReadInteger("Huge", -1), -1);
    EXPECT_EQ(S()->ReadInteger("IntText", 0), -17);
    // The $ prefix marks hexadecimal: 1 * 16 + 15 = 31.
    EXPECT_EQ(S()->ReadInteger("HexText", 0), 31);
    EXPECT_FALSE(S()->ReadBoolean("BoolText", true));
    EXPECT_EQ(S()->ReadDouble("FloatText", 0), 0.625);
    // Text must convert as a whole. The leading 12 is not taken from "12abc", so all three reads
    // answer their defaults.
    EXPECT_EQ(S()->ReadInteger("Junk", -1), -1);
    EXPECT_EQ(S()->ReadDouble("Junk", -1), -1);
    EXPECT_TRUE(S()->ReadBoolean("Junk", true));
    // Not every pair of types converts: a Boolean has no double value and 2.5 no Boolean one. Both
    // reads return the default passed in.
    EXPECT_EQ(S()->ReadDouble("Bool", -1), -1);
    EXPECT_FALSE(S()->ReadBoolean("Half", false));
    // Doubles go to text exactly, so they survive a round trip through a string.
    S()->WriteDouble("Third", 1.0 / 3);
    S()->WriteString("ThirdText", S()->ReadString("Third", ""));
    EXPECT_EQ(S()->ReadDouble("ThirdText", 0), 1.0 / 3);
}

TEST_P(ValueStorageTest, NamesIgnoreCaseAndKeepTheirFirstSpellingAndPlace)
{
    S()->WriteString("Entry0", "beta");
    S()->WriteString("entry1", "Alpha");
    // Matches the first entry despite its case, so only the text is replaced. The name list below
    // keeps "Entry0" in first place.
    S()->WriteString("ENTRY0", "gamma");
    EXPECT_EQ(S()->ReadString("eNtRy0", ""), "gamma");
    EXPECT_EQ(ValueNames(), (std::vector<String>{"Entry0", "entry1"}));
    EXPECT_TRUE(S()->ValueExists("ENTRY1"));

    ASSERT_TRUE(ZQOpenAbsoluteKey(S(), "HistoryLists\\Edit1", true));
    EXPECT_TRUE(ZQOpenAbsoluteKey(S(), "historylists\\EDIT1", false));
    // The second open used other letter cases, yet the path reports the spelling the keys were
    // created with.
    EXPECT_EQ(S()->GetCurrentPath(), "HistoryLists\\Edit1");
    // Names outside ASCII fold too.
    S()->WriteInteger("Größe", 1);
    EXPECT_EQ(S()->ReadInteger("GRÖßE", 0), 1);
}

TEST_P(ValueStorageTest, ManyValuesStayFoundThroughGrowthAndDeletes)
{
    // Enough to grow the name index several times; deletes in the middle renumber what follows.
    for (int i = 0; i < 1000; ++i) {
        S()->WriteInteger("Name" + std::to_string(i), i);
        // Found at once, also the one whose arrival grew the index.
        ASSERT_EQ(S()->ReadInteger("name" + std::to_string(i), -1), i);
        // Looks up an entry from the middle as well, which catches older names lost when the index
        // is rebuilt.
        ASSERT_EQ(S()->ReadInteger("name" + std::to_string(i / 2), -1), i / 2);
    }
    // Removes 0, 3, 6 and so on up to 999, which is 334 values and leaves 666. Each delete shifts
    // the positions of later values, so stale index entries would make the lookups below return a
    // wrong value.
    for (int i = 0; i < 1000; i += 3)
        ASSERT_TRUE(S()->DeleteValue("NAME" + std::to_string(i)));
    std::vector<String> expected;
    for (int i = 0; i < 1000; ++i) {
        const String name = "name" + std::to_string(i);
        EXPECT_EQ(S()->ValueExists(name), i % 3 != 0) << name;
        EXPECT_EQ(S()->ReadInteger(name, -1), i % 3 != 0 ? i : -1) << name;
        if (i % 3 != 0)
            expected.push_back("Name" + std::to_string(i));
    }
    EXPECT_EQ(ValueNames(), expected);
}

TEST_P(ValueStorageTest, KeysAndValuesEnumerateInCreationOrder)
{
    for (const char* name : {"zeta", "Alpha", "mu", "beta"}) {
        S()->WriteInteger(name, 1);
        ASSERT_TRUE(ZQOpenKey(S(), name, true));
        // Steps back to the parent. Without this the next key would be created inside the one just
        // opened, and the keys would not be siblings.
        ASSERT_TRUE(ZQOpenKey(S(), "..", false));
    }
    S()->DeleteValue("mu");
    S()->WriteInteger("mu", 2);   // written again: now last
    S()->WriteInteger("zeta", 3); // rewritten: keeps its place
    EXPECT_EQ(ValueNames(), (std::vector<String>{"zeta", "Alpha", "beta", "mu"}));
    // Keys and values are separate even under the same name: deleting the value "mu" did not move
    // the key "mu".
    EXPECT_EQ(SubKeys(), (std::vector<String>{"zeta", "Alpha", "mu", "beta"}));

    TZQStringList list(false, false, dupAccept);
    list.Add("stale");
    ZQReadSubKeyNames(S(), list);
    // Four and not five, so the helper emptied the list before filling it.
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list[0], "zeta");
    EXPECT_EQ(list[3], "beta");
    ZQReadValueNames(S(), list);
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list[3], "mu");
}

TEST_P(ValueStorageTest, PathsResolveStepByStep)
{
    ASSERT_TRUE(ZQOpenAbsoluteKey(S(), "A\\B\\C", true));
    EXPECT_EQ(S()->GetCurrentPath(), "A\\B\\C");
    struct TCase
    {
        const char* Path;
        bool Absolute;
        const char* Expected; // nullptr: the open fails
    };
    // Empty steps and "." are skipped, and ".." goes up one level. From A\B\C, three ".." reach
    // the root and the fourth has nowhere to go, so the whole open fails. A relative "\A" is
    // looked for below C, where there is no A.
    const TCase cases[] = {
        {"A\\.\\B", true, "A\\B"},
        {"\\A\\\\B\\", true, "A\\B"},
        {"", true, ""},
        {"A\\B\\..\\..\\A", true, "A"},
        {"..", true, nullptr},
        {"A\\Missing", true, nullptr},
        {".", false, "A\\B\\C"},
        {"..\\..", false, "A"},
        {".\\..\\C", false, "A\\B\\C"},
        {"\\A", false, nullptr}, // relative even with a leading backslash
        {"..\\..\\..\\..", false, nullptr},
    };
    for (const TCase& c : cases) {
        // Each case starts from A\B\C again, because a successful open in the round before moved
        // the current key.
        ASSERT_TRUE(ZQOpenAbsoluteKey(S(), "A\\B\\C", false));
        bool opened = c.Absolute ? ZQOpenAbsoluteKey(S(), c.Path, false) : ZQOpenKey(S(), c.Path, false);
        EXPECT_EQ(opened, c.Expected != nullptr) << c.Path;
        // A failed open leaves the current key where it was.
        EXPECT_EQ(S()->GetCurrentPath(), String(c.Expected ? c.Expected : "A\\B\\C")) << c.Path;
    }
    // Here a leading backslash does mean the root, unlike in ZQOpenKey. C exists only below B, so
    // \A\C is not found.
    EXPECT_TRUE(S()->KeyExists("\\A\\B"));
    EXPECT_FALSE(S()->KeyExists("\\A\\C"));
}

TEST_P(ValueStorageTest, OpeningAMissingKeyWithoutCreationChangesNothing)
{
    ASSERT_TRUE(ZQOpenAbsoluteKey(S(), "Forms\\Main", true));
    S()->WriteInteger("Left", 10);
    EXPECT_FALSE(ZQOpenKey(S(), "Toolbar\\Buttons", false));
    EXPECT_EQ(S()->GetCurrentPath(), "Forms\\Main");
    EXPECT_EQ(S()->ReadInteger("Left", 0), 10);
    EXPECT_TRUE(SubKeys().empty());

    // A path that fails after creating some keys takes them away again.
    EXPECT_FALSE(ZQOpenKey(S(), "New\\..\\..\\..\\..\\x", true));
    EXPECT_EQ(S()->GetCurrentPath(), "Forms\\Main");
    // The failed path first created New below Main, then climbed through Main and Forms to the
    // root, where the fourth ".." failed. New would be listed here if it had not been removed.
    EXPECT_TRUE(SubKeys().empty());

    // The helpers accept a null storage and answer with failure or an empty path.
    EXPECT_FALSE(ZQOpenKey(nullptr, "x", true));
    EXPECT_EQ(ZQGetKeyPath(nullptr), "");
}

TEST_P(ValueStorageTest, DeletingValuesAndKeys)
{
    ASSERT_TRUE(ZQOpenAbsoluteKey(S(), "WindowList\\Window 0\\Page 0", true));
    S()->WriteString("ClassName", "TMemo");
    ASSERT_TRUE(ZQOpenAbsoluteKey(S(), "WindowList", false));
    S()->WriteInteger("Count", 1);
    ASSERT_TRUE(ZQOpenAbsoluteKey(S(), "Other", true));

    // Count was written in WindowList, but the current key is now Other. Deleting looks only at
    // the current key.
    EXPECT_FALSE(ZQDeleteValue(S(), "Count")); // not in the current key
    ASSERT_TRUE(ZQOpenAbsoluteKey(S(), "WindowList\\Window 0\\Page 0", false));
    // Deletes the tree while its deepest key is the current one. All three levels disappear, so
    // the nearest ancestor left is the root, whose path is empty.
    EXPECT_TRUE(ZQDeleteAbsoluteKey(S(), "windowlist"));
    // The current key went with it; its nearest surviving ancestor took over.
    EXPECT_EQ(S()->GetCurrentPath(), "");
    EXPECT_FALSE(S()->KeyExists("\\WindowList"));
    EXPECT_EQ(SubKeys(), std::vector<String>{"Other"});
    EXPECT_FALSE(ZQDeleteAbsoluteKey(S(), "WindowList"));
    EXPECT_FALSE(ZQDeleteAbsoluteKey(S(), "")); // the root stays

    S()->WriteString("A", "1");
    EXPECT_TRUE(ZQDeleteValue(S(), "a"));
    // The return value tells whether something was deleted, so a second delete of the same name
    // answers false.
    EXPECT_FALSE(ZQDeleteValue(S(), "a"));
    EXPECT_FALSE(S()->ValueExists("A"));
}

TEST_P(ValueStorageTest, KeyPathKeeperPutsTheKeyBackAlsoWhenUnwinding)
{
    ASSERT_TRUE(ZQOpenAbsoluteKey(S(), "Tree", true));
    {
        // The third argument allows the key to be created and the fourth asks for the old key to
        // be restored at the end of the scope.
        TZQKeyPathKeeper keeper(S(), ".\\0", true, true);
        EXPECT_TRUE(keeper.GetOpened());
        EXPECT_EQ(S()->GetCurrentPath(), "Tree\\0");
        // Keepers must be destroyed in reverse order of creation, as scopes do: nested returns to
        // Tree\0 and then keeper to Tree.
        TZQKeyPathKeeper nested(S(), ".\\1", true, true);
        EXPECT_EQ(S()->GetCurrentPath(), "Tree\\0\\1");
    }
    EXPECT_EQ(S()->GetCurrentPath(), "Tree");
    EXPECT_TRUE(S()->KeyExists("0\\1"));

    try {
        // With only a storage the keeper opens nothing and just remembers the current path.
        // Unwinding destroys it before the handler runs, so Tree is current again after the catch.
        TZQKeyPathKeeper keeper(S());
        ASSERT_TRUE(ZQOpenAbsoluteKey(S(), "Elsewhere", true));
        throw EZQException("loading failed");
    } catch (const EZQException&) {
    }
    EXPECT_EQ(S()->GetCurrentPath(), "Tree");

    {
        TZQKeyPathKeeper missing(S(), "Nope", false, true);
        EXPECT_FALSE(missing.GetOpened());
        EXPECT_EQ(S()->GetCurrentPath(), "Tree");
    }
    {
        // The old path is still recorded when restoring is off, but the storage stays at Tree\0
        // after the scope.
        TZQKeyPathKeeper noRestore(S(), "0", false, false);
        EXPECT_EQ(noRestore.GetSavedPath(), "Tree");
    }
    EXPECT_EQ(S()->GetCurrentPath(), "Tree\\0");
}

TEST_P(ValueStorageTest, TextThatIsNotUtf8IsStoredWithReplacementCharacters)
{
    S()->WriteString("Bad\xFF", "a\xC3(b");
    // 0xC3 announces a two-byte character, but "(" cannot continue it. Only the stray byte becomes
    // U+FFFD (EF BF BD), and "(" is kept. The malformed name is still found, so lookups treat
    // names the same way as writes.
    EXPECT_EQ(S()->ReadString("Bad\xFF", ""), "a\xEF\xBF\xBD(b");
    EXPECT_EQ(ValueNames(), std::vector<String>{"Bad\xEF\xBF\xBD"});
}

TEST_P(ValueStorageTest, KeysCannotNestDeeperThanTheLimit)
{
    String path;
    for (int i = 0; i < ZQMaxKeyDepth; ++i)
        path += "k\\";
    ASSERT_TRUE(ZQOpenAbsoluteKey(S(), path, true));
    EXPECT_FALSE(ZQOpenKey(S(), "one-more", true));
    // The built path ends in a backslash and the reported one does not: three levels would be 6
    // characters against 5. The refused open also left the depth unchanged.
    EXPECT_EQ(S()->GetCurrentPath().size(), path.size() - 1);
}

TEST_P(ValueStorageTest, PersistentDataKeepsItsStorageAlive)
{
    TZQPersistentData data(nullptr);
    EXPECT_EQ(data.GetStorage(), nullptr);
    S()->WriteString("Kept", "yes");
    data.SetStorage(S());
    // Drops the fixture's reference, so only data keeps the storage alive. S() is null from here
    // on, which is why the read goes through data.
    Storage.Reset();
    EXPECT_EQ(data.GetStorage()->ReadString("Kept", ""), "yes");
    data.SetStorage(nullptr);
    EXPECT_EQ(data.GetStorage(), nullptr);
}

// Runs every test of the fixture once per storage, with the storage's name as the suffix. A
// further storage needs only another entry here.
INSTANTIATE_TEST_SUITE_P(
    Storages, ValueStorageTest,
    ::testing::Values(TStorageKind{"Memory", [](const TTempFolder&) { return ZQCreateMemoryStorage(); }},
                      TStorageKind{
                          "File",
                          [](const TTempFolder& F) { return ZQCreateFileStorage(F.File("settings.json")); }}),
    [](const ::testing::TestParamInfo<TStorageKind>& Info) { return String(Info.param.Name); });

} // namespace
