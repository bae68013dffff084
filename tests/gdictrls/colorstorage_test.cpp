// The colour storage: its count rules, entries and events, equality, the fills, and its payload in
// streams and form files, damaged payloads included.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include <sys/resource.h>

#include "gdictrls/ZQColorStorage.h"
#include "platform/vcl/Classes.h"
#include "platform/vcl/MemoryStream.h"
#include "platform/vcl/Streaming.h"
#include "platform/win/Gdi.h"

namespace {

// A component with a published colour storage, as the colour controls publish theirs.
class TColorHolder : public TComponent
{
    ZQ_CLASS(TColorHolder)
public:
    using TComponent::TComponent;
    // The holder keeps ownership; callers change the storage in place and must not free it.
    TZQColorStorage* GetColors() const { return FColors.get(); }
    // The entries are copied into the holder's own storage, so the caller keeps its object and
    // FColors is never replaced.
    void SetColors(TZQColorStorage* Value) { FColors->Assign(Value); }

private:
    // It exists from construction on, so the getter gives no null, even before a form file is
    // read.
    std::unique_ptr<TZQColorStorage> FColors = std::make_unique<TZQColorStorage>();
};
// This publishes the storage as "Colors", the name that prefixes the binary property in the form
// text.
ZQ_IMPLEMENT_CLASS(TColorHolder, TComponent, [](TClassBuilder<TColorHolder>& B) {
    B.Object("Colors", &TColorHolder::GetColors, &TColorHolder::SetColors);
})

// Counts the storage's events.
struct TEventLog
{
    // Both handlers capture this, so a log must stay at its address for as long as the storage can
    // fire events.
    explicit TEventLog(TZQColorStorage& S)
    {
        S.OnColorItemChanged = [this](int32_t Index) { Items.push_back(Index); };
        S.OnAllColorsChanged = [this](TObject*) { ++All; };
    }
    // The indices are kept in the order they fired, so tests can check which entries changed as
    // well as how many.
    std::vector<int32_t> Items;
    int All = 0;
};

// The text is compared letter for letter with the raised one, spelling included. The upper bound
// is 2^29 - 1, so that many 4-byte entries stay just under 2 GiB.
String Message(int32_t Count)
{
    return Format("Inavlid Color Count %d, must be between %d and %d.", Count, 0, 536870911);
}

} // namespace

TEST(ColorStorage, CountsOutsideTheRangeRaiseAndChangeNothing)
{
    TZQColorStorage s(3);
    s.SetColor(1, clRed);
    // These are the nearest values outside each end and the lowest an int32_t can hold.
    for (int32_t bad : {-1, 536870912, std::numeric_limits<int32_t>::min()}) {
        try {
            s.SetColorCount(bad);
            ADD_FAILURE() << bad << " accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), Message(bad));
        }
        // The count must be checked before the list is touched, or a refused call would leave it
        // altered.
        EXPECT_EQ(s.GetColorCount(), 3);
        EXPECT_EQ(s.GetColor(1), clRed);
    }
    EXPECT_THROW(TZQColorStorage(-5), Exception);
}

TEST(ColorStorage, GrowingKeepsEntriesAndAddsBlackShrinkingCuts)
{
    TZQColorStorage s(2);
    s.SetColor(0, clBlue);
    s.SetColor(1, clLime);
    s.SetColorCount(5);
    EXPECT_EQ(s.GetColor(0), clBlue);
    EXPECT_EQ(s.GetColor(1), clLime);
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(s.GetColor(i), 0) << "gained entry " << i;
    // Entry 1 was lime. It is cut and then gained again, and must be black like any new entry.
    s.SetColorCount(1);
    s.SetColorCount(2);
    EXPECT_EQ(s.GetColor(1), 0) << "a cut entry does not come back";
}

TEST(ColorStorage, EntriesOutsideTheListReadBlackAndIgnoreWrites)
{
    TZQColorStorage s(2);
    TEventLog log(s);
    s.SetColor(0, clRed);
    // Writing the colour an entry already has fires no event.
    s.SetColor(0, clRed);
    // Index 2 equals the count, so it is the first one past the end.
    s.SetColor(2, clRed);
    s.SetColor(-1, clRed);
    EXPECT_EQ(log.Items, std::vector<int32_t>{0}) << "one event, for the one real change";
    EXPECT_EQ(s.GetColor(2), 0);
    EXPECT_EQ(s.GetColor(-1), 0);
    EXPECT_EQ(s.IndexOfColor(clRed), 0);
    EXPECT_EQ(s.IndexOfColor(clBlue), -1);
    s.SetColor(1, clBtnFace); // system colours are stored as they come
    EXPECT_EQ(s.GetColor(1), clBtnFace);
}

