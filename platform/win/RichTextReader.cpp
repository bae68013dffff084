// Reads formatted text ("{\rtf1 ...") into a document. The reader walks the bytes once, keeping a
// stack of group states on the heap, so deep nesting costs memory, never the call stack; past
// kMaxDepth open groups it only counts the braces and lets the innermost tracked group stand for
// the deeper ones. Damaged input is read as far as it goes: an unclosed group ends with the bytes,
// unknown control words are ignored, out-of-range numbers are clamped.
//
// Choices where word processors differ:
// - \line is a line break inside the paragraph: U+2028 in the run's text.
// - A character format starts from the document's default font and TRichCharFormat's defaults.
// - Text after the last \par that holds no characters is not a paragraph of its own, so
//   "Hello\par}" is one paragraph, as a word processor writes it; a document always has one.
// - Numbering text (\pntext, \listtext) is dropped for bullet paragraphs and kept as the
//   paragraph's first characters for numbered ones.
// - A table's cells end with a tab and its rows end paragraphs, so that its text stays in order.
// - \'hh is read in the code page of the current font's character set, else in the document's;
//   code pages this reader does not know are read as Windows-1252.
#include "platform/win/RichTextEncoding.h"
#include "platform/win/RichTextFormat.h"
#include "platform/win/RichTextWords.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace {

constexpr size_t kMaxDepth = 16384;
constexpr int64_t kParamLimit = INT32_MAX;
constexpr int kMaxHalfPoints = kRichTextMaxSizeTwips / 10;
constexpr int kMaxIndentTwips = 31680 * 4;
constexpr size_t kMaxWordLength = 32;

// What the text of the current group is: the document's text, a table, or something skipped.
enum class TDest : uint8_t {
    Body,
    ListText, // the numbering or bullet text in front of a paragraph
    Bullet,   // the old-style numbering settings of a paragraph
    FontTable,
    ColorTable,
    Skip,
};

struct TCharState
{
    int Font = -1;      // font number in the table; -1: the default font
    int HalfPoints = 0; // 0: TRichCharFormat's default size
    uint32_t Effects = 0;
    int Color = -1; // colour table index; -1: automatic

    friend bool operator==(const TCharState&, const TCharState&) = default;
};

struct TGroup
{
    TCharState Char;
    TRichParaFormat Para;
    int UnicodeSkip = 1; // \ucN: characters that stand in for each \uN
    TDest Dest = TDest::Body;
    size_t BulletOwner = 0; // in a \pn group: the stack index of the group whose paragraph it sets
};

struct TFontEntry
{
    std::string Name;
    int Charset = 1;
};

bool IsBulletMark(const std::vector<TRichRun>& Runs)
{
    std::string text;
    for (const TRichRun& r : Runs)
        text += r.Text;
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return false;
    const size_t last = text.find_last_not_of(" \t");
    const std::string_view mark = std::string_view(text).substr(first, last - first + 1);
    size_t pos = 0;
    const char32_t ch = ZQNextUtf8(mark, pos);
    if (pos != mark.size())
        return false;
    switch (ch) {
    case 0x2022:
    case 0x00B7:
    case 0x25CF:
    case 0x25CB:
    case 0x25E6:
    case 0x25AA:
    case 0x25A0:
    case 0x2043:
    case 0x2013:
    case 0xF0B7:
    case 0xF0A7:
    case 0xF076:
    case 0xF0D8:
    case 0xF0FC:
    case 'o':
    case '-':
    case '*': return true;
    default: return false;
    }
}

class TRichTextReader
{
public:
    explicit TRichTextReader(std::string_view In) : FIn(In) {}

    TRichDocument Read(size_t Start)
    {
        FPos = Start;
        while (FPos < FIn.size() && !FDone) {
            const char c = FIn[FPos++];
            switch (c) {
            case '{': OpenGroup(); break;
            case '}': CloseGroup(); break;
            case '\\': Control(); break;
            case '\r':
            case '\n': break; // line breaks of the file carry no meaning
            default: TextByte(static_cast<unsigned char>(c)); break;
            }
        }
        if (!FDone && !FStack.empty())
            Finish(); // the bytes ended inside an open group
        return std::move(FDoc);
    }

private:
    TGroup& Top() { return FStack.back(); }

    // ---- Groups -------------------------------------------------------------------------------
    void OpenGroup()
    {
        FSkipChars = 0;
        FIgnorable = false;
        if (FStack.size() >= kMaxDepth || FExcessDepth > 0) {
            ++FExcessDepth;
            return;
        }
        if (FStack.empty())
            FStack.emplace_back();
        else
            FStack.push_back(FStack.back());
    }

