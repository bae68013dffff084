// Types of the Forms unit: form settings, modal results, close actions and the hint record that
// CM_HINTSHOW carries.
#pragma once

#include <functional>

#include "platform/vcl/Color.h"
#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/Event.h"

// Which way a scroll bar scrolls.
enum TScrollBarKind { sbHorizontal, sbVertical };

enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;

enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};

enum TFormStyle { fsNormal, fsStayOnTop };

// The window system has no iconic windows: wsMinimized is recorded but leaves the window as it is.
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;

using TCloseEvent = TEvent<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = TEvent<void(TObject* Sender, bool& CanClose)>;
using TIdleEvent = TEvent<void(TObject* Sender, bool& Done)>;

class Exception;
using TExceptionEvent = TEvent<void(TObject* Sender, Exception& E)>;

// What the application is about to show as a hint. A control's CM_HINTSHOW handler may change any
// of it; a non-zero message result shows no hint at all.
struct THintInfo
{
    TControl* HintControl = nullptr;
    TClass HintWindowClass = nullptr; // a THintWindow class
    TPoint HintPos;                   // screen position of the hint window's top-left corner
    int HintMaxWidth = 0;
    TColor HintColor = clInfoBk;
    TRect CursorRect;      // HintControl's client coordinates; leaving it ends the hint
    TPoint CursorPos;      // HintControl's client coordinates
    int ReshowTimeout = 0; // ms after which the hint is asked for again; 0: never
    int HideTimeout = 0;   // ms the hint stays; 0: until the mouse leaves
    String HintStr;
    void* HintData = nullptr;
};

using TShowHintEvent = TEvent<void(String& HintStr, bool& CanShow, THintInfo& HintInfo)>;

extern const std::vector<String> BorderIconNames, PositionNames, FormStyleNames, WindowStateNames;
