// The string history: most recent first under numbered values, line breaks kept in one line,
// and its assertions.
#include <gtest/gtest.h>

#include <ostream>

#include "base/ZQAssertion.h"
#include "base/ZQMemoryStorage.h"
#include "controls/ZQStringHistory.h"
#include "tests/support/CountingStorage.h"

namespace {
// Runs TZQStringHistory against an in-memory storage and checks both what it returns and the raw
// values it leaves under its key. The fixture gives each test a storage of its own, so nothing
// carries over between tests. The parameterized suite prepares two storages alike, fills one with
// single Add calls and the other with AddAll, and compares the whole key, so the one-by-one result
// serves as the expected value. The last test puts a counting storage in between to see how often
// AddAll lists the value names.
class StringHistory : public ::testing::Test
{
protected:
    TComPtr<IZQValueStorage> Storage = ZQCreateMemoryStorage();

    String Raw(const String& Name)
    {
        // ReadString takes only a value name, so the key has to be opened before each read. The
        // default "<missing>" keeps an absent value apart from a stored empty one, which a test
        // below relies on.
        ZQOpenAbsoluteKey(Storage.Get(), "App\\Recent", false);
        return Storage->ReadString(Name, "<missing>");
    }
    std::vector<String> Items(const TZQStringHistory& H)
    {
        std::vector<String> out;
        for (int i = 0; i < H.Count(); ++i)
            out.push_back(H.GetItem(i));
        return out;
    }
};
} // namespace

TEST_F(StringHistory, MostRecentFirstWithinMaxCount)
{
    TZQStringHistory h(Storage.Get(), "File", "App\\Recent", 3);
    for (const char* t : {"a", "b", "c", "d"})
        h.Add(t);
    // After the fourth add, File0 to File2 hold d, c and b, and a has moved on to File3. A maximum
    // of 3 can thus leave four values in the storage, of which three count.
    EXPECT_EQ(Items(h), (std::vector<String>{"d", "c", "b"}));
    EXPECT_EQ(h.Count(), 3);
    // The oldest went to the position no read reaches.
    EXPECT_EQ(Raw("File3"), "a");
    EXPECT_EQ(h.GetItem(3), "");
}

TEST_F(StringHistory, AddingAKnownTextMovesItToTheFront)
{
    TZQStringHistory h(Storage.Get(), "File", "App\\Recent", 5);
    for (const char* t : {"one", "two", "three"})
        h.Add(t);
    // The match ignores case, and the new spelling replaces the old: "two" is gone and "TWO"
    // stands in front.
    h.Add("TWO");
    EXPECT_EQ(Items(h), (std::vector<String>{"TWO", "three", "one"}));
    int32_t index = 0;
    EXPECT_TRUE(h.Find("Three", index));
    EXPECT_EQ(index, 1);
    // A miss also writes the index: the 1 from the previous search must not survive it.
    EXPECT_FALSE(h.Find("four", index));
    EXPECT_EQ(index, -1);
}

TEST_F(StringHistory, LineBreaksAreStoredInOneLine)
{
    TZQStringHistory h(Storage.Get(), "Cmd", "App\\Recent", 4);
    h.Add("first\nsecond\r\nthird");
    // Each \n is stored as the bytes C3 BE and each \r as C3 BF, so \r\n becomes C3 BF C3 BE.
    EXPECT_EQ(Raw("Cmd0"), "first\xC3\xBEsecond\xC3\xBF\xC3\xBEthird");
    EXPECT_EQ(h.GetItem(0), "first\nsecond\r\nthird");
    h.Add("other");
    // The repeated text must be recognised although its stored form differs from the text passed
    // in; otherwise Count would be 3.
    h.Add("first\nsecond\r\nthird");
    EXPECT_EQ(h.Count(), 2);
    EXPECT_EQ(h.GetItem(0), "first\nsecond\r\nthird");
}

TEST_F(StringHistory, TextIsCleanedBeforeItIsStored)
{
    TZQStringHistory h(Storage.Get(), "Cmd", "App\\Recent", 4);
    h.Add("  &Open &File\t\n");
    EXPECT_EQ(h.GetItem(0), "Open File");
    // Blanks alone are cleaned to an empty text and still take position 0, which moves "Open File"
    // to position 1. The empty text added afterwards moves nothing.
    h.Add(" \t ");
    EXPECT_EQ(Raw("Cmd0"), "");
    EXPECT_EQ(h.GetItem(1), "Open File");
    h.Add(""); // nothing at all is not added
    EXPECT_EQ(h.GetItem(1), "Open File");
}

