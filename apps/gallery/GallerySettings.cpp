/*
 * Keeps one settings storage for the process, together with the complaint from opening it. The
 * first call opens it and later calls share it until it is forgotten.
 */
#include "apps/gallery/GallerySettings.h"

#include "base/ZQException.h"
#include "base/ZQFileStorage.h"
#include "base/ZQMemoryStorage.h"
#include "base/ZQValueStorageSettings.h"

namespace {
TComPtr<IZQValueStorage>& Settings()
{
    static TComPtr<IZQValueStorage> storage;
    return storage;
}
String& OpenError()
{
    static String error;
    return error;
}
} // namespace

IZQValueStorage* ZQGallerySettings(String* Error)
{
    if (!Settings()) {
        try {
            // A damaged file is kept aside and the settings start empty; the complaint says where
            // the file went.
            Settings() = ZQOpenSettingsStorage(ZQSettingsFilePath("zq-gallery"), OpenError());
        } catch (const EZQException& E) {
            // The memory storage fills the slot, so later calls do not try the file again; the
            // kept message is still given to each caller that asks.
            Settings() = ZQCreateMemoryStorage();
            OpenError() = E.Message();
        }
    }
    if (Error)
        *Error = OpenError();
    return Settings().Get();
}

bool ZQSaveGallerySettings(String* Error)
{
    TComPtr<IZQFileStorage> file;
    // A storage that offers no IZQFileStorage has no file to write, which counts as success.
    if (!Supports(ZQGallerySettings(), file))
        return true;
    try {
        file->Save();
        return true;
    } catch (const EZQException& E) {
        if (Error)
            *Error = E.Message();
        return false;
    }
}

void ZQForgetGallerySettings()
{
    Settings().Reset();
    OpenError().clear();
}
