// Reading formatted text: the text it yields, the formats of runs and paragraphs, and damaged input.
#include <gtest/gtest.h>

#include <chrono>

#include "richtext_support.h"

namespace {

// One row of the reader table. It checks text alone; the formats have tests of their own further
// down.
struct TTextCase
{
    const char* Name;
    std::string Rtf;
    std::string Text; // paragraphs joined by '|'
};

void PrintTo(const TTextCase& C, std::ostream* Os)
{
    *Os << C.Name;
}

class RichTextReaderText : public testing::TestWithParam<TTextCase>
{
};

// Every row has to read successfully, the damaged ones included: cut-off groups or absurd numbers
// may cost content but are no reason to refuse a file.
TEST_P(RichTextReaderText, YieldsTheText)
{
    const TTextCase& c = GetParam();
    TRichDocument doc;
    std::string error;
    ASSERT_TRUE(ReadRichText(c.Rtf, doc, error)) << error;
    EXPECT_EQ(TextOf(doc), c.Text);
}

// The outermost group is left open on purpose. A case appends its body and usually the closing
// brace; those about truncated input leave the brace out.
const std::string H = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}";

INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextReaderText,
    testing::Values(
        TTextCase{"Paragraphs", H + "One\\par Two\\par\\par Four\\par}", "One|Two||Four"},
        TTextCase{"TextAfterLastParIsAParagraph", H + "One\\par Two}", "One|Two"},
        TTextCase{"EmptyDocumentHasOneParagraph", "{\\rtf1}", ""},
        TTextCase{"DelimiterSpaceIsNotText", H + "\\b Bold \\b0 plain}", "Bold plain"},
        TTextCase{"FileLineBreaksAreNotText", H + "Li\r\nne\n}", "Line"},
        TTextCase{"BackslashNewlineIsAParagraph", H + "A\\\nB}", "A|B"},
        TTextCase{"EscapedCharacters", H + "\\{a\\}\\\\}", "{a}\\"},
        TTextCase{"ControlSymbols", H + "a\\~b\\-c\\_d}", "a\u00A0b\u00ADc\u2011d"},
        TTextCase{
            "SpecialCharacters",
            H + "\\lquote\\rquote\\ldblquote\\rdblquote\\bullet\\endash\\emdash\\enspace\\emspace\\zwj}",
            "\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u2002\u2003\u200D"},
        TTextCase{"TabAndLine", H + "a\\tab b\\line c}", "a\tb\u2028c"},
        TTextCase{"HexInWindows1252", H + "\\'80 \\'e4\\'9f}", "\u20AC \u00E4\u0178"},
        TTextCase{"HexInLatin1", "{\\rtf1\\ansi\\ansicpg28591 \\'80\\'e4}", "\u0080\u00E4"},
        TTextCase{"HexInWindows1251",
                  "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2 \\'a8\\'b9\\'88}",
                  "\u041F\u0440\u0438\u0432\u0435\u0442 \u0401\u2116\u20AC"},
        TTextCase{"HexInWindows1250", "{\\rtf1\\ansi\\ansicpg1250 \\'8a\\'f8\\'ed\\'b9\\'9f\\'ff}",
                  "\u0160\u0159\u00ED\u0105\u017A\u02D9"},
        TTextCase{"FontCharsetChoosesTheCodePage",
                  "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset204 A;}{\\f1\\fcharset0 "
                  "B;}}\\f0\\'e0\\f1\\'e0}",
                  "\u0430\u00E0"},
        TTextCase{"RawHighBytesUseTheCodePage", H + "\xE4\x80}", "\u00E4\u20AC"},
        TTextCase{"EscapedLineEndsEndParagraphs", H + "a\\'0db\\u10?c\\'00d}", "a|b|cd"},
        TTextCase{"HexWithOneDigit", H + "\\'4x}", "\x04x"},
        TTextCase{"UnicodeSkipsOneFallback", H + "Gr\\u252?\\u223?e}", "Gr\u00FC\u00DFe"},
        TTextCase{"UnicodeSkipCountTwo", H + "\\uc2\\u8364 EUa}", "\u20ACa"},
        TTextCase{"UnicodeSkipCountZero", H + "\\uc0\\u8364 a}", "\u20ACa"},
        TTextCase{"UnicodeSkipsHexFallback", H + "\\u228\\'e4x}", "\u00E4x"},
        TTextCase{"UnicodeSkipCountIsScoped", H + "{\\uc3 }\\u8364?b}", "\u20ACb"},
        TTextCase{"UnicodeSkipEndsAtGroup", H + "{\\uc5\\u8364 ab}cd}", "\u20ACcd"},
        TTextCase{"NegativeUnicode", H + "\\u-4064?\\u-1?}", "\uF020\uFFFF"},
        TTextCase{"SurrogatePair", H + "\\u-10179?\\u-8704?}", "\U0001F600"},
        TTextCase{"LoneSurrogates", H + "\\u-10179?x\\u-8704?}", "\uFFFDx\uFFFD"},
        TTextCase{"UnicodeOutOfRange", H + "\\u-40000?\\u2000000?\\u0?a}", "\uFFFD\uFFFDa"},
        TTextCase{"IgnorableDestinationSkipped", H + "a{\\*\\unknownthing b{c}}d}", "ad"},
        TTextCase{"KnownDestinationsSkipped",
                  H + "{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}a{\\pict\\pngblip 89504e}b}", "ab"},
        TTextCase{"FieldShowsItsResult", H + "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}}",
                  "link"},
        TTextCase{"BinaryDataSkipped", H + "a{\\pict\\bin4 }}{x}b}", "ab"},
        TTextCase{"BinaryInTextSkipped", H + "a\\bin3 \\}{b}", "ab"},
        TTextCase{"BinaryPastTheEnd", H + "a{\\pict\\bin999999 xy", "a"},
        TTextCase{"BinaryHugeLength", H + "a\\bin99999999999999999999 xy", "a"},
        TTextCase{"UnknownWordsIgnored", H + "\\frobnicate12 a\\zz-5 b}", "ab"},
        TTextCase{"LongWordIgnored", H + "\\" + std::string(100, 'q') + " a}", "a"},
        TTextCase{"MinusWithoutDigitsIsText", H + "\\b- x}", "- x"},
        TTextCase{"TruncatedGroups", H + "{\\b one{\\i two", "onetwo"},
        TTextCase{"TextAfterTheDocumentIgnored", H + "a}b}c", "a"},
        TTextCase{"TableCellsAndRows",
                  H + "\\trowd a\\cell b\\cell\\row c\\nestcell d{\\*\\nesttableprops\\trowd x}\\nestrow}",
                  "a\tb\t|c\td"},
        TTextCase{"BulletTextDropped",
                  H + "{\\pntext\\f0\\'B7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}Item\\par}", "Item"},
        TTextCase{"ListBulletTextDropped", H + "{\\listtext\\pard\\plain \\u8226?\\tab}Item\\par}", "Item"},
        TTextCase{"NumberingTextKept", H + "{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec}Item\\par}",
                  "1.\tItem"},
        TTextCase{"LeadingByteOrderMarkAndSpace", "\xEF\xBB\xBF \r\n{\\rtf1 a}", "a"}));

