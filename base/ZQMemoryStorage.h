// A value storage that lives in memory only and goes when its last reference does: for tests,
// and for controls that should remember state for the session but not beyond.
#pragma once

#include "base/ZQValueStorage.h"

TComPtr<IZQValueStorage> ZQCreateMemoryStorage();
