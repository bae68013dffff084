// The palette icons of the package: 24 x 24 pixels in the 16 standard colours, drawn by code and
// registered under the class names in capitals.
#pragma once

#include <vector>

#include "platform/vcl/System.h"

// The names of the icons, in the order they are registered.
const std::vector<String>& ZQPaletteBitmapNames();
void ZQRegisterPaletteBitmaps();
