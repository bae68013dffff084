// The direction of the package's controls that line up or split along one axis.
#pragma once

#include <vector>

#include "platform/vcl/System.h"

enum TScreenDirection { sdHorizontal, sdVertical };
extern const std::vector<String> ScreenDirectionNames;
