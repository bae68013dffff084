#include "gdictrls/ZQDownClickGraphicBtn.h"

#include "base/ZQFreeNotifyGuard.h"

ZQ_IMPLEMENT_CLASS(TZQDownClickGraphicBtn, TZQCustomGraphicBtn, ZQ_NO_PROPERTIES)

void TZQDownClickGraphicBtn::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TZQFreeNotifyGuard alive(this);
    TZQCustomGraphicBtn::MouseDown(Button, Shift, X, Y);
    if (alive.Alive())
        Click();
}
