// Types shared by the controls: alignment, anchors, styles, states, cursors, mouse and key events.
#pragma once

#include <functional>

#include "platform/vcl/NotifyEvent.h"
#include "platform/vcl/System.h"
#include "platform/vcl/TypInfo.h"

// Gives the controls a common vocabulary: plain enums for single choices, sets of them where
// several values hold at once, and event types for handlers. An event passes its sender first and
// takes decisions back through reference parameters, so a handler can replace a Key or refuse a
// drop through Accept. The classes are declared without their definitions because the signatures
// name them by pointer, which keeps the control headers out of this one. The enums are unscoped
// and count from zero in the order written, so inserting a value in the middle renumbers those
// after it.
class TControl;
class TWinControl;
class TObject;
class TDragObject;
class TDragDockObject;

// The numbers do not line up with the anchor kinds: alLeft is 3 while akLeft is 0, so a cast from
// one to the other picks the wrong edge.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;
// The anchors that come with an alignment: the edges an aligned control keeps to.
TAnchors AnchorsOfAlign(TAlign Value);

// Styles are traits set up by a control's constructor, as when TCustomEdit drops csSetCaption and
// adds csFramed; passing conditions belong in TControlState.
enum TControlStyleItem {
    csAcceptsControls,
    csCaptureMouse,
    csDesignInteractive,
    csClickEvents,
    csFramed,
    csSetCaption,
    csOpaque,
    csDoubleClicks,
    csFixedWidth,
    csFixedHeight,
    csNoDesignVisible,
    csReplicatable,
    csNoStdEvents,
    csDisplayDragImage,
    csReflector,
    csActionClient,
    csMenuEvents
};
using TControlStyle = TSet<TControlStyleItem>;

// csCustomPaint is up while a form or a custom control handles WM_PAINT. csFocusing marks a
// control whose focus messages are being sent; SetFocusedControl returns early when it finds the
// mark, which stops a nested focus change to the same control.
enum TControlStateItem {
    csLButtonDown,
    csClicked,
    csPalette,
    csReadingState,
    csAlignmentNeeded,
    csFocusing,
    csCreating,
    csPaintCopy,
    csCustomPaint,
    csDestroyingHandle,
    csDocking
};
using TControlState = TSet<TControlStateItem>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
// The buttons follow the order of TMouseButton, three places on: mbRight is 1 and ssRight is 4.
enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;

enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
enum TDragMode { dmManual, dmAutomatic };
enum TDragKind { dkDrag, dkDock };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

// Unscoped enumerators share the enclosing scope, which is why bkNone and bvNone need different
// prefixes.
enum TBevelKind { bkNone, bkTile, bkSoft, bkFlat };
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TBevelEdge { beLeft, beTop, beRight, beBottom };
using TBevelEdges = TSet<TBevelEdge>;
using TBevelWidth = int32_t;
using TBorderWidth = int32_t;

// Form border styles; TBorderStyle of other controls uses only bsNone and bsSingle.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;

enum TImeMode {
    imDisable,
    imClose,
    imOpen,
    imDontCare,
    imSAlpha,
    imAlpha,
    imHira,
    imSKata,
    imKata,
    imChinese,
    imSHanguel,
    imHanguel
};
using TImeName = String;
using TTabOrder = int32_t;

using TCursor = int32_t;
// The constants count down from zero and skip -5. TCursor is a plain integer, so the compiler also
// accepts numbers that have no constant here.
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
constexpr TCursor crSQLWait = -17;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;
// Shares -22 with crSizeAll, so the two cannot be told apart by value, and a switch with a case
// for both would not compile.
constexpr TCursor crSize = -22;
extern const TIdentMap CursorIdents;
// The window system's cursor for a framework cursor (crDefault: none, the window class decides).
int CursorToIdc(TCursor Cursor);

using TWndMethod = std::function<void(TMessage&)>;
using TMouseEvent = TEvent<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TEvent<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TMouseWheelEvent =
    TEvent<void(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled)>;
using TMouseWheelUpDownEvent =
    TEvent<void(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled)>;
using TKeyEvent = TEvent<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = TEvent<void(TObject* Sender, Char& Key)>;
using TCanResizeEvent = TEvent<void(TObject* Sender, int& NewWidth, int& NewHeight, bool& Resize)>;
using TConstrainedResizeEvent =
    TEvent<void(TObject* Sender, int& MinWidth, int& MinHeight, int& MaxWidth, int& MaxHeight)>;
using TContextPopupEvent = TEvent<void(TObject* Sender, TPoint MousePos, bool& Handled)>;
using TDragDropEvent = TEvent<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TDragOverEvent =
    TEvent<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TEndDragEvent = TEvent<void(TObject* Sender, TObject* Target, int X, int Y)>;
using TStartDockEvent = TEvent<void(TObject* Sender, TDragDockObject*& DragObject)>;
using TStartDragEvent = TEvent<void(TObject* Sender, TDragObject*& DragObject)>;
// Docking: a site is asked whether it takes a client over a point, told about a drop and about a
// client leaving it, and asked for the rectangle in which it takes a client at all.
using TDockOverEvent =
    TEvent<void(TObject* Sender, TDragDockObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDockDropEvent = TEvent<void(TObject* Sender, TDragDockObject* Source, int X, int Y)>;
using TUnDockEvent = TEvent<void(TObject* Sender, TControl* Client, TWinControl* NewTarget, bool& Allow)>;
using TGetSiteInfoEvent =
    TEvent<void(TObject* Sender, TControl* DockClient, TRect& InfluenceRect, TPoint MousePos, bool& CanDock)>;

// Value names for published properties.
extern const std::vector<String> AlignNames, AnchorNames, BevelKindNames, BevelCutNames, BevelEdgeNames,
    BorderStyleNames, BiDiModeNames, DragModeNames, DragKindNames, ImeModeNames;