TEST(ColorStorage, AssignCopiesAndAlwaysTellsOthersRaise)
{
    TZQColorStorage a(3), b(3);
    TEventLog log(b);
    // Both lists hold three black entries, so nothing differs, yet the event is still due.
    b.Assign(&a);
    EXPECT_EQ(log.All, 1) << "even when nothing differed";
    a.SetColorCount(4);
    a.SetColor(3, clYellow);
    b.Assign(&a);
    EXPECT_EQ(log.All, 2);
    EXPECT_TRUE(b.IsEqualTo(&a));
    // A copy is announced once as a whole and not entry by entry.
    EXPECT_TRUE(log.Items.empty());
    TPersistent other;
    EXPECT_THROW(b.Assign(&other), EConvertError);
}

TEST(ColorStorage, Equality)
{
    TZQColorStorage a, b, c(2), d(2), e(3);
    EXPECT_FALSE(a.IsEqualTo(nullptr));
    EXPECT_TRUE(a.IsEqualTo(&b)) << "two empty storages";
    EXPECT_TRUE(c.IsEqualTo(&d));
    // The difference lies in the second byte, so comparing the lowest bytes alone would miss it.
    d.SetColor(1, TColor(0x00000100)); // one differing byte
    EXPECT_FALSE(c.IsEqualTo(&d));
    // The shared entries are all black; only the counts, 2 and 3, differ.
    EXPECT_FALSE(c.IsEqualTo(&e));
}

TEST(ColorStorage, DefaultFillStopsAtTheTableOrTheList)
{
    // One list is shorter than the 16 default colours and the other longer, so each of the two
    // limits is met once.
    TZQColorStorage small(10), big(20);
    TEventLog log(small);
    small.FillWithDefaultColors();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(small.GetColor(i), ZQDefaultColors[i]) << i;
    // Entries that already held their default colour (black at 4 and 8) fire nothing.
    EXPECT_EQ(log.Items, (std::vector<int32_t>{0, 1, 2, 3, 5, 6, 7, 9}));
    EXPECT_EQ(ZQDefaultColors[5], TColor(0x000F0000)) << "dark entries use 15, not 128";
    // Aqua marks the entries past the table, to show that the default fill leaves them alone.
    for (int i = 16; i < 20; ++i)
        big.SetColor(i, clAqua);
    big.FillWithDefaultColors();
    for (int i = 16; i < 20; ++i)
        EXPECT_EQ(big.GetColor(i), clAqua) << i;
    // Unlike the default fill, this one runs to the end of the list, so the aqua at 16 to 19 goes
    // too.
    big.FillWithColor(clGreen);
    EXPECT_EQ(big.IndexOfColor(clAqua), -1);
}

TEST(ColorStorage, SystemFillWritesThePaletteTwentyAtMostWithoutEvents)
{
    TZQColorStorage s(30);
    // Fuchsia shows afterwards which entries the fill did not reach.
    for (int i = 0; i < 30; ++i)
        s.SetColor(i, clFuchsia);
    // The log is attached only now, so the events of the loop above are not counted.
    TEventLog log(s);
    s.FillWithSystemColors();
    PALETTEENTRY pal[20];
    ASSERT_EQ(GetPaletteEntries(GetStockObject(DEFAULT_PALETTE), 0, 20, pal), 20u);
    // A TColor holds red in its lowest byte, so red is not shifted, green moves up by 8 bits and
    // blue by 16.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(s.GetColor(i), TColor(pal[i].peRed | pal[i].peGreen << 8 | pal[i].peBlue << 16)) << i;
    for (int i = 20; i < 30; ++i)
        EXPECT_EQ(s.GetColor(i), clFuchsia) << i;
    EXPECT_TRUE(log.Items.empty());
    // The second argument fills the list on construction, here cut off at three entries.
    TZQColorStorage made(3, true);
    EXPECT_EQ(made.GetColor(2), s.GetColor(2));
}

