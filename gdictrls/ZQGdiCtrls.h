// Unit ZQGdiCtrls: the colour and brush controls.
#pragma once

#include "gdictrls/ZQColorStorage.h"
#include "gdictrls/ZQGdiCtrlsUnit.h"
