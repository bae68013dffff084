// The framework's component messages (CM_*), reflected notifications (CN_*) and the typed views of
// TMessage that handlers receive.
#pragma once

#include "platform/vcl/System.h"
#include "platform/win/WinConsts.h"

// Numbers the messages that controls exchange and gives typed access to the two parameters of a
// message. A dispatcher wraps the TMessage it received in the view that fits its Msg; the
// accessors decode WParam and LParam at each call, and an answer written to Result lands in the
// original message. Nothing compares Msg with the type of the view, so the case label and the view
// must agree. The views own nothing: the handles and pointers they return are the bare parameter
// values.
constexpr UINT CM_BASE = 0xB000;
constexpr UINT CM_ACTIVATE = CM_BASE + 0;
constexpr UINT CM_DEACTIVATE = CM_BASE + 1;
constexpr UINT CM_GOTFOCUS = CM_BASE + 2;
constexpr UINT CM_LOSTFOCUS = CM_BASE + 3;
constexpr UINT CM_CANCELMODE = CM_BASE + 4;
constexpr UINT CM_DIALOGKEY = CM_BASE + 5;
constexpr UINT CM_DIALOGCHAR = CM_BASE + 6;
constexpr UINT CM_FOCUSCHANGED = CM_BASE + 7;
constexpr UINT CM_PARENTFONTCHANGED = CM_BASE + 8;
constexpr UINT CM_PARENTCOLORCHANGED = CM_BASE + 9;
constexpr UINT CM_HITTEST = CM_BASE + 10;
constexpr UINT CM_VISIBLECHANGED = CM_BASE + 11;
constexpr UINT CM_ENABLEDCHANGED = CM_BASE + 12;
constexpr UINT CM_COLORCHANGED = CM_BASE + 13;
constexpr UINT CM_FONTCHANGED = CM_BASE + 14;
constexpr UINT CM_CURSORCHANGED = CM_BASE + 15;
constexpr UINT CM_CTL3DCHANGED = CM_BASE + 16;
constexpr UINT CM_PARENTCTL3DCHANGED = CM_BASE + 17;
constexpr UINT CM_TEXTCHANGED = CM_BASE + 18;
constexpr UINT CM_MOUSEENTER = CM_BASE + 19;
constexpr UINT CM_MOUSELEAVE = CM_BASE + 20;
constexpr UINT CM_MENUCHANGED = CM_BASE + 21;
constexpr UINT CM_APPKEYDOWN = CM_BASE + 22;
constexpr UINT CM_APPSYSCOMMAND = CM_BASE + 23;
constexpr UINT CM_BUTTONPRESSED = CM_BASE + 24;
constexpr UINT CM_SHOWINGCHANGED = CM_BASE + 25;
constexpr UINT CM_ENTER = CM_BASE + 26;
constexpr UINT CM_EXIT = CM_BASE + 27;
constexpr UINT CM_DESIGNHITTEST = CM_BASE + 28;
constexpr UINT CM_ICONCHANGED = CM_BASE + 29;
constexpr UINT CM_WANTSPECIALKEY = CM_BASE + 30;
constexpr UINT CM_INVOKEHELP = CM_BASE + 31;
constexpr UINT CM_WINDOWHOOK = CM_BASE + 32;
constexpr UINT CM_RELEASE = CM_BASE + 33;
constexpr UINT CM_SHOWHINTCHANGED = CM_BASE + 34;
constexpr UINT CM_PARENTSHOWHINTCHANGED = CM_BASE + 35;
constexpr UINT CM_SYSCOLORCHANGE = CM_BASE + 36;
constexpr UINT CM_WININICHANGE = CM_BASE + 37;
constexpr UINT CM_FONTCHANGE = CM_BASE + 38;
constexpr UINT CM_TIMECHANGE = CM_BASE + 39;
constexpr UINT CM_TABSTOPCHANGED = CM_BASE + 40;
constexpr UINT CM_UIACTIVATE = CM_BASE + 41;
constexpr UINT CM_UIDEACTIVATE = CM_BASE + 42;
constexpr UINT CM_DOCWINDOWACTIVATE = CM_BASE + 43;
constexpr UINT CM_CONTROLLISTCHANGE = CM_BASE + 44;
constexpr UINT CM_GETDATALINK = CM_BASE + 45;
constexpr UINT CM_CHILDKEY = CM_BASE + 46;
constexpr UINT CM_DRAG = CM_BASE + 47;
constexpr UINT CM_HINTSHOW = CM_BASE + 48;
constexpr UINT CM_DIALOGHANDLE = CM_BASE + 49;
constexpr UINT CM_ISTOOLCONTROL = CM_BASE + 50;
constexpr UINT CM_RECREATEWND = CM_BASE + 51;
constexpr UINT CM_INVALIDATE = CM_BASE + 52;
constexpr UINT CM_SYSFONTCHANGED = CM_BASE + 53;
constexpr UINT CM_CONTROLCHANGE = CM_BASE + 54;
constexpr UINT CM_CHANGED = CM_BASE + 55;
constexpr UINT CM_DOCKCLIENT = CM_BASE + 56;
constexpr UINT CM_UNDOCKCLIENT = CM_BASE + 57;
constexpr UINT CM_FLOAT = CM_BASE + 58;
constexpr UINT CM_BORDERCHANGED = CM_BASE + 59;
constexpr UINT CM_BIDIMODECHANGED = CM_BASE + 60;
constexpr UINT CM_PARENTBIDIMODECHANGED = CM_BASE + 61;
constexpr UINT CM_ALLCHILDRENFLIPPED = CM_BASE + 62;
constexpr UINT CM_ACTIONUPDATE = CM_BASE + 63;
constexpr UINT CM_ACTIONEXECUTE = CM_BASE + 64;
constexpr UINT CM_HINTSHOWPAUSE = CM_BASE + 65;
constexpr UINT CM_DOCKNOTIFICATION = CM_BASE + 66;
// The component messages end at 0xB043. Numbers added after it must stay below CN_BASE, or they
// would run into the reflected range.
constexpr UINT CM_MOUSEWHEEL = CM_BASE + 67;

