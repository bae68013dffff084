// Reading and writing plain text: encodings, line ends, damaged bytes, and very long lines.
#include <gtest/gtest.h>

#include <chrono>

#include "richtext_support.h"

namespace {

// One row of the read table: file bytes in, paragraph texts out. Nothing but the bytes tells the
// reader which encoding applies.
struct TPlainCase
{
    const char* Name;
    // Bytes that contain a zero need the std::string constructor with a length; built from a bare
    // literal, the string would end at the first zero.
    std::string Bytes;
    std::vector<std::string> Paragraphs;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// type. Failures then show the case name instead of the raw bytes.
void PrintTo(const TPlainCase& C, std::ostream* Os)
{
    *Os << C.Name;
}

class PlainTextRead : public testing::TestWithParam<TPlainCase>
{
};

TEST_P(PlainTextRead, YieldsTheParagraphs)
{
    const TPlainCase& c = GetParam();
    // This differs from the default format in several fields, so a reader that dropped the
    // argument would fail the comparisons below.
    const TRichCharFormat format = Colored(CharFormat(RICH_ITALIC, "Mono", 240), RGB(9, 8, 7));
    TRichDocument doc;
    std::string error;
    ASSERT_TRUE(ReadPlainText(c.Bytes, format, doc, error)) << error;
    std::vector<std::string> paragraphs;
    for (const TRichParagraph& p : doc.Paragraphs) {
        // One format for the whole text leaves nothing to split a paragraph into two runs, and an
        // empty line has no run rather than an empty one.
        EXPECT_LE(p.Runs.size(), 1u);
        std::string text;
        for (const TRichRun& r : p.Runs) {
            EXPECT_FALSE(r.Text.empty());
            EXPECT_EQ(r.Format, format);
            text += r.Text;
        }
        EXPECT_EQ(p.EndFormat, format);
        EXPECT_EQ(p.Format, TRichParaFormat());
        paragraphs.push_back(text);
    }
    EXPECT_EQ(paragraphs, c.Paragraphs);
}

using P = std::vector<std::string>;

// The pair \r\n is one line end, but \r\r\n is two. In damaged UTF-8 a cut-off sequence such as E2
// 82 yields a single U+FFFD, while in sequences that are never valid each byte yields its own: C0
// AF gives two, ED A0 80 three, F4 90 80 80 four. In UTF-16 the lone halves D800 and DC00 and the
// odd last byte give one each.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlainTextRead,
    testing::Values(
        TPlainCase{"Empty", "", P{""}}, TPlainCase{"OneLine", "abc", P{"abc"}},
        TPlainCase{"LineEnds", "a\nb\r\nc\rd", P{"a", "b", "c", "d"}},
        TPlainCase{"TrailingLineEndIsNoParagraph", "a\n", P{"a"}},
        TPlainCase{"EmptyLinesKept", "\n\r\n\r\ra\n\n", P{"", "", "", "", "a", ""}},
        TPlainCase{"CrCrLf", "a\r\r\nb", P{"a", "", "b"}},
        TPlainCase{"Utf8",
                   "Gr\xC3\xBC\xC3\x9F"
                   "e \xE2\x82\xAC \xF0\x9F\x98\x80",
                   P{"Grüße € 😀"}},
        TPlainCase{"Utf8ByteOrderMark", "\xEF\xBB\xBFna\xC3\xAFve", P{"naïve"}},
        TPlainCase{
            "InvalidUtf8",
            "a\x80"
            "b\xC3"
            "c\xE2\x82"
            "d\xC0\xAF"
            "e\xED\xA0\x80"
            "f\xF4\x90\x80\x80"
            "g\xFF",
            P{"a\uFFFDb\uFFFDc\uFFFDd\uFFFD\uFFFDe\uFFFD\uFFFD\uFFFDf\uFFFD\uFFFD\uFFFD\uFFFDg\uFFFD"}},
        TPlainCase{"TruncatedUtf8AtTheEnd", "ab\xE2\x82", P{"ab\uFFFD"}},
        TPlainCase{"NulBytesReplaced", std::string("a\0b\0", 4), P{"a\uFFFDb\uFFFD"}},
        TPlainCase{"Utf16LittleEndian",
                   std::string("\xFF\xFE"
                               "a\0\xE4\0\n\0=\xD8\0\xDE",
                               12),
                   P{"aä", "😀"}},
        TPlainCase{"Utf16BigEndian", std::string("\xFE\xFF\0a\0\r\0\n\x20\xAC", 10), P{"a", "€"}},
        TPlainCase{"Utf16LoneSurrogatesAndOddByte", std::string("\xFF\xFE\0\xD8x\0\0\xDCy", 9),
                   P{"\uFFFDx\uFFFD\uFFFD"}},
        TPlainCase{"Utf16Nul", std::string("\xFF\xFE\0\0", 4), P{"\uFFFD"}}));

TEST(PlainText, WritesParagraphsEndedByLineFeeds)
{
    TRichDocument doc;
    // Two runs in different formats, whose texts have to join without anything between them.
    doc.Paragraphs.push_back(
        {{}, {{"Gr\u00FC", CharFormat(RICH_BOLD)}, {"\u00DFe\u2028x", CharFormat()}}, {}});
    doc.Paragraphs.push_back({});
    doc.Paragraphs.push_back({{}, {{"\tend", CharFormat()}}, {}});
    const std::string text = WritePlainText(doc);
    // The last paragraph gets its line feed too, and reading makes no extra paragraph of it. Three
    // paragraphs go out and four come back, the fourth due to U+2028 alone.
    EXPECT_EQ(text, "Gr\u00FC\u00DFe\nx\n\n\tend\n");
    // Read back, the paragraph structure stays (the line break inside became a paragraph end).
    TRichDocument back;
    std::string error;
    ASSERT_TRUE(ReadPlainText(text, CharFormat(), back, error));
    EXPECT_EQ(TextOf(back), "Gr\u00FC\u00DFe|x||\tend");
}

TEST(PlainText, LeadingZeroWidthNoBreakSpaceSurvivesWritingAndReading)
{
    // U+FEFF after a byte-order mark is text; written out it must not turn into a mark itself.
    TRichDocument doc;
    std::string error;
    ASSERT_TRUE(ReadPlainText(std::string("\xFF\xFE\xFF\xFE"
                                          "a\0",
                                          6),
                              CharFormat(), doc, error));
    ASSERT_EQ(TextOf(doc), "\uFEFFa");
    TRichDocument back;
    ASSERT_TRUE(ReadPlainText(WritePlainText(doc), CharFormat(), back, error));
    EXPECT_EQ(back, doc);
}

TEST(PlainText, TenMegabyteLineReadsAndWritesQuickly)
{
    std::string line(10 << 20, 'x');
    for (size_t i = 0; i < line.size(); i += 1000)
        line[i] = ' ';
    const auto start = std::chrono::steady_clock::now();
    TRichDocument doc;
    std::string error;
    ASSERT_TRUE(ReadPlainText(line + "\r\nend", CharFormat(), doc, error));
    ASSERT_EQ(doc.Paragraphs.size(), 2u);
    EXPECT_EQ(doc.Paragraphs[0].Runs.at(0).Text, line);
    EXPECT_EQ(WritePlainText(doc), line + "\nend\n");
    // The limit covers reading, comparing and writing 10,485,760 bytes. A steady clock keeps a
    // change of the system time out of the measurement.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(PlainText, PlainTextIsNotFormattedText)
{
    // A formatted file read as plain text keeps its codes as characters.
    TRichDocument doc;
    std::string error;
    ASSERT_TRUE(ReadPlainText("{\\rtf1 \\b bold}", CharFormat(), doc, error));
    EXPECT_EQ(TextOf(doc), "{\\rtf1 \\b bold}");
}

} // namespace
