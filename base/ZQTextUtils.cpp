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

} // namespace

String ZQReplaceChars(const String& S, const String& From, const String& To)
{
    const std::u32string from = Utf8ToUtf32(From), to = Utf8ToUtf32(To);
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
    return size_t(ZQCommonPrefixLen(Prefix, S, IgnoreCase)) == Utf8ToUtf32(Prefix).size();
}
