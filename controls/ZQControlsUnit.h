// Unit ZQControls: start-up, shut-down and the objects all its controls share.
#pragma once

#include "base/ZQCtlUtils.h"

enum TZQSpinBtnType { spUp, spDown };

// The two spin-button hints, indexed by TZQSpinBtnType; filled at unit start-up.
extern String SpinBtnHints[2];

// Unit-wide image lists, made by the first control that asks and freed at shut-down.
TCustomImageList* ZQSpinBtnImages();   // up, up hot, down, down hot (9 x 6)
TCustomImageList* ZQDropDnBtnImages(); // drop arrow, drop arrow hot (7 x 7)
bool ZQSpinBtnImagesCreated();
bool ZQDropDnBtnImagesCreated();

void ZQControlsInitialization();
void ZQControlsFinalization();
