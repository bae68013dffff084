#include "base/ZQStreamValues.h"

void ZQStreamWriteLongInt(TStream* Stream, int32_t Value)
{
    Stream->WriteBuffer(&Value, sizeof Value);
}

int32_t ZQStreamReadLongInt(TStream* Stream)
{
    int32_t value = 0;
    Stream->ReadBuffer(&value, sizeof value);
    return value;
}
