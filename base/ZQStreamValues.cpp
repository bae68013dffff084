/*
 * Stores numbers byte by byte with shifts, so the layout does not depend on the processor's byte
 * order. Two templates serve both integer widths, and strings send their length through the
 * LongInt functions. No type marks are written, so values must be read in the order and with the
 * types they were written.
 */
#include "base/ZQStreamValues.h"

#include <cstdint>

#include "platform/vcl/SysUtils.h"

namespace {
template <typename T> void WriteLittle(TStream* Stream, T Value)
{
    using U = std::make_unsigned_t<T>;
    // Shifting the unsigned counterpart avoids sign extension; 0x01020304 is stored as 04 03 02
    // 01.
    U v = U(Value);
    uint8_t bytes[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = uint8_t(v >> (8 * i));
    Stream->WriteBuffer(bytes, sizeof bytes);
}

template <typename T> T ReadLittle(TStream* Stream)
{
    using U = std::make_unsigned_t<T>;
    uint8_t bytes[sizeof(T)];
    Stream->ReadBuffer(bytes, sizeof bytes);
    U v = 0;
    // Runs from the last byte down, because the highest byte was stored last and must be shifted
    // furthest.
    for (size_t i = sizeof(T); i-- > 0;)
        v = U((v << 8) | bytes[i]);
    return T(v);
}
} // namespace

void ZQStreamWriteLongInt(TStream* Stream, int32_t Value)
{
    WriteLittle(Stream, Value);
}

int32_t ZQStreamReadLongInt(TStream* Stream)
{
    return ReadLittle<int32_t>(Stream);
}

void ZQStreamWriteInt64(TStream* Stream, int64_t Value)
{
    WriteLittle(Stream, Value);
}

int64_t ZQStreamReadInt64(TStream* Stream)
{
    return ReadLittle<int64_t>(Stream);
}

void ZQStreamWriteBoolean(TStream* Stream, bool Value)
{
    uint8_t b = Value ? 1 : 0;
    Stream->WriteBuffer(&b, 1);
}

bool ZQStreamReadBoolean(TStream* Stream)
{
    uint8_t b = 0;
    Stream->ReadBuffer(&b, 1);
    if (b > 1)
        throw EReadError("Invalid Boolean value in stream");
    return b != 0;
}

void ZQStreamWriteStr(TStream* Stream, const String& Value)
{
    // The length goes out as an int32_t, so a longer string is refused before anything is written.
    if (Value.size() > size_t(INT32_MAX))
        throw EWriteError("String too long for a stream");
    ZQStreamWriteLongInt(Stream, int32_t(Value.size()));
    Stream->WriteBuffer(Value.data(), int64_t(Value.size()));
}

String ZQStreamReadStr(TStream* Stream)
{
    int32_t n = ZQStreamReadLongInt(Stream);
    // Checked before the string is allocated, so a damaged length cannot demand a huge buffer.
    if (n < 0 || n > Stream->GetSize() - Stream->GetPosition())
        throw EReadError("Invalid string length in stream");
    String s(size_t(n), '\0');
    Stream->ReadBuffer(s.data(), n);
    return s;
}
