// Plain text to documents and back. The encoding is UTF-8 unless a byte-order mark says UTF-16;
// CR, LF and CR LF end paragraphs, and an empty tail after the last one is no paragraph of its
// own, so that writing and reading back gives the same paragraphs.
#include "platform/win/RichTextEncoding.h"
#include "platform/win/RichTextFormat.h"

namespace {

enum class TEncoding { Utf8, Utf16LE, Utf16BE };

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

class TPlainTextReader
{
public:
    TPlainTextReader(const TRichCharFormat& Format) : FFormat(Format) {}

    TRichDocument Read(std::string_view Bytes)
    {
        TEncoding encoding = TEncoding::Utf8;
        size_t pos = 0;
        if (Bytes.substr(0, 3) == kUtf8Bom) {
            pos = 3;
        } else if (Bytes.substr(0, 2) == "\xFF\xFE") {
            encoding = TEncoding::Utf16LE;
            pos = 2;
        } else if (Bytes.substr(0, 2) == "\xFE\xFF") {
            encoding = TEncoding::Utf16BE;
            pos = 2;
        }
        if (encoding == TEncoding::Utf8) {
            while (pos < Bytes.size())
                Character(ZQNextUtf8(Bytes, pos));
        } else {
            ReadUtf16(Bytes.substr(pos), encoding == TEncoding::Utf16BE);
        }
        if (!FText.empty() || FDoc.Paragraphs.empty())
            EndParagraph();
        return std::move(FDoc);
    }

private:
    void ReadUtf16(std::string_view Bytes, bool BigEndian)
    {
        const auto unit = [&](size_t I) {
            const unsigned a = static_cast<unsigned char>(Bytes[I]),
                           b = static_cast<unsigned char>(Bytes[I + 1]);
            return char32_t(BigEndian ? (a << 8 | b) : (b << 8 | a));
        };
        size_t i = 0;
        for (; i + 1 < Bytes.size(); i += 2) {
            char32_t ch = unit(i);
            if (ch >= 0xD800 && ch <= 0xDBFF && i + 3 < Bytes.size()) {
                const char32_t low = unit(i + 2);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    ch = 0x10000 + ((ch - 0xD800) << 10) + (low - 0xDC00);
                    i += 2;
                }
            }
            Character(ch >= 0xD800 && ch <= 0xDFFF ? kReplacementChar : ch);
        }
        if (i < Bytes.size())
            Character(kReplacementChar); // half a code unit at the end
    }

    void Character(char32_t Ch)
    {
        const bool afterCr = FAfterCr;
        FAfterCr = Ch == '\r';
        if (Ch == '\r') {
            EndParagraph();
        } else if (Ch == '\n') {
            if (!afterCr)
                EndParagraph();
        } else {
            ZQAppendUtf8(FText, Ch == 0 ? kReplacementChar : Ch);
        }
    }

    void EndParagraph()
    {
        TRichParagraph p;
        if (!FText.empty())
            p.Runs.push_back(TRichRun{std::move(FText), FFormat});
        p.EndFormat = FFormat;
        FDoc.Paragraphs.push_back(std::move(p));
        FText.clear();
    }

    const TRichCharFormat& FFormat;
    TRichDocument FDoc;
    std::string FText;
    bool FAfterCr = false;
};

} // namespace

bool ReadPlainText(std::string_view Bytes, const TRichCharFormat& Format, TRichDocument& Document,
                   std::string& Error)
{
    (void)Error; // every byte sequence reads as some text
    Document = TPlainTextReader(Format).Read(Bytes);
    return true;
}

std::string WritePlainText(const TRichDocument& Document)
{
    std::string out;
    for (const TRichParagraph& p : Document.Paragraphs) {
        for (const TRichRun& r : p.Runs) {
            // A line break inside a paragraph is a line break in plain text too.
            size_t from = 0;
            for (size_t at; (at = r.Text.find("\xE2\x80\xA8", from)) != std::string::npos; from = at + 3)
                out.append(r.Text, from, at - from) += '\n';
            out.append(r.Text, from, std::string::npos);
        }
        out += '\n';
    }
    // A text that starts with U+FEFF would lose it to the next reader, which takes it for a
    // byte-order mark; a real mark in front keeps it.
    if (out.compare(0, 3, kUtf8Bom) == 0)
        out.insert(0, kUtf8Bom);
    return out;
}