TEST(RichTextReader, RefusesWhatIsNotFormattedText)
{
    // In turn: no bytes, a cut-off signature, text before the signature, wrong letter case, and a
    // missing brace. A leading byte-order mark or blanks would be accepted, but not other text.
    for (std::string_view bytes : {"", "{\\rt", "hello {\\rtf1 a}", "{\\RTF1 a}", "\\rtf1"}) {
        SCOPED_TRACE(std::string(bytes));
        TRichDocument doc;
        doc.Paragraphs.resize(2);
        // The document starts with content so that a failed read that cleared or partly filled it
        // would show in the comparison.
        const TRichDocument before = doc;
        std::string error;
        EXPECT_FALSE(LooksLikeRichText(bytes));
        EXPECT_FALSE(ReadRichText(bytes, doc, error));
        EXPECT_FALSE(error.empty());
        // The message has to stay on one line.
        EXPECT_EQ(error.find('\n'), std::string::npos);
        EXPECT_EQ(doc, before);
    }
    // The signature is enough for the quick check, which does not look for the end of the
    // document.
    EXPECT_TRUE(LooksLikeRichText("{\\rtf1"));
}

// ---- Character formats ----------------------------------------------------------------------------

const std::string Tables =
    "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}"
    "{\\f1\\fswiss Arial;}{\\f5\\fnil\\fcharset238{\\*\\panose 020b}Caf\\'e9 Sans{\\*\\falt X};}}"
    "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue255;}";

