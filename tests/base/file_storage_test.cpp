// What the file storage adds to every storage: the settings document, crash-safe saving and the
// refusal of damaged files.
#include <gtest/gtest.h>

#include <cmath>
#include <fcntl.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/stat.h>

#include "base/ZQCommon.h"
#include "tests/support/TempFolder.h"

namespace {

class FileStorageTest : public ::testing::Test
{
protected:
    String Path() const { return Folder.File("settings.json"); }
    // Saving, the modified flag and the replace callback belong to a second interface of the same
    // storage object; the values are written through the first. A storage without that interface
    // fails the expectation here.
    static TComPtr<IZQFileStorage> FileOf(const TComPtr<IZQValueStorage>& S)
    {
        TComPtr<IZQFileStorage> f;
        EXPECT_TRUE(Supports(S.Get(), f));
        return f;
    }
    std::vector<String> FolderEntries() const
    {
        std::vector<String> names;
        for (auto& e : std::filesystem::directory_iterator(Folder.Path()))
            names.push_back(e.path().filename().string());
        // A directory iterator gives no particular order, so the names are sorted to be comparable
        // with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // gtest builds a new fixture object for each test, so no test sees the files of another.
    TTempFolder Folder;
};

TEST_F(FileStorageTest, SaveAndReloadKeepTypesValuesOrderAndSpelling)
{
    // The NUL is appended as a single character because a literal would end at it. The "!" behind
    // it shows whether the text was cut there.
    const String text = String("Grüße \"quoted\"\t\\ and a NUL: ") + '\0' + "!";
    {
        auto s = ZQCreateFileStorage(Path());
        s->WriteString("Zeta", text);
        s->WriteInteger("alpha", INT32_MIN);
        s->WriteInteger("Max", INT32_MAX);
        s->WriteBoolean("Flag", false);
        s->WriteDouble("Ratio", 0.1);
        // JSON has no numbers for NaN and the infinities, so these need a form of their own in the
        // file and must still come back as doubles.
        s->WriteDouble("NaN", std::numeric_limits<double>::quiet_NaN());
        s->WriteDouble("Inf", HUGE_VAL);
        s->WriteDouble("NegInf", -HUGE_VAL);
        s->WriteDouble("NegZero", -0.0);
        s->WriteString("", "the unnamed value");
        // An absolute key counts from the root, not from the current key, so Zebra, apple and
        // Mango become siblings. Their order is not alphabetical, which shows later that creation
        // order was kept.
        ASSERT_TRUE(ZQOpenAbsoluteKey(s.Get(), "Zebra\\Inner", true));
        s->WriteInteger("Deep", 7);
        // apple and Mango stay without values: an empty key must be written too.
        ASSERT_TRUE(ZQOpenAbsoluteKey(s.Get(), "apple", true));
        ASSERT_TRUE(ZQOpenAbsoluteKey(s.Get(), "Mango", true));
        FileOf(s)->Save();
        EXPECT_FALSE(FileOf(s)->GetModified());
    }

    // A new storage on the same path knows only what the file holds. The defaults passed below
    // differ from the stored values, so a value that was lost cannot pass as read.
    auto s = ZQCreateFileStorage(Path());
    std::vector<String> names;
    ZQReadValueNames(s.Get(), names);
    EXPECT_EQ(names, (std::vector<String>{"Zeta", "alpha", "Max", "Flag", "Ratio", "NaN", "Inf", "NegInf",
                                          "NegZero", ""}));
    ZQReadSubKeyNames(s.Get(), names);
    EXPECT_EQ(names, (std::vector<String>{"Zebra", "apple", "Mango"}));

    // Names are found whatever their case, although the list above shows that the file keeps them
    // as first written.
    EXPECT_EQ(s->ReadString("zeta", ""), text);
    EXPECT_EQ(s->ReadInteger("ALPHA", 0), INT32_MIN);
    EXPECT_EQ(s->ReadInteger("Max", 0), INT32_MAX);
    EXPECT_FALSE(s->ReadBoolean("Flag", true));
    // An exact comparison: the decimal text in the file must have enough digits to give back the
    // same double.
    EXPECT_EQ(s->ReadDouble("Ratio", 0), 0.1);
    EXPECT_TRUE(std::isnan(s->ReadDouble("NaN", 0)));
    EXPECT_EQ(s->ReadDouble("Inf", 0), HUGE_VAL);
    EXPECT_EQ(s->ReadDouble("NegInf", 0), -HUGE_VAL);
    // -0.0 compares equal to 0.0, so only the sign bit can tell whether it survived.
    EXPECT_TRUE(std::signbit(s->ReadDouble("NegZero", 1)));
    EXPECT_EQ(s->ReadString("", ""), "the unnamed value");
    TZQValueType type = vtString;
    for (auto [name, expected] :
         {std::pair{"alpha", vtInteger}, {"Flag", vtBoolean}, {"Inf", vtDouble}, {"Zeta", vtString}}) {
        ASSERT_TRUE(s->GetValueType(name, type));
        EXPECT_EQ(type, expected) << name;
    }
    ASSERT_TRUE(ZQOpenAbsoluteKey(s.Get(), "zebra\\inner", false));
    // The key was opened in lower case, but the path reports the spelling it was created with.
    EXPECT_EQ(s->GetCurrentPath(), "Zebra\\Inner");
    EXPECT_EQ(s->ReadInteger("Deep", 0), 7);
    EXPECT_FALSE(FileOf(s)->GetModified());
}

TEST_F(FileStorageTest, TheDocumentHasAFormatMarkerAndKeepsCreationOrder)
{
    {
        // There is no call to Save in this block: the file is written when the last reference to
        // the storage goes at its end.
        auto s = ZQCreateFileStorage(Path());
        s->WriteInteger("b", 1);
        s->WriteString("A", "x");
        ZQOpenKey(s.Get(), "Keys\\Sub", true);
        s->WriteBoolean("On", true);
    }
    // The ordered variant is needed because plain nlohmann::json sorts members by name and would
    // hide the order in the file. "b" was written before "A", so a sorted file would fail.
    auto doc = nlohmann::ordered_json::parse(TTempFolder::ReadBytes(Path()));
    EXPECT_EQ(doc["format"], "zq-storage");
    EXPECT_EQ(doc["version"], 1);
    std::vector<String> order;
    for (auto& v : doc["root"]["values"].items())
        order.push_back(v.key());
    EXPECT_EQ(order, (std::vector<String>{"b", "A"}));
    EXPECT_EQ(doc["root"]["values"]["A"], (nlohmann::ordered_json{{"type", "string"}, {"value", "x"}}));
    // Each key holds its values under "values" and its sub-keys under "keys", so Keys\Sub is found
    // at root, keys, Keys, keys, Sub. The lower-case member belongs to the format, the capitalised
    // one is the key's name.
    EXPECT_EQ(doc["root"]["keys"]["Keys"]["keys"]["Sub"]["values"]["On"]["value"], true);
}

TEST_F(FileStorageTest, ReleaseSavesOnlyWhatChanged)
{
    {
        auto s = ZQCreateFileStorage(Path());
        EXPECT_EQ(s->ReadString("x", "none"), "none");
        // Opening with false must not create the key, so this counts as reading.
        ZQOpenKey(s.Get(), "Missing", false);
    }
    EXPECT_FALSE(std::filesystem::exists(Path())); // reading alone writes nothing

    {
        auto s = ZQCreateFileStorage(Path());
        s->WriteInteger("Width", 5);
        EXPECT_TRUE(FileOf(s)->GetModified());
    }
    auto s = ZQCreateFileStorage(Path());
    EXPECT_EQ(s->ReadInteger("Width", 0), 5);
    s->WriteInteger("WIDTH", 5); // the same value again is no change
    EXPECT_FALSE(FileOf(s)->GetModified());
    // A new key is a change even while it holds no value.
    ZQOpenKey(s.Get(), "Created", true);
    EXPECT_TRUE(FileOf(s)->GetModified());
}

TEST_F(FileStorageTest, SaveInterruptedBeforeTheRenameLeavesTheOldFileReadable)
{
    auto s = ZQCreateFileStorage(Path());
    s->WriteInteger("Old", 1);
    FileOf(s)->Save();
    const String before = TTempFolder::ReadBytes(Path());

    // From here on memory and file differ: Old is 2 in memory and 1 on disk, and New exists in
    // memory only.
    s->WriteInteger("Old", 2);
    s->WriteInteger("New", 3);
    String seenTemp;
    // Save calls this once the temporary file is written and before it takes the place of the old
    // file. An exception thrown here therefore stops the save at its most delicate moment, and the
    // checks before it see both files side by side.
    FileOf(s)->SetBeforeReplace([&](const String& Temp) {
        seenTemp = Temp;
        // The new document is complete on disk before anything happens to the old file.
        auto doc = nlohmann::ordered_json::parse(TTempFolder::ReadBytes(Temp));
        EXPECT_EQ(doc["root"]["values"]["New"]["value"], 3);
        EXPECT_EQ(TTempFolder::ReadBytes(Path()), before);
        throw std::runtime_error("power cut");
    });
    EXPECT_THROW(FileOf(s)->Save(), std::runtime_error);

    EXPECT_EQ(ExtractFilePath(seenTemp), ExtractFilePath(Path())); // same folder, so the rename is atomic
    EXPECT_EQ(TTempFolder::ReadBytes(Path()), before);
    EXPECT_EQ(FolderEntries(), std::vector<String>{"settings.json"}); // no temporary file left behind
    // The failed save must leave the flag set, or the changes would count as stored and be lost on
    // release.
    EXPECT_TRUE(FileOf(s)->GetModified());
    {
        auto reader = ZQCreateFileStorage(Path());
        EXPECT_EQ(reader->ReadInteger("Old", 0), 1);
        EXPECT_FALSE(reader->ValueExists("New"));
    }

    // With the callback gone the same storage can simply be saved again; the values from before
    // the failure are still in it.
    FileOf(s)->SetBeforeReplace(nullptr);
    FileOf(s)->Save();
    auto reader = ZQCreateFileStorage(Path());
    EXPECT_EQ(reader->ReadInteger("Old", 0), 2);
    EXPECT_EQ(reader->ReadInteger("New", 0), 3);
}

TEST_F(FileStorageTest, SavingRemovesTemporaryFilesThatCrashedSavesLeftButNoOthers)
{
    // What crashed saves of this file left, beside look-alikes that are not its temporaries.
    const std::vector<String> leftovers = {".settings.json.tmp-Ab12Cd", ".settings.json.tmp-000000"};
    // Each name misses the pattern in one point: a suffix of five characters instead of six,
    // something after the suffix, another file's name, and no leading dot.
    const std::vector<String> others = {".settings.json.tmp-Ab12C", ".settings.json.tmp-Ab12Cd.bak",
                                        ".other.json.tmp-Ab12Cd", "settings.json.tmp-Ab12Cd"};
    for (const String& name : leftovers)
        TTempFolder::WriteBytes(Folder.File(name), "{\"format\": \"zq-sto");
    for (const String& name : others)
        TTempFolder::WriteBytes(Folder.File(name), "keep");
    // A save that another process is running holds a lock on its temporary file.
    const String busy = Folder.File(".settings.json.tmp-Busy01");
    TTempFolder::WriteBytes(busy, "half");
    // flock ties the lock to the open file and not to the process. A lock taken through this
    // descriptor therefore conflicts with one tried through another descriptor, even within the
    // same process, and can play the part of a second program. It has to be held until Save has
    // returned.
    int busyFd = ::open(busy.c_str(), O_RDONLY);
    ASSERT_GE(busyFd, 0);
    ASSERT_EQ(::flock(busyFd, LOCK_EX), 0);

    auto s = ZQCreateFileStorage(Path());
    s->WriteInteger("x", 1);
    FileOf(s)->Save();
    ::close(busyFd);

    // The two leftovers are missing from the list on purpose; the locked file must still be there
    // although its name fits the pattern.
    std::vector<String> expected = others;
    expected.push_back(".settings.json.tmp-Busy01");
    expected.push_back("settings.json");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderEntries(), expected);
    EXPECT_EQ(ZQCreateFileStorage(Path())->ReadInteger("x", 0), 1);
}

TEST_F(FileStorageTest, ASettingsFileThatIsALinkStaysALinkAndItsTargetIsReplaced)
{
    std::filesystem::create_directory(Folder.File("real"));
    const String target = Folder.File("real/target.json");
    // Relative, so it counts from the link's folder; a second link on the way must be followed too.
    std::filesystem::create_symlink("real/middle.json", Path());
    // The chain is settings.json to real/middle.json to real/target.json. This link too counts
    // from its own folder, so resolving it from the folder of the first link would end at a
    // target.json in the wrong place.
    std::filesystem::create_symlink("target.json", Folder.File("real/middle.json"));
    {
        auto s = ZQCreateFileStorage(Path()); // the target does not exist yet
        s->WriteInteger("Width", 640);
        FileOf(s)->Save();
    }
    ::chmod(target.c_str(), 0640);
    {
        // The second save finds an existing target with mode 0640, so it shows the replacement and
        // not just the creation.
        auto s = ZQCreateFileStorage(Path());
        EXPECT_EQ(s->ReadInteger("Width", 0), 640);
        s->WriteInteger("Width", 800);
        FileOf(s)->Save();
    }
    // A rename onto the path itself would have put a regular file in place of the link and left
    // the target with the old value.
    EXPECT_TRUE(std::filesystem::is_symlink(Path()));
    EXPECT_TRUE(std::filesystem::is_symlink(Folder.File("real/middle.json")));
    // symlink_status does not follow links, so this is about the target itself and not about
    // something it points to.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(target)));
    EXPECT_EQ(nlohmann::json::parse(TTempFolder::ReadBytes(target))["root"]["values"]["Width"]["value"], 800);
    EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0640));
    // Neither a target.json nor a temporary file may turn up beside the link.
    EXPECT_EQ(FolderEntries(), std::vector<String>({"real", "settings.json"}));

    // A loop of links cannot be saved through, and says so.
    std::filesystem::remove(target);
    // Now middle.json points to target.json and that points back, so following the links never
    // reaches a file.
    std::filesystem::create_symlink("middle.json", target);
    try {
        ZQWriteFileAtomically(Path(), "x");
        ADD_FAILURE() << "saved through a loop of links";
    } catch (const EZQException& e) {
        EXPECT_NE(e.Message().find(Path()), String::npos) << e.Message();
    }
}

