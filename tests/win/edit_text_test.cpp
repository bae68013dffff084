// The EDIT class's text model on its own, with a measure of fixed widths, so that rows and
// positions can be checked exactly.
#include <gtest/gtest.h>

#include "platform/win/EditText.h"

namespace {
// Every character 10 pixels wide, except 'i' (4) and 'W' (14).
void Measure(std::u32string_view Run, std::vector<int>& Edges)
{
    Edges.clear();
    int x = 0;
    for (char32_t c : Run)
        Edges.push_back(x += c == 'i' ? 4 : c == 'W' ? 14 : 10);
}

TEditText Model(bool MultiLine, std::u32string_view Text, int WrapWidth = 0)
{
    TEditText t(MultiLine);
    t.SetMeasure(Measure, 80);
    t.SetWrapWidth(WrapWidth);
    t.SetText(Text);
    return t;
}

std::u32string RowText(const TEditText& T, int Row)
{
    return T.Text().substr(size_t(T.RowStart(Row)), size_t(T.RowEnd(Row) - T.RowStart(Row)));
}
} // namespace

TEST(EditText, WrapsAfterSpacesAndBreaksLongWords)
{
    struct
    {
        const char32_t* Text;
        int Width;
        std::vector<std::u32string> Rows;
    } cases[] = {
        {U"aaa bbb ccc", 45, {U"aaa ", U"bbb ", U"ccc"}}, {U"aaa bbb ccc", 75, {U"aaa bbb ", U"ccc"}},
        {U"aaa bbbbb", 65, {U"aaa ", U"bbbbb"}},    // back to the last space
        {U"aaa    bbb", 40, {U"aaa    ", U"bbb"}},  // spaces hang past the edge
        {U"abcdefgh", 35, {U"abc", U"def", U"gh"}}, // a word longer than the row
        {U"ab\r\ncd ef", 30, {U"ab", U"cd ", U"ef"}},     {U"x", 5, {U"x"}},
    };
    for (const auto& c : cases) {
        TEditText t = Model(true, c.Text, c.Width);
        ASSERT_EQ(t.RowCount(), int(c.Rows.size())) << c.Width;
        for (int r = 0; r < t.RowCount(); ++r)
            EXPECT_EQ(RowText(t, r), c.Rows[size_t(r)]) << "row " << r << " at width " << c.Width;
    }
}

TEST(EditText, PositionsAndXAgree)
{
    TEditText t = Model(true, U"aiW\tb\r\nxy");
    EXPECT_EQ(t.XOfPos(0, 0), 0);
    EXPECT_EQ(t.XOfPos(0, 2), 14);
    EXPECT_EQ(t.XOfPos(0, 3), 28);
    EXPECT_EQ(t.XOfPos(0, 4), 80); // the tab reaches the next stop
    EXPECT_EQ(t.XOfPos(0, 5), 90);
    // The nearest boundary wins.
    EXPECT_EQ(t.PosOfX(0, 4), 0);
    EXPECT_EQ(t.PosOfX(0, 6), 1);
    EXPECT_EQ(t.PosOfX(0, 20), 2);
    EXPECT_EQ(t.PosOfX(0, 22), 3);
    EXPECT_EQ(t.PosOfX(0, 500), 5);
    EXPECT_EQ(t.PosOfX(1, 12), 8);
    EXPECT_EQ(t.RowOfPos(6), 0); // inside the line break: the line before it
    EXPECT_EQ(t.RowOfPos(7), 1);
    EXPECT_EQ(t.MaxRowWidth(), 90);
}

