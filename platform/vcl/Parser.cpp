/*
 * Splits the text of a form file into tokens, one at a time: the constructor reads the first token
 * and NextToken replaces it with the next. NextToken skips blanks, picks a reader by the first
 * character, and that reader leaves its result in FToken and the value fields. FPos then stands
 * just past the current token, which lets HexToBinary go on from there character by character.
 * Failures throw EParserError with a line number: Error gives the line where the token starts,
 * ErrorHere the line the scan has reached.
 */
#include "platform/vcl/Parser.h"

#include <cmath>
#include <cstdlib>

namespace {

// Only ASCII letters and the underscore count, whatever the locale. A byte of a UTF-8 letter
// outside a string therefore becomes a one-character token.
bool IsAlpha(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsAlnum(char c)
{
    return IsAlpha(c) || IsDigit(c);
}
// The -1 for any other character doubles as the end test of the digit loops.
int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

String TokenName(char Token)
{
    switch (Token) {
    case toEOF: return "end of file";
    case toSymbol: return "identifier";
    case toString: return "string";
    case toInteger: return "integer";
    case toFloat: return "number";
    default:
        // char may be signed, so the casts keep bytes above 127 positive: byte 233 is shown as
        // "character #233".
        if (static_cast<unsigned char>(Token) >= ' ' && static_cast<unsigned char>(Token) < 127)
            return String("'") + Token + "'";
        return Format("character #%d", static_cast<unsigned char>(Token));
    }
}

TParser::TParser(String Text) : FText(std::move(Text))
{
    // A byte-order mark is no part of the text.
    if (FText.compare(0, 3, "\xEF\xBB\xBF") == 0)
        FPos = 3;
    // Reading the first token here means that bad text can already throw from the constructor.
    NextToken();
}

void TParser::Error(const String& Message) const
{
    ErrorAt(FTokenLine, Message);
}

void TParser::ErrorAt(int Line, const String& Message) const
{
    throw EParserError(Format("Line %d: ", Line) + Message);
}

void TParser::ErrorHere(const String& Message) const
{
    ErrorAt(FLine, Message);
}

bool TParser::TokenSymbolIs(const char* S) const
{
    return FToken == toSymbol && SameText(FTokenString, S);
}

String TParser::TokenDescription() const
{
    switch (FToken) {
    case toSymbol: return "identifier " + FTokenString;
    case toInteger:
    case toFloat: return "number " + FTokenString;
    default: return TokenName(FToken);
    }
}

void TParser::CheckToken(char T) const
{
    if (FToken != T)
        Error(TokenName(T) + " expected but " + TokenDescription() + " found");
}

void TParser::CheckTokenSymbol(const char* S) const
{
    if (!TokenSymbolIs(S))
        Error(String("'") + S + "' expected but " + TokenDescription() + " found");
}

void TParser::SkipBlanks()
{
    while (FPos < FText.size()) {
        char c = FText[FPos];
        // Line feeds alone are counted, so a CR LF pair makes one line.
        if (c == '\n')
            ++FLine;
        else if (c == 0 || static_cast<unsigned char>(c) > ' ')
            return;
        ++FPos;
    }
}

char TParser::NextToken()
{
    SkipBlanks();
    FTokenLine = FLine;
    FTokenString.clear();
    // FPos stays at the end, so further calls keep returning toEOF.
    if (FPos >= FText.size())
        return FToken = toEOF;
    char c = FText[FPos];
    if (IsAlpha(c))
        ReadSymbol();
    else if (c == '\'' || c == '#')
        ReadString();
    else if (IsDigit(c) || c == '$' ||
             (c == '-' && FPos + 1 < FText.size() && (IsDigit(FText[FPos + 1]) || FText[FPos + 1] == '$')))
        ReadNumber();
    else {
        // A zero byte returned as itself would equal toEOF and cut the text short unnoticed. The
        // codes 1 to 4 of the other token kinds cannot clash, because SkipBlanks passes over those
        // characters.
        if (c == 0)
            ErrorHere("Invalid character #0");
        FTokenString = String(1, c);
        FToken = c;
        ++FPos;
    }
    return FToken;
}

void TParser::ReadSymbol()
{
    size_t start = FPos;
    for (;;) {
        while (FPos < FText.size() && IsAlnum(FText[FPos]))
            ++FPos;
        // A dot continues the name only when another name part follows (`Font.Height`).
        if (FPos + 1 < FText.size() && FText[FPos] == '.' && IsAlpha(FText[FPos + 1]))
            ++FPos;
        else
            break;
    }
    FTokenString = FText.substr(start, FPos - start);
    FToken = toSymbol;
}

void TParser::ReadNumber()
{
    size_t start = FPos;
    bool neg = FText[FPos] == '-';
    if (neg)
        ++FPos;
    if (FText[FPos] == '$') {
        ++FPos;
        size_t digits = FPos;
        uint64_t v = 0;
        while (FPos < FText.size() && HexValue(FText[FPos]) >= 0) {
            // With one of the top four bits set, the next shift would lose it. Sixteen digits fit;
            // a seventeenth is refused unless the number began with a zero.
            if (v >> 60)
                ErrorHere("Integer overflow in " + FText.substr(start, FPos + 1 - start));
            v = (v << 4) | uint64_t(HexValue(FText[FPos++]));
        }
        if (FPos == digits)
            ErrorHere("Hexadecimal digits expected after '$'");
        if (FPos < FText.size() && IsAlpha(FText[FPos]))
            ErrorHere("Invalid number " + FText.substr(start, FPos + 1 - start));
        // $FFFFFFFFFFFFFFFF is -1: hexadecimal numbers are bit patterns.
        FTokenInt = neg ? int64_t(0 - v) : int64_t(v);
        FTokenString = FText.substr(start, FPos - start);
        FToken = toInteger;
        return;
    }
    while (FPos < FText.size() && IsDigit(FText[FPos]))
        ++FPos;
    bool isFloat = false;
    if (FPos + 1 < FText.size() && FText[FPos] == '.' && IsDigit(FText[FPos + 1])) {
        isFloat = true;
        ++FPos;
        while (FPos < FText.size() && IsDigit(FText[FPos]))
            ++FPos;
    }
    if (FPos < FText.size() && (FText[FPos] == 'e' || FText[FPos] == 'E')) {
        size_t e = FPos + 1;
        if (e < FText.size() && (FText[e] == '+' || FText[e] == '-'))
            ++e;
        // FPos moves only once a digit is sure to follow. `2E-3` is taken whole, while in `2E` the
        // E stays unread and is refused below.
        if (e < FText.size() && IsDigit(FText[e])) {
            isFloat = true;
            FPos = e;
            while (FPos < FText.size() && IsDigit(FText[FPos]))
                ++FPos;
        }
    }
    // Taken before the suffix is skipped, so `1.5s` leaves "1.5" for strtod.
    FTokenString = FText.substr(start, FPos - start);
    // The platform marks single, currency and date values with a letter after the number.
    if (FPos < FText.size() &&
        (FText[FPos] == 's' || FText[FPos] == 'S' || FText[FPos] == 'c' || FText[FPos] == 'C' ||
         FText[FPos] == 'd' || FText[FPos] == 'D') &&
        !(FPos + 1 < FText.size() && IsAlnum(FText[FPos + 1]))) {
        // The suffix makes a float even of a whole number: `12c` reads as 12.0.
        isFloat = true;
        ++FPos;
    }
    if (FPos < FText.size() && IsAlnum(FText[FPos]))
        ErrorHere("Invalid number " + FText.substr(start, FPos + 1 - start));
    if (isFloat) {
        FTokenFloat = std::strtod(FTokenString.c_str(), nullptr);
        // strtod returns infinity for a literal such as `1E999`.
        if (!std::isfinite(FTokenFloat))
            ErrorHere("Number out of range: " + FTokenString);
        FToken = toFloat;
        return;
    }
    // The text still holds its minus sign, so the lowest 64-bit value needs no special case.
    if (!TryStrToInt64(FTokenString, FTokenInt))
        ErrorHere("Integer out of range: " + FTokenString);
    FToken = toInteger;
}

// Appends quoted pieces and character codes until something else follows. Blanks end the token
// too, so pieces on separate lines are joined by TReader::ReadString at a '+', not here.
void TParser::ReadString()
{
    String& out = FTokenString;
    char32_t high = 0; // a high surrogate waiting for its low half
    // A high half that finds no partner becomes U+FFFD, since a lone surrogate has no valid UTF-8
    // form.
    auto flushHigh = [&] {
        if (high) {
            out += CharToUtf8(0xFFFD);
            high = 0;
        }
    };
    for (;;) {
        if (FPos >= FText.size())
            break;
        char c = FText[FPos];
        if (c == '\'') {
            // Even an empty quoted piece between two halves keeps them from combining.
            flushHigh();
            ++FPos;
            for (;;) {
                if (FPos >= FText.size() || FText[FPos] == '\n' || FText[FPos] == '\r')
                    ErrorHere("Unterminated string");
                char d = FText[FPos++];
                if (d == '\'') {
                    // A doubled quote stands for one: `'it''s'` gives it's.
                    if (FPos < FText.size() && FText[FPos] == '\'') {
                        out += '\'';
                        ++FPos;
                        continue;
                    }
                    break;
                }
                out += d;
            }
        } else if (c == '#') {
            ++FPos;
            uint64_t v = 0;
            size_t digits = FPos;
            if (FPos < FText.size() && FText[FPos] == '$') {
                digits = ++FPos;
                // Stopping once v passes the last code point keeps a long run of digits from
                // overflowing; the check below then refuses the value.
                while (FPos < FText.size() && HexValue(FText[FPos]) >= 0 && v <= 0x10FFFF)
                    v = v * 16 + uint64_t(HexValue(FText[FPos++]));
            } else
                while (FPos < FText.size() && IsDigit(FText[FPos]) && v <= 0x10FFFF)
                    v = v * 10 + uint64_t(FText[FPos++] - '0');
            if (FPos == digits)
                ErrorHere("Character code expected after '#'");
            if (v > 0x10FFFF)
                ErrorHere("Invalid character code");
            auto cp = char32_t(v);
            if (cp >= 0xDC00 && cp <= 0xDFFF && high) {
                // For #$D83D#$DE00 this is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, one character
                // out of two codes.
                out += CharToUtf8(0x10000 + ((high - 0xD800) << 10) + (cp - 0xDC00));
                high = 0;
            } else {
                flushHigh();
                if (cp >= 0xD800 && cp <= 0xDBFF)
                    high = cp;
                else
                    out += CharToUtf8(cp >= 0xDC00 && cp <= 0xDFFF ? 0xFFFD : cp);
            }
        } else
            break;
    }
    flushHigh();
    FToken = toString;
}

// Reads characters directly instead of tokens, since a run such as `4A6F` would not split into
// digit pairs as a token. The current token must be the '{', with FPos just past it.
void TParser::HexToBinary(std::vector<uint8_t>& Data)
{
    CheckToken('{');
    Data.clear();
    // Holds the first digit of a pair, or -1 between pairs. For `4A`, half becomes 4 and then 4 <<
    // 4 | 10 stores 74. Blanks and line ends may fall between the two digits.
    int half = -1;
    for (;;) {
        if (FPos >= FText.size())
            ErrorHere("'}' expected but end of file found");
        char c = FText[FPos];
        if (c == '}') {
            ++FPos;
            break;
        }
        ++FPos;
        if (c == '\n') {
            // SkipBlanks does not run here, so the lines are counted by hand to keep later
            // messages right.
            ++FLine;
            continue;
        }
        if (static_cast<unsigned char>(c) <= ' ' && c != 0)
            continue;
        int v = HexValue(c);
        if (v < 0)
            ErrorHere("Invalid binary value: hexadecimal digit expected");
        if (half < 0)
            half = v;
        else {
            Data.push_back(uint8_t(half << 4 | v));
            half = -1;
        }
    }
    if (half >= 0)
        ErrorHere("Invalid binary value: odd number of hexadecimal digits");
    NextToken();
}