// The tables declare \deff1, so Arial is in force before any \f. Its entry has no \fcharset and
// reports charset 1. The group is left open for the text of the tests.
TEST(RichTextReader, FontTableNamesAndCharsets)
{
    const TRichDocument doc = ReadRich(Tables + "a\\f0 b\\f5 c\\f7 d\\plain e}");
    ASSERT_EQ(doc.Paragraphs.size(), 1u);
    const auto& runs = doc.Paragraphs[0].Runs;
    // Five letters make four runs, because "c" and "d" end up in the same format and are joined.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].Text, "a");
    EXPECT_EQ(runs[0].Format.FaceName, "Arial"); // the default font
    EXPECT_EQ(runs[0].Format.Charset, 1);
    EXPECT_EQ(runs[1].Text, "b");
    EXPECT_EQ(runs[1].Format.FaceName, "Times New Roman");
    EXPECT_EQ(runs[1].Format.Charset, 0);
    EXPECT_EQ(runs[2].Text, "cd"); // \f7 is not in the table: the font stays
    // The name is pieced together around nested groups: \panose before it and \falt after it must
    // not leak in, the byte E9 is decoded, and the semicolon ends the name.
    EXPECT_EQ(runs[2].Format.FaceName, "Caf\u00E9 Sans");
    EXPECT_EQ(runs[2].Format.Charset, 238);
    EXPECT_EQ(runs[3].Text, "e");
    // \plain goes back to the font named by \deff, not to font 0.
    EXPECT_EQ(runs[3].Format.FaceName, "Arial");
}

TEST(RichTextReader, FontTableWithoutGroups)
{
    // Here the table has no group per font, so the semicolon alone separates the entries. A reader
    // that waited for a closing brace would miss the second font.
    const TRichDocument doc = ReadRich("{\\rtf1{\\fonttbl\\f0\\fnil Mono;\\f1\\fnil Serif;}\\f1 x}");
    ASSERT_EQ(doc.Paragraphs[0].Runs.size(), 1u);
    EXPECT_EQ(doc.Paragraphs[0].Runs[0].Format.FaceName, "Serif");
}

TEST(RichTextReader, ColorsFromTheTable)
{
    // The colour table starts with an empty entry, so index 0 is the automatic colour, 1 is red
    // and 2 is the blue. Index 9 does not exist and falls back to automatic, which lets "a" and
    // "o" join into one run.
    const TRichDocument doc = ReadRich(Tables + "\\cf1 r\\cf2 g\\cf0 a\\cf9 o\\cf1 r{\\cf2 g}r}");
    const auto& runs = doc.Paragraphs[0].Runs;
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].Format, Colored(CharFormat(0, "Arial"), RGB(255, 0, 0)));
    EXPECT_EQ(runs[1].Format, Colored(CharFormat(0, "Arial"), RGB(0, 128, 255)));
    EXPECT_EQ(runs[2].Text, "ao"); // the automatic entry, then an index past the table
    EXPECT_TRUE(runs[2].Format.AutoColor);
    EXPECT_EQ(runs[3].Text, "r");
    EXPECT_EQ(runs[4].Text, "g");
    EXPECT_EQ(runs[5].Format, runs[3].Format);
    // No \par follows, so this is the format in force at the end of the document. The group before
    // the last "r" set colour 2 for its own content only.
    EXPECT_EQ(doc.Paragraphs[0].EndFormat.Color, RGB(255, 0, 0)); // the group restored the colour
}

