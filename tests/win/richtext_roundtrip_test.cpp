// Writing formatted text and reading it back gives the document that was written: a table of
// documents that each stress one thing, then many generated ones.
#include <gtest/gtest.h>

#include <random>

#include "richtext_support.h"

namespace {

// The runs come first, unlike in TRichParagraph, so that the table can leave out both formats when
// they are the defaults.
TRichParagraph Para(std::vector<TRichRun> Runs, TRichParaFormat Format = {}, TRichCharFormat End = {})
{
    return TRichParagraph{Format, std::move(Runs), End};
}

// One document of the table. Neighbouring runs in it must differ in format, because the reader
// joins equal ones and the comparison would then fail.
struct TDocCase
{
    const char* Name;
    TRichDocument Doc;
};

void PrintTo(const TDocCase& C, std::ostream* Os)
{
    *Os << C.Name;
}

class RichTextRoundTrip : public testing::TestWithParam<TDocCase>
{
};

// The comparison covers the whole document, paragraph marks and empty paragraphs included. On
// failure the formatted text is printed, which tells whether the writer or the reader went wrong.
TEST_P(RichTextRoundTrip, ReadsBackEqual)
{
    const TRichDocument& doc = GetParam().Doc;
    const std::string rtf = WriteRichText(doc);
    TRichDocument back;
    std::string error;
    ASSERT_TRUE(ReadRichText(rtf, back, error)) << error;
    EXPECT_EQ(back, doc) << rtf;
}

const TRichCharFormat Bold = CharFormat(RICH_BOLD);
const TRichCharFormat Red = Colored(CharFormat(), RGB(255, 0, 0));

INSTANTIATE_TEST_SUITE_P(
    Documents, RichTextRoundTrip,
    testing::Values(
        TDocCase{"OneEmptyParagraph", {{Para({})}}},
        TDocCase{"EmptyParagraphsKeepTheirMarkFormat",
                 {{Para({}, {}, Bold), Para({{"x", {}}}), Para({}, {}, CharFormat(0, "Mono", 480))}}},
        TDocCase{"EveryEffect",
                 {{Para({{"b", CharFormat(RICH_BOLD)},
                         {"i", CharFormat(RICH_ITALIC)},
                         {"u", CharFormat(RICH_UNDERLINE)},
                         {"s", CharFormat(RICH_STRIKEOUT)},
                         {"p", CharFormat(RICH_PROTECTED)},
                         {"all", CharFormat(RICH_BOLD | RICH_ITALIC | RICH_UNDERLINE | RICH_STRIKEOUT |
                                            RICH_PROTECTED)}})}}},
        TDocCase{"FontsSizesCharsetsAndColours",
                 {{Para({{"a", CharFormat(0, "Times New Roman", 240)},
                         {"b", Colored(CharFormat(0, "Times New Roman", 240), RGB(1, 2, 3))},
                         {"c", Colored(CharFormat(0, "Arial", 10), RGB(0, 0, 0))},
                         {"d", Colored(CharFormat(0, "Arial", 32760), RGB(255, 255, 255))},
                         {"e", [] {
                              TRichCharFormat f = CharFormat(0, "Arial");
                              f.Charset = 238;
                              return f;
                          }()}},
                        {}, Red)}}},
        TDocCase{"FontNamesThatNeedEscapes",
                 {{Para({{"x", CharFormat(0, "A;B{C}\\D")},
                         {"y", CharFormat(0, " Gr\u00FC\u00DFe \U0001F600")},
                         {"z", CharFormat(0, "")}})}}},
        TDocCase{"TextThatNeedsEscapes",
                 {{Para({{"{}\\;?\t\u2028 \u00A0\u00AD\u2011 Gr\u00FC\u00DFe na\u00EFve \u20AC \U0001F600 \x01\x7F",
                          {}}})}}},
        TDocCase{"TextThatLooksLikeControlWords", {{Para({{"\\par rtf1 \\'41 ?? 12 -3", Bold}})}}},
        TDocCase{"ParagraphFormats",
                 {{Para({{"l", {}}}, {TRichAlignment::Left, 0, 0, 0, false}),
                   Para({{"r", {}}}, {TRichAlignment::Right, 10, 20, 30, false}),
                   Para({{"c", {}}}, {TRichAlignment::Center, -100, -200, -300, false}),
                   Para({{"j", {}}}, {TRichAlignment::Justify, 720, 0, -360, true}),
                   Para({}, {TRichAlignment::Center, 0, 0, 0, true})}}},
        TDocCase{"BulletsWithNumberLikeText",
                 {{Para({{"1.\tnot a list", {}}}), Para({{"\u2022\tnot a bullet either", {}}}),
                   Para({{"item", Bold}}, {TRichAlignment::Left, 360, 0, -360, true})}}}));

TEST(RichTextWriter, GivesOlderReadersAFallback)
{
    // A reader without \uN reads the Windows-1252 byte where there is one, else '?'.
    // In a font with a code page of its own, the byte would mean something else: '?' then too.
    TRichDocument doc{{Para({{"\u00FC\u20AC\u4E2D\x01", {}}, {"\u00FC", CharFormat(0, "Sans", 200, 204)}})}};
    // U+00FC is 252 with the byte FC, and U+20AC is 8364 with the byte 80. U+4E2D, 20013, has no
    // byte in Windows-1252, and the control character 1 gets "?" as well.
    const std::string rtf = WriteRichText(doc);
    EXPECT_NE(rtf.find("\\u252\\'fc\\u8364\\'80\\u20013?\\u1?"), std::string::npos) << rtf;
    // The same letter as before, now in a font with charset 204, where the byte FC would be
    // another letter. \fs20 is the size of 200 twips in half points.
    EXPECT_NE(rtf.find("\\fs20 \\u252?"), std::string::npos) << rtf;
}

// ---- Generated documents --------------------------------------------------------------------------

// Documents as the reader makes them: no empty runs, neighbouring runs differ in format, automatic
// colours carry 0, sizes are whole half points.
class TDocumentMaker
{
public:
    // The seed fixes the whole sequence, so a failing document can be made again by the same
    // build.
    explicit TDocumentMaker(unsigned Seed) : FRandom(Seed) {}

