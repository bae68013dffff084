// The gallery's settings file, opened once and shared by every page: two storages on one file
// would each write back only what they hold, and the last save would lose the other's values.
#pragma once

#include "base/ZQValueStorage.h"

// The storage of the settings file; when the file cannot be read, a storage in memory (the
// settings then last for this run) and Error says why.
IZQValueStorage* ZQGallerySettings(String* Error = nullptr);
// Writes the settings file; false, with Error set, when that fails.
bool ZQSaveGallerySettings(String* Error = nullptr);
// Forgets the opened storage without saving it, so that the next ZQGallerySettings reads the
// file again (as a new run of the gallery would).
void ZQForgetGallerySettings();