TEST(ColorStorage, PayloadIsTheCountThenTheEntries)
{
    TZQColorStorage s(3);
    s.SetColor(0, TColor(0x00112233));
    s.SetColor(1, TColor(0x00445566));
    s.SetColor(2, clBtnFace);
    TMemoryStream out;
    s.WriteToStream(&out);
    // Four bytes for the count and 3 * 4 for the entries make 16.
    ASSERT_EQ(out.GetSize(), 16);
    int32_t words[4];
    // Writing leaves the position at the end, so the stream is rewound before each read.
    out.SetPosition(0);
    out.ReadBuffer(words, 16);
    EXPECT_EQ(words[0], 3);
    EXPECT_EQ(words[1], 0x00112233);
    // Word 0 is the count, so entry 2 is word 3. A system colour is written as it is stored, not
    // as the RGB value it stands for.
    EXPECT_EQ(words[3], clBtnFace);

    TZQColorStorage back;
    TEventLog log(back);
    out.SetPosition(0);
    back.ReadFromStream(&out);
    EXPECT_TRUE(back.IsEqualTo(&s));
    // Reading replaces the whole list but fires neither event, unlike Assign.
    EXPECT_TRUE(log.Items.empty());
    EXPECT_EQ(log.All, 0);

    TMemoryStream empty;
    TZQColorStorage().WriteToStream(&empty);
    EXPECT_EQ(empty.GetSize(), 4);
}

TEST(ColorStorage, DamagedPayloadsFailAndKeepTheStorage)
{
    // Words is the raw payload, count first, and Error the exact message that reading it must
    // raise.
    struct TCase
    {
        const char* Name;
        std::vector<int32_t> Words;
        String Error;
    } cases[] = {
        {"negative count", {-7}, Message(-7)},
        {"count above the range", {536870912, 1, 2}, Message(536870912)},
        {"fewer entries than the count", {3, 1, 2}, "Stream read error"},
        {"no count at all", {}, "Stream read error"},
        // A claim of 2 GiB in a 16-byte payload fails before anything is reserved.
        {"largest count, three entries", {536870911, 1, 2, 3}, "Stream read error"},
    };
    for (const TCase& c : cases) {
        TZQColorStorage s(2);
        // A red entry in a list of two shows afterwards that neither the count nor the colours
        // were touched.
        s.SetColor(1, clRed);
        TMemoryStream in;
        for (int32_t w : c.Words)
            in.WriteBuffer(&w, 4);
        in.SetPosition(0);
        try {
            s.ReadFromStream(&in);
            ADD_FAILURE() << c.Name << ": read";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Error) << c.Name;
        }
        // The list may be replaced only once the whole payload is in, or a short one would leave
        // it half read.
        EXPECT_EQ(s.GetColorCount(), 2) << c.Name;
        EXPECT_EQ(s.GetColor(1), clRed) << c.Name;
    }
}

TEST(ColorStorage, FormFilesCarryTheColoursAsOneBinaryProperty)
{
    RegisterClass(TColorHolder::StaticClass());
    TColorHolder holder(nullptr);
    holder.SetName("Holder");
    holder.GetColors()->SetColorCount(3);
    holder.GetColors()->SetColor(0, TColor(0x00112233));
    holder.GetColors()->SetColor(2, clRed);
    String text = WriteComponentToText(&holder);
    EXPECT_NE(text.find("Colors.TZQColorStorageColors = {"), String::npos) << text;
    // Each value is written with its lowest byte first: 3 gives 03000000, 0x00112233 gives
    // 33221100, the unset entry 00000000 and red FF000000.
    EXPECT_NE(text.find("030000003322110000000000FF000000"), String::npos) << text;

    TColorHolder back(nullptr);
    ReadComponentFromText(text, &back);
    EXPECT_TRUE(back.GetColors()->IsEqualTo(holder.GetColors()));
    // Even an empty storage is written, so that reading gives an empty list and not the default.
    holder.GetColors()->SetColorCount(0);
    EXPECT_NE(WriteComponentToText(&holder).find("00000000"), String::npos);
}

