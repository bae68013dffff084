// Unit ZQControls: edits, lists, the binary editor, layout controls, control bars and buttons.
#pragma once

#include "controls/ZQControlsUnit.h"
#include "controls/ZQCustomMemo.h"
#include "controls/ZQEdit.h"
#include "controls/ZQFramedCustomEdit.h"
#include "controls/ZQMemo.h"
#include "controls/ZQMessages.h"
