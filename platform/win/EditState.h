// Inside the EDIT window class: the state each edit window keeps (its window's ClassData) and the
// functions its pieces share. Layout and painting live in EditView.cpp, changes of the text and
// the clipboard in EditEditing.cpp, keys in EditKeys.cpp, the mouse in EditMouse.cpp and the
// window procedure in Edit.cpp.
//
// Coordinates: the formatting rectangle is in client coordinates; "row x" is a pixel offset from
// the left edge of the text (before horizontal scrolling and alignment are applied).
#pragma once

#include <string_view>

#include "platform/win/EditText.h"
#include "platform/win/Gdi.h"
#include "platform/win/Window.h"

struct TEditState
{
    TEditState(HWND Wnd, bool MultiLine);
    ~TEditState();
    TEditState(const TEditState&) = delete;
    TEditState& operator=(const TEditState&) = delete;

    HWND Wnd;
    TEditText Text;
    HFONT Font = nullptr; // nullptr: the stock DEFAULT_GUI_FONT
    TEXTMETRIC Metrics;
    HDC MeasureDc = nullptr; // a memory DC holding Font, for measuring outside painting
    RECT FormatRect;
    bool RectSet = false; // set by EM_SETRECT(NP) rather than derived from the client area
    int LeftMargin = 0;
    int RightMargin = 0;
    bool FontMargins = true; // margins follow the font until set explicitly
    int XOffset = 0;         // horizontal scroll, pixels
    int TopRow = 0;          // vertical scroll, rows
    bool Focused = false;
    bool Modified = false;
    int Limit = 30000;
    bool CaretAtRowEnd = false; // the caret shows at the end of a wrapped row, not the next start
    int GoalX = -1;             // row x that Up and Down keep to, -1 when not moving vertically
    bool Dragging = false;
    bool DragTimer = false;
    int WheelRest = 0;          // wheel delta below one notch
    std::u32string Composition; // what an input method is composing, shown at the caret
    int CompositionCursor = 0;
    SCROLLINFO LastV, LastH;
};

constexpr UINT_PTR EditDragTimerId = 0xED17;

TEditState* EditStateOf(HWND Wnd);
DWORD EditStyle(const TEditState& S);

// ---- Layout and painting (EditView.cpp) ------------------------------------------------------
void EditApplyFont(TEditState& S, HFONT Font);
RECT EditDefaultRect(const TEditState& S);
void EditSetFormatRect(TEditState& S, const RECT* R); // nullptr: back to the default
void EditLayoutChanged(TEditState& S);                // after size, style or rectangle changes
int EditLineHeight(const TEditState& S);
int EditVisibleRows(const TEditState& S);
int EditCaretRow(const TEditState& S);
int EditAlignOffset(const TEditState& S, int Row);
POINT EditPosToPoint(const TEditState& S, int Pos, bool AtRowEnd);
int EditPointToPos(const TEditState& S, POINT Pt, bool* AtRowEnd, int* Row);
void EditScrollCaretIntoView(TEditState& S);
bool EditScrollTo(TEditState& S, int TopRow, int XOffset); // clamped; true when it moved
void EditClampScroll(TEditState& S);
void EditUpdateScrollBars(TEditState& S);
void EditInvalidate(const TEditState& S);
// What the screen showed before a change, so that only the rows the change touched are painted
// again: painting text is the slow part of a keystroke in a large edit.
struct TEditShown
{
    int TopRow = 0;
    int XOffset = 0;
    int Rows = 0;
    int Lo = 0, Hi = 0; // rows of the selection's ends and the caret
};
TEditShown EditShown(const TEditState& S);
// Invalidates rows First..Last (none when First > Last) and the rows of the selection and caret
// before and after; everything when the text scrolled or gained or lost rows.
void EditInvalidateChange(const TEditState& S, const TEditShown& Before, int First, int Last);
void EditPaint(TEditState& S, HDC Dc); // Dc: paint into it instead of BeginPaint
// Scrolls as a scroll bar asks (SB_* codes); answers rows or pixels moved.
LRESULT EditScrollMessage(TEditState& S, int Bar, WORD Code, WORD ThumbPos);

// ---- Changes (EditEditing.cpp) ---------------------------------------------------------------
// Notifications go to the parent, which may destroy the edit: false when the window is gone, and
// then the state must not be touched again.
bool EditNotify(const TEditState& S, WORD Code);
// Replaces the selection by S (input filters, the limit and the fit to the rectangle applied);
// the caret ends after the inserted text.
bool EditInsert(TEditState& S, std::u32string_view Text, TEditUndo Undo);
bool EditDeleteRange(TEditState& S, int Start, int End, TEditUndo Undo);
void EditSetText(TEditState& S, std::string_view Utf8, bool Notify);
void EditMoveCaret(TEditState& S, int Pos, bool Extend, bool AtRowEnd = false);
bool EditCopy(TEditState& S);
bool EditCut(TEditState& S);
bool EditPaste(TEditState& S);
// Inserts pasted text in place of the selection: a single-line edit takes its first line only.
bool EditInsertPasted(TEditState& S, const std::string& Utf8);
bool EditClear(TEditState& S);
bool EditUndo(TEditState& S);
char32_t EditCaseFilter(DWORD Style, char32_t Ch);

// ---- Keys (EditKeys.cpp) and mouse (EditMouse.cpp) ---------------------------------------------
void EditKeyDown(TEditState& S, WPARAM Key);
void EditChar(TEditState& S, char32_t Ch);
// A click on an enabled edit gives it the focus; answers its state afterwards, nullptr when the
// edit is disabled or did not survive the focus change.
TEditState* EditFocusForClick(HWND Wnd);
void EditMouseDown(HWND Wnd, POINT Pt, WPARAM Keys);
void EditMouseMove(TEditState& S, POINT Pt);
void EditMouseUp(TEditState& S);
void EditDoubleClick(TEditState& S, POINT Pt);
void EditDragTick(TEditState& S);
void EditStopDrag(TEditState& S);
bool EditWheel(TEditState& S, int Delta); // false: not for this edit (single-line)
// A middle click pastes the primary selection at the point.
void EditMiddleClick(HWND Wnd, POINT Pt);
// A selection the user made becomes the desktop's primary selection (not a password's).
void EditOfferPrimarySelection(const TEditState& S);

// ---- Input-method composition (EditIme.cpp) ----------------------------------------------------
// Takes the input method's composition for the edit; empty ends it.
void EditCompositionChanged(TEditState& S);
// Draws the composition underlined at the caret, over the text, with the caret inside it; answers
// the caret rectangle, which the input method is told.
RECT EditPaintComposition(const TEditState& S, HDC Dc, POINT At, COLORREF TextColor, HBRUSH Background);