    void CloseGroup()
    {
        FSkipChars = 0;
        FIgnorable = false;
        if (FExcessDepth > 0) {
            --FExcessDepth;
            return;
        }
        if (FStack.empty())
            return;
        if (Top().Dest == TDest::FontTable)
            CommitFont();
        if (FStack.size() == 1) {
            Finish();
            return;
        }
        FStack.pop_back();
    }

    // ---- Tokens -------------------------------------------------------------------------------
    void Control()
    {
        if (FPos >= FIn.size())
            return;
        const char c = FIn[FPos];
        if (!IsLetter(c)) {
            ++FPos;
            Symbol(c);
            return;
        }
        const size_t start = FPos;
        while (FPos < FIn.size() && IsLetter(FIn[FPos]))
            ++FPos;
        const std::string_view name = FIn.substr(start, FPos - start);
        bool hasParam = false;
        int32_t param = 0;
        const bool negative = FPos + 1 < FIn.size() && FIn[FPos] == '-' && IsDigit(FIn[FPos + 1]);
        if (negative)
            ++FPos;
        int64_t value = 0;
        while (FPos < FIn.size() && IsDigit(FIn[FPos])) {
            hasParam = true;
            if (value < kParamLimit)
                value = value * 10 + (FIn[FPos] - '0');
            ++FPos;
        }
        value = std::min(value, kParamLimit);
        param = int32_t(negative ? -value : value);
        if (FPos < FIn.size() && FIn[FPos] == ' ')
            ++FPos; // the delimiter belongs to the word
        Word(name.size() > kMaxWordLength ? TRichWordEntry() : ZQLookUpRichWord(name), hasParam, param);
    }

    void Symbol(char C)
    {
        if (C == '\'') {
            int value = 0, digits = 0;
            while (digits < 2 && FPos < FIn.size() && HexValue(FIn[FPos]) >= 0) {
                value = value * 16 + HexValue(FIn[FPos++]);
                ++digits;
            }
            if (digits == 0 || SkipsFallback())
                return;
            Character(ZQCodePageChar(CodePage(), static_cast<unsigned char>(value)));
            return;
        }
        if (C == '*') {
            FIgnorable = true;
            return;
        }
        if (SkipsFallback())
            return;
        switch (C) {
        case '\\':
        case '{':
        case '}': Character(char32_t(C)); break;
        case '~': Character(0x00A0); break;
        case '-': Character(0x00AD); break;
        case '_': Character(0x2011); break;
        case '\r':
        case '\n': ParagraphBreak(); break;
        case '\t': Character('\t'); break;
        default: break; // \: \| and the rest show nothing
        }
    }

    void TextByte(unsigned char B)
    {
        FIgnorable = false;
        if (SkipsFallback())
            return;
        if (B == ';') {
            if (Top().Dest == TDest::FontTable) {
                CommitFont();
                return;
            }
            if (Top().Dest == TDest::ColorTable) {
                CommitColor();
                return;
            }
        }
        if (B < 0x20 && B != '\t')
            return; // stray control bytes are no text
        Character(B < 0x80 ? char32_t(B) : ZQCodePageChar(CodePage(), B));
    }

    // A character that the document's text holds in place of the last \uN is not read.
    bool SkipsFallback()
    {
        if (FSkipChars <= 0)
            return false;
        --FSkipChars;
        return true;
    }

