// TParser: the tokenizer of text form files.
//
// Tokens: symbols (identifiers, dotted: `Font.Height`), integers (decimal, $hex, with a leading
// minus), floats (`1.5`, `2E-3`, an optional s/c/d suffix), strings (quoted pieces with '' for a
// quote and #nnn / #$hh character codes, adjacent pieces forming one string; UTF-8 text passes
// through; codes are UTF-16 units as the platform writes them, so surrogate pairs combine), and
// every other character as itself. Binary data `{ hex }` is read on request after a '{'.
#pragma once

#include <vector>

#include "platform/vcl/SysUtils.h"

constexpr char toEOF = 0;
constexpr char toSymbol = 1;
constexpr char toString = 2;
constexpr char toInteger = 3;
constexpr char toFloat = 4;

class TParser : public TObject
{
public:
    explicit TParser(String Text);

    char NextToken();
    char Token() const { return FToken; }
    // The line (from 1) where the current token starts.
    int SourceLine() const { return FTokenLine; }
    // Symbol text, the decoded string, or the number as written.
    const String& TokenString() const { return FTokenString; }
    int64_t TokenInt() const { return FTokenInt; }
    double TokenFloat() const { return FTokenFloat; }
    bool TokenSymbolIs(const char* S) const;
    // A description of the current token for messages: "symbol Foo", "string", "'='", "end of file".
    String TokenDescription() const;

    void CheckToken(char T) const;              // EParserError "... expected but ... found"
    void CheckTokenSymbol(const char* S) const; // the same for a keyword
    // After a '{' token: reads hex digit pairs up to '}' and moves to the token after it.
    void HexToBinary(std::vector<uint8_t>& Data);

    [[noreturn]] void Error(const String& Message) const; // EParserError "Line N: Message"
    [[noreturn]] void ErrorAt(int Line, const String& Message) const;

private:
    void SkipBlanks();
    void ReadSymbol();
    void ReadNumber();
    void ReadString();
    [[noreturn]] void ErrorHere(const String& Message) const;

    String FText;
    size_t FPos = 0;
    int FLine = 1;
    int FTokenLine = 1;
    char FToken = toEOF;
    String FTokenString;
    int64_t FTokenInt = 0;
    double FTokenFloat = 0;
};

String TokenName(char Token);