TEST(ColorStorage, AFormFileWithABadCountFailsToLoad)
{
    RegisterClass(TColorHolder::StaticClass());
    TColorHolder back(nullptr);
    // With one entry in place, a refused load can be told from one that emptied the list.
    back.GetColors()->SetColorCount(1);
    // The payload FFFFFFFF is a count of -1.
    EXPECT_THROW(ReadComponentFromText("object Holder: TColorHolder\n"
                                       "  Colors.TZQColorStorageColors = {\n"
                                       "    FFFFFFFF}\n"
                                       "end\n",
                                       &back),
                 Exception);
    EXPECT_EQ(back.GetColors()->GetColorCount(), 1);
}

TEST(ZQColorStoragePalette, AFreshSystemPaletteIsToldApartFromAnyChange)
{
    // The counts are none, fewer than the 20 palette entries, exactly as many, and more.
    for (int32_t count : {0, 5, 20, 30}) {
        TZQColorStorage fresh(count, true);
        EXPECT_TRUE(fresh.IsFreshSystemPalette()) << count;
        TZQColorStorage reference(count, true);
        EXPECT_TRUE(fresh.IsEqualTo(&reference)) << count;
        // Without entries, the write below would go to index -1 and be ignored, and the storage
        // would still be fresh.
        if (count == 0)
            continue;
        // The last entry is changed. With 30 that is index 29, past the palette, where a fresh
        // storage is black, so the test has to look there too.
        fresh.SetColor(count - 1, TColor(0x123456));
        EXPECT_FALSE(fresh.IsFreshSystemPalette()) << count;
    }
}

// The largest count allowed costs no memory until colours are set: the black entries past the set
// ones are not held. (A held list of that count is 2 GiB.) Count, lookups, equality, shrinking and
// the payload still see every entry.
TEST(ColorStorage, TheLargestCountHoldsOnlyTheEntriesThatWereSet)
{
    // The peak only ever rises, so memory taken and given back in between still shows. Linux
    // reports ru_maxrss in KiB.
    auto peakKiB = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return int64_t(u.ru_maxrss);
    };
    int64_t before = peakKiB();
    TZQColorStorage s(ZQMaxColorCount, true);
    const TColor odd(0x00123456);
    // Index 40 lies past the 20 palette entries, so the held part has to grow, but only as far as
    // this entry.
    s.SetColor(40, odd);
    EXPECT_LT(peakKiB() - before, 64 * 1024) << "KiB more at the peak";
    EXPECT_EQ(s.GetColorCount(), ZQMaxColorCount);
    EXPECT_EQ(s.GetColor(ZQMaxColorCount - 1), TColor(0));
    EXPECT_EQ(s.GetColor(40), odd);
    EXPECT_EQ(s.IndexOfColor(odd), 40);
    TZQColorStorage blackPastTheHeld(ZQMaxColorCount);
    blackPastTheHeld.SetColor(0, odd);
    // The search for black must go on past the held part: entry 0 is taken, so the first black one
    // is 1.
    EXPECT_EQ(blackPastTheHeld.IndexOfColor(TColor(0)), 1);
    EXPECT_EQ(blackPastTheHeld.IndexOfColor(clRed), -1);
    EXPECT_FALSE(s.IsFreshSystemPalette());
    // Freshness depends on the values alone, so putting the black back makes the storage fresh
    // again.
    s.SetColor(40, TColor(0));
    EXPECT_TRUE(s.IsFreshSystemPalette());
    TZQColorStorage other(ZQMaxColorCount, true);
    EXPECT_TRUE(s.IsEqualTo(&other));
    // The two now differ only in a black entry that is not held, so equality has to compare the
    // counts as well.
    other.SetColorCount(ZQMaxColorCount - 1);
    EXPECT_FALSE(s.IsEqualTo(&other));

    // Entries past the set ones come back black after a shrink and a regrowth, and in the payload.
    TZQColorStorage small(3);
    small.SetColor(2, clRed);
    // The cut must drop the red at index 2, or growing to 4 would bring it back.
    small.SetColorCount(2);
    small.SetColorCount(4);
    EXPECT_EQ(small.GetColor(2), TColor(0));
    TMemoryStream out;
    small.WriteToStream(&out);
    EXPECT_EQ(out.GetSize(), 4 + 4 * 4);
    out.SetPosition(0);
    // It starts with a count of 1, so reading has to replace that count and not add to it.
    TZQColorStorage back(1);
    back.ReadFromStream(&out);
    EXPECT_TRUE(back.IsEqualTo(&small));
}