    void Word(TRichWordEntry Entry, bool HasParam, int32_t Param)
    {
        const TRichWord W = Entry.Word;
        const bool ignorable = FIgnorable;
        FIgnorable = false;
        if (W == TRichWord::Bin) {
            // Binary data is skipped whatever the destination; it counts as one character.
            const size_t length = size_t(std::max<int32_t>(Param, 0));
            FPos += std::min(length, FIn.size() - FPos);
            SkipsFallback();
            return;
        }
        if (SkipsFallback())
            return;
        TGroup& g = Top();
        if (g.Dest == TDest::Skip)
            return;
        if (ignorable && W != TRichWord::Pn && W != TRichWord::ListText) {
            g.Dest = TDest::Skip; // an optional destination this reader does not know
            return;
        }
        switch (W) {
        case TRichWord::FontTable: g.Dest = TDest::FontTable; return;
        case TRichWord::ColorTable:
            g.Dest = TDest::ColorTable;
            FColorParts.reset();
            return;
        case TRichWord::SkippedDest: g.Dest = TDest::Skip; return;
        case TRichWord::ListText: g.Dest = TDest::ListText; return;
        case TRichWord::Pn:
            g.Dest = TDest::Bullet;
            g.BulletOwner = FStack.size() >= 2 ? FStack.size() - 2 : 0;
            return;
        case TRichWord::U: UnicodeChar(Param); return;
        case TRichWord::Uc: g.UnicodeSkip = std::max<int32_t>(Param, 0); return;
        case TRichWord::Ansi: FCodePage = 1252; return;
        case TRichWord::Mac:
        case TRichWord::Pc:
        case TRichWord::Pca: FCodePage = 1252; return; // the nearest code page this reader knows
        case TRichWord::AnsiCpg: FCodePage = Param; return;
        case TRichWord::Deff:
            FDefaultFont = Param;
            FRunOpen = false;
            return;
        default: break;
        }
        switch (g.Dest) {
        case TDest::FontTable: FontTableWord(W, HasParam, Param); return;
        case TDest::ColorTable: ColorTableWord(W, Param); return;
        case TDest::Bullet: BulletWord(W); return;
        case TDest::Body:
        case TDest::ListText: BodyWord(g, W, Entry.Char, HasParam, Param); return;
        case TDest::Skip: return;
        }
    }

    void BodyWord(TGroup& G, TRichWord W, char32_t Char, bool HasParam, int32_t Param)
    {
        const bool on = !HasParam || Param != 0;
        switch (W) {
        case TRichWord::Plain: G.Char = TCharState(); break;
        case TRichWord::Bold: SetEffect(G, RICH_BOLD, on); break;
        case TRichWord::Italic: SetEffect(G, RICH_ITALIC, on); break;
        case TRichWord::Underline: SetEffect(G, RICH_UNDERLINE, on); break;
        case TRichWord::UnderlineNone: SetEffect(G, RICH_UNDERLINE, false); break;
        case TRichWord::Strike: SetEffect(G, RICH_STRIKEOUT, on); break;
        case TRichWord::Protect: SetEffect(G, RICH_PROTECTED, on); break;
        case TRichWord::F:
            if (FFonts.count(Param))
                G.Char.Font = Param; // a number outside the table leaves the font as it is
            break;
        case TRichWord::FontSize:
            G.Char.HalfPoints = HasParam ? std::clamp<int32_t>(Param, 1, kMaxHalfPoints) : 0;
            break;
        case TRichWord::ColorFore: G.Char.Color = std::max<int32_t>(Param, 0); break;
        case TRichWord::Pard: G.Para = TRichParaFormat(); break;
        case TRichWord::AlignLeft: G.Para.Alignment = TRichAlignment::Left; break;
        case TRichWord::AlignRight: G.Para.Alignment = TRichAlignment::Right; break;
        case TRichWord::AlignCenter: G.Para.Alignment = TRichAlignment::Center; break;
        case TRichWord::AlignJustify: G.Para.Alignment = TRichAlignment::Justify; break;
        case TRichWord::LeftIndent: G.Para.LeftIndentTwips = Indent(Param); break;
        case TRichWord::RightIndent: G.Para.RightIndentTwips = Indent(Param); break;
        case TRichWord::FirstIndent: G.Para.FirstIndentTwips = Indent(Param); break;
        case TRichWord::Par:
        case TRichWord::Row: ParagraphBreak(); break;
        case TRichWord::Line: Character(kLineSeparator); break;
        case TRichWord::Tab:
        case TRichWord::Cell: Character('\t'); break;
        case TRichWord::Char: Character(Char); break;
        default: break; // words that set what a document of ours does not hold
        }
    }

    static void SetEffect(TGroup& G, uint32_t Effect, bool On)
    {
        G.Char.Effects = On ? (G.Char.Effects | Effect) : (G.Char.Effects & ~Effect);
    }

    static int Indent(int32_t Param) { return std::clamp<int32_t>(Param, -kMaxIndentTwips, kMaxIndentTwips); }

    void UnicodeChar(int32_t Param)
    {
        FSkipChars = Top().UnicodeSkip;
        // Writers give the value as a signed 16-bit number; larger ones are taken as they stand.
        char32_t ch = kReplacementChar;
        if (Param >= -32768 && Param < 0)
            ch = char32_t(Param + 65536);
        else if (Param >= 0 && Param <= 0x10FFFF)
            ch = char32_t(Param);
        Character(ch);
    }

