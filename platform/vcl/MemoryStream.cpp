/*
 * Adds whole-content loading and saving to a memory stream; the file versions open a file and hand
 * it to the stream versions.
 */
#include "platform/vcl/MemoryStream.h"

#include <cstring>
#include <stdexcept>

#include "platform/vcl/FileStream.h"
#include "platform/vcl/SysUtils.h"

void TMemoryStream::Clear()
{
    FBuffer.clear();
    // clear alone would keep the capacity.
    FBuffer.shrink_to_fit();
    FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream* Stream)
{
    // Loading starts at the source's beginning, wherever its position was, so the source must
    // allow seeking.
    Stream->SetPosition(0);
    int64_t count = Stream->GetSize();
    SetSize(count);
    if (count)
        Stream->ReadBuffer(FBuffer.data(), count);
}

void TMemoryStream::LoadFromFile(const String& FileName)
{
    TFileStream f(FileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(&f);
}

void TMemoryStream::SaveToStream(TStream* Stream)
{
    if (!FBuffer.empty())
        Stream->WriteBuffer(FBuffer.data(), GetSize());
}

void TMemoryStream::SaveToFile(const String& FileName)
{
    TFileStream f(FileName, fmCreate);
    SaveToStream(&f);
}
