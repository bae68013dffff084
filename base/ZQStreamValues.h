// Fixed-size values on the framework's streams, in the machine's byte order (little-endian).
#pragma once

#include "platform/vcl/Stream.h"

// Exactly four bytes, or the stream's read and write errors.
void ZQStreamWriteLongInt(TStream* Stream, int32_t Value);
int32_t ZQStreamReadLongInt(TStream* Stream);