// A settings file nested far deeper than any the program writes.
String DeeplyNested(int Levels)
{
    String text = R"({"format":"zq-storage","version":1,"root":)";
    // Each level opens two objects, the "keys" member and the key "k" around the next level, which
    // is why two braces close it. One level gives a root of {"keys":{"k":{}}}; the last brace of
    // the text closes the document.
    for (int i = 0; i < Levels; ++i)
        text += R"({"keys":{"k":)";
    text += "{}";
    for (int i = 0; i < Levels; ++i)
        text += "}}";
    return text + "}";
}

TEST_F(FileStorageTest, AFileNestedVeryDeeplyIsRefusedWithoutExhaustingTheStack)
{
    const String arrays = String(100000, '[') + String(100000, ']');
    const String head = R"({"format":"zq-storage","version":1,)";
    // The depth sits in a different place each time: in the tree of keys, in a value, in the
    // format marker and in an unknown member. A limit applied only while walking the keys would
    // let the other three through, and the complaint about depth has to come before the one about
    // the unknown member.
    const String files[] = {
        DeeplyNested(100000),
        head + R"("root":{"values":{"V":{"type":"string","value":)" + arrays + "}}}}",
        R"({"version":1,"root":{},"format":)" + arrays + "}",
        head + R"("root":{},"extra":)" + arrays + "}",
    };
    for (const String& contents : files) {
        TTempFolder::WriteBytes(Path(), contents);
        try {
            ZQCreateFileStorage(Path());
            ADD_FAILURE() << "accepted";
        } catch (const EZQException& e) {
            EXPECT_NE(e.Message().find("\"" + Path() + "\""), String::npos) << e.Message();
            EXPECT_NE(e.Message().find("nested deeper than 256 levels"), String::npos) << e.Message();
        }
        EXPECT_EQ(TTempFolder::ReadBytes(Path()), contents);
    }
}

