#include "base/ZQValueStorageAtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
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

// Temporary files of a save are named ".<name>.tmp-" and six letters or digits (mkostemp's).
String TempPrefix(const String& Name)
{
    return "." + Name + ".tmp-";
}

bool IsTempOf(const String& Entry, const String& Prefix)
{
    if (Entry.size() != Prefix.size() + 6 || Entry.compare(0, Prefix.size(), Prefix) != 0)
        return false;
    for (size_t i = Prefix.size(); i < Entry.size(); ++i) {
        char c = Entry[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Removes the temporary files that saves of this file left behind when they were interrupted
// (a crash, a power cut). A save in progress holds a lock on its temporary file, so one that
// another process is writing at this moment is left alone. Failures only leave files behind.
void RemoveLeftoverTemps(const String& Folder, const String& Name)
{
    const String prefix = TempPrefix(Name);
    DIR* dir = ::opendir(Folder.empty() ? "." : Folder.c_str());
    if (!dir)
        return;
    TScopeGuard closeDir([dir] { ::closedir(dir); });
    const int dirFd = ::dirfd(dir);
    while (dirent* entry = ::readdir(dir)) {
        if (!IsTempOf(entry->d_name, prefix))
            continue;
        int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
}

} // namespace

String ZQResolveFileLinks(const String& FileName)
{
    String path = FileName;
    // The limit the kernel applies to path lookups, so that a loop of links ends.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::vector<char> target(size_t(st.st_size > 0 ? st.st_size : 4096) + 1);
        ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0 || size_t(n) >= target.size())
            Fail("ZQResolveFileLinks", FileName, "is a link that cannot be followed", n < 0 ? errno : 0);
        String next(target.data(), size_t(n));
        path = !next.empty() && next[0] == '/' ? next : ExtractFilePath(path) + next;
    }
    Fail("ZQResolveFileLinks", FileName, "is a link that cannot be followed", ELOOP);
}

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
    // The whole file in one buffer from the start: growing it by doubling would copy it over and
    // over, which is what costs at the sizes where it matters.
    data.reserve(size_t(std::min<int64_t>(int64_t(st.st_size), int64_t(MaxFileSize) + 1)));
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
    if (ExtractFileName(FileName).empty())
        Fail(routine, FileName, "names no file");
    // Never write what the reader would refuse: the old file stays, and can still be read.
    if (Contents.size() > MaxFileSize)
        Fail(routine, FileName, "would be larger than 64 MiB and could not be read back; it stays as it was");
    // A link stays a link: its target is what gets replaced.
    const String target = ZQResolveFileLinks(FileName);
    const String folder = ExtractFilePath(target), name = ExtractFileName(target);
    // In the same folder, because a rename is atomic only within one file system.
    String pattern = folder + TempPrefix(name) + "XXXXXX";
    std::vector<char> tempName(pattern.begin(), pattern.end());
    tempName.push_back('\0');
    int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0)
        Fail(routine, FileName, "cannot be saved: no temporary file in its folder", errno);
    const String temp = tempName.data();
    // Held until the rename, so that another save's clean-up knows this file is in use.
    ::flock(fd, LOCK_EX);
    bool replaced = false;
    TScopeGuard cleanup([&] {
        if (fd >= 0)
            ::close(fd);
        if (!replaced)
            ::unlink(temp.c_str());
    });

    struct stat st;
    if (::stat(target.c_str(), &st) == 0 && ::fchmod(fd, st.st_mode & 07777) != 0)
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

    if (BeforeReplace)
        BeforeReplace(temp);
    if (::rename(temp.c_str(), target.c_str()) != 0)
        Fail(routine, FileName, "cannot be replaced", errno);
    replaced = true;
    // Flushed already, so closing can report nothing that matters any more.
    ::close(fd);
    fd = -1;
    RemoveLeftoverTemps(folder, name);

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
