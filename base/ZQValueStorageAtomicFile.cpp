#include "base/ZQValueStorageAtomicFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/ZQException.h"

namespace {

constexpr size_t MaxFileSize = size_t(64) << 20;

[[noreturn]] void Fail(const char* Routine, const String& FileName, const String& What, int Err = 0)
{
    String msg = "File \"" + FileName + "\" " + What;
    if (Err)
        msg += ": " + String(std::strerror(Err));
    throw EZQException(msg, nullptr, Routine, svError);
}

} // namespace

bool ZQReadWholeFile(const String& FileName, String& Contents)
{
    constexpr const char* routine = "ZQReadWholeFile";
    // Non-blocking, so that a named pipe in the file's place is reported instead of hanging.
    int fd = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return false;
        Fail(routine, FileName, "cannot be opened", errno);
    }
    TScopeGuard closeFile([fd] { ::close(fd); });
    struct stat st;
    if (::fstat(fd, &st) != 0)
        Fail(routine, FileName, "cannot be examined", errno);
    if (!S_ISREG(st.st_mode))
        Fail(routine, FileName, "is not a regular file");
    String data;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Fail(routine, FileName, "cannot be read", errno);
        if (n == 0)
            break;
        data.append(buf, size_t(n));
        if (data.size() > MaxFileSize)
            Fail(routine, FileName, "is larger than 64 MiB");
    }
    Contents.swap(data);
    return true;
}

void ZQWriteFileAtomically(const String& FileName, const String& Contents,
                           const TZQBeforeReplaceHook& BeforeReplace)
{
    constexpr const char* routine = "ZQWriteFileAtomically";
    const String folder = ExtractFilePath(FileName), name = ExtractFileName(FileName);
    if (name.empty())
        Fail(routine, FileName, "names no file");
    // In the same folder, because a rename is atomic only within one file system.
    String pattern = folder + "." + name + ".tmp-XXXXXX";
    std::vector<char> tempName(pattern.begin(), pattern.end());
    tempName.push_back('\0');
    int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0)
        Fail(routine, FileName, "cannot be saved: no temporary file in its folder", errno);
    const String temp = tempName.data();
    bool replaced = false;
    TScopeGuard cleanup([&] {
        if (fd >= 0)
            ::close(fd);
        if (!replaced)
            ::unlink(temp.c_str());
    });

    struct stat st;
    if (::stat(FileName.c_str(), &st) == 0 && ::fchmod(fd, st.st_mode & 07777) != 0)
        Fail(routine, FileName, "cannot be saved: its permissions cannot be kept", errno);
    for (size_t done = 0; done < Contents.size();) {
        ssize_t n = ::write(fd, Contents.data() + done, Contents.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Fail(routine, FileName, "cannot be saved: writing failed", errno);
        done += size_t(n);
    }
    if (::fsync(fd) != 0)
        Fail(routine, FileName, "cannot be saved: flushing to disk failed", errno);
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        Fail(routine, FileName, "cannot be saved: writing failed", errno);

    if (BeforeReplace)
        BeforeReplace(temp);
    if (::rename(temp.c_str(), FileName.c_str()) != 0)
        Fail(routine, FileName, "cannot be replaced", errno);
    replaced = true;

    // The rename lives in the folder's entry list; until that reaches the disk, a crash may
    // bring the old file back.
    int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        Fail(routine, FileName, "was saved, but its folder cannot be flushed to disk", errno);
    int synced = ::fsync(dirFd);
    int err = errno;
    ::close(dirFd);
    // Some file systems cannot flush a folder and say so with EINVAL; there is nothing to wait for.
    if (synced != 0 && err != EINVAL)
        Fail(routine, FileName, "was saved, but its folder cannot be flushed to disk", err);
}
