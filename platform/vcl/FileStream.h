// TFileStream: a stream over an open file, with the platform's open and share modes.
#pragma once

#include "platform/vcl/Stream.h"

// Open modes: the access in the low two bits, the share mode in bits 4..6, fmCreate in the high
// byte (it may be combined with a share mode).
constexpr uint16_t fmCreate = 0xFF00;
constexpr uint16_t fmOpenRead = 0x0000;
constexpr uint16_t fmOpenWrite = 0x0001;
constexpr uint16_t fmOpenReadWrite = 0x0002;
constexpr uint16_t fmShareCompat = 0x0000;
constexpr uint16_t fmShareExclusive = 0x0010;
constexpr uint16_t fmShareDenyWrite = 0x0020;
constexpr uint16_t fmShareDenyRead = 0x0030;
constexpr uint16_t fmShareDenyNone = 0x0040;

// Share modes are kept with advisory locks (flock): exclusive and deny modes that conflict with
// another open stream on the same file fail with EFOpenError, as the platform's do; programs that
// take no locks are not held off.
class TFileStream : public TStream
{
public:
    // Raises EFOpenError (or EFCreateError for fmCreate) naming the file and the system's reason.
    TFileStream(const String& FileName, uint16_t Mode);
    TFileStream(const String& FileName, uint16_t Mode, uint32_t Rights);
    ~TFileStream() override;

    int64_t Read(void* Buffer, int64_t Count) override;
    int64_t Write(const void* Buffer, int64_t Count) override;
    int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
    int64_t GetSize() override;
    void SetSize(int64_t NewSize) override;

    const String& GetFileName() const { return FFileName; }
    int GetHandle() const { return FHandle; }

private:
    String FFileName;
    int FHandle = -1;
    int64_t FPosition = 0;
};