// A reflected notification is the Windows message number shifted by this base, so a control can
// tell its own notification, sent back to it, from one that reaches it as a parent: WM_NOTIFY,
// 0x004E, becomes 0xBC4E and WM_COMMAND, 0x0111, becomes 0xBD11.
constexpr UINT CN_BASE = 0xBC00;
constexpr UINT CN_COMMAND = CN_BASE + WM_COMMAND;
constexpr UINT CN_NOTIFY = CN_BASE + WM_NOTIFY;
constexpr UINT CN_KEYDOWN = CN_BASE + WM_KEYDOWN;
constexpr UINT CN_KEYUP = CN_BASE + WM_KEYUP;
constexpr UINT CN_CHAR = CN_BASE + WM_CHAR;
constexpr UINT CN_SYSKEYDOWN = CN_BASE + WM_SYSKEYDOWN;
constexpr UINT CN_SYSKEYUP = CN_BASE + WM_SYSKEYUP;
constexpr UINT CN_SYSCHAR = CN_BASE + WM_SYSCHAR;
constexpr UINT CN_HSCROLL = CN_BASE + WM_HSCROLL;
constexpr UINT CN_VSCROLL = CN_BASE + WM_VSCROLL;
constexpr UINT CN_CTLCOLOREDIT = CN_BASE + WM_CTLCOLOREDIT;
constexpr UINT CN_CTLCOLORBTN = CN_BASE + WM_CTLCOLORBTN;
constexpr UINT CN_CTLCOLORSCROLLBAR = CN_BASE + WM_CTLCOLORSCROLLBAR;
constexpr UINT CN_CTLCOLORSTATIC = CN_BASE + WM_CTLCOLORSTATIC;

// Typed views of a message. A view holds a reference to the TMessage it was made over and reads
// and writes its fields through the same names, so a handler that sets Result sets the message's:
//     case WM_SIZE: WMSize(TWMSize{Message}); break;
// Views are passed by value (copies refer to the same message) and convert back to TMessage& for
// the inherited handling.
struct TMessageView
{
    // Binds references and copies no field, so the TMessage must outlive the view and its copies.
    explicit TMessageView(TMessage& Message)
        : Raw(Message), Msg(Message.Msg), WParam(Message.WParam), LParam(Message.LParam),
          Result(Message.Result)
    {
    }
    // Yields the original message even from a const view, so what the inherited handler writes to
    // Result reaches the sender.
    operator TMessage&() const { return Raw; }

    // The halves are unsigned. A value that can be negative needs a cast to int16_t in the view:
    // 0xFFFB reads as 65531 here and as -5 after the cast.
    WORD WParamLo() const { return Raw.WParamLo(); }
    WORD WParamHi() const { return Raw.WParamHi(); }
    WORD LParamLo() const { return Raw.LParamLo(); }
    WORD LParamHi() const { return Raw.LParamHi(); }

    // Reference members cannot be rebound, so a view can be copied but not assigned to.
    TMessage& Raw;
    UINT& Msg;
    WPARAM& WParam;
    LPARAM& LParam;
    LRESULT& Result;
};

