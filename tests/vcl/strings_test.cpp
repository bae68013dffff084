/*
 * Checks the string list: sorting and lookup, duplicates, change events, object ownership, index
 * errors, and the text, comma-text, name=value and file forms. Most cases fill a list, change it
 * and compare all its lines at once through a helper that copies them into a vector. Two small
 * helpers make side effects countable: one hooks the change events of a list, the other counts its
 * own live instances. Form conversions are also run both ways, so what one direction writes the
 * other must read back to equal lines.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include "platform/vcl/Classes.h"
#include "tests/support/TempFolder.h"

namespace {

// Counts change events, so brackets and no-op paths can be checked.
struct TEventCounter
{
    // The handlers capture this and replace those already set on L, so the counter must stay where
    // it is, uncopied, for as long as L reports changes.
    explicit TEventCounter(TStringList& L)
    {
        L.OnChanging = [this](TObject*) { ++Changing; };
        L.OnChange = [this](TObject* Sender) {
            ++Changed;
            LastSender = Sender;
        };
    }
    int Changing = 0;
    int Changed = 0;
    TObject* LastSender = nullptr;
};

// Counts live instances in an int of the caller, which must outlive them. The destructor is
// virtual, so deleting through a TObject pointer is counted too.
struct TTracked : TObject
{
    explicit TTracked(int& Alive) : FAlive(Alive) { ++FAlive; }
    ~TTracked() override { --FAlive; }
    int& FAlive;
};

// Copies the lines in list order, so that one comparison covers both content and count.
std::vector<String> Items(const TStrings& L)
{
    std::vector<String> r;
    for (int i = 0; i < L.GetCount(); ++i)
        r.push_back(L.Get(i));
    return r;
}

TEST(StringList, SortedListsOrderWithoutLetterCaseByDefault)
{
    TStringList l;
    l.AddStrings({"pear", "Apple", "\xC3\x84pfel", "banana", "apple"}); // "Äpfel"
    l.SetSorted(true);
    // Stable: "Apple" stays before "apple"; Ä sorts by code point after the ASCII letters.
    EXPECT_EQ(Items(l), (std::vector<String>{"Apple", "apple", "banana", "pear", "\xC3\x84pfel"}));
    int index = -1;
    EXPECT_TRUE(l.Find("BANANA", index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(l.Find("cherry", index));
    EXPECT_EQ(index, 3);                     // where it would go
    EXPECT_EQ(l.IndexOf("\xC3\xA4PFEL"), 4); // "äPFEL": case folding beyond ASCII
    // Add returns the place that Find gave for the missing line, and "pear" moves on to 4.
    EXPECT_EQ(l.Add("cherry"), 3);
    // The order of a sorted list fixes each line's place, so calls that name a position are
    // refused.
    EXPECT_THROW(l.Insert(0, "x"), EListError);
    EXPECT_THROW(l.Put(0, "x"), EListError);
    EXPECT_THROW(l.Move(0, 2), EListError);
    EXPECT_EQ(l.GetCount(), 6); // the refused move kept the line

    l.SetCaseSensitive(true); // re-sorts: upper case before lower case
    EXPECT_EQ(l.Get(0), "Apple");
    EXPECT_EQ(l.IndexOf("BANANA"), -1);
}

TEST(StringList, DuplicatesInSortedLists)
{
    // Count is the size after adding "b", "a" and "B"; Throws marks the setting that refuses "B".
    struct TCase
    {
        TDuplicates Dup;
        int Count;
        bool Throws;
    };
    for (TCase c : {TCase{dupIgnore, 2, false}, TCase{dupAccept, 3, false}, TCase{dupError, 2, true}}) {
        SCOPED_TRACE(int(c.Dup));
        TStringList l;
        l.SetSorted(true);
        l.SetDuplicates(c.Dup);
        l.Add("b");
        l.Add("a");
        // The list is "a", "b", and "B" equals "b" without letter case. Both settings that do not
        // throw answer 1: dupIgnore with the index of the line already there, dupAccept with the
        // place of the new one.
        if (c.Throws) {
            try {
                l.Add("B");
                ADD_FAILURE();
            } catch (const EListError& e) {
                EXPECT_EQ(e.Message(), "String list does not allow duplicates");
            }
        } else
            EXPECT_EQ(l.Add("B"), 1);
        EXPECT_EQ(l.GetCount(), c.Count);
    }
    TStringList unsorted; // duplicates only matter to sorted lists
    unsorted.SetDuplicates(dupError);
    unsorted.AddStrings({"a", "a"});
    EXPECT_EQ(unsorted.GetCount(), 2);
}

TEST(StringList, UpdateBracketsReportOnceAtTheEnd)
{
    TStringList l;
    TEventCounter ev(l);
    l.Add("a");
    EXPECT_EQ(ev.Changing, 1);
    EXPECT_EQ(ev.Changed, 1);
    EXPECT_EQ(ev.LastSender, &l);

    // However many changes and inner brackets lie between the outer pair, they add one to each
    // counter, here from 1 to 2.
    l.BeginUpdate();
    l.BeginUpdate();
    l.Add("b");
    l.Delete(0);
    l.EndUpdate();
    EXPECT_EQ(ev.Changed, 1); // the inner bracket holds it
    l.EndUpdate();
    EXPECT_EQ(ev.Changing, 2);
    EXPECT_EQ(ev.Changed, 2);

    l.SetText("x\ny\nz\n"); // one bracket around Clear and three Adds
    EXPECT_EQ(ev.Changed, 3);
    l.Clear();
    l.Clear(); // nothing to clear: no event
    EXPECT_EQ(ev.Changed, 4);
}

TEST(StringList, OwnedObjectsAreFreedWithTheirLines)
{
    int alive = 0;
    {
        // Passing true makes the list the owner: an object is deleted together with its line.
        TStringList l(true);
        l.AddObject("a", new TTracked(alive));
        l.AddObject("b", new TTracked(alive));
        l.AddObject("c", new TTracked(alive));
        l.AddObject("d", new TTracked(alive));
        l.Delete(0);
        EXPECT_EQ(alive, 3);
        // The lines are "b", "c", "d" now. A move done as a plain delete and insert would free the
        // object of "b" on the way.
        l.Move(0, 2); // moving keeps the object
        EXPECT_EQ(alive, 3);
        EXPECT_EQ(Items(l), (std::vector<String>{"c", "d", "b"}));
        l.Clear();
        EXPECT_EQ(alive, 0);
        // Leaves one object in the list, so that the closing brace tests the destructor.
        l.AddObject("e", new TTracked(alive));
    }
    EXPECT_EQ(alive, 0); // destroyed with the list

    TStringList notOwning;
    // This object lives on the stack, so a list that deleted it would be wrong; alive goes from 0
    // to 1 and must stay there after Clear.
    TTracked t(alive);
    notOwning.AddObject("t", &t);
    notOwning.Clear();
    EXPECT_EQ(alive, 1);
}

TEST(StringList, IndexErrorsNameTheIndex)
{
    TStringList l;
    l.Add("a");
    // The only line has index 0. Insert gets 2 because in the VCL an index equal to the count,
    // here 1, appends.
    for (auto op : std::vector<std::function<void()>>{[&] { l.Get(1); }, [&] { l.Delete(-1); },
                                                      [&] { l.Insert(2, "x"); }, [&] { l.Exchange(0, 5); },
                                                      [&] { l.GetObject(3); }}) {
        try {
            op();
            ADD_FAILURE();
        } catch (const EListError& e) {
            // rfind with position 0 can only match at the start, which makes this a prefix test.
            EXPECT_EQ(e.Message().rfind("List index out of bounds (", 0), 0u) << e.Message();
        }
    }
    try {
        l.Get(7);
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (7)");
    }
}

TEST(StringList, TextSplitsOnEveryLineBreak)
{
    struct TCase
    {
        const char* Text;
        std::vector<String> Lines;
    };
    // A break ends a line instead of separating two: "a\nb\n" gives two lines and "\n" one empty
    // line, while text after the last break is a line as well. CRLF counts as one break, and so
    // does a lone CR.
    const TCase cases[] = {
        {"", {}},     {"a", {"a"}},         {"a\nb\n", {"a", "b"}}, {"a\r\nb\r\n\r\nc", {"a", "b", "", "c"}},
        {"\n", {""}}, {"a\rb", {"a", "b"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        TStringList l;
        l.SetText(c.Text);
        EXPECT_EQ(Items(l), c.Lines);
    }
    TStringList l;
    l.AddStrings({"a", "", "b"});
    // Each line is written with a break after it, the last one too, so the empty line shows as two
    // breaks in a row.
    EXPECT_EQ(l.GetText(), "a\n\nb\n");
}

TEST(StringList, CommaTextQuotesWhatNeedsIt)
{
    TStringList l;
    l.AddStrings({"plain", "with space", "say \"hi\"", "a,b", ""});
    // Inner quotes are doubled. The last, empty line leaves nothing but the trailing comma, which
    // reading back must turn into an empty line again.
    EXPECT_EQ(l.GetCommaText(), "plain,\"with space\",\"say \"\"hi\"\"\",\"a,b\",");
    TStringList back;
    back.SetCommaText(l.GetCommaText());
    EXPECT_EQ(Items(back), Items(l));
    // Outside quotes a blank separates like a comma, but blanks at the ends or beside a comma add
    // no empty lines.
    back.SetCommaText(" one two ,three,\"four five\" ");
    EXPECT_EQ(Items(back), (std::vector<String>{"one", "two", "three", "four five"}));
}

TEST(StringList, NamesAndValues)
{
    TStringList l;
    l.AddStrings({"Width=10", "height=20", "plain"});
    EXPECT_EQ(l.GetValue("HEIGHT"), "20");
    EXPECT_EQ(l.GetName(0), "Width");
    // A line without "=" has no name, so the answer is empty and not the whole line.
    EXPECT_EQ(l.GetName(2), "");
    EXPECT_EQ(l.IndexOfName("width"), 0);
    // An unknown name is appended as a new line, here at index 3; a known one is rewritten in
    // place.
    l.SetValue("Depth", "5");
    EXPECT_EQ(l.Get(3), "Depth=5");
    l.SetValue("Width", "11");
    EXPECT_EQ(l.Get(0), "Width=11");
    l.SetValue("Width", ""); // an empty value removes the line
    EXPECT_EQ(l.IndexOfName("Width"), -1);
    // Removing the Width line moved "height=20" up to index 0.
    EXPECT_EQ(l.GetValueFromIndex(0), "20");
}

TEST(StringList, AssignExchangeCustomSortAndEquals)
{
    TStringList a, b;
    a.AddStrings({"one", "two", "three"});
    TEventCounter ev(b);
    b.Assign(&a);
    EXPECT_EQ(ev.Changed, 1); // one bracket
    EXPECT_TRUE(b.Equals(&a));
    b.Exchange(0, 2);
    EXPECT_EQ(Items(b), (std::vector<String>{"three", "two", "one"}));
    EXPECT_FALSE(b.Equals(&a));
    // The comparer gets indexes, not lines, and looks the text up itself. "two" and "one" tie at
    // length 3 and keep their order; "three", with 5, goes last.
    b.CustomSort([](TStringList* L, int i, int j) { return int(L->Get(i).size()) - int(L->Get(j).size()); });
    EXPECT_EQ(Items(b), (std::vector<String>{"two", "one", "three"}));
    TComponent c(nullptr);
    EXPECT_THROW(b.Assign(&c), EConvertError);
}

TEST(StringList, FilesRoundTripAndAMissingFileChangesNothing)
{
    TTempFolder dir;
    String path = dir.File("lines.txt");
    TStringList l;
    // The literal is split before "e" because that is a hex digit, which the \x9F escape would
    // take in. The empty last line must survive the round trip as well.
    l.AddStrings({"first",
                  "Gr\xC3\xBC\xC3\x9F"
                  "e",
                  ""});
    l.SaveToFile(path);
    TStringList back;
    back.LoadFromFile(path);
    EXPECT_TRUE(back.Equals(&l));

    String missing = dir.File("missing.txt");
    try {
        back.LoadFromFile(missing);
        ADD_FAILURE();
    } catch (const EFOpenError& e) {
        EXPECT_NE(e.Message().find(missing), String::npos) << e.Message();
        EXPECT_NE(e.Message().find("No such file"), String::npos) << e.Message();
    }
    // The failed load must leave the lines read earlier untouched.
    EXPECT_TRUE(back.Equals(&l));

    {
        TFileStream f(path, fmCreate); // a file written elsewhere: CRLF and a byte-order mark
        const char raw[] = "\xEF\xBB\xBFx\r\ny\r\n";
        // sizeof counts the terminating zero, which does not belong in the file.
        f.WriteBuffer(raw, sizeof raw - 1);
    }
    back.LoadFromFile(path);
    EXPECT_EQ(Items(back), (std::vector<String>{"x", "y"}));
}

} // namespace
