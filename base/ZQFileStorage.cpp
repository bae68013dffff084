#include "base/ZQFileStorage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/ZQException.h"
#include "base/ZQValueStorageBase.h"
#include "base/ZQValueStorageJson.h"

namespace {

class TZQFileStorage : public TZQValueStorageBase, public IZQFileStorage
{
public:
    TZQFileStorage(String FileName, std::unique_ptr<TZQValueStorageKey> Root)
        : TZQValueStorageBase(std::move(Root)), FFileName(std::move(FileName))
    {
    }

    ~TZQFileStorage() override
    {
        if (!FModified)
            return;
        try {
            Save();
        } catch (...) {
            // Nobody is left to tell; the previous file stays intact.
        }
    }

    void Save() override
    {
        ZQWriteFileAtomically(FFileName, ZQStorageToJson(GetRoot()), FBeforeReplace);
        FModified = false;
    }
    String GetFileName() override { return FFileName; }
    bool GetModified() override { return FModified; }
    void SetBeforeReplace(TZQBeforeReplaceHook Hook) override { FBeforeReplace = std::move(Hook); }

protected:
    bool GetInterface(const TGUID& IID, void** Obj) override
    {
        if (IID == IID_IZQFileStorage) {
            *Obj = static_cast<IZQFileStorage*>(this);
            return true;
        }
        return TZQValueStorageBase::GetInterface(IID, Obj);
    }
    void Changed() override { FModified = true; }

private:
    String FFileName;
    TZQBeforeReplaceHook FBeforeReplace;
    bool FModified = false;
};

// Saving happens long after opening; a later change of the working folder must not move the file.
String AbsolutePath(const String& FileName)
{
    if (!FileName.empty() && FileName[0] == '/')
        return FileName;
    char buf[4096];
    if (!::getcwd(buf, sizeof buf))
        throw EZQException("Settings file \"" + FileName +
                               "\" cannot be located: the working folder is unknown",
                           nullptr, "ZQCreateFileStorage", svFatal);
    return String(buf) + "/" + FileName;
}

// Renames FileName to a name beside it that no file has yet and answers that name.
String MoveAside(const String& FileName)
{
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const String base = FileName + ".damaged-" + stamp;
    for (int n = 1; n < 100; ++n) {
        String aside = n == 1 ? base : base + "-" + std::to_string(n);
        // Never over another kept file: an earlier damaged copy is worth as much as this one.
        if (::renameat2(AT_FDCWD, FileName.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return aside;
        if (errno == EEXIST)
            continue;
        struct stat st;
        if ((errno == EINVAL || errno == ENOSYS) && ::lstat(aside.c_str(), &st) != 0 &&
            ::rename(FileName.c_str(), aside.c_str()) == 0)
            return aside; // a file system without the no-replace rename
        break;
    }
    int err = errno;
    throw EZQException("Settings file \"" + FileName + "\" cannot be moved aside: " + std::strerror(err),
                       nullptr, "ZQOpenSettingsStorage", svFatal);
}

} // namespace

TComPtr<IZQValueStorage> ZQCreateFileStorage(const String& FileName)
{
    const String path = AbsolutePath(FileName);
    String text;
    auto root =
        ZQReadWholeFile(path, text) ? ZQStorageFromJson(text, path) : std::make_unique<TZQValueStorageKey>();
    return TComPtr<IZQValueStorage>(new TZQFileStorage(path, std::move(root)));
}

TComPtr<IZQValueStorage> ZQOpenSettingsStorage(const String& FileName, String& Complaint)
{
    Complaint.clear();
    const String path = AbsolutePath(FileName);
    String text;
    if (!ZQReadWholeFile(path, text))
        return TComPtr<IZQValueStorage>(new TZQFileStorage(path, std::make_unique<TZQValueStorageKey>()));
    try {
        return TComPtr<IZQValueStorage>(new TZQFileStorage(path, ZQStorageFromJson(text, path)));
    } catch (const EZQException& e) {
        // Of a link, the damaged target is what is kept; the link then leads to the new file.
        const String aside = MoveAside(ZQResolveFileLinks(path));
        Complaint = e.Message() + "; it was kept as \"" + aside + "\" and the settings start empty";
    }
    return TComPtr<IZQValueStorage>(new TZQFileStorage(path, std::make_unique<TZQValueStorageKey>()));
}