TEST_F(StringHistory, ClearAndCountSeeOnlyTheirPrefix)
{
    ZQOpenAbsoluteKey(Storage.Get(), "App\\Recent", true);
    Storage->WriteString("Other", "stays");
    Storage->WriteString("file7", "a lower-case name counts too");
    TZQStringHistory h(Storage.Get(), "File", "App\\Recent", 10);
    h.Add("x");
    // File0 from the add and file7 from the storage: the prefix is compared without regard to
    // case, and the numbers may have gaps.
    EXPECT_EQ(h.Count(), 2);
    h.Clear();
    EXPECT_EQ(h.Count(), 0);
    EXPECT_EQ(Raw("Other"), "stays");
    TZQStringHistory missing(Storage.Get(), "File", "No\\Such\\Key", 10);
    EXPECT_EQ(missing.Count(), 0);
    EXPECT_EQ(missing.GetItem(0), "");
}

TEST_F(StringHistory, MissingSettingsAreAssertionFailures)
{
    struct
    {
        IZQValueStorage* Storage;
        const char* Prefix;
        const char* Key;
        const char* Named;
    } cases[] = {{Storage.Get(), "", "K", "value prefix"},
                 {Storage.Get(), "P", "", "key path"},
                 {nullptr, "P", "K", "storage"},
                 {nullptr, "", "", "value prefix"}}; // checked in that order
    for (auto& c : cases) {
        // The constructor stands outside the try block: it has to accept missing settings, and the
        // assertion is expected only from Add.
        TZQStringHistory h(c.Storage, c.Prefix, c.Key, 3);
        try {
            h.Add("x");
            ADD_FAILURE() << "no assertion for " << c.Named;
        } catch (const EAssertionFailed& e) {
            EXPECT_NE(String(e.what()).find("Assertion failure"), String::npos);
            EXPECT_NE(String(e.what()).find("ZQControls"), String::npos);
            EXPECT_NE(String(e.what()).find(c.Named), String::npos) << e.what();
        }
    }
}

// ---- Adding many texts at once ------------------------------------------------------------------

namespace {
// Every value of the key, in the storage's order, as "name=value".
std::vector<String> KeyContents(IZQValueStorage* Storage)
{
    std::vector<String> out;
    // A key that does not open gives an empty list, so two storages that both lack it compare as
    // equal.
    if (!ZQOpenAbsoluteKey(Storage, "App\\Recent", false))
        return out;
    std::vector<String> names;
    ZQReadValueNames(Storage, names);
    for (const String& n : names)
        out.push_back(n + "=" + Storage->ReadString(n, "<missing>"));
    return out;
}

struct TAddAllCase
{
    // Also becomes the last part of the test's name, so it must be unique and hold only characters
    // googletest accepts there.
    const char* Name;
    std::vector<std::pair<String, String>> Stored; // written under the key first
    int32_t MaxCount;
    std::vector<String> Texts;
};

// Found by googletest through argument-dependent lookup, so it must stay in the namespace of
// TAddAllCase. Without it, failures would show the case's raw bytes.
void PrintTo(const TAddAllCase& C, std::ostream* Os)
{
    *Os << C.Name;
}

class StringHistoryAddAll : public ::testing::TestWithParam<TAddAllCase>
{
};
} // namespace

// AddAll leaves the storage exactly as adding the texts one by one does, whatever the key held.
TEST_P(StringHistoryAddAll, StoresWhatAddingOneByOneStores)
{
    const TAddAllCase& c = GetParam();
    TComPtr<IZQValueStorage> one = ZQCreateMemoryStorage(), all = ZQCreateMemoryStorage();
    for (IZQValueStorage* s : {one.Get(), all.Get()}) {
        ZQOpenAbsoluteKey(s, "App\\Recent", true);
        for (const auto& [name, value] : c.Stored)
            s->WriteString(name, value);
    }
    TZQStringHistory byOne(one.Get(), "Entry", "App\\Recent", c.MaxCount);
    for (const String& t : c.Texts)
        byOne.Add(t);
    TZQStringHistory atOnce(all.Get(), "Entry", "App\\Recent", c.MaxCount);
    atOnce.AddAll(c.Texts);
    // Compares names, values and their order, including foreign names and entries beyond MaxCount,
    // which GetItem would not show.
    EXPECT_EQ(KeyContents(all.Get()), KeyContents(one.Get()));
}

