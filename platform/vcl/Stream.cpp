#include "platform/vcl/Stream.h"

#include <vector>

#include "platform/vcl/SysUtils.h"

void TStream::ReadBuffer(void* Buffer, int64_t Count)
{
    auto* p = static_cast<uint8_t*>(Buffer);
    // A stream may hand out less than asked for without being at its end (a pipe, a file on a
    // slow device), so keep asking until nothing more comes.
    while (Count > 0) {
        int64_t n = Read(p, Count);
        if (n <= 0)
            throw EReadError(SReadError);
        p += n;
        Count -= n;
    }
}

void TStream::WriteBuffer(const void* Buffer, int64_t Count)
{
    auto* p = static_cast<const uint8_t*>(Buffer);
    while (Count > 0) {
        int64_t n = Write(p, Count);
        if (n <= 0)
            throw EWriteError("Stream write error");
        p += n;
        Count -= n;
    }
}

int64_t TStream::CopyFrom(TStream* Source, int64_t Count)
{
    if (Count == 0) {
        Source->SetPosition(0);
        Count = Source->GetSize();
    }
    constexpr int64_t BufSize = 64 * 1024;
    std::vector<uint8_t> buf(size_t(Min(Count, BufSize)));
    int64_t done = 0;
    while (done < Count) {
        int64_t n = Min(Count - done, BufSize);
        Source->ReadBuffer(buf.data(), n);
        WriteBuffer(buf.data(), n);
        done += n;
    }
    return done;
}

int64_t TStream::GetSize()
{
    int64_t pos = Seek(0, soCurrent);
    int64_t size = Seek(0, soEnd);
    Seek(pos, soBeginning);
    return size;
}

void TStream::SetSize(int64_t)
{
    throw EStreamError("Stream size cannot be changed");
}
