#include "platform/vcl/ScrollingWinControl.h"

ZQ_IMPLEMENT_CLASS(TScrollingWinControl, TWinControl, ZQ_NO_PROPERTIES)

TScrollingWinControl::TScrollingWinControl(TComponent* AOwner) : TWinControl(AOwner) {}
