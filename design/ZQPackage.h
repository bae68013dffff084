// Loading and unloading the package: the units start in their order and stop in reverse. Both
// calls are idempotent; nothing runs in static initialisers.
#pragma once

void ZQPackageLoad();
void ZQPackageUnload();
bool ZQPackageLoaded();
