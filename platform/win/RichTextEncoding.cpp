#include "platform/win/RichTextEncoding.h"

#include <cstdint>

void ZQAppendUtf8(std::string& Out, char32_t Ch)
{
    if ((Ch >= 0xD800 && Ch <= 0xDFFF) || Ch > 0x10FFFF)
        Ch = kReplacementChar;
    if (Ch < 0x80) {
        Out += char(Ch);
    } else if (Ch < 0x800) {
        Out += char(0xC0 | (Ch >> 6));
        Out += char(0x80 | (Ch & 0x3F));
    } else if (Ch < 0x10000) {
        Out += char(0xE0 | (Ch >> 12));
        Out += char(0x80 | ((Ch >> 6) & 0x3F));
        Out += char(0x80 | (Ch & 0x3F));
    } else {
        Out += char(0xF0 | (Ch >> 18));
        Out += char(0x80 | ((Ch >> 12) & 0x3F));
        Out += char(0x80 | ((Ch >> 6) & 0x3F));
        Out += char(0x80 | (Ch & 0x3F));
    }
}

char32_t ZQNextUtf8(std::string_view Text, size_t& Pos)
{
    const auto byte = [&](size_t I) { return static_cast<unsigned char>(Text[I]); };
    const unsigned char lead = byte(Pos++);
    if (lead < 0x80)
        return lead;
    int extra;
    char32_t ch;
    // The range the second byte must fall in rules out overlong forms, surrogates and values past
    // U+10FFFF at the first byte where they show.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        ch = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        ch = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        ch = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return kReplacementChar;
    }
    for (int k = 0; k < extra; ++k) {
        if (Pos >= Text.size())
            return kReplacementChar;
        const unsigned char next = byte(Pos);
        if (next < low || next > high)
            return kReplacementChar; // the byte that broke the sequence starts the next one
        low = 0x80;
        high = 0xBF;
        ch = (ch << 6) | (next & 0x3F);
        ++Pos;
    }
    return ch;
}

namespace {

// Windows-1252 from 0x80 to 0x9F; the rest of its upper half is ISO-8859-1. The five bytes the code
// page leaves undefined read as U+FFFD.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// Windows-1251 from 0x80 to 0xBF; from 0xC0 on it is the Russian alphabet in Unicode's order.
constexpr char16_t kCp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

} // namespace

char32_t ZQCodePageChar(int CodePage, unsigned char B)
{
    if (B < 0x80)
        return B;
    switch (CodePage) {
    case 28591: return B; // ISO-8859-1 is the first 256 code points
    case 1251: return B >= 0xC0 ? char32_t(0x0410 + (B - 0xC0)) : char32_t(kCp1251High[B - 0x80]);
    default: return B <= 0x9F ? char32_t(kCp1252High[B - 0x80]) : char32_t(B);
    }
}

int ZQWindows1252Byte(char32_t Ch)
{
    if (Ch < 0x80 || (Ch >= 0xA0 && Ch <= 0xFF))
        return int(Ch);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == Ch && Ch != kReplacementChar)
            return 0x80 + i;
    return -1;
}

int ZQCharsetCodePage(int Charset)
{
    switch (Charset) {
    case 0: return 1252;   // ANSI_CHARSET
    case 2: return 1252;   // SYMBOL_CHARSET: the byte is the glyph; read it as the Western code page
    case 204: return 1251; // RUSSIAN_CHARSET
    default: return 0;
    }
}
