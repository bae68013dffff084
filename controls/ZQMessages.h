// The package's window messages. WM_USER + 1 has two meanings, told apart by the receiving class.
#pragma once

#include "platform/win/WinConsts.h"

constexpr UINT UM_ARRANGECONTROLS = WM_USER + 1;      // control bar: arrange the children later
constexpr UINT UM_AFTERDIRECTIONCHANGE = WM_USER + 2; // control bar: finish a change of direction
constexpr UINT UM_HIDEPOPUPWINDOW = WM_USER + 10;     // control bar: close the chevron popup later
constexpr UINT UM_EMPTYCONTROL = WM_USER + 11;        // any control: reset to its empty value
constexpr UINT UM_POPUPTOOLBTNCLICK = WM_USER + 1;    // colour picker: run the colour dialog later
