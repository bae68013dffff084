// Inside the rich-edit window class: the state of one window (its ClassData) and the functions
// its pieces share. Layout, scrolling and painting live in RichEditView.cpp, changes and the
// clipboard in RichEditEditing.cpp, keys and the mouse in RichEditInput.cpp, the window procedure
// and its messages in RichEdit.cpp.
//
// Layout: every paragraph breaks into lines; a line knows its first character, its top in
// pixels from the top of the text, its height and baseline and the x where its text starts.
// Every character has its x from the start of its line.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/win/Gdi.h"
#include "platform/win/RichEdit.h"
#include "platform/win/RichEditText.h"
#include "platform/win/Window.h"

struct TRichLine
{
    int Start = 0; // first character
    int End = 0;   // one past the last character shown (trailing spaces and the mark included)
    int Top = 0;
    int Height = 0;
    int Ascent = 0;
    int Left = 0;   // x of the text's start, from the formatting rectangle's left edge
    int Width = 0;  // of the text without trailing spaces
    int Extent = 0; // how far right the line reaches, its right indent included
    bool Bullet = false;
    int BulletLeft = 0;
};

struct TRichFont
{
    HFONT Font = nullptr;
    int Ascent = 0;
    int Descent = 0;
};

struct TRichEditState
{
    TRichEditState(HWND Wnd);
    ~TRichEditState();
    TRichEditState(const TRichEditState&) = delete;
    TRichEditState& operator=(const TRichEditState&) = delete;

    HWND Wnd;
    TRichEditText Text;
    TRichCharFormat DefaultFormat; // of new text where no text gives one
    TRichCharFormat TypingFormat;  // what typing at an empty selection inserts
    TRichParaFormat DefaultPara;   // of plain text: aligned as the ES_CENTER or ES_RIGHT style says
    bool TypingFormatSet = false;  // set by EM_SETCHARFORMAT on an empty selection
    int Anchor = 0, Caret = 0;
    DWORD EventMask = 0;
    int Limit = 32767;
    bool NoWrap = false; // EM_SETTARGETDEVICE with a line width of 1
    // The scroll bars the window was made with: a bar that is not needed is hidden, which takes its
    // style bit away, so the style alone cannot tell whether the bar should come back.
    bool VBar = false, HBar = false;
    bool Focused = false;
    bool Modified = false;
    bool SelectionHidden = false; // EM_HIDESELECTION
    COLORREF Background = 0;
    bool SysBackground = true;
    int TopY = 0, XOffset = 0;
    int GoalX = -1;
    bool Dragging = false;
    int WheelRest = 0;
    std::u32string Composition; // what an input method is composing, shown at the caret
    int CompositionCursor = 0;
    int LastHeight = -1;                       // content height last reported through EN_REQUESTRESIZE
    bool InLayout = false;                     // scroll bars appearing resize the window while it lays out
    int NotifiedAnchor = 0, NotifiedCaret = 0; // the selection EN_SELCHANGE told last
    HDC MeasureDc = nullptr;
    std::vector<TRichLine> Lines;
    std::vector<int> X;   // per character, from its line's text start
    std::vector<int> Adv; // per character, its advance (a tab's reaches the next stop)
    int ContentWidth = 0, ContentHeight = 0;
    int LayoutWidth = -1;                // the width the lines were broken for
    std::map<uint32_t, TRichFont> Fonts; // by format id
    TRichFont DefaultFont;

    int SelStart() const { return Anchor < Caret ? Anchor : Caret; }
    int SelEnd() const { return Anchor < Caret ? Caret : Anchor; }
};

TRichEditState* RichStateOf(HWND Wnd);
DWORD RichStyle(const TRichEditState& S);

// ---- Layout, scrolling, painting (RichEditView.cpp) ------------------------------------------
const TRichFont& RichFontOf(TRichEditState& S, const TRichCharFormat& F, uint32_t Id);
RECT RichFormatRect(const TRichEditState& S);
void RichLayout(TRichEditState& S); // after any change of text, format, size or style
int RichLineOf(const TRichEditState& S, int Pos);
POINT RichPosToPoint(const TRichEditState& S, int Pos); // client coordinates of the caret's top
int RichPointToPos(const TRichEditState& S, POINT Pt);
void RichScrollCaretIntoView(TRichEditState& S);
bool RichScrollTo(TRichEditState& S, int TopY, int XOffset);
LRESULT RichScrollMessage(TRichEditState& S, int Bar, WORD Code);
void RichPaint(TRichEditState& S, HDC Dc);
int RichDefaultLineHeight(TRichEditState& S);

// ---- Changes (RichEditEditing.cpp) -------------------------------------------------------------
// Notifications go to the parent, which may destroy the window: false when it is gone.
bool RichNotify(TRichEditState& S, int Code, NMHDR& Header, LRESULT* Result = nullptr);
bool RichCommand(TRichEditState& S, WORD Code);
// Replaces the selection by Piece, as the user or Msg asks: refused (false, nothing changed)
// when it would change protected text the parent does not release, or in a read-only window
// when ByUser; cut to the limit. Answers false too when the window went away.
bool RichReplaceSelection(TRichEditState& S, const TRichPiece& Piece, TEditUndo Undo, UINT Msg, bool ByUser);
bool RichReplaceRange(TRichEditState& S, int Start, int End, const TRichPiece& Piece, TEditUndo Undo,
                      UINT Msg, bool ByUser);
bool RichDeleteRange(TRichEditState& S, int Start, int End, UINT Msg);
// The format typing inserts at the caret.
TRichCharFormat RichInsertFormat(const TRichEditState& S);
void RichSelect(TRichEditState& S, int Anchor, int Caret);
// EN_SELCHANGE when the selection differs from what the parent was told last.
bool RichSelectionNotify(TRichEditState& S);
void RichMoveCaret(TRichEditState& S, int Pos, bool Extend);
// After a change: layout, the caret in view, repaint, EN_CHANGE and EN_REQUESTRESIZE.
bool RichChanged(TRichEditState& S);
void RichSetDocument(TRichEditState& S, const TRichDocument& Doc);
bool RichCopy(TRichEditState& S);
bool RichCut(TRichEditState& S);
bool RichPaste(TRichEditState& S);
bool RichUndo(TRichEditState& S, bool Redo);
void RichRequestResize(TRichEditState& S, bool Always);
void RichLeaveClipboard(TRichEditState& S); // when the window goes away

// ---- Keys and mouse (RichEditInput.cpp) ---------------------------------------------------------
void RichKeyDown(TRichEditState& S, WPARAM Key);
void RichChar(TRichEditState& S, char32_t Ch);
void RichMouseDown(HWND Wnd, POINT Pt, WPARAM Keys);
void RichMouseMove(TRichEditState& S, POINT Pt);
void RichMouseUp(TRichEditState& S);
void RichDoubleClick(TRichEditState& S, POINT Pt);
void RichWheel(TRichEditState& S, int Delta);
// Takes the input method's composition for the window; empty ends it.
void RichCompositionChanged(TRichEditState& S);
