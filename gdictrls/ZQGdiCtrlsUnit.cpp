#include "gdictrls/ZQGdiCtrlsUnit.h"

// The unit keeps no objects of its own yet: every control owns its colour storage.
void ZQGdiCtrlsInitialization() {}

void ZQGdiCtrlsFinalization() {}
