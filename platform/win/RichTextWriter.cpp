// Writes a document as formatted text. Every paragraph starts with \pard and its settings and ends
// with \par; every run starts with \plain and its whole character format, so that no run depends on
// the one before it. The tables hold the fonts and colours the document uses, with an automatic
// entry first in the colour table. Text outside printable ASCII is written as \uN followed by a
// fallback for readers that do not know the word.
#include "platform/win/RichTextEncoding.h"
#include "platform/win/RichTextFormat.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

constexpr int kMaxHalfPoints = kRichTextMaxSizeTwips / 10;

class TRichTextWriter
{
public:
    explicit TRichTextWriter(const TRichDocument& Document) : FDoc(Document) {}

    std::string Write()
    {
        for (const TRichParagraph& p : FDoc.Paragraphs) {
            for (const TRichRun& r : p.Runs)
                Collect(r.Format);
            Collect(p.EndFormat);
        }
        FOut = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (size_t i = 0; i < FFontList.size(); ++i) {
            FOut += "{\\f" + std::to_string(i) + "\\fnil\\fcharset" +
                    std::to_string(FFontList[i]->first.second) + ' ';
            FWestern = IsWestern(FFontList[i]->first.second);
            Text(FFontList[i]->first.first, true);
            FOut += ";}";
        }
        FOut += "}\n{\\colortbl;";
        for (COLORREF c : FColorList)
            FOut += "\\red" + std::to_string(GetRValue(c)) + "\\green" + std::to_string(GetGValue(c)) +
                    "\\blue" + std::to_string(GetBValue(c)) + ';';
        FOut += "}\n";
        for (const TRichParagraph& p : FDoc.Paragraphs) {
            Paragraph(p.Format);
            for (const TRichRun& r : p.Runs) {
                CharFormat(r.Format);
                FOut += ' ';
                FWestern = IsWestern(r.Format.Charset);
                Text(r.Text, false);
            }
            CharFormat(p.EndFormat);
            FOut += "\\par\n";
        }
        FOut += "}\n";
        return std::move(FOut);
    }

private:
    void Collect(const TRichCharFormat& F)
    {
        auto [font, freshFont] = FFonts.emplace(std::make_pair(F.FaceName, F.Charset), int(FFonts.size()));
        if (freshFont)
            FFontList.push_back(font);
        if (!F.AutoColor && FColors.emplace(F.Color, int(FColors.size()) + 1).second)
            FColorList.push_back(F.Color);
    }

    void Paragraph(const TRichParaFormat& F)
    {
        static constexpr const char* align[] = {"\\ql", "\\qr", "\\qc", "\\qj"};
        FOut += "\\pard";
        FOut += align[size_t(F.Alignment) < 4 ? size_t(F.Alignment) : 0];
        Number("\\li", F.LeftIndentTwips);
        Number("\\ri", F.RightIndentTwips);
        Number("\\fi", F.FirstIndentTwips);
        // The bullet as word processors write it: the text that older readers show, then the
        // setting that newer ones read.
        if (F.Bullet)
            FOut += "{\\pntext\\u8226?\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\u8226?}}";
    }

    void CharFormat(const TRichCharFormat& F)
    {
        FOut += "\\plain";
        Number("\\f", FFonts.at(std::make_pair(F.FaceName, F.Charset)));
        Number("\\fs", std::clamp((F.SizeTwips + 5) / 10, 1, kMaxHalfPoints));
        if (F.Effects & RICH_BOLD)
            FOut += "\\b";
        if (F.Effects & RICH_ITALIC)
            FOut += "\\i";
        if (F.Effects & RICH_UNDERLINE)
            FOut += "\\ul";
        if (F.Effects & RICH_STRIKEOUT)
            FOut += "\\strike";
        if (F.Effects & RICH_PROTECTED)
            FOut += "\\protect";
        if (!F.AutoColor)
            Number("\\cf", FColors.at(F.Color));
    }

    void Number(const char* Word, int Value)
    {
        FOut += Word;
        FOut += std::to_string(Value);
    }

    // Text of a run, or of a font name, where a literal ';' would end the name.
    void Text(std::string_view Utf8, bool FontName)
    {
        size_t pos = 0;
        while (pos < Utf8.size()) {
            const char32_t ch = ZQNextUtf8(Utf8, pos);
            if (ch == '\\' || ch == '{' || ch == '}') {
                FOut += '\\';
                FOut += char(ch);
            } else if (ch == ';' && FontName) {
                FOut += "\\'3b";
            } else if (ch == '\t' && !FontName) {
                FOut += "\\tab ";
            } else if (ch == kLineSeparator && !FontName) {
                FOut += "\\line ";
            } else if (ch >= 0x20 && ch < 0x7F) {
                FOut += char(ch);
            } else if (ch < 0x10000) {
                Unicode(ch);
            } else {
                Unicode(0xD800 + ((ch - 0x10000) >> 10));
                Unicode(0xDC00 + ((ch - 0x10000) & 0x3FF));
            }
        }
    }

    // Whether the 8-bit characters of a font of this character set are the document's, Windows-1252.
    static bool IsWestern(int Charset)
    {
        const int codePage = ZQCharsetCodePage(Charset);
        return codePage == 0 || codePage == 1252;
    }

    // \uN with the character in the document's code page for readers that do not know the word,
    // or '?' where the code page has none or the font has a code page of its own.
    void Unicode(char32_t Unit)
    {
        static constexpr char hex[] = "0123456789abcdef";
        Number("\\u", Unit < 0x8000 ? int(Unit) : int(Unit) - 65536);
        const int fallback = FWestern ? ZQWindows1252Byte(Unit) : -1;
        if (fallback < 0x80) {
            FOut += '?'; // also for control characters, which are no text to an older reader
        } else {
            FOut += "\\'";
            FOut += hex[fallback >> 4];
            FOut += hex[fallback & 15];
        }
    }

    const TRichDocument& FDoc;
    std::string FOut;
    using TFontKey = std::pair<std::string, int>;
    std::map<TFontKey, int> FFonts;
    std::vector<std::map<TFontKey, int>::iterator> FFontList;
    std::map<COLORREF, int> FColors; // colour to its index; 0 is the automatic colour
    std::vector<COLORREF> FColorList;
    bool FWestern = true; // the text being written is in a font of the document's code page
};

} // namespace

std::string WriteRichText(const TRichDocument& Document)
{
    return TRichTextWriter(Document).Write();
}
