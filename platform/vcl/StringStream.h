// TStringStream: a stream over a String (bytes of UTF-8 text), read back as DataString.
#pragma once

#include "platform/vcl/Stream.h"

class TStringStream : public TStream
{
public:
    explicit TStringStream(const String& AString = String()) : FDataString(AString) {}

    int64_t Read(void* Buffer, int64_t Count) override;
    int64_t Write(const void* Buffer, int64_t Count) override;
    int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
    int64_t GetSize() override { return int64_t(FDataString.size()); }
    void SetSize(int64_t NewSize) override;

    // Reads Count bytes (or up to the end) from the position as a string.
    String ReadString(int64_t Count);
    void WriteString(const String& AString) { Write(AString.data(), int64_t(AString.size())); }
    const String& GetDataString() const { return FDataString; }

private:
    String FDataString;
    int64_t FPosition = 0;
};
