// TZQMemoryStream and the value transfers: a small stash of values kept in memory, written and
// read back in one fixed byte order (little-endian), whatever the machine.
//
// Formats: a LongInt is 4 bytes, an Int64 8 bytes, a Boolean one byte (0 or 1; any other byte
// reads as an error), a string a LongInt byte count followed by its UTF-8 bytes.
#pragma once

#include "platform/vcl/MemoryStream.h"

class TZQMemoryStream : public TMemoryStream
{
public:
    // Back to the first byte, for reading what was written.
    void Rewind() { SetPosition(0); }
    // Empty again, for writing anew.
    void Reset() { Clear(); }
};

void ZQStreamWriteLongInt(TStream* Stream, int32_t Value);
// EReadError when fewer than four bytes are left.
int32_t ZQStreamReadLongInt(TStream* Stream);
void ZQStreamWriteInt64(TStream* Stream, int64_t Value);
int64_t ZQStreamReadInt64(TStream* Stream);
void ZQStreamWriteBoolean(TStream* Stream, bool Value);
bool ZQStreamReadBoolean(TStream* Stream);
void ZQStreamWriteStr(TStream* Stream, const String& Value);
// EReadError when the count is negative or more than the bytes left.
String ZQStreamReadStr(TStream* Stream);