struct TWMNoParams : TMessageView
{
    using TMessageView::TMessageView;
};

struct TWMSize : TMessageView
{
    using TMessageView::TMessageView;
    WPARAM SizeType() const { return WParam; }
    // Sizes stay unsigned, unlike positions: an LParam of 0x00C10121 gives a width of 289 and a
    // height of 193.
    int Width() const { return LParamLo(); }
    int Height() const { return LParamHi(); }
};

struct TWMMove : TMessageView
{
    using TMessageView::TMessageView;
    // The cast restores the sign of a window placed left of or above the origin: 0xFFF8 becomes -8
    // instead of 65528.
    int XPos() const { return int16_t(LParamLo()); }
    int YPos() const { return int16_t(LParamHi()); }
};

// WM_KEYDOWN, WM_KEYUP, WM_CHAR and their CN_ / CM_DIALOGKEY / CM_CHILDKEY forms.
struct TWMKey : TMessageView
{
    using TMessageView::TMessageView;
    Word CharCode() const { return Word(WParam); }
    // Replaces the whole WParam, upper bits included, and whoever handles the same message next
    // reads the new key.
    void SetCharCode(Word Key) { WParam = Key; }
    LPARAM KeyData() const { return LParam; }
};
using TWMChar = TWMKey;
using TWMKeyDown = TWMKey;
using TWMKeyUp = TWMKey;
using TCMDialogKey = TWMKey;
using TCMDialogChar = TWMKey;
using TCMWantSpecialKey = TWMKey;
using TCMChildKey = TWMKey;

struct TWMMouse : TMessageView
{
    using TMessageView::TMessageView;
    WPARAM Keys() const { return WParam; }
    // Sign-extended, because a captured mouse reports points outside the client area: a low word
    // of 0xFFFF is -1.
    int XPos() const { return GET_X_LPARAM(LParam); }
    int YPos() const { return GET_Y_LPARAM(LParam); }
    TPoint Pos() const { return TPoint{XPos(), YPos()}; }
};
using TWMLButtonDown = TWMMouse;
using TWMLButtonUp = TWMMouse;
using TWMMouseMove = TWMMouse;

struct TWMMouseWheel : TMessageView
{
    using TMessageView::TMessageView;
    WPARAM Keys() const { return WParamLo(); }
    // The rotation shares WParam with the key flags and is signed: 0xFF880004 gives Keys 4 and a
    // delta of -120.
    int WheelDelta() const { return int16_t(WParamHi()); }
    // For WM_MOUSEWHEEL these are screen coordinates, not the client coordinates of the button
    // messages, so they need converting before a comparison with control bounds.
    int XPos() const { return GET_X_LPARAM(LParam); }
    int YPos() const { return GET_Y_LPARAM(LParam); }
};
using TCMMouseWheel = TWMMouseWheel;

struct TWMNCHitTest : TMessageView
{
    using TMessageView::TMessageView;
    // Screen coordinates, which are negative on a monitor left of or above the primary one.
    int XPos() const { return GET_X_LPARAM(LParam); }
    int YPos() const { return GET_Y_LPARAM(LParam); }
};

struct TWMSetFocus : TMessageView
{
    using TMessageView::TMessageView;
    // The other window of the change: the one losing the focus for WM_SETFOCUS, the one gaining it
    // for WM_KILLFOCUS. It can be null.
    HWND FocusedWnd() const { return reinterpret_cast<HWND>(WParam); }
};
using TWMKillFocus = TWMSetFocus;

struct TWMGetDlgCode : TMessageView
{
    using TMessageView::TMessageView;
};

struct TWMDropFiles : TMessageView
{
    using TMessageView::TMessageView;
    // The receiver has to release this handle with DragFinish once it has read the file names.
    HDROP Drop() const { return reinterpret_cast<HDROP>(WParam); }
};

struct TWMPaint : TMessageView
{
    using TMessageView::TMessageView;
    // WM_ERASEBKGND brings the context to erase here, while Windows leaves WParam unused for
    // WM_PAINT, so a paint handler must be ready for null.
    HDC DC() const { return reinterpret_cast<HDC>(WParam); }
};
using TWMEraseBkgnd = TWMPaint;

struct TWMNCCalcSize : TMessageView
{
    using TMessageView::TMessageView;
    // Fits both forms of WM_NCCALCSIZE: LParam points either to a RECT or to an NCCALCSIZE_PARAMS,
    // whose first member is an array of RECTs. Writing through the pointer sets the client area.
    RECT* Rect() const { return reinterpret_cast<RECT*>(LParam); }
};

struct TWMNCPaint : TMessageView
{
    using TMessageView::TMessageView;
};

