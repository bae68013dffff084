// ExecuteColorDialog: runs the standard colour dialog on Color with Options added to the dialog's
// own, and answers the chosen colour, or Color unchanged when the user cancelled.
#pragma once

#include "platform/vcl/ColorDialog.h"

TColor ExecuteColorDialog(TColor Color, TColorDialogOptions Options);
