// TZQMemoryStream and the 32-bit integer transfers: a small stash of values kept in memory, written
// and read back in one fixed byte order (little-endian), whatever the machine.
#pragma once

#include "platform/vcl/MemoryStream.h"

class TZQMemoryStream : public TMemoryStream
{
public:
    // Back to the first byte, for reading what was written.
    void Rewind() { SetPosition(0); }
};

void ZQStreamWriteLongInt(TStream* Stream, int32_t Value);
// EReadError when fewer than four bytes are left.
int32_t ZQStreamReadLongInt(TStream* Stream);
