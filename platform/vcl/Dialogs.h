// Unit Dialogs: the standard dialogs.
#pragma once

#include "platform/vcl/ColorDialog.h"
#include "platform/vcl/ColorDialogForm.h"
#include "platform/vcl/ColorHls.h"
