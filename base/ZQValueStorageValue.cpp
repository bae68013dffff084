/*
 * Converts stored values between their four types and compares them. Each conversion switches on
 * the stored type and answers false, leaving the conversion to fail, where the value has no clear
 * meaning in the wanted type. Doubles pass through ZQDoubleToText and ZQTextToDouble, which agree
 * on the three words for values without digits.
 */
#include "base/ZQValueStorageValue.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/vcl/SysUtils.h"

namespace {

constexpr const char* SNaN = "NaN";
constexpr const char* SInfinity = "Infinity";
constexpr const char* SNegInfinity = "-Infinity";

bool TextToBoolean(const String& Text, bool& Value)
{
    String t = Trim(Text);
    if (SameText(t, "true") || t == "1")
        Value = true;
    else if (SameText(t, "false") || t == "0")
        Value = false;
    else
        return false;
    return true;
}

} // namespace

String ZQDoubleToText(double Value)
{
    if (std::isnan(Value))
        return SNaN;
    if (std::isinf(Value))
        return Value > 0 ? SInfinity : SNegInfinity;
    char buf[64];
    // Without a format, to_chars writes the shortest text that reads back as the same double, such
    // as 0.25, which fits the buffer easily.
    auto r = std::to_chars(buf, buf + sizeof buf, Value);
    return String(buf, r.ptr);
}

bool ZQTextToDouble(const String& Text, double& Value)
{
    String t = Trim(Text);
    if (t == SNaN || t == SInfinity || t == SNegInfinity) {
        Value =
            t == SNaN ? std::numeric_limits<double>::quiet_NaN() : (t == SInfinity ? HUGE_VAL : -HUGE_VAL);
        return true;
    }
    // from_chars reads the C locale's format whatever the process locale is: settings files
    // must not depend on the user's decimal separator.
    const char* first = t.data();
    const char* last = t.data() + t.size();
    // from_chars refuses a leading plus, so +5 is read as 5; +-5 keeps its plus and is therefore
    // rejected.
    if (last - first >= 2 && first[0] == '+' && first[1] != '-')
        ++first;
    double v = 0;
    auto r = std::from_chars(first, last, v);
    // The whole text must be used up: 1.5x stops at the x and fails, as does a number out of
    // range. Value is then left unchanged.
    if (r.ec != std::errc() || r.ptr != last)
        return false;
    Value = v;
    return true;
}

bool TZQStorageValue::operator==(const TZQStorageValue& Other) const
{
    // No conversion takes place here: integer 1, boolean true and double 1.0 all differ.
    if (FData.index() != Other.FData.index())
        return false;
    if (const double* d = std::get_if<double>(&FData)) {
        double o = std::get<double>(Other.FData);
        // Compares bits, so a NaN equals the same NaN and setting it again is no change, while 0.0
        // and -0.0 count as different.
        return std::memcmp(d, &o, sizeof o) == 0;
    }
    return FData == Other.FData;
}

bool TZQStorageValue::ToString(String& Value) const
{
    switch (GetType()) {
    case vtString: Value = std::get<String>(FData); break;
    case vtInteger: Value = IntToStr(std::get<int32_t>(FData)); break;
    case vtBoolean: Value = std::get<bool>(FData) ? "True" : "False"; break;
    case vtDouble: Value = ZQDoubleToText(std::get<double>(FData)); break;
    }
    return true;
}

bool TZQStorageValue::ToInteger(int32_t& Value) const
{
    switch (GetType()) {
    case vtString: return TryStrToInt(std::get<String>(FData), Value);
    case vtInteger: Value = std::get<int32_t>(FData); return true;
    case vtBoolean: Value = std::get<bool>(FData) ? 1 : 0; return true;
    case vtDouble: {
        // The negated range test also turns away NaN, for which both comparisons are false, and it
        // must precede the cast, which is undefined out of range. 640.0 gives 640, 640.5 fails.
        double d = std::get<double>(FData);
        // Only values that are exactly a 32-bit integer: rounding would invent data.
        if (!(d >= INT32_MIN && d <= INT32_MAX) || d != std::trunc(d))
            return false;
        Value = int32_t(d);
        return true;
    }
    }
    return false;
}

bool TZQStorageValue::ToBoolean(bool& Value) const
{
    switch (GetType()) {
    case vtString: return TextToBoolean(std::get<String>(FData), Value);
    // Integers are looser than text: the integer 2 is true, but the string "2" is refused.
    case vtInteger: Value = std::get<int32_t>(FData) != 0; return true;
    case vtBoolean: Value = std::get<bool>(FData); return true;
    case vtDouble: return false;
    }
    return false;
}

bool TZQStorageValue::ToDouble(double& Value) const
{
    switch (GetType()) {
    case vtString: return ZQTextToDouble(std::get<String>(FData), Value);
    case vtInteger: Value = std::get<int32_t>(FData); return true;
    case vtBoolean: return false;
    case vtDouble: Value = std::get<double>(FData); return true;
    }
    return false;
}
