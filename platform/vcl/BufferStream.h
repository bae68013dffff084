// TBufferStream: the reading, writing, seeking and sizing that streams over a block of bytes in
// memory share; Buffer is a contiguous byte container (std::vector<uint8_t>, String).
#pragma once

#include <cstring>
#include <new>
#include <stdexcept>

#include "platform/vcl/Stream.h"
#include "platform/vcl/SysUtils.h"

// Keeps one position over the buffer, which reading, writing and seeking share. The position may
// lie past the end after a Seek; SetSize pulls it back when the buffer ends up shorter than it.
template <typename Buffer> class TBufferStream : public TStream
{
public:
    int64_t Read(void* Dest, int64_t Count) override
    {
        int64_t size = GetSize();
        if (Count <= 0 || FPosition >= size)
            return 0;
        // With 10 bytes, position 8 and Count 5, this reads 2. The test above keeps the difference
        // positive.
        int64_t n = Min(Count, size - FPosition);
        std::memcpy(Dest, FBuffer.data() + FPosition, size_t(n));
        FPosition += n;
        return n;
    }
    int64_t Write(const void* Source, int64_t Count) override
    {
        if (Count <= 0)
            return 0;
        // Writing 3 bytes at position 12 of a 10-byte buffer grows it to 15. Growth comes before
        // data() is taken, as resizing can move the bytes.
        if (FPosition + Count > GetSize())
            SetSize(FPosition + Count);
        std::memcpy(FBuffer.data() + FPosition, Source, size_t(Count));
        FPosition += Count;
        return Count;
    }
    int64_t Seek(int64_t Offset, TSeekOrigin Origin) override
    {
        int64_t base = Origin == soBeginning ? 0 : Origin == soCurrent ? FPosition : GetSize();
        // Tested before the assignment, so a failed seek leaves the position as it was.
        if (base + Offset < 0)
            throw EStreamError("Stream seek error");
        FPosition = base + Offset;
        return FPosition;
    }
    int64_t GetSize() override { return int64_t(FBuffer.size()); }
    void SetSize(int64_t NewSize) override
    {
        if (NewSize < 0)
            throw EStreamError("Invalid stream size");
        // Both allocation failures become EStreamError, so callers handle one exception type; the
        // position is still unchanged then.
        try {
            FBuffer.resize(size_t(NewSize));
        } catch (const std::bad_alloc&) {
            throw EStreamError("Out of memory while expanding memory stream");
        } catch (const std::length_error&) {
            throw EStreamError("Out of memory while expanding memory stream");
        }
        if (FPosition > NewSize)
            FPosition = NewSize;
    }

protected:
    TBufferStream() = default;
    explicit TBufferStream(Buffer Initial) : FBuffer(std::move(Initial)) {}

    Buffer FBuffer;
    int64_t FPosition = 0;
};
