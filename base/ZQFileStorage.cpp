#include "base/ZQFileStorage.h"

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

} // namespace

TComPtr<IZQValueStorage> ZQCreateFileStorage(const String& FileName)
{
    const String path = AbsolutePath(FileName);
    String text;
    auto root =
        ZQReadWholeFile(path, text) ? ZQStorageFromJson(text, path) : std::make_unique<TZQValueStorageKey>();
    return TComPtr<IZQValueStorage>(new TZQFileStorage(path, std::move(root)));
}
