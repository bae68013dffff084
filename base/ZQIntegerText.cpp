#include "base/ZQIntegerText.h"

#include "base/ZQTextUtils.h"
#include "platform/vcl/SysUtils.h"

String ZQMakeInteger(const String& S, int32_t Default)
{
    String kept = ZQDeleteChars(S, "-+0123456789", true);
    int32_t value = Default;
    // TryStrToInt also takes "$1F" and "0x1F"; neither survives the filter above, so only plain
    // decimal numbers are read here.
    if (!TryStrToInt(kept, value))
        value = Default;
    return IntToStr(value);
}
