// Unit ComCtrls: the common controls over the window system's common window classes.
#pragma once

#include "platform/vcl/PageControl.h"
#include "platform/vcl/TabSheet.h"
