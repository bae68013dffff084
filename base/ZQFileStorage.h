// The file storage: the whole key tree in one settings file (the JSON document described in
// ZQValueStorageJson.h), read when the storage is created and written back as a whole.
#pragma once

#include "base/ZQValueStorage.h"
#include "base/ZQValueStorageAtomicFile.h"

// {B24D7A90-1C3E-4F86-A5D2-7E0B9C4F1A63}
constexpr TGUID IID_IZQFileStorage = {
    0xB24D7A90, 0x1C3E, 0x4F86, {0xA5, 0xD2, 0x7E, 0x0B, 0x9C, 0x4F, 0x1A, 0x63}};

// What a file storage offers beyond IZQValueStorage; ask the storage for it with Supports.
class IZQFileStorage : public virtual IInterface
{
public:
    static constexpr const TGUID& IID = IID_IZQFileStorage;

    // Writes the tree to the file through ZQWriteFileAtomically; raises EZQException, and then
    // the file is as it was and the storage still counts as modified.
    virtual void Save() = 0;
    virtual String GetFileName() = 0; // absolute
    virtual bool GetModified() = 0;   // changed since it was read or saved
    // Runs during every save between writing the temporary file and replacing the old one
    // (a backup of the old file can be taken there; throwing cancels the save).
    virtual void SetBeforeReplace(TZQBeforeReplaceHook Hook) = 0;

protected:
    ~IZQFileStorage() = default;
};

// Opens the settings file FileName: the tree it holds, or an empty tree when it does not exist
// (the first save creates it). A file that exists but cannot be read, is damaged or is no
// settings file raises EZQException naming the file and what is wrong; no storage is made then,
// so nothing can overwrite the file later. The storage saves itself on its last release when
// modified, but errors there cannot be reported: call Save where they matter.
TComPtr<IZQValueStorage> ZQCreateFileStorage(const String& FileName);

// Opens an application's settings file as ZQCreateFileStorage does, except that a file whose
// contents are refused (damaged, foreign, nested too deep) does not keep the application from
// starting: the file is renamed to "<name>.damaged-<UTC time>" beside itself, so that nothing
// overwrites it, and the storage starts empty. Complaint then says what was wrong and where the
// file went; it is left empty when the file was read. A file that cannot be read at all, or
// cannot be moved aside, raises EZQException as ZQCreateFileStorage does.
TComPtr<IZQValueStorage> ZQOpenSettingsStorage(const String& FileName, String& Complaint);
