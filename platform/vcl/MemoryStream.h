// TMemoryStream: a stream over a growable block of memory.
#pragma once

#include <vector>

#include "platform/vcl/BufferStream.h"

class TMemoryStream : public TBufferStream<std::vector<uint8_t>>
{
public:
    TMemoryStream() = default;
    ~TMemoryStream() override = default;

    void Clear();
    // The whole content; the position is kept (clamped to the new size on loading).
    void LoadFromStream(TStream* Stream);
    void LoadFromFile(const String& FileName);
    void SaveToStream(TStream* Stream);
    void SaveToFile(const String& FileName);

    // The bytes, valid until the size changes.
    void* GetMemory() { return FBuffer.data(); }
    const void* GetMemory() const { return FBuffer.data(); }
};