TEST(RichTextReader, EffectsSizesAndPlain)
{
    const TRichDocument doc =
        ReadRich(Tables + "\\b\\i\\ul\\strike\\protect\\fs28 a\\b0\\i0 b\\ulnone\\strike0 c"
                          "\\protect0\\ul\\uldb d\\ul0 e\\plain f\\fs0 g\\fs99999 h}");
    const auto& runs = doc.Paragraphs[0].Runs;
    ASSERT_EQ(runs.size(), 8u);
    const uint32_t all = RICH_BOLD | RICH_ITALIC | RICH_UNDERLINE | RICH_STRIKEOUT | RICH_PROTECTED;
    EXPECT_EQ(runs[0].Format, CharFormat(all, "Arial", 280));
    EXPECT_EQ(runs[1].Format, CharFormat(RICH_UNDERLINE | RICH_STRIKEOUT | RICH_PROTECTED, "Arial", 280));
    EXPECT_EQ(runs[2].Format, CharFormat(RICH_PROTECTED, "Arial", 280));
    EXPECT_EQ(runs[3].Format, CharFormat(RICH_UNDERLINE, "Arial", 280));
    EXPECT_EQ(runs[4].Format, CharFormat(0, "Arial", 280));
    // \plain also resets the size, here to 200 twips. That is all that tells "f" from "e", which
    // had no effects left either.
    EXPECT_EQ(runs[5].Format, CharFormat(0, "Arial", 200));
    EXPECT_EQ(runs[6].Format.SizeTwips, 10);    // clamped up to half a point
    EXPECT_EQ(runs[7].Format.SizeTwips, 32760); // clamped down to 1638 points
}

TEST(RichTextReader, GroupsRestoreTheFormat)
{
    const TRichDocument doc = ReadRich(Tables + "a{\\b b{\\i c}d}e\\par}");
    const auto& runs = doc.Paragraphs[0].Runs;
    // Each change of format starts a run, and each closing brace brings back the format of the
    // group around it: plain, bold, bold italic, bold, plain.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[2].Format.Effects, uint32_t(RICH_BOLD | RICH_ITALIC));
    EXPECT_EQ(runs[3].Format.Effects, uint32_t(RICH_BOLD));
    EXPECT_EQ(runs[4].Format.Effects, 0u);
}

// ---- Paragraph formats ----------------------------------------------------------------------------