struct TWMCommand : TMessageView
{
    using TMessageView::TMessageView;
    Word ItemID() const { return WParamLo(); }
    Word NotifyCode() const { return WParamHi(); }
    // Null when the command comes from a menu or an accelerator rather than from a control.
    HWND Ctl() const { return reinterpret_cast<HWND>(LParam); }
};

struct TWMScroll : TMessageView
{
    using TMessageView::TMessageView;
    int ScrollCode() const { return WParamLo(); }
    // Carries 16 signed bits, -32768 to 32767, and means something only with the thumb codes of
    // ScrollCode.
    int Pos() const { return int16_t(WParamHi()); }
    // Null when the scroll bar is part of the window itself and not a separate control.
    HWND ScrollBar() const { return reinterpret_cast<HWND>(LParam); }
};
using TWMHScroll = TWMScroll;
using TWMVScroll = TWMScroll;

struct TWMWindowPosMsg : TMessageView
{
    using TMessageView::TMessageView;
    // For WM_WINDOWPOSCHANGING, changes made through this pointer alter the move under way; for
    // WM_WINDOWPOSCHANGED the move is already done.
    WINDOWPOS* WindowPos() const { return reinterpret_cast<WINDOWPOS*>(LParam); }
};
using TWMWindowPosChanged = TWMWindowPosMsg;
using TWMWindowPosChanging = TWMWindowPosMsg;

struct TWMCtlColor : TMessageView
{
    using TMessageView::TMessageView;
    // Colours set on this context apply to the child's drawing; the background brush is returned
    // through Result.
    HDC ChildDC() const { return reinterpret_cast<HDC>(WParam); }
    HWND ChildWnd() const { return reinterpret_cast<HWND>(LParam); }
};

struct TWMSetCursor : TMessageView
{
    using TMessageView::TMessageView;
    HWND CursorWnd() const { return reinterpret_cast<HWND>(WParam); }
    // Signed because some hit codes are negative: 0xFFFE is HTERROR, -2.
    int HitTest() const { return int16_t(LParamLo()); }
    UINT MouseMsg() const { return LParamHi(); }
};

struct TWMActivate : TMessageView
{
    using TMessageView::TMessageView;
    // The high word tells whether the window is minimized, so comparing the whole WParam with an
    // activation code would fail for a minimized window.
    WORD Active() const { return WParamLo(); }
};

struct TWMTimer : TMessageView
{
    using TMessageView::TMessageView;
    // Kept at pointer width, so an identifier made from an address survives in a 64-bit process.
    UINT_PTR TimerID() const { return WParam; }
};

// A forward declaration is enough, since the views only cast to pointers and never look inside the
// class.
class TControl;
// CM_CANCELMODE: LParam names the control whose press cancels modes.
struct TCMCancelMode : TMessageView
{
    using TMessageView::TMessageView;
    // The cast adjusts nothing, so the sender must store a TControl*, converted from any derived
    // type before it goes into LParam.
    TControl* Sender() const { return reinterpret_cast<TControl*>(LParam); }
};

// CM_ENTER/CM_EXIT, CM_FOCUSCHANGED, CM_CONTROLCHANGE: LParam carries a control.
struct TCMControlMsg : TMessageView
{
    using TMessageView::TMessageView;
    TControl* Control() const { return reinterpret_cast<TControl*>(LParam); }
};
using TCMFocusChanged = TCMControlMsg;

struct THintInfo;
struct TCMHintShow : TMessageView
{
    using TMessageView::TMessageView;
    // Points to the sender's own structure, so a handler's changes to it are seen by the sender.
    THintInfo* HintInfo() const { return reinterpret_cast<THintInfo*>(LParam); }
};

class TDragDockObject;
class TWinControl;
// CM_DOCKCLIENT: the drag object of the control arriving and the drop point (client coordinates).
struct TCMDockClient : TMessageView
{
    using TMessageView::TMessageView;
    // Here WParam is a drag object, not a control; the control being docked has to be asked of it.
    TDragDockObject* DockSource() const { return reinterpret_cast<TDragDockObject*>(WParam); }
    TPoint MousePos() const { return TPoint{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)}; }
};

// CM_UNDOCKCLIENT: a docked control leaves its site for NewTarget (nullptr: it floats).
struct TCMUnDockClient : TMessageView
{
    using TMessageView::TMessageView;
    TWinControl* NewTarget() const { return reinterpret_cast<TWinControl*>(WParam); }
    // The leaving control travels in LParam, because WParam is taken by the target.
    TControl* Client() const { return reinterpret_cast<TControl*>(LParam); }
};
