// Values on the framework's streams, in one fixed byte order (little-endian):
//   LongInt  4 bytes              Int64  8 bytes
//   Boolean  1 byte, 0 or 1 (any other byte reads as an error)
//   string   a LongInt byte count, then the UTF-8 bytes
#pragma once

#include "platform/vcl/Stream.h"

// Exactly four bytes, or the stream's read and write errors.
void ZQStreamWriteLongInt(TStream* Stream, int32_t Value);
int32_t ZQStreamReadLongInt(TStream* Stream);
void ZQStreamWriteInt64(TStream* Stream, int64_t Value);
int64_t ZQStreamReadInt64(TStream* Stream);
void ZQStreamWriteBoolean(TStream* Stream, bool Value);
bool ZQStreamReadBoolean(TStream* Stream);
void ZQStreamWriteStr(TStream* Stream, const String& Value);
// EReadError when the count is negative or more than the bytes left.
String ZQStreamReadStr(TStream* Stream);