TEST(RichTextReader, ParagraphFormats)
{
    // Alignment and indents belong to the paragraph, not to the text after them, so a setting in
    // mid-paragraph counts for all of it. \par starts the next paragraph with the same settings,
    // and only \pard resets them.
    const TRichDocument doc =
        ReadRich(Tables + "\\qc\\li720\\ri360\\fi-240 a\\par b\\par\\pard\\qr c\\par\\pard\\qj d"
                          "\\ql e\\par\\pard{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'B7}}f\\par\\pard g}");
    ASSERT_EQ(doc.Paragraphs.size(), 6u);
    // The values follow the field order of TRichParaFormat: alignment, left, right and first-line
    // indent, bullet.
    const auto para = [](TRichAlignment A, int Li, int Ri, int Fi, bool Bullet) {
        return TRichParaFormat{A, Li, Ri, Fi, Bullet};
    };
    EXPECT_EQ(doc.Paragraphs[0].Format, para(TRichAlignment::Center, 720, 360, -240, false));
    EXPECT_EQ(doc.Paragraphs[1].Format,
              para(TRichAlignment::Center, 720, 360, -240, false)); // kept until \pard
    EXPECT_EQ(doc.Paragraphs[2].Format, para(TRichAlignment::Right, 0, 0, 0, false));
    EXPECT_EQ(doc.Paragraphs[3].Format, para(TRichAlignment::Left, 0, 0, 0, false)); // the last setting holds
    // The bullet comes from the \pn group, though it is marked as ignorable and shows no text. The
    // bullet character in \pntxtb must not reach the paragraph.
    EXPECT_EQ(doc.Paragraphs[4].Format, para(TRichAlignment::Left, 0, 0, 0, true));
    // \pard takes the bullet away along with the other settings.
    EXPECT_EQ(doc.Paragraphs[5].Format, para(TRichAlignment::Left, 0, 0, 0, false));
}

TEST(RichTextReader, BulletFromListText)
{
    // As word processors write lists without the old-style settings.
    const TRichDocument doc = ReadRich(
        H + "{\\*\\listtable{\\list\\listtemplateid1}}\\ls1\\li720\\fi-360"
            "{\\listtext\\pard\\plain\\f0 \\'b7\\tab}One\\par{\\listtext\\pard\\plain 2)\\tab}Two\\par}");
    ASSERT_EQ(doc.Paragraphs.size(), 2u);
    // The list text in front of the paragraph decides. The byte B7 stands for a bullet, so the
    // flag is set and the text dropped; "2)" is no bullet and stays in the paragraph as text with
    // its tab.
    EXPECT_TRUE(doc.Paragraphs[0].Format.Bullet);
    EXPECT_EQ(TextOf(doc), "One|2)\tTwo");
    EXPECT_FALSE(doc.Paragraphs[1].Format.Bullet);
    // The \pard inside the \listtext group must not reach the paragraph: the indent set before the
    // group still holds.
    EXPECT_EQ(doc.Paragraphs[0].Format.LeftIndentTwips, 720);
}

TEST(RichTextReader, ParagraphMarkKeepsItsFormat)
{
    // \b comes after the text and so affects only the paragraph mark. The second paragraph has no
    // text at all, yet its mark carries both the bold and the new size.
    const TRichDocument doc = ReadRich(Tables + "a\\b\\par\\fs40\\par}");
    ASSERT_EQ(doc.Paragraphs.size(), 2u);
    EXPECT_EQ(doc.Paragraphs[0].EndFormat, CharFormat(RICH_BOLD, "Arial"));
    EXPECT_TRUE(doc.Paragraphs[1].Runs.empty());
    EXPECT_EQ(doc.Paragraphs[1].EndFormat, CharFormat(RICH_BOLD, "Arial", 400));
}

// ---- Files in the style of common writers --------------------------------------------------------

TEST(RichTextReader, SmallEditorStyle)
{
    const TRichDocument doc = ReadRich(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}"
        "{\\f1\\fnil\\fcharset2 Symbol;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
        "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
        "\\pard\\sa200\\sl276\\slmult1\\qc\\f0\\fs22\\lang9 Title \\cf1\\b red\\cf0\\b0\\par\r\n"
        "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
        "\\fi-360\\li720\\sa200\\sl276\\slmult1 Item\\par\r\n}\r\n\0");
    ASSERT_EQ(doc.Paragraphs.size(), 2u) << testing::PrintToString(doc);
    EXPECT_EQ(TextOf(doc), "Title red|Item");
    EXPECT_EQ(doc.Paragraphs[0].Format.Alignment, TRichAlignment::Center);
    // \cf0\b0 stands between "red" and \par with no text after it, so it makes no third run.
    ASSERT_EQ(doc.Paragraphs[0].Runs.size(), 2u);
    EXPECT_EQ(doc.Paragraphs[0].Runs[1].Format,
              Colored(CharFormat(RICH_BOLD, "Calibri", 220, 0), RGB(255, 0, 0)));
    // The indents follow the \pn group and the spacing words are passed over; the bullet set by
    // the group has to survive both.
    EXPECT_EQ(doc.Paragraphs[1].Format, (TRichParaFormat{TRichAlignment::Left, 720, 0, -360, true}));
}