namespace {
// Many texts from few words, in mixed case, some blank: every add finds, moves and drops entries.
std::vector<String> MixedTexts(int Count)
{
    const char* words[] = {"alpha", "Beta", "GAMMA",    "beta",      "delta",
                           "Alpha", "  ",   "e&psilon", "two\nlines"};
    std::vector<String> out;
    unsigned x = 12345;
    for (int i = 0; i < Count; ++i) {
        // The fixed seed and the wrapping unsigned arithmetic give the same texts on every run, so
        // a failure can be repeated.
        x = x * 1103515245u + 12345u;
        unsigned pick = (x >> 16) % 40;
        // Picks 0 to 8 take a word; 9 to 39 give a number below 23, such as 9 * 7 % 23 = 17. These
        // 31 picks share 23 numbers, so repeats are frequent.
        out.push_back(pick < 9 ? String(words[pick]) : "text " + std::to_string(pick * 7 % 23));
    }
    return out;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(
    Cases, StringHistoryAddAll,
    ::testing::Values(
        TAddAllCase{"EmptyKeyPastMaxCount", {}, 3, {"a", "b", "c", "d", "e"}},
        TAddAllCase{"KnownTextsInAnyCase", {}, 5, {"one", "two", "three", "TWO", "one", "Three", "four"}},
        TAddAllCase{"TheDroppedEntryComesBack", {}, 3, {"a", "b", "c", "d", "a", "e", "b"}},
        TAddAllCase{
            "FullStoredHistory",
            {{"Entry0", "x"}, {"Entry1", "y"}, {"Entry2", "z"}, {"Entry3", "old"}, {"Entry4", "older"}},
            3,
            {"new", "older", "y", "old"}},
        TAddAllCase{"BlankTextsBetween", {}, 6, {"a", " ", "b", "", "\t", "c", "a"}},
        TAddAllCase{"CleanedAndLineBreaks", {}, 4, {"&Open", " open ", "x\ny", "X\nY", "z\r\n"}},
        TAddAllCase{"ForeignNamesWithThePrefix",
                    {{"entry7", "lower-case name"}, {"Other", "stays"}, {"Entry0", "a"}},
                    4,
                    {"b", "c", "a", "d"}},
        TAddAllCase{
            "GapsAndEmptyValues", {{"Entry0", "a"}, {"Entry2", "c"}, {"Entry3", ""}}, 8, {"d", "c", "e"}},
        TAddAllCase{"LeadingZeroName", {{"Entry0", "a"}, {"Entry01", "b"}}, 5, {"c", "b"}},
        TAddAllCase{"NoRoomAtAll", {{"Entry0", "a"}}, 0, {"b", "c"}},
        TAddAllCase{"NegativeMaxCount", {}, -2, {"b", "c", "b"}},
        TAddAllCase{"ManyMixedTexts", {}, 12, MixedTexts(400)},
        TAddAllCase{"ManyMixedTextsUnlimited", {}, 1000, MixedTexts(400)}),
    [](const ::testing::TestParamInfo<TAddAllCase>& I) { return std::string(I.param.Name); });

TEST_F(StringHistory, AddAllReadsPlainEntriesOnce)
{
    // The plain pointer is kept to read the counter later; it is valid only while the storage
    // below holds the object.
    auto* counting = new TCountingStorage(ZQCreateMemoryStorage(), false);
    TComPtr<IZQValueStorage> storage(counting);
    TZQStringHistory h(storage.Get(), "Entry", "App\\Recent", 500);
    std::vector<String> texts;
    // Texts 0 to 249 come first, then 0 to 49 again. The repeats move to the front, so "text 49"
    // ends first and "text 50" last of 250; the maximum of 500 drops none.
    for (int i = 0; i < 300; ++i)
        texts.push_back("text " + std::to_string(i % 250));
    h.AddAll(texts);
    // Checked before Count and GetItem run, so that only AddAll's own listings are in the number.
    EXPECT_EQ(counting->NameListings, 1);
    EXPECT_EQ(h.Count(), 250);
    EXPECT_EQ(h.GetItem(0), "text 49");
    EXPECT_EQ(h.GetItem(249), "text 50");
}
