/*
 * Small helpers for strings, numbers, file names and UTF-8, written as free functions that share
 * no state. The integer parsers build on one another: TryStrToInt64 does the parsing, TryStrToInt
 * narrows the range, and StrToInt and StrToIntDef turn failure into an exception or a default.
 * Letter case is handled byte by byte for ASCII, while the UTF-8 functions work on code points and
 * replace damaged input instead of failing.
 */
#include "platform/vcl/SysUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

void Abort()
{
    throw EAbort("Operation aborted");
}

String IntToStr(int64_t Value)
{
    return std::to_string(Value);
}

String IntToHex(uint64_t Value, int Digits)
{
    char buf[32];
    // Digits is a minimum width filled with zeros, not a limit: 255 with 4 digits gives "00FF",
    // and with 1 digit still "FF".
    std::snprintf(buf, sizeof buf, "%0*llX", Digits, static_cast<unsigned long long>(Value));
    return buf;
}

// Accepts blanks around the number, one sign, and hexadecimal after "$" or "0x". Value is written
// only on success, so a caller's variable keeps its content when the text is bad.
bool TryStrToInt64(const String& S, int64_t& Value)
{
    String t = Trim(S);
    if (t.empty())
        return false;
    const char* p = t.c_str();
    bool neg = false;
    if (*p == '-' || *p == '+')
        neg = *p++ == '-';
    int base = 10;
    if (*p == '$') {
        base = 16;
        ++p;
    } else if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    }
    if (!*p)
        return false;
    // strtoull reports overflow through errno but does not reset it on success, so an older ERANGE
    // would otherwise be taken for this call's.
    errno = 0;
    char* end = nullptr;
    unsigned long long v = std::strtoull(p, &end, base);
    // strtoull would accept a sign of its own, so "--5" and "$-5" are turned away here; *end
    // catches trailing characters such as the "x" in "12x".
    if (*end || errno == ERANGE || *p == '-' || *p == '+')
        return false;
    if (!neg && v > uint64_t(INT64_MAX))
        return false;
    // The negative range reaches one further than the positive. For a magnitude of 2^63, the
    // unsigned 0 - v is again 2^63, which converts to INT64_MIN.
    if (neg && v > uint64_t(INT64_MAX) + 1)
        return false;
    Value = neg ? int64_t(0 - v) : int64_t(v);
    return true;
}

bool TryStrToInt(const String& S, int32_t& Value)
{
    int64_t v;
    if (!TryStrToInt64(S, v) || v < INT32_MIN || v > INT32_MAX)
        return false;
    Value = int32_t(v);
    return true;
}

int32_t StrToInt(const String& S)
{
    int32_t v;
    if (!TryStrToInt(S, v))
        throw EConvertError("'" + S + "' is not a valid integer value");
    return v;
}

int32_t StrToIntDef(const String& S, int32_t Default)
{
    int32_t v;
    return TryStrToInt(S, v) ? v : Default;
}

String FloatToStr(double Value)
{
    char buf[64];
    // Fifteen significant digits keep 0.1 as "0.1", but the text need not read back as exactly the
    // same double.
    std::snprintf(buf, sizeof buf, "%.15g", Value);
    return buf;
}

String Trim(const String& S)
{
    size_t b = 0, e = S.size();
    // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be
    // negative there and count as blanks.
    while (b < e && static_cast<unsigned char>(S[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(S[e - 1]) <= ' ')
        --e;
    return S.substr(b, e - b);
}

String UpperCase(const String& S)
{
    String r = S;
    for (char& c : r)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return r;
}

String LowerCase(const String& S)
{
    String r = S;
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return r;
}

// Both bytes are folded to lower case before they are ordered, so "_" sorts before the letters.
// When one text is a prefix of the other, the shorter comes first.
int CompareText(const String& A, const String& B)
{
    size_t n = std::min(A.size(), B.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char a = static_cast<unsigned char>(A[i]), b = static_cast<unsigned char>(B[i]);
        if (a >= 'A' && a <= 'Z')
            a = a - 'A' + 'a';
        if (b >= 'A' && b <= 'Z')
            b = b - 'A' + 'a';
        if (a != b)
            return a < b ? -1 : 1;
    }
    return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}

bool SameText(const String& A, const String& B)
{
    return A.size() == B.size() && CompareText(A, B) == 0;
}

String Format(const char* Fmt, ...)
{
    va_list ap;
    va_start(ap, Fmt);
    va_list ap2;
    // The measuring call uses up ap, so the writing call needs its own copy. Its terminating zero
    // lands on the one the string already keeps after its last character.
    va_copy(ap2, ap);
    int n = std::vsnprintf(nullptr, 0, Fmt, ap);
    va_end(ap);
    String r(n > 0 ? size_t(n) : 0, '\0');
    if (n > 0)
        std::vsnprintf(r.data(), size_t(n) + 1, Fmt, ap2);
    va_end(ap2);
    return r;
}

bool FileExists(const String& Path)
{
    struct stat st;
    return ::stat(Path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

String ExtractFileName(const String& Path)
{
    size_t p = Path.find_last_of('/');
    return p == String::npos ? Path : Path.substr(p + 1);
}

String ExtractFilePath(const String& Path)
{
    size_t p = Path.find_last_of('/');
    // The slash stays with the path, so path and file name join to the original: "a/b.txt" gives
    // "a/" and "b.txt".
    return p == String::npos ? String() : Path.substr(0, p + 1);
}

std::u32string Utf8ToUtf32(const String& S)
{
    std::u32string r;
    r.reserve(S.size());
    for (size_t i = 0; i < S.size();) {
        unsigned char c = static_cast<unsigned char>(S[i]);
        // The lead byte's high bits give the sequence length; 0 marks a continuation byte or an
        // invalid lead.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + size_t(len) > S.size()) {
            r.push_back(0xFFFD); // a damaged byte becomes the replacement character
            ++i;
            continue;
        }
        // The mask drops the length bits of the lead byte. For E2 82 AC, len is 3, the mask 0x0F
        // leaves 2, and two steps of six bits give 0x20AC.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(S[i + size_t(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Surrogates, values past U+10FFFF and overlong forms are damage too.
        static const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF || cp < minimum[len]))
            ok = false;
        if (!ok) {
            r.push_back(0xFFFD);
            // Stepping one byte, not len, lets decoding resume at the next valid lead; the
            // overlong pair C0 80 therefore yields two replacement characters.
            ++i;
            continue;
        }
        r.push_back(cp);
        i += size_t(len);
    }
    return r;
}

// Splits the code point into groups of six bits behind a lead byte that tells the length: 0xE9
// becomes C3 A9.
String CharToUtf8(Char C)
{
    String r;
    if (C < 0x80)
        r += char(C);
    else if (C < 0x800) {
        r += char(0xC0 | (C >> 6));
        r += char(0x80 | (C & 0x3F));
    } else if (C < 0x10000) {
        r += char(0xE0 | (C >> 12));
        r += char(0x80 | ((C >> 6) & 0x3F));
        r += char(0x80 | (C & 0x3F));
    } else {
        r += char(0xF0 | (C >> 18));
        r += char(0x80 | ((C >> 12) & 0x3F));
        r += char(0x80 | ((C >> 6) & 0x3F));
        r += char(0x80 | (C & 0x3F));
    }
    return r;
}

String Utf32ToUtf8(const std::u32string& S)
{
    String r;
    for (Char c : S)
        r += CharToUtf8(c);
    return r;
}
