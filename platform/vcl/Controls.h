// Unit Controls: controls, windowed controls, windowless and custom-painted controls.
#pragma once

#include "platform/vcl/Control.h"
#include "platform/vcl/ControlCanvas.h"
#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/CustomControl.h"
#include "platform/vcl/DragObject.h"
#include "platform/vcl/GraphicControl.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/SizeConstraints.h"
#include "platform/vcl/WinControl.h"
