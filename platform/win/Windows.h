// The window system: everything the framework and the controls call.
#pragma once

#include "platform/win/Clipboard.h"
#include "platform/win/CommCtrl.h"
#include "platform/win/Gdi.h"
#include "platform/win/Ime.h"
#include "platform/win/MMSystem.h"
#include "platform/win/Menu.h"
#include "platform/win/Screen.h"
#include "platform/win/ScrollBar.h"
#include "platform/win/WinConsts.h"
#include "platform/win/WinTypes.h"
#include "platform/win/Window.h"
