#include "platform/vcl/Locale.h"

#include <clocale>

#include "platform/vcl/SysUtils.h"

Char DecimalSeparator()
{
    const lconv* conv = std::localeconv();
    if (!conv || !conv->decimal_point || !*conv->decimal_point)
        return U'.';
    // The locale's text is in its own encoding. The UTF-8 locales of a Linux desktop give UTF-8;
    // a separator that does not decode as UTF-8 gives the default rather than a replacement mark.
    std::u32string s = Utf8ToUtf32(conv->decimal_point);
    return s.empty() || s.front() == 0xFFFD ? U'.' : s.front();
}
