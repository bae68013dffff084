// Loading and unloading the package: the units start in their order and stop in reverse. Both
// calls are idempotent; nothing runs in static initialisers.
#pragma once

#include <vector>

#include "platform/vcl/System.h"

void ZQPackageLoad();
void ZQPackageUnload();
bool ZQPackageLoaded();

// Every class of the package that a form file may name, in the order they are registered.
const std::vector<TClass>& ZQPackageClasses();
