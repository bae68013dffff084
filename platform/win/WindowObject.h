// Inside the window system: the window object, the window manager's state and the helpers the
// pieces of the window system share. Not for the framework.
#pragma once

#include <cairo.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/win/ChildStack.h"
#include "platform/win/Region.h"
#include "platform/win/Screen.h"
#include "platform/win/Window.h"

struct TWindowClass
{
    std::string Name;
    WNDCLASS Info;
};

// Range, page, position and arrow state of a scroll bar (window scroll bars and the SCROLLBAR
// class share it).
struct TScrollBarState
{
    int Min = 0;
    int Max = 100;
    UINT Page = 0;
    int Pos = 0;
    int TrackPos = 0;
    UINT DisabledArrows = ESB_ENABLE_BOTH;
    bool Visible = false;  // window scroll bars: shown (WS_VSCROLL / WS_HSCROLL)
    bool Tracking = false; // the thumb is being dragged
};

struct TWindow
{
    HWND Handle = nullptr;
    const TWindowClass* Class = nullptr;
    WNDPROC Proc = nullptr;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    TWindow* Parent = nullptr;      // child windows
    TWindow* Owner = nullptr;       // popups and owned top-level windows
    std::vector<TWindow*> Children; // z-order: front is the top
    RECT Rect;                      // relative to the parent's client area (screen for top-level windows)
    RECT ClientRect;                // the client area in window coordinates (from WM_NCCALCSIZE)
    std::string Text;
    LONG_PTR UserData = 0;
    LONG_PTR Id = 0;
    HMENU Menu = nullptr; // the menu bar of a top-level window
    TRegionData Update;   // invalid part of the client area, client coordinates
    bool EraseNeeded = false;
    bool NcPaintNeeded = false;
    bool InternalPaint = false;
    bool Destroying = false;
    TScrollBarState VScroll, HScroll;
    cairo_surface_t* Backing = nullptr;  // top-level windows only
    std::vector<uint8_t> Extra;          // cbWndExtra bytes (unused by most classes)
    void* ClassData = nullptr;           // state of a standard window class (EDIT, SCROLLBAR ...)
    const void* ClassDataKind = nullptr; // which class made ClassData (also when subclassed)
    std::function<void(TWindow*)> FreeClassData;
    // The children by their rectangles, rebuilt when the stacking generation moved on, and this
    // window's place among its siblings there.
    TChildStack Stack;
    size_t StackIndex = 0;

    bool IsChild() const { return (Style & WS_CHILD) != 0; }
    bool IsVisibleFlag() const { return (Style & WS_VISIBLE) != 0; }
    int Width() const { return ZQSatSub(Rect.right, Rect.left); }
    int Height() const { return ZQSatSub(Rect.bottom, Rect.top); }
};

// The window manager: every window, the top-level z-order, the queue, focus, capture.
struct TWindowManager
{
    std::unordered_map<uintptr_t, std::unique_ptr<TWindow>> Windows; // by handle: looked up for every message
    uintptr_t NextHandle = 0x100;
    std::vector<std::unique_ptr<TWindowClass>> Classes;
    std::vector<TWindow*> TopLevel; // z-order: front is the top
    std::deque<MSG> Queue;
    bool QuitPosted = false;
    int QuitCode = 0;
    HWND Focus = nullptr;
    HWND Active = nullptr;
    HWND Capture = nullptr;
    HWND MouseOver = nullptr;
    POINT CursorPos;
    HCURSOR Cursor = nullptr;
    uint8_t KeyDown[256] = {};
    uint8_t KeyToggled[256] = {};
    DWORD MessageTime = 0;
    SIZE ScreenSize{1024, 768};
    uint64_t Generation = 1;
    uint64_t StackingGeneration = 1; // a child window moved, was shown or hidden, or changed place
    cairo_surface_t* ScreenImage = nullptr;
    // The window image the last compose answered as the screen, held until the next one.
    cairo_surface_t* ScreenShown = nullptr;
    int BeepCount = 0;
    UINT LastBeep = 0;
    // double clicks
    DWORD LastClickTime = 0;
    POINT LastClickPos;
    HWND LastClickWnd = nullptr;
    int LastClickButton = -1;
    bool LastClickWasDouble = false;
    std::function<void(int)> WaitHook;
    // A system tracking loop (moving or sizing a window by its frame, dragging a window scroll
    // bar): while set, mouse input goes here instead of to the windows. It answers false when
    // the tracking ends.
    std::function<bool(UINT Msg, POINT ScreenPt)> SysTrack;
    // The frame a drag shows on the screen, over every window (empty: none).
    RECT DragFrame{};
    int DragFrameWidth = 0;
};

