/*
 * Names the directions in enum order, so a value indexes its name.
 */
#include "controls/ZQScreenDirection.h"

const std::vector<String> ScreenDirectionNames{"sdHorizontal", "sdVertical"};
