// Unit StdCtrls: edits, memos, buttons and labels.
#pragma once

#include "platform/vcl/Button.h"
#include "platform/vcl/ButtonControl.h"
#include "platform/vcl/CustomEdit.h"
#include "platform/vcl/CustomLabel.h"
#include "platform/vcl/CustomMemo.h"
#include "platform/vcl/Label.h"