TWindowManager& WM();
TWindow* ZQWindowOf(HWND Wnd);     // nullptr for a stale or foreign handle
TWindow* ZQTopLevelOf(TWindow* W); // the window whose backing image W draws into
// Position of W's window rectangle / client area in its top-level window's backing image.
// A window's rectangle from a position and a size, limited to what the window system places: a
// position within +-ZQMaxWindowCoordinate and a size up to it. Sums of a few such coordinates
// (origins of nested windows, frames, scroll offsets) then stay far inside the 32-bit range,
// whatever bounds a program asks for.
constexpr LONG ZQMaxWindowCoordinate = 1 << 24;
RECT ZQWindowRect(LONG X, LONG Y, LONG Width, LONG Height);
POINT ZQWindowOriginInBacking(TWindow* W);
POINT ZQClientOriginInBacking(TWindow* W);
// The window's client area / whole window in screen coordinates.
RECT ZQClientRectOnScreen(TWindow* W);
RECT ZQWindowRectOnScreen(TWindow* W);
bool ZQIsShown(TWindow* W); // visible, with every ancestor visible
// What of the window may be drawn, in backing-image pixels: inside every ancestor's client area,
// outside visible children (of the client area) and outside visible siblings above it.
TRegionData ZQVisibleRegion(TWindow* W, bool WholeWindow);
void ZQMarkScreenChanged();
// Every change to where child windows are, whether they are shown, or their z-order calls this.
void ZQMarkStackingChanged();
// W's children by their rectangles, current, with each child's StackIndex set.
TChildStack& ZQChildStack(TWindow* W);
// Inverts the drag frame's pixels on the composed screen image.
void ZQPaintDragFrame(cairo_t* Cr);

// Recomputes the client area through WM_NCCALCSIZE.
void ZQRecalcClientRect(TWindow* W);
// Invalidates what a window covered in its parent (and siblings below) when it moves or hides.
void ZQInvalidateUncovered(TWindow* W, const RECT& OldRectInParent);
void ZQInvalidateWhole(TWindow* W, bool Frame);
// Resizes the backing image of a top-level window after its size changed.
void ZQEnsureBacking(TWindow* W);

// Default non-client behaviour (borders, caption, window scroll bars).
LRESULT ZQDefNcCalcSize(TWindow* W, WPARAM WParam, LPARAM LParam);
LRESULT ZQDefNcHitTest(TWindow* W, POINT ScreenPt);
void ZQDefNcPaint(TWindow* W);
// Window scroll bars: the rectangles in window coordinates (empty when not shown).
RECT ZQWindowScrollBarRect(TWindow* W, int Bar);

// A control asks its parent for its colours (WM_CTLCOLOREDIT, ...): the parent sets the text and
// background colours in Dc and answers a brush; a window without parent gets the default answer.
HBRUSH ZQAskControlColor(HWND Wnd, HDC Dc, UINT CtlColorMsg);

// Mouse routing helpers.
HWND ZQHitTestWindow(POINT ScreenPt, LRESULT* HitCode);
void ZQPostMouseMessage(HWND Target, UINT Msg, POINT ScreenPt, LRESULT HitCode);
WPARAM ZQMouseKeyFlags();

// Starts a system tracking loop of the left button (WM().SysTrack). When the button was released
// before the loop began, the loop is given that release at once and never runs.
void ZQBeginSysTrack(std::function<bool(UINT Msg, POINT ScreenPt)> Track);

// Tells the presenter's observer about a change of W when W is a top-level window.
void ZQNotifyTopLevel(TWindow* W, TZQTopLevelChange Change);

// Focus, activation.
void ZQActivate(HWND TopLevel, WPARAM How);
void ZQWindowDestroyed(TWindow* W);

// Timers.
DWORD ZQNow();
int ZQNextTimerTimeout(); // ms until the next timer, -1 when none
bool ZQTakeDueTimer(MSG& Msg);
void ZQKillWindowTimers(HWND Wnd);
void ZQResetTimers();

// Standard window classes register themselves on first use of CreateWindowEx.
void ZQRegisterStandardClasses();
// Clipboard and drop state reset.
void ZQResetClipboard();
void ZQImeReset();

// A window's non-client scroll bar input, implemented with the scroll bar code.
bool ZQWindowScrollBarMouse(TWindow* W, UINT Msg, POINT ScreenPt);
void ZQPaintWindowScrollBars(TWindow* W, HDC WindowDc);
