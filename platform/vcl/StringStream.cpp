#include "platform/vcl/StringStream.h"

#include <cstring>

#include "platform/vcl/SysUtils.h"

int64_t TStringStream::Read(void* Buffer, int64_t Count)
{
    int64_t size = GetSize();
    if (Count <= 0 || FPosition >= size)
        return 0;
    int64_t n = Min(Count, size - FPosition);
    std::memcpy(Buffer, FDataString.data() + FPosition, size_t(n));
    FPosition += n;
    return n;
}

int64_t TStringStream::Write(const void* Buffer, int64_t Count)
{
    if (Count <= 0)
        return 0;
    if (FPosition + Count > GetSize())
        SetSize(FPosition + Count);
    std::memcpy(FDataString.data() + FPosition, Buffer, size_t(Count));
    FPosition += Count;
    return Count;
}

int64_t TStringStream::Seek(int64_t Offset, TSeekOrigin Origin)
{
    int64_t base = Origin == soBeginning ? 0 : Origin == soCurrent ? FPosition : GetSize();
    if (base + Offset < 0)
        throw EStreamError("Stream seek error");
    FPosition = base + Offset;
    return FPosition;
}

void TStringStream::SetSize(int64_t NewSize)
{
    if (NewSize < 0)
        throw EStreamError("Invalid stream size");
    FDataString.resize(size_t(NewSize));
    if (FPosition > NewSize)
        FPosition = NewSize;
}

String TStringStream::ReadString(int64_t Count)
{
    int64_t n = Min(Count, Max<int64_t>(GetSize() - FPosition, 0));
    if (n <= 0)
        return String();
    String r = FDataString.substr(size_t(FPosition), size_t(n));
    FPosition += n;
    return r;
}
