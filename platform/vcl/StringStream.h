// TStringStream: a stream over a String (bytes of UTF-8 text), read back as DataString.
#pragma once

#include "platform/vcl/BufferStream.h"

class TStringStream : public TBufferStream<String>
{
public:
    explicit TStringStream(const String& AString = String()) : TBufferStream(AString) {}

    // Reads Count bytes (or up to the end) from the position as a string.
    String ReadString(int64_t Count);
    void WriteString(const String& AString) { Write(AString.data(), int64_t(AString.size())); }
    const String& GetDataString() const { return FBuffer; }
};
