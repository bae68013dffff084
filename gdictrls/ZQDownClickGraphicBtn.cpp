/*
 * Runs the inherited press handling first, then clicks at once unless a handler has freed the
 * button.
 */
#include "gdictrls/ZQDownClickGraphicBtn.h"

ZQ_IMPLEMENT_CLASS(TZQDownClickGraphicBtn, TZQCustomGraphicBtn, ZQ_NO_PROPERTIES)

void TZQDownClickGraphicBtn::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TFreedWatch alive(this);
    TZQCustomGraphicBtn::MouseDown(Button, Shift, X, Y);
    if (!alive.Freed())
        Click();
}
