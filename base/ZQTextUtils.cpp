#include "base/ZQTextUtils.h"

#include <algorithm>

#include "platform/vcl/Strings.h"
#include "platform/vcl/SysUtils.h"

namespace {

bool Contains(const std::u32string& Set, Char C)
{
    return Set.find(C) != std::u32string::npos;
}

// Letter case is folded by the framework's list comparison, so that a prefix test agrees with
// the order of a sorted string list.
bool SameChar(Char A, Char B, bool IgnoreCase)
{
    return A == B || (IgnoreCase && CompareTextUnicode(CharToUtf8(A), CharToUtf8(B)) == 0);
}

bool IsAscii(const String& S)
{
    return std::all_of(S.begin(), S.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char FoldAscii(char C)
{
    return C >= 'A' && C <= 'Z' ? char(C + 32) : C;
}

} // namespace

String ZQReplaceChars(const String& S, const String& From, const String& To)
{
    const std::u32string from = Utf8ToUtf32(From), to = Utf8ToUtf32(To);
    // ASCII text is its own code points: when none of them is to be replaced it comes back as it is.
    if (IsAscii(S) && std::none_of(S.begin(), S.end(), [&](char c) { return Contains(from, Char(c)); }))
        return S;
    std::u32string text = Utf8ToUtf32(S);
    for (Char& c : text) {
        size_t i = from.find(c);
        if (i != std::u32string::npos && i < to.size())
            c = to[i];
    }
    return Utf32ToUtf8(text);
}

String ZQDeleteChars(const String& S, const String& Chars, bool KeepOnly)
{
    const std::u32string chars = Utf8ToUtf32(Chars);
    std::u32string text = Utf8ToUtf32(S);
    std::erase_if(text, [&](Char c) { return Contains(chars, c) != KeepOnly; });
    return Utf32ToUtf8(text);
}

String ZQStrip(const String& S, const String& Chars, bool TrailingOnly)
{
    const std::u32string chars = Utf8ToUtf32(Chars);
    const std::u32string text = Utf8ToUtf32(S);
    size_t b = 0, e = text.size();
    while (e > b && Contains(chars, text[e - 1]))
        --e;
    while (!TrailingOnly && b < e && Contains(chars, text[b]))
        ++b;
    return Utf32ToUtf8(text.substr(b, e - b));
}

int32_t ZQCommonPrefixLen(const String& A, const String& B, bool IgnoreCase)
{
    const std::u32string a = Utf8ToUtf32(A), b = Utf8ToUtf32(B);
    size_t n = 0;
    while (n < a.size() && n < b.size() && SameChar(a[n], b[n], IgnoreCase))
        ++n;
    return int32_t(n);
}

bool ZQIsPrefixStr(const String& Prefix, const String& S, bool IgnoreCase)
{
    // An ASCII prefix (value name prefixes are) compares byte by byte: no other character folds to
    // an ASCII one, and S's first bytes are its first characters while they are ASCII.
    if (IsAscii(Prefix)) {
        if (S.size() < Prefix.size())
            return false;
        for (size_t i = 0; i < Prefix.size(); ++i)
            if (Prefix[i] != S[i] && (!IgnoreCase || FoldAscii(Prefix[i]) != FoldAscii(S[i])))
                return false;
        return true;
    }
    return size_t(ZQCommonPrefixLen(Prefix, S, IgnoreCase)) == Utf8ToUtf32(Prefix).size();
}
