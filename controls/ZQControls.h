// Unit ZQControls: edits, lists, the binary editor, layout controls, control bars and buttons.
#pragma once

#include "controls/ZQBinaryEdit.h"
#include "controls/ZQCheckBox.h"
#include "controls/ZQControlsUnit.h"
#include "controls/ZQCustomIntEdit.h"
#include "controls/ZQCustomMemo.h"
#include "controls/ZQEdit.h"
#include "controls/ZQFramedCustomEdit.h"
#include "controls/ZQIntegerEdit.h"
#include "controls/ZQMemo.h"
#include "controls/ZQMessages.h"
#include "controls/ZQRadioButton.h"
#include "controls/ZQScrollArrowStates.h"
#include "controls/ZQSpinBtn.h"
#include "controls/ZQSpinBtnPanel.h"