    TRichDocument Make()
    {
        TRichDocument doc;
        const int paragraphs = Pick(1, 6);
        for (int i = 0; i < paragraphs; ++i) {
            TRichParagraph p;
            // 0 to 3 covers the four alignments.
            p.Format.Alignment = TRichAlignment(Pick(0, 3));
            // Gives -360 to 1080 twips in steps of 360, so negative and zero indents come up as
            // well.
            p.Format.LeftIndentTwips = Pick(-1, 3) * 360;
            p.Format.RightIndentTwips = Pick(0, 1) * 180;
            p.Format.FirstIndentTwips = Pick(-2, 2) * 120;
            p.Format.Bullet = Pick(0, 3) == 0;
            // Zero runs make an empty paragraph, which still gets a random format for its mark.
            const int runs = Pick(0, 5);
            for (int r = 0; r < runs; ++r) {
                // Braces guarantee evaluation from left to right, so the text is drawn before the
                // format. In a function call the order would be up to the compiler and the
                // documents would vary with it.
                TRichRun run{Text(), Format()};
                // Two formats drawn in a row can be equal. The reader would give back one run for
                // them, so they are joined here; otherwise a correct round trip would count as a
                // failure.
                if (!p.Runs.empty() && p.Runs.back().Format == run.Format)
                    p.Runs.back().Text += run.Text;
                else
                    p.Runs.push_back(std::move(run));
            }
            p.EndFormat = Format();
            doc.Paragraphs.push_back(std::move(p));
        }
        return doc;
    }

private:
    // Both ends are included. All choices draw from the one generator, so an added or removed call
    // changes every document after it.
    int Pick(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(FRandom); }

    TRichCharFormat Format()
    {
        // One name holds the characters that need escapes in a font table, and the last is empty.
        static const char* const faces[] = {"Sans", "Serif", "DejaVu Sans Mono", "Gr\u00FC\u00DF;{x}", ""};
        TRichCharFormat f;
        f.FaceName = faces[Pick(0, 4)];
        f.Charset = Pick(0, 2) == 0 ? 0 : 1;
        // 10 to 1000 twips in whole half points. \fs could not express a value in between, and it
        // would come back changed.
        f.SizeTwips = Pick(1, 100) * 10;
        // 0 to 31 gives every combination of the five lowest bits.
        f.Effects = uint32_t(Pick(0, 31));
        if (Pick(0, 2) == 0) {
            f.AutoColor = false;
            f.Color = RGB(Pick(0, 255), Pick(0, 255), Pick(0, 255));
        }
        return f;
    }

    std::string Text()
    {
        // Chosen for what can go wrong: characters with a meaning in formatted text, a digit and a
        // minus that could stick to a control word, control characters, the line separator, and
        // code points of one to four bytes in UTF-8.
        static const char32_t pieces[] = {'a', 'Z',    ' ',  '\\',   '{',     '}',  ';',  '?',    '\t',  '0',
                                          '-', 0x2028, 0xE4, 0x20AC, 0x1F600, 0x7F, 0x01, 0xFFFD, 0x4E2D};
        std::string text;
        // At least one character, since the reader never yields an empty run.
        const int length = Pick(1, 12);
        for (int i = 0; i < length; ++i) {
            const char32_t ch = pieces[Pick(0, int(std::size(pieces)) - 1)];
            Encode(text, ch);
        }
        return text;
    }

    // Encoded here rather than by the code under test.
    static void Encode(std::string& Out, char32_t Ch)
    {
        if (Ch < 0x80) {
            Out += char(Ch);
            return;
        }
        // The number of bytes after the first. Surrogates are not handled, which is fine as the
        // table above has none.
        const int extra = Ch < 0x800 ? 1 : Ch < 0x10000 ? 2 : 3;
        static constexpr unsigned char lead[] = {0, 0xC0, 0xE0, 0xF0};
        // For U+20AC there are two further bytes: E0 | 2 gives E2, then the groups of six bits
        // give 82 and AC. The first entry of the table is never used, as one-byte characters have
        // returned already.
        Out += char(lead[extra] | (Ch >> (6 * extra)));
        for (int k = extra - 1; k >= 0; --k)
            Out += char(0x80 | ((Ch >> (6 * k)) & 0x3F));
    }

    // The generator's numbers are fixed by the standard but the distribution's are not, so another
    // standard library may make other documents from the same seed.
    std::mt19937 FRandom;
};

TEST(RichTextRoundTripGenerated, ManyDocumentsReadBackEqual)
{
    // One maker serves the whole loop, so document i depends on all those before it and cannot be
    // made alone from the seed.
    TDocumentMaker maker(20261225);
    for (int i = 0; i < 2000; ++i) {
        const TRichDocument doc = maker.Make();
        TRichDocument back;
        std::string error;
        const std::string rtf = WriteRichText(doc);
        ASSERT_TRUE(ReadRichText(rtf, back, error)) << error;
        // Stops at the first difference, as its number and text are enough to go on and thousands
        // of further dumps would bury them.
        ASSERT_EQ(back, doc) << "document " << i << ":\n" << rtf;
    }
}

} // namespace