TEST_F(FileStorageTest, TheApplicationsSettingsFileIsKeptAsideWhenDamagedAndTheSettingsStartEmpty)
{
    const String damaged = DeeplyNested(100000);
    std::vector<String> kept;
    for (int round = 0; round < 2; ++round) {
        // The digit of the round makes the two damaged files differ, so the check below can tell
        // which of them a kept copy came from.
        TTempFolder::WriteBytes(Path(), damaged + std::to_string(round));
        String complaint;
        // Unlike ZQCreateFileStorage this does not raise for a damaged file: it moves the file
        // aside, reports through complaint and returns an empty storage that can be saved under
        // the usual name.
        auto s = ZQOpenSettingsStorage(Path(), complaint);
        EXPECT_NE(complaint.find("\"" + Path() + "\""), String::npos) << complaint;
        EXPECT_NE(complaint.find("nested deeper than 256 levels"), String::npos) << complaint;
        std::vector<String> names;
        ZQReadSubKeyNames(s.Get(), names);
        EXPECT_TRUE(names.empty());
        EXPECT_FALSE(std::filesystem::exists(Path()));
        s->WriteString("Fresh", "start");
        FileOf(s)->Save();
        // Names found in an earlier round are skipped, so in each round only the new copy is
        // compared with that round's complaint and bytes.
        for (const String& name : FolderEntries())
            if (name.starts_with("settings.json.damaged-") &&
                std::find(kept.begin(), kept.end(), name) == kept.end()) {
                EXPECT_NE(complaint.find(name), String::npos) << complaint;
                EXPECT_EQ(TTempFolder::ReadBytes(Folder.File(name)), damaged + std::to_string(round));
                kept.push_back(name);
            }
        EXPECT_EQ(kept.size(), size_t(round + 1)); // a second damaged file does not replace the first
        EXPECT_EQ(ZQCreateFileStorage(Path())->ReadString("Fresh", ""), "start");
    }

    // A sound file is simply opened, and one that cannot be read at all is not moved.
    String complaint = "stale";
    EXPECT_EQ(ZQOpenSettingsStorage(Path(), complaint)->ReadString("Fresh", ""), "start");
    EXPECT_EQ(complaint, "");
    std::filesystem::remove(Path());
    // A folder in place of the file cannot be read at all. This must raise instead of being
    // treated as damage, because moving it aside would move whatever it holds.
    std::filesystem::create_directory(Path());
    EXPECT_THROW(ZQOpenSettingsStorage(Path(), complaint), EZQException);
    EXPECT_TRUE(std::filesystem::is_directory(Path()));
}