    // ---- Tables -------------------------------------------------------------------------------
    void FontTableWord(TRichWord W, bool HasParam, int32_t Param)
    {
        if (W == TRichWord::F && HasParam) {
            CommitFont(); // a table written without groups or semicolons
            FFontNumber = Param;
            FFontOpen = true;
        } else if (W == TRichWord::FCharset) {
            FFontCharset = Param;
        }
    }

    void CommitFont()
    {
        if (!FFontOpen)
            return;
        FlushSurrogate();
        FFonts[FFontNumber] = TFontEntry{std::move(FFontName), FFontCharset};
        FFontName.clear();
        FFontCharset = 1;
        FFontOpen = false;
        FRunOpen = false;
    }

    void ColorTableWord(TRichWord W, int32_t Param)
    {
        const int part = std::clamp<int32_t>(Param, 0, 255);
        if (W != TRichWord::Red && W != TRichWord::Green && W != TRichWord::Blue)
            return;
        if (!FColorParts)
            FColorParts.emplace();
        (*FColorParts)[W == TRichWord::Red ? 0 : W == TRichWord::Green ? 1 : 2] = part;
    }

    void CommitColor()
    {
        if (FColorParts)
            FColors.emplace_back(RGB((*FColorParts)[0], (*FColorParts)[1], (*FColorParts)[2]));
        else
            FColors.emplace_back(std::nullopt); // an empty entry: the automatic colour
        FColorParts.reset();
        FRunOpen = false;
    }

    void BulletWord(TRichWord W)
    {
        if (W == TRichWord::PnBullet)
            FStack[Top().BulletOwner].Para.Bullet = true;
        else if (W == TRichWord::PnNumbered)
            FStack[Top().BulletOwner].Para.Bullet = false;
    }

    int CodePage() const
    {
        const TGroup& g = FStack.back();
        const int font = g.Dest == TDest::FontTable ? -2 : g.Char.Font == -1 ? FDefaultFont : g.Char.Font;
        if (font == -2)
            return ZQCharsetCodePage(FFontCharset) ? ZQCharsetCodePage(FFontCharset) : FCodePage;
        auto it = FFonts.find(font);
        if (it != FFonts.end() && ZQCharsetCodePage(it->second.Charset))
            return ZQCharsetCodePage(it->second.Charset);
        return FCodePage;
    }

    // ---- Text ---------------------------------------------------------------------------------
    // A character of the current destination; the two halves of a surrogate pair make one.
    void Character(char32_t Ch)
    {
        if (FHighSurrogate) {
            const char32_t high = FHighSurrogate;
            FHighSurrogate = 0;
            if (Ch >= 0xDC00 && Ch <= 0xDFFF) {
                Deliver(0x10000 + ((high - 0xD800) << 10) + (Ch - 0xDC00));
                return;
            }
            Deliver(kReplacementChar);
        }
        if (Ch >= 0xD800 && Ch <= 0xDBFF)
            FHighSurrogate = Ch;
        else
            Deliver(Ch >= 0xDC00 && Ch <= 0xDFFF ? kReplacementChar : Ch);
    }

    void FlushSurrogate()
    {
        if (FHighSurrogate) {
            FHighSurrogate = 0;
            Deliver(kReplacementChar);
        }
    }

    void Deliver(char32_t Ch)
    {
        if (Ch == 0)
            return; // a text holds no NUL
        if (Ch == '\r' || Ch == '\n') {
            ParagraphBreak(); // nor line ends: written as \'0d or \u10, they end the paragraph
            return;
        }
        const TDest dest = Top().Dest;
        if (dest == TDest::FontTable) {
            if (FFontOpen)
                ZQAppendUtf8(FFontName, Ch);
        } else if (dest == TDest::Body || dest == TDest::ListText) {
            AppendText(Ch);
        }
    }

    void AppendText(char32_t Ch)
    {
        std::vector<TRichRun>& runs = Top().Dest == TDest::ListText ? FListRuns : FParagraph.Runs;
        const TCharState& state = Top().Char;
        if (!FRunOpen || FRunList != &runs || !(FRunState == state)) {
            TRichCharFormat format = Resolve(state);
            if (runs.empty() || !(runs.back().Format == format))
                runs.push_back(TRichRun{std::string(), std::move(format)});
            FRunOpen = true;
            FRunList = &runs;
            FRunState = state;
        }
        ZQAppendUtf8(runs.back().Text, Ch);
    }

