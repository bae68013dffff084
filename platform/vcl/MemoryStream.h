// TMemoryStream: a stream over a growable block of memory.
#pragma once

#include <vector>

#include "platform/vcl/Stream.h"

class TMemoryStream : public TStream
{
public:
    TMemoryStream() = default;
    ~TMemoryStream() override = default;

    int64_t Read(void* Buffer, int64_t Count) override;
    int64_t Write(const void* Buffer, int64_t Count) override;
    int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
    int64_t GetSize() override { return int64_t(FData.size()); }
    void SetSize(int64_t NewSize) override;

    void Clear();
    // The whole content; the position is kept (clamped to the new size on loading).
    void LoadFromStream(TStream* Stream);
    void LoadFromFile(const String& FileName);
    void SaveToStream(TStream* Stream);
    void SaveToFile(const String& FileName);

    // The bytes, valid until the size changes.
    void* GetMemory() { return FData.data(); }
    const void* GetMemory() const { return FData.data(); }

private:
    std::vector<uint8_t> FData;
    int64_t FPosition = 0;
};