TEST_F(FileStorageTest, DamagedOrForeignFilesAreRefusedAndLeftAsTheyWere)
{
    const String head = R"({"format":"zq-storage","version":1,)";
    // Puts the given members into the root's "values"; the three braces close the values, the root
    // and the document.
    auto values = [&](const String& V) { return head + R"("root":{"values":{)" + V + "}}}"; };
    String deep = "{}";
    // Built from the inside out. The loop runs once more than ZQMaxKeyDepth, so the tree goes one
    // key beyond the limit.
    for (int i = 0; i <= ZQMaxKeyDepth; ++i)
        deep = R"({"keys":{"k":)" + deep + "}}";
    struct TCase
    {
        String Contents;
        // Only a part of the message; that it names the file in quotes is checked for all cases in
        // the loop.
        String Complaint;
    };
    // The rows go from text that does not parse, over the header members, to single values and
    // names. 4294967296 is 2 to the power of 32 and would turn into 0 if cut to 32 bits. "Name"
    // and "NAME" are different members to JSON but one name to the storage, which ignores case, so
    // they need a check of their own; "K" given twice is a repeated JSON member and gets another
    // message.
    const TCase cases[] = {
        {"", "not valid JSON"},
        {"format=zq-storage", "not valid JSON"},
        {head + R"("root":{"values":{"S":{"type":"string","value":"bad )" + "\xFF" + R"("}}}})",
         "not valid JSON"},
        {"[1, 2]", "top level is not a JSON object"},
        {R"({"version":1,"root":{}})", "no \"format\" marker"},
        {R"({"format":"other-app","version":1,"root":{}})", "its format is \"other-app\""},
        {R"({"format":"zq-storage","version":"1","root":{}})", "no valid format \"version\""},
        {R"({"format":"zq-storage","version":2,"root":{}})", "format version 2, newer than"},
        {R"({"format":"zq-storage","version":1})", "no \"root\" key object"},
        {head + R"("root":{},"extra":0})", "unknown member \"extra\""},
        {head + R"("root":{"values":[]}})", "\"values\" of the root key is not an object"},
        {values(R"("W":{"type":"integer","value":"640"})"), "value \"W\" of the root key has a string"},
        {values(R"("W":{"type":"integer","value":2.5})"), "value \"W\" of the root key has a number"},
        {values(R"("W":{"type":"integer","value":4294967296})"), "does not fit into 32 bits"},
        {values(R"("D":{"type":"double","value":"nan"})"), "value \"D\" of the root key has a string"},
        {values(R"("T":{"type":"date","value":"today"})"), "unknown type \"date\""},
        {values(R"("T":{"type":"string"})"), "needs both \"type\" and \"value\""},
        {values(R"("T":{"type":"string","value":"x","note":1})"), "unknown member \"note\""},
        {values(R"("Name":{"type":"string","value":"a"},"NAME":{"type":"string","value":"b"})"),
         "two values named \"NAME\""},
        {head + R"("root":{"keys":{"K":{},"K":{}}}})", "names the member \"K\" twice"},
        {head + R"("root":{"keys":{"K":{},"k":{}}}})", "two sub-keys named \"k\""},
        {head + R"("root":{"keys":{"..":{}}}})", "invalid name \"..\""},
        {head + R"("root":{"keys":{"a\\b":{}}}})", "invalid name \"a\\b\""},
        {head +
             R"("root":{"keys":{"Forms":{"keys":{"Main":{"values":{"Left":{"type":"boolean","value":1}}}}}}}})",
         "value \"Left\" of key \"Forms\\Main\""},
        {head + R"("root":)" + deep + "}", "nested deeper than 256 levels"},
    };
    for (const TCase& c : cases) {
        TTempFolder::WriteBytes(Path(), c.Contents);
        try {
            ZQCreateFileStorage(Path());
            ADD_FAILURE() << "accepted: " << c.Contents.substr(0, 200);
        } catch (const EZQException& e) {
            EXPECT_NE(e.Message().find("\"" + Path() + "\""), String::npos) << e.Message();
            EXPECT_NE(e.Message().find(c.Complaint), String::npos) << e.Message();
        }
        // Refusing must not touch the file, so that the user can still repair it.
        EXPECT_EQ(TTempFolder::ReadBytes(Path()), c.Contents);
    }
}

