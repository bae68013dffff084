// Unit Forms: the application, the screen, forms and the hint window.
#pragma once

#include "platform/vcl/Application.h"
#include "platform/vcl/CustomForm.h"
#include "platform/vcl/DockForm.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/FormTypes.h"
#include "platform/vcl/FormsScreen.h"
#include "platform/vcl/HintWindow.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/ScrollingWinControl.h"