TEST(RichTextReader, LargeWordProcessorStyle)
{
    // Most of this is noise the reader has to step over: style sheets, list tables, revision
    // marks, theme data and a second set of font words for other scripts. What has to come through
    // is the text, the field's result, the alignment, the indents and the formats in the inner
    // groups.
    const TRichDocument doc = ReadRich(
        "{\\rtf1\\adeflang1025\\ansi\\ansicpg1252\\uc1\\adeff31507\\deff0\\stshfdbch31505"
        "{\\fonttbl{\\f0\\fbidi \\froman\\fcharset0\\fprq2{\\*\\panose 02020603050405020304}Times New Roman;}"
        "{\\f3\\fbidi \\froman\\fcharset2\\fprq2{\\*\\panose 05050102010706020507}Symbol;}}"
        "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}"
        "{\\*\\defchp \\fs22\\loch\\af31506}{\\stylesheet{\\ql \\li0\\ri0 Normal;}{\\*\\cs10 Default "
        "Paragraph Font;}}"
        "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}"
        "{\\levelnumbers;}\\f3\\fi-360\\li720}{\\listname ;}\\listid1}}"
        "{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}"
        "{\\*\\rsidtbl \\rsid123}{\\info{\\author Someone}{\\creatim\\yr2026\\mo12}}"
        "{\\*\\xmlnstbl {\\xmlns1 http://example.org}}\\paperw12240\\margl1440 \\sectd \\linex0"
        "{\\*\\pnseclvl1\\pnucrm\\pnstart1\\pnindent720\\pnhang {\\pntxta .}}"
        "\\pard\\plain \\ltrpar\\qj \\li0\\ri0\\widctlpar\\rtlch\\fcs1 \\af0\\afs24 \\ltrch\\fcs0 "
        "\\fs24\\lang1033\\insrsid123 {\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\b\\insrsid123 Bold}"
        "{\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\insrsid123 \\hich\\af0\\dbch\\af31505\\loch\\f0  and "
        "{\\field{\\*\\fldinst {\\insrsid123  HYPERLINK \"https://example.org\" }}{\\fldrslt {\\cf2\\ul "
        "link}}}"
        "{\\*\\bkmkstart _GoBack}{\\*\\bkmkend _GoBack}\\par }"
        "{\\listtext\\pard\\plain\\ltrpar \\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\f3\\fs24\\insrsid123 "
        "\\loch\\af3\\dbch\\af0\\hich\\f3 \\'b7\\tab}\\pard\\plain \\ltrpar\\ql \\fi-360\\li720\\ls1"
        "\\fs24 Listed\\par {\\*\\themedata 504b0304}{\\*\\datastore 0105}}");
    // After \f0 come two spaces: the first ends the control word and the second is text. That is
    // where the blank before "and" comes from.
    EXPECT_EQ(TextOf(doc), "Bold and link|Listed") << testing::PrintToString(doc);
    ASSERT_EQ(doc.Paragraphs.size(), 2u);
    EXPECT_EQ(doc.Paragraphs[0].Format.Alignment, TRichAlignment::Justify);
    // Bold, " and " and the link. The bold and the underline each sit in a group of their own, so
    // neither spreads to the text beside it.
    ASSERT_EQ(doc.Paragraphs[0].Runs.size(), 3u);
    EXPECT_EQ(doc.Paragraphs[0].Runs[0].Format, CharFormat(RICH_BOLD, "Times New Roman", 240, 0));
    EXPECT_EQ(doc.Paragraphs[0].Runs[2].Format,
              Colored(CharFormat(RICH_UNDERLINE, "Times New Roman", 240, 0), RGB(0, 0, 255)));
    // The \pard after the list text resets the paragraph, but the bullet found in that list text
    // has to remain.
    EXPECT_EQ(doc.Paragraphs[1].Format, (TRichParaFormat{TRichAlignment::Left, 720, 0, -360, true}));
}