TEST_F(FileStorageTest, UnreadablePlacesAndFoldersRaiseNamingTheFile)
{
    std::filesystem::create_directory(Path());
    try {
        ZQCreateFileStorage(Path());
        ADD_FAILURE() << "a folder was opened as a settings file";
    } catch (const EZQException& e) {
        EXPECT_NE(e.Message().find(Path()), String::npos) << e.Message();
    }

    const String lost = Folder.File("missing/settings.json");
    // A file that does not exist is an empty storage and no error, even when its folder is missing
    // too. The failure comes only with Save, which has nowhere to put the file.
    auto s = ZQCreateFileStorage(lost);
    s->WriteInteger("x", 1);
    try {
        FileOf(s)->Save();
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const EZQException& e) {
        EXPECT_NE(e.Message().find(lost), String::npos) << e.Message();
    }
}

TEST_F(FileStorageTest, NewFilesArePrivateAndReplacedFilesKeepTheirPermissions)
{
    // Keeps only the nine permission bits; st_mode holds the file type as well.
    auto mode = [&] {
        struct stat st;
        ::stat(Path().c_str(), &st);
        return st.st_mode & 0777;
    };
    auto s = ZQCreateFileStorage(Path());
    s->WriteInteger("x", 1);
    FileOf(s)->Save();
    EXPECT_EQ(mode(), 0600u);
    ::chmod(Path().c_str(), 0640);
    // Saving renames a new file over the old one, so the mode does not carry over by itself: it
    // must be taken from the file being replaced.
    s->WriteInteger("x", 2);
    FileOf(s)->Save();
    EXPECT_EQ(mode(), 0640u);
}

