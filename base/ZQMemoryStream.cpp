/*
 * Writes integers, booleans and strings as bytes in a fixed order, whatever the machine's own, and
 * reads them back. No type marks are written, so values must be read in the order and with the
 * types they were written. A string is its 32-bit length followed by its characters.
 */
#include "base/ZQMemoryStream.h"

void ZQStreamWriteLongInt(TStream* Stream, int32_t Value)
{
    uint32_t v = uint32_t(Value);
    // Lowest byte first: 0x01020304 goes out as 04 03 02 01.
    const uint8_t bytes[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    Stream->WriteBuffer(bytes, 4);
}

int32_t ZQStreamReadLongInt(TStream* Stream)
{
    uint8_t b[4];
    Stream->ReadBuffer(b, 4);
    return int32_t(uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24));
}

void ZQStreamWriteInt64(TStream* Stream, int64_t Value)
{
    uint64_t v = uint64_t(Value);
    uint8_t bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = uint8_t(v >> (8 * i));
    Stream->WriteBuffer(bytes, 8);
}

int64_t ZQStreamReadInt64(TStream* Stream)
{
    uint8_t b[8];
    Stream->ReadBuffer(b, 8);
    uint64_t v = 0;
    // Starts at the highest byte, so each shift makes room for the next lower one.
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | b[i];
    return int64_t(v);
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
    if (Value.size() > size_t(INT32_MAX))
        throw EWriteError("String too long for a stream");
    ZQStreamWriteLongInt(Stream, int32_t(Value.size()));
    Stream->WriteBuffer(Value.data(), int64_t(Value.size()));
}

String ZQStreamReadStr(TStream* Stream)
{
    int32_t n = ZQStreamReadLongInt(Stream);
    // Checked before allocating: a damaged length of 2000000000 with ten bytes left raises instead
    // of claiming the memory.
    if (n < 0 || n > Stream->GetSize() - Stream->GetPosition())
        throw EReadError("Invalid string length in stream");
    String s(size_t(n), '\0');
    Stream->ReadBuffer(s.data(), n);
    return s;
}
