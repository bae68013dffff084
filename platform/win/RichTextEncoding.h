// Inside the formatted-text and plain-text readers and writers: code points to UTF-8 and back, and
// the single-byte code pages that formatted text names for its 8-bit characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

constexpr char32_t kReplacementChar = 0xFFFD;
constexpr char32_t kLineSeparator = 0x2028; // a line break inside a paragraph

// Appends Ch as UTF-8; surrogate halves and values past U+10FFFF become U+FFFD.
void ZQAppendUtf8(std::string& Out, char32_t Ch);

// Decodes the code point at Pos and moves Pos past it. A malformed sequence (a stray continuation
// byte, a lead byte without its continuations, an overlong form, a surrogate or a value past
// U+10FFFF) answers U+FFFD and moves past its longest valid-looking prefix, at least one byte.
char32_t ZQNextUtf8(std::string_view Text, size_t& Pos);

// The character that byte B stands for in the given Windows code page. Windows-1252, Windows-1250,
// Windows-1251 and ISO-8859-1 are known; any other code page is read as Windows-1252, the common superset of
// the Western ones.
char32_t ZQCodePageChar(int CodePage, unsigned char B);

// The Windows-1252 byte of Ch, or -1 when the code page has none.
int ZQWindows1252Byte(char32_t Ch);

// The code page of a font character set, or 0 when the set names none (the default set: the
// document's code page holds).
int ZQCharsetCodePage(int Charset);
