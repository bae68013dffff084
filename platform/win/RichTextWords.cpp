/*
 * Turns the name of a control word into an entry that says what the word does and, for words that
 * stand for a character, which one. Four constant tables hold the knowledge: plain words, named
 * characters, underline kinds and destinations to skip. The first lookup merges them into one hash
 * map, and later lookups only read that map. Spellings with the same effect share one value, so a
 * caller can switch on the effect without comparing strings. A name in none of the tables yields
 * the default entry, Unknown.
 */
#include "platform/win/RichTextWords.h"

#include <unordered_map>

namespace {

// One row of the plain table. Several rows may carry the same Word, but a Name should occur once
// across all four tables, since they end up as keys of one map.
struct TNamedWord
{
    // Spelled without backslash or parameter, so \fs24 is found under "fs". It views a string
    // literal, which lives as long as the program.
    std::string_view Name;
    TRichWord Word;
};

// Aliases are separate rows with one value: "cell" and "nestcell" both give Cell, "qj" and "qd"
// both give AlignJustify. The caller cannot tell afterwards which spelling it met. The words the
// writer emits for character and paragraph settings, such as \protect and \pnlvlblt, have their
// rows here; dropping one would make it Unknown on reading back.
constexpr TNamedWord kWords[] = {
    {"ansi", TRichWord::Ansi},
    {"mac", TRichWord::Mac},
    {"pc", TRichWord::Pc},
    {"pca", TRichWord::Pca},
    {"ansicpg", TRichWord::AnsiCpg},
    {"deff", TRichWord::Deff},
    {"uc", TRichWord::Uc},
    {"u", TRichWord::U},
    {"bin", TRichWord::Bin},
    {"fonttbl", TRichWord::FontTable},
    {"colortbl", TRichWord::ColorTable},
    {"pntext", TRichWord::ListText},
    {"listtext", TRichWord::ListText},
    {"pn", TRichWord::Pn},
    {"f", TRichWord::F},
    {"fcharset", TRichWord::FCharset},
    {"red", TRichWord::Red},
    {"green", TRichWord::Green},
    {"blue", TRichWord::Blue},
    {"plain", TRichWord::Plain},
    {"b", TRichWord::Bold},
    {"i", TRichWord::Italic},
    {"ulnone", TRichWord::UnderlineNone},
    {"strike", TRichWord::Strike},
    {"striked", TRichWord::Strike},
    {"protect", TRichWord::Protect},
    {"fs", TRichWord::FontSize},
    {"cf", TRichWord::ColorFore},
    {"pard", TRichWord::Pard},
    {"par", TRichWord::Par},
    {"line", TRichWord::Line},
    {"tab", TRichWord::Tab},
    {"cell", TRichWord::Cell},
    {"nestcell", TRichWord::Cell},
    {"row", TRichWord::Row},
    {"nestrow", TRichWord::Row},
    {"ql", TRichWord::AlignLeft},
    {"qr", TRichWord::AlignRight},
    {"qc", TRichWord::AlignCenter},
    {"qj", TRichWord::AlignJustify},
    {"qd", TRichWord::AlignJustify},
    {"li", TRichWord::LeftIndent},
    {"ri", TRichWord::RightIndent},
    {"fi", TRichWord::FirstIndent},
    {"pnlvlblt", TRichWord::PnBullet},
    {"pnlvlbody", TRichWord::PnNumbered},
    {"pnlvl", TRichWord::PnNumbered},
};

// Kept apart from TNamedWord because these rows all share the word Char and differ only in the
// code point.
struct TNamedChar
{
    std::string_view Name;
    // A Unicode code point, not a byte of some code page, so the document's character set has no
    // bearing on it.
    char32_t Char;
};

constexpr TNamedChar kChars[] = {
    {"lquote", 0x2018},  {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
    {"bullet", 0x2022},  {"endash", 0x2013},  {"emdash", 0x2014},    {"enspace", 0x2002},
    {"emspace", 0x2003}, {"qmspace", 0x2005}, {"zwj", 0x200D},       {"zwnj", 0x200C},
    {"zwbo", 0x200B},    {"zwnbo", 0x2060},   {"ltrmark", 0x200E},   {"rtlmark", 0x200F},
};

// Every kind of underline reads as underline; \ulc (its colour) is not one of them.
constexpr std::string_view kUnderlines[] = {
    "ul",    "uld",      "uldash",    "uldashd",    "uldashdd",  "uldb",       "ulhwave", "ulldash", "ulth",
    "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw",     "ulwave"};

// Destinations whose content is no text of the document.
constexpr std::string_view kSkippedDestinations[] = {"stylesheet",
                                                     "info",
                                                     "pict",
                                                     "object",
                                                     "header",
                                                     "headerl",
                                                     "headerr",
                                                     "headerf",
                                                     "footer",
                                                     "footerl",
                                                     "footerr",
                                                     "footerf",
                                                     "footnote",
                                                     "fldinst",
                                                     "listtable",
                                                     "listoverridetable",
                                                     "revtbl",
                                                     "filetbl",
                                                     "rsidtbl",
                                                     "generator",
                                                     "xmlnstbl",
                                                     "themedata",
                                                     "colorschememapping",
                                                     "latentstyles",
                                                     "datastore",
                                                     "pgdsctbl",
                                                     "nonshppict",
                                                     "shpinst",
                                                     "template",
                                                     "annotation",
                                                     "atnid",
                                                     "atnauthor",
                                                     "atrfstart",
                                                     "atrfend",
                                                     "bkmkstart",
                                                     "bkmkend",
                                                     "pntxtb",
                                                     "pntxta",
                                                     "falt",
                                                     "panose",
                                                     "txe",
                                                     "xe",
                                                     "tc",
                                                     "rxe",
                                                     "docvar",
                                                     "userprops",
                                                     "private",
                                                     "comment",
                                                     "title",
                                                     "author",
                                                     "operator",
                                                     "keywords",
                                                     "subject",
                                                     "doccomm",
                                                     "company",
                                                     "fchars",
                                                     "lchars",
                                                     "objdata",
                                                     "result",
                                                     "blipuid",
                                                     "mmathPr",
                                                     "wgrffmtfilter",
                                                     "passwordhash"};

} // namespace

// The match is exact and case-sensitive, as "mmathPr" needs, and never by prefix: "ul" gives
// Underline, "ulnone" gives UnderlineNone and "ulc" gives Unknown. An empty name is Unknown too.
// The entry is returned by value, so the caller holds no reference into the map.
TRichWordEntry ZQLookUpRichWord(std::string_view Name)
{
    // Built once, on the first call; the language makes that initialisation thread-safe, and the
    // map is const from then on. The views used as keys are compared by content, and a lookup
    // needs no temporary string.
    static const std::unordered_map<std::string_view, TRichWordEntry> words = [] {
        std::unordered_map<std::string_view, TRichWordEntry> m;
        // emplace keeps an existing key, so if a name were put in two tables the earlier loop
        // would win without notice. Char stays 0 for these entries.
        for (const TNamedWord& w : kWords)
            m.emplace(w.Name, TRichWordEntry{w.Word});
        // The only loop that fills in both members: "emdash" becomes Char with 0x2014.
        for (const TNamedChar& c : kChars)
            m.emplace(c.Name, TRichWordEntry{TRichWord::Char, c.Char});
        // The kind of underline is not kept: "uldb" and "ulwave" yield equal entries.
        for (std::string_view ul : kUnderlines)
            m.emplace(ul, TRichWordEntry{TRichWord::Underline});
        // Only the fact that the content is to be skipped is recorded, not which destination it
        // was. A bullet's "pntxtb" group, which the writer puts inside \pn, lands here.
        for (std::string_view dest : kSkippedDestinations)
            m.emplace(dest, TRichWordEntry{TRichWord::SkippedDest});
        return m;
    }();
    auto it = words.find(Name);
    // A missing name is an ordinary result, not an error: the default entry has Word Unknown and
    // Char 0.
    return it == words.end() ? TRichWordEntry() : it->second;
}
