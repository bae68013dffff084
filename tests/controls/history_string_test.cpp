// The string history: most recent first under numbered values, line breaks kept in one line,
// and its assertions.
#include <gtest/gtest.h>

#include "base/ZQAssertion.h"
#include "base/ZQMemoryStorage.h"
#include "controls/ZQStringHistory.h"

namespace {
class StringHistory : public ::testing::Test
{
protected:
    TComPtr<IZQValueStorage> Storage = ZQCreateMemoryStorage();

    String Raw(const String& Name)
    {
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
    h.Add("TWO");
    EXPECT_EQ(Items(h), (std::vector<String>{"TWO", "three", "one"}));
    int32_t index = 0;
    EXPECT_TRUE(h.Find("Three", index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(h.Find("four", index));
    EXPECT_EQ(index, -1);
}

TEST_F(StringHistory, LineBreaksAreStoredInOneLine)
{
    TZQStringHistory h(Storage.Get(), "Cmd", "App\\Recent", 4);
    h.Add("first\nsecond\r\nthird");
    EXPECT_EQ(Raw("Cmd0"), "first\xC3\xBEsecond\xC3\xBF\xC3\xBEthird");
    EXPECT_EQ(h.GetItem(0), "first\nsecond\r\nthird");
    h.Add("other");
    h.Add("first\nsecond\r\nthird");
    EXPECT_EQ(h.Count(), 2);
    EXPECT_EQ(h.GetItem(0), "first\nsecond\r\nthird");
}

TEST_F(StringHistory, TextIsCleanedBeforeItIsStored)
{
    TZQStringHistory h(Storage.Get(), "Cmd", "App\\Recent", 4);
    h.Add("  &Open &File\t\n");
    EXPECT_EQ(h.GetItem(0), "Open File");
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
