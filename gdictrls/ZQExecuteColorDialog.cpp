/*
 * Runs an ownerless colour dialog on the stack, so returning from the call destroys it.
 */
#include "gdictrls/ZQExecuteColorDialog.h"

TColor ExecuteColorDialog(TColor Color, TColorDialogOptions Options)
{
    TColorDialog dialog(nullptr);
    dialog.SetColor(Color);
    dialog.SetOptions(dialog.GetOptions() + Options);
    return dialog.Execute() ? dialog.GetColor() : Color;
}