    TRichCharFormat Resolve(const TCharState& State) const
    {
        TRichCharFormat format;
        auto font = FFonts.find(State.Font == -1 ? FDefaultFont : State.Font);
        if (font != FFonts.end()) {
            format.FaceName = font->second.Name;
            format.Charset = font->second.Charset;
        }
        if (State.HalfPoints > 0)
            format.SizeTwips = State.HalfPoints * 10;
        format.Effects = State.Effects;
        if (State.Color >= 0 && size_t(State.Color) < FColors.size() && FColors[size_t(State.Color)]) {
            format.AutoColor = false;
            format.Color = *FColors[size_t(State.Color)];
        }
        return format;
    }

    void ParagraphBreak()
    {
        const TDest dest = Top().Dest;
        if (dest == TDest::Body)
            EndParagraph();
    }

    void EndParagraph()
    {
        FlushSurrogate();
        TRichParaFormat format = Top().Para;
        if (!FListRuns.empty() && !format.Bullet) {
            if (IsBulletMark(FListRuns)) {
                format.Bullet = true;
            } else {
                // Numbering kept as text: it goes in front of the paragraph's own runs.
                std::vector<TRichRun>& runs = FParagraph.Runs;
                if (!runs.empty() && FListRuns.back().Format == runs.front().Format) {
                    FListRuns.back().Text += runs.front().Text;
                    runs.erase(runs.begin());
                }
                runs.insert(runs.begin(), std::make_move_iterator(FListRuns.begin()),
                            std::make_move_iterator(FListRuns.end()));
            }
        }
        FListRuns.clear();
        FParagraph.Format = format;
        FParagraph.EndFormat = Resolve(Top().Char);
        FDoc.Paragraphs.push_back(std::move(FParagraph));
        FParagraph = TRichParagraph();
        FRunOpen = false;
    }

    void Finish()
    {
        FDone = true;
        FlushSurrogate();
        if (!FParagraph.Runs.empty() || !FListRuns.empty() || FDoc.Paragraphs.empty())
            EndParagraph();
    }

    static bool IsLetter(char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }
    static bool IsDigit(char C) { return C >= '0' && C <= '9'; }
    static int HexValue(char C)
    {
        if (C >= '0' && C <= '9')
            return C - '0';
        if (C >= 'a' && C <= 'f')
            return C - 'a' + 10;
        if (C >= 'A' && C <= 'F')
            return C - 'A' + 10;
        return -1;
    }

    std::string_view FIn;
    size_t FPos = 0;
    bool FDone = false;
    std::vector<TGroup> FStack;
    size_t FExcessDepth = 0;
    bool FIgnorable = false; // \* came: the next word names an optional destination
    int FSkipChars = 0;      // fallback characters of the last \uN still to skip
    char32_t FHighSurrogate = 0;
    int FCodePage = 1252;
    int FDefaultFont = 0;

    std::unordered_map<int, TFontEntry> FFonts;
    bool FFontOpen = false; // a font table entry is being read
    int FFontNumber = 0;
    int FFontCharset = 1;
    std::string FFontName;

    std::vector<std::optional<COLORREF>> FColors; // nullopt: the automatic colour
    std::optional<std::array<int, 3>> FColorParts;

    TRichDocument FDoc;
    TRichParagraph FParagraph;
    std::vector<TRichRun> FListRuns;
    // The run that text goes on to while the character state stays the same.
    bool FRunOpen = false;
    const std::vector<TRichRun>* FRunList = nullptr;
    TCharState FRunState;
};

// Where the opening brace of formatted text is, or npos: an optional UTF-8 byte-order mark and
// white space may come first.
size_t RichTextStart(std::string_view Bytes)
{
    size_t pos = 0;
    if (Bytes.substr(0, 3) == "\xEF\xBB\xBF")
        pos = 3;
    while (pos < Bytes.size() &&
           (Bytes[pos] == ' ' || Bytes[pos] == '\t' || Bytes[pos] == '\r' || Bytes[pos] == '\n'))
        ++pos;
    return Bytes.substr(pos, 5) == "{\\rtf" ? pos : std::string_view::npos;
}

} // namespace

bool LooksLikeRichText(std::string_view Bytes)
{
    return RichTextStart(Bytes) != std::string_view::npos;
}

bool ReadRichText(std::string_view Bytes, TRichDocument& Document, std::string& Error)
{
    const size_t start = RichTextStart(Bytes);
    if (start == std::string_view::npos) {
        Error = "This is not formatted text: it does not start with \"{\\rtf\".";
        return false;
    }
    Document = TRichTextReader(Bytes).Read(start);
    return true;
}
