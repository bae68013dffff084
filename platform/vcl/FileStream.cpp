#include "platform/vcl/FileStream.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/vcl/SysUtils.h"

namespace {

String Reason(int Err)
{
    return std::strerror(Err);
}

// The advisory lock that stands for a share mode: denying others the access this stream has (or
// everything) takes the lock exclusively; denying writers to a reader takes it shared.
int LockFor(uint16_t Share, uint16_t Access)
{
    switch (Share) {
    case fmShareExclusive: return LOCK_EX;
    case fmShareDenyWrite:
    case fmShareDenyRead: return Access == fmOpenRead ? LOCK_SH : LOCK_EX;
    default: return 0;
    }
}

} // namespace

TFileStream::TFileStream(const String& FileName, uint16_t Mode) : TFileStream(FileName, Mode, 0666) {}

TFileStream::TFileStream(const String& FileName, uint16_t Mode, uint32_t Rights) : FFileName(FileName)
{
    bool create = (Mode & fmCreate) == fmCreate;
    uint16_t access = create ? fmOpenReadWrite : uint16_t(Mode & 3);
    uint16_t share = uint16_t(Mode & 0xF0);
    int flags = O_CLOEXEC;
    switch (access) {
    case fmOpenWrite: flags |= O_WRONLY; break;
    case fmOpenReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
    }
    if (create)
        flags |= O_CREAT;
    auto refuse = [&](const String& Why) {
        if (FHandle >= 0)
            ::close(FHandle);
        FHandle = -1;
        String msg = "\"" + FileName + "\". " + Why;
        if (create)
            throw EFCreateError("Cannot create file " + msg);
        throw EFOpenError("Cannot open file " + msg);
    };
    // A stream reads and seeks anywhere in its file, which only files and block devices allow.
    // Opening a named pipe would wait for the other end, so the type is checked first, and the
    // open does not block either, in case the name changed in between.
    auto refuseUnseekable = [&](const struct stat& St) {
        if (S_ISDIR(St.st_mode))
            refuse(Reason(EISDIR));
        if (!S_ISREG(St.st_mode) && !S_ISBLK(St.st_mode))
            refuse("It is not a regular file or a block device");
    };
    struct stat st;
    if (::stat(FileName.c_str(), &st) == 0)
        refuseUnseekable(st);
    FHandle = ::open(FileName.c_str(), flags | O_NONBLOCK, mode_t(Rights));
    if (FHandle < 0)
        refuse(Reason(errno));
    if (::fstat(FHandle, &st) != 0)
        refuse(Reason(errno));
    refuseUnseekable(st);
    ::fcntl(FHandle, F_SETFL, ::fcntl(FHandle, F_GETFL) & ~O_NONBLOCK);
    if (int lock = LockFor(share, access);
        lock && ::flock(FHandle, lock | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        refuse("The file is in use by another stream");
    // Truncate only once the lock is ours, so a refused create leaves the file as it was.
    if (create && S_ISREG(st.st_mode) && ::ftruncate(FHandle, 0) != 0)
        refuse(Reason(errno));
}

TFileStream::~TFileStream()
{
    if (FHandle >= 0)
        ::close(FHandle);
}

// pread/pwrite with our own position: 64-bit offsets on every Linux target, and no hidden file
// position shared with anyone else who holds the handle.
int64_t TFileStream::Read(void* Buffer, int64_t Count)
{
    if (Count <= 0)
        return 0;
    ssize_t n;
    do
        n = ::pread(FHandle, Buffer, size_t(Count), off_t(FPosition));
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return 0;
    FPosition += n;
    return n;
}

int64_t TFileStream::Write(const void* Buffer, int64_t Count)
{
    if (Count <= 0)
        return 0;
    ssize_t n;
    do
        n = ::pwrite(FHandle, Buffer, size_t(Count), off_t(FPosition));
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return 0;
    FPosition += n;
    return n;
}

int64_t TFileStream::Seek(int64_t Offset, TSeekOrigin Origin)
{
    int64_t base = Origin == soBeginning ? 0 : Origin == soCurrent ? FPosition : GetSize();
    int64_t pos = base + Offset;
    if (pos < 0)
        throw EStreamError("Stream seek error in \"" + FFileName + "\"");
    FPosition = pos;
    return FPosition;
}

int64_t TFileStream::GetSize()
{
    struct stat st;
    if (::fstat(FHandle, &st) != 0)
        throw EStreamError("Cannot get the size of \"" + FFileName + "\". " + Reason(errno));
    return int64_t(st.st_size);
}

void TFileStream::SetSize(int64_t NewSize)
{
    if (NewSize < 0 || ::ftruncate(FHandle, off_t(NewSize)) != 0)
        throw EWriteError("Cannot set the size of \"" + FFileName + "\". " +
                          Reason(NewSize < 0 ? EINVAL : errno));
    if (FPosition > NewSize)
        FPosition = NewSize;
}