// ---- Damaged input --------------------------------------------------------------------------------

TEST(RichTextReader, DeepNestingNeitherOverflowsNorLosesText)
{
    // A reader that recursed once per brace would use up the stack at a million levels, so the
    // input depth must not become call depth.
    for (size_t depth : {10000u, 1000000u}) {
        SCOPED_TRACE(depth);
        // The groups are balanced. "c" therefore lies in the outermost group again and is lost if
        // the reader counts the braces wrongly.
        const std::string rtf =
            "{\\rtf1 a" + std::string(depth, '{') + "\\b b" + std::string(depth, '}') + "c}";
        const TRichDocument doc = ReadRich(rtf);
        EXPECT_EQ(TextOf(doc), "abc");
        ASSERT_EQ(doc.Paragraphs.size(), 1u);
        ASSERT_FALSE(doc.Paragraphs[0].Runs.empty());
        // Only "a", which precedes the nesting, is checked for its format. What "c" looks like
        // after a million levels is left open; the text alone has to be complete.
        EXPECT_EQ(doc.Paragraphs[0].Runs[0].Format.Effects, 0u);
    }
    // Within the depth the reader tracks, every group restores its format.
    const TRichDocument doc =
        ReadRich("{\\rtf1 " + std::string(10000, '{') + "\\b b}c" + std::string(9999, '}') + "}");
    // Only the innermost group closes before "c", and that one brace is enough to end the bold.
    ASSERT_EQ(doc.Paragraphs[0].Runs.size(), 2u);
    EXPECT_EQ(doc.Paragraphs[0].Runs[1].Format.Effects, 0u);
}

TEST(RichTextReader, HugeParametersClamp)
{
    // Each number has twenty digits, more than 64 bits hold. Plain accumulation would overflow,
    // which is undefined for signed integers, so the reader has to stop at a limit.
    const TRichDocument doc =
        ReadRich(Tables + "\\li99999999999999999999\\fi-99999999999999999999"
                          "\\cf99999999999999999999\\uc99999999999999999999 a\\u65 bc{d}}");
    ASSERT_EQ(doc.Paragraphs.size(), 1u);
    // Only the sign is checked, so the limit itself may change. A value that had wrapped around
    // could come out with the wrong sign.
    EXPECT_GT(doc.Paragraphs[0].Format.LeftIndentTwips, 0);
    EXPECT_LT(doc.Paragraphs[0].Format.FirstIndentTwips, 0);
    EXPECT_EQ(TextOf(doc), "aAd"); // the huge skip count ends with its group
    // A clamped colour index still lies past the table and so means the automatic colour.
    EXPECT_TRUE(doc.Paragraphs[0].Runs[0].Format.AutoColor);
}

TEST(RichTextReader, LargeInputReadsInLinearTime)
{
    // Many runs and many groups: a reader that copies the paragraph per run would take minutes.
    std::string rtf = H;
    // Bold and italic alternate, so neighbours never share a format and no two runs are joined.
    // That is why exactly 200000 runs are expected.
    for (int i = 0; i < 200000; ++i)
        rtf += i % 2 ? "{\\b x}" : "{\\i y}";
    rtf += "}";
    // Started after the input has been built, so that only the reading is timed.
    const auto start = std::chrono::steady_clock::now();
    const TRichDocument doc = ReadRich(rtf);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(doc.Paragraphs[0].Runs.size(), 200000u);
}

} // namespace