TEST(EditText, AnEditMeasuresOnlyWhatChanged)
{
    std::u32string words;
    for (int i = 0; i < 500; ++i)
        words += U"word ";
    TEditText t = Model(false, words);
    uint64_t before = t.MeasuredChars();
    t.Replace(1000, 1000, U"x", euMerge);
    EXPECT_LE(t.MeasuredChars() - before, 20u);
    EXPECT_EQ(t.XOfPos(0, t.Length()), 10 * int(words.size()) + 10);

    // One long word: typing in its middle, again and again, and splitting it by a line break.
    TEditText m = Model(true, std::u32string(3000, 'a'));
    before = m.MeasuredChars();
    for (int i = 0; i < 50; ++i)
        m.Replace(1000 + i, 1000 + i, U"W", euMerge);
    EXPECT_LE(m.MeasuredChars() - before, 50u * 100u);
    EXPECT_EQ(m.RowWidth(0), 10 * 3000 + 14 * 50);
    before = m.MeasuredChars();
    m.Replace(1500, 1500, U"\r\n", euMerge);
    EXPECT_LE(m.MeasuredChars() - before, 100u);
    EXPECT_EQ(m.RowCount(), 2);
    EXPECT_EQ(m.RowWidth(1), 10 * 1550);
    EXPECT_EQ(m.XOfPos(0, 1050), 10 * 1000 + 14 * 50);
}

TEST(EditText, UndoMergesTypingAndDeletingRuns)
{
    TEditText t = Model(false, U"abc");
    t.Replace(3, 3, U"d", euMerge);
    t.Replace(4, 4, U"e", euMerge);
    t.Replace(4, 5, U"", euMerge); // backspace over what was typed
    EXPECT_EQ(t.Text(), U"abcd");
    TEditRange r;
    ASSERT_TRUE(t.Undo(r));
    EXPECT_EQ(t.Text(), U"abc");
    ASSERT_TRUE(t.Undo(r));
    EXPECT_EQ(t.Text(), U"abcd");
    EXPECT_EQ(r.Start, 3);
    EXPECT_EQ(r.End, 4);

    t.Replace(2, 3, U"", euNew);
    t.Replace(1, 2, U"", euMerge); // a record made with euNew is not continued
    ASSERT_TRUE(t.Undo(r));
    EXPECT_EQ(t.Text(), U"abd");

    TEditText d = Model(false, U"abcdef");
    d.Replace(2, 3, U"", euMerge); // delete forward twice, then backspace twice
    d.Replace(2, 3, U"", euMerge);
    d.Replace(1, 2, U"", euMerge);
    d.Replace(0, 1, U"", euMerge);
    EXPECT_EQ(d.Text(), U"ef");
    ASSERT_TRUE(d.Undo(r));
    EXPECT_EQ(d.Text(), U"abcdef");
    EXPECT_EQ(r.Start, 0);
    EXPECT_EQ(r.End, 4);
}

TEST(EditText, WordsAndLineBreaks)
{
    TEditText t = Model(true, U"one, two\r\n  three");
    EXPECT_EQ(t.NextWordStart(0), 3);
    EXPECT_EQ(t.NextWordStart(3), 5);
    EXPECT_EQ(t.NextWordStart(8), 12);
    EXPECT_EQ(t.PrevWordStart(12), 10);
    EXPECT_EQ(t.PrevWordStart(10), 5);
    EXPECT_EQ(t.WordAt(6).Start, 5);
    EXPECT_EQ(t.WordAt(6).End, 8);
    EXPECT_EQ(t.WordAt(8).Start, 5); // at the line's end: its last word
    EXPECT_EQ(t.Normalized(U"a\nb\rc\r\nd"), U"a\r\nb\r\nc\r\nd");
}

TEST(EditText, Utf8RoundTripAndBrokenBytes)
{
    EXPECT_EQ(ZQEditFromUtf8("aé€😀"), U"aé€😀");
    EXPECT_EQ(ZQEditToUtf8(U"aé€😀"), "aé€😀");
    EXPECT_EQ(ZQEditFromUtf8("a\xC3"), U"a\uFFFD");
    EXPECT_EQ(ZQEditFromUtf8("\xFF"
                             "b"),
              U"\uFFFDb");
}
