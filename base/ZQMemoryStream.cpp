#include "base/ZQMemoryStream.h"

void ZQStreamWriteLongInt(TStream* Stream, int32_t Value)
{
    uint32_t v = uint32_t(Value);
    const uint8_t bytes[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    Stream->WriteBuffer(bytes, 4);
}

int32_t ZQStreamReadLongInt(TStream* Stream)
{
    uint8_t b[4];
    Stream->ReadBuffer(b, 4);
    return int32_t(uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24));
}