// Sets an environment variable for one scope.
class TEnvVar
{
public:
    // A null Value removes the variable. The old value is copied before the change, because the
    // pointer from getenv may no longer be good after setenv.
    TEnvVar(const char* Name, const char* Value) : FName(Name)
    {
        if (const char* old = std::getenv(Name))
            FOld = old;
        Value ? ::setenv(Name, Value, 1) : ::unsetenv(Name);
    }
    // Puts the old value back, or removes the variable if there was none before.
    ~TEnvVar() { FOld ? ::setenv(FName, FOld->c_str(), 1) : ::unsetenv(FName); }

private:
    // Only the pointer is kept, so the name must live as long as this object; the string literals
    // used here do.
    const char* FName;
    // Without a value when the variable was not set, which is different from being set to an empty
    // text.
    std::optional<std::string> FOld;
};

TEST_F(FileStorageTest, SettingsLiveInTheDesktopConfigFolder)
{
    // Neither xdg nor config exists yet, so asking for the path has to create the whole chain of
    // folders.
    const String xdg = Folder.File("xdg/config");
    {
        TEnvVar env("XDG_CONFIG_HOME", xdg.c_str());
        EXPECT_EQ(ZQSettingsFilePath("zq-gallery"), xdg + "/zq-gallery/settings.json");
        EXPECT_TRUE(std::filesystem::is_directory(xdg + "/zq-gallery"));
    }
    {
        // A relative XDG_CONFIG_HOME does not count; the home folder's .config does.
        TEnvVar env("XDG_CONFIG_HOME", "relative/config");
        // setenv copies the text, so the temporary string may end with this statement.
        TEnvVar home("HOME", Folder.File("home").c_str());
        EXPECT_EQ(ZQSettingsFilePath("app"), Folder.File("home") + "/.config/app/settings.json");
        EXPECT_TRUE(std::filesystem::is_directory(Folder.File("home/.config/app")));
    }
    // Set again so that the bad names are tried against the test's folder and not the user's own.
    // Each of them would lead to something other than one folder directly below the configuration
    // folder.
    TEnvVar env("XDG_CONFIG_HOME", xdg.c_str());
    for (const char* bad : {"", ".", "..", "a/b"})
        EXPECT_THROW(ZQSettingsFilePath(bad), EZQException) << bad;
}

} // namespace

TEST_F(FileStorageTest, ContentsTooLargeToReadBackAreNotWritten)
{
    ZQWriteFileAtomically(Path(), "old");
    // The shift is done before the or, so this is 64 MiB plus one byte, 67108865 in all.
    const String huge(size_t(64) << 20 | 1, 'x');
    EXPECT_THROW(ZQWriteFileAtomically(Path(), huge), EZQException);
    String back;
    // The size has to be refused before the old file is replaced, so its contents are still there.
    ASSERT_TRUE(ZQReadWholeFile(Path(), back));
    EXPECT_EQ(back, "old");
}
