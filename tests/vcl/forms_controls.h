// Small controls for the forms tests: a focusable window that logs its focus events, and a
// windowless one.
#pragma once

#include <string>
#include <vector>

#include "Fixture.h"

using TEventLog = std::vector<std::string>;

class TFocusBox : public TCustomControl
{
    ZQ_CLASS(TFocusBox)
public:
    explicit TFocusBox(TComponent* AOwner) : TCustomControl(AOwner) { SetTabStop(true); }
};

class TPlainGraphic : public TGraphicControl
{
    ZQ_CLASS(TPlainGraphic)
public:
    using TGraphicControl::TGraphicControl;
};

// A box at the given bounds in Parent (owned by Parent too), logging OnEnter and OnExit.
TFocusBox* AddBox(TWinControl* Parent, const char* Name, TRect Bounds, TEventLog* Log = nullptr);
// Logs CM_MOUSEENTER and CM_MOUSELEAVE that concern C itself (not the ones its children pass up).
void LogMouseEnterLeave(TControl* C, const char* Name, TEventLog& Log);
