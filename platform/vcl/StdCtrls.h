// Unit StdCtrls: edits, memos, buttons and labels.
#pragma once

#include "platform/vcl/Button.h"
#include "platform/vcl/ButtonControl.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/CustomCheckBox.h"
#include "platform/vcl/CustomEdit.h"
#include "platform/vcl/CustomLabel.h"
#include "platform/vcl/CustomMemo.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/RadioButton.h"
