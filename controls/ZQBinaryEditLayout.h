// The arithmetic of the binary editor's view: how many bytes and lines fit, which line is on top,
// where a byte is drawn or clicked, and how the lines map onto a 32-bit window scroll bar. All of
// it is plain functions of their arguments, shared by painting, hit testing and the key handling,
// and testable without a window. Line numbers and positions are 64-bit throughout, so streams of
// any size scroll and edit to their last byte.
#pragma once

#include "platform/vcl/System.h"

// What the layout depends on, in pixels (CharWidth, LineHeight, FrameSpace, MiddleSpace) and
// digits per byte (RadixWidth).
struct TZQBinEditMetrics
{
    int32_t CharWidth = 1;
    int32_t LineHeight = 1;
    int32_t FrameSpace = 2;
    int32_t MiddleSpace = 10;
    int32_t RadixWidth = 2;
};

// Clamps V into [AMin, AMax]; the lower bound wins when they cross.
constexpr int64_t ZQBinEditBound(int64_t V, int64_t AMin, int64_t AMax)
{
    return Max(Min(V, AMax), AMin);
}

// Each byte takes RadixWidth + 1 character cells among the numbers and one in the character column.
int32_t ZQBinEditBytesPerLine(int32_t ClientWidth, const TZQBinEditMetrics& M);
// Whole lines that fit; never negative, so a client area lower than its margins shows none.
int32_t ZQBinEditVisibleLines(int32_t ClientHeight, const TZQBinEditMetrics& M);
// Lines needed for Size bytes; BytesPerLine must be positive.
int64_t ZQBinEditLineCount(int64_t Size, int32_t BytesPerLine);
// The largest top line: the last line at the bottom, or 0 when everything fits.
constexpr int64_t ZQBinEditMaxTopLine(int64_t LineCount, int32_t VisibleLines)
{
    return Max<int64_t>(0, LineCount - VisibleLines);
}
// The top line that shows the cursor's line while scrolling as little as possible: unchanged when
// the line is visible, else the cursor's line becomes the first (moving up) or last (moving down).
int64_t ZQBinEditAdjustTopLine(int64_t TopLine, int64_t Cursor, int32_t BytesPerLine, int32_t VisibleLines);

// View scrolling; each answers the new top line.
//   LineUp    minus 1 while above 0
//   LineDn    plus 1 while below LineCount - VisibleLines
//   PageUp    minus min(VisibleLines, TopLine)
//   PageDn    plus min(LineCount - TopLine - VisibleLines, VisibleLines) when that is positive
//   Home      0
//   End       max(0, LineCount - VisibleLines)
enum TZQBinEditScroll { bsLineUp, bsLineDn, bsPageUp, bsPageDn, bsHome, bsEnd };
int64_t ZQBinEditScrolled(TZQBinEditScroll Op, int64_t TopLine, int64_t LineCount, int32_t VisibleLines);

// Geometry of visible line Row: the number cell of byte Column, and the character column.
TRect ZQBinEditNumberCell(int32_t Column, int32_t Row, const TZQBinEditMetrics& M);
TRect ZQBinEditCharColumn(int32_t Row, int32_t BytesPerLine, int32_t ClientWidth, const TZQBinEditMetrics& M);
// The byte under a click, as an offset from the first visible byte (row x BytesPerLine + column);
// false beside the numbers or below the last whole line. The left and top margins count as the
// first column and row.
bool ZQBinEditHitTest(int32_t X, int32_t Y, int32_t BytesPerLine, int32_t VisibleLines,
                      const TZQBinEditMetrics& M, int64_t& Offset);

// The vertical window scroll bar holds 32-bit positions. Up to 2^31 lines it counts lines one to
// one (range 0 .. LineCount - 1, page VisibleLines). Beyond, the lines are spread proportionally
// over a fixed range whose ends stand for the first and the last top line.
struct TZQBinEditScrollMap
{
    int32_t Max = 0;   // nMax; nMin is always 0
    uint32_t Page = 0; // nPage
    bool Scaled = false;
    int64_t MaxTop = 0; // the largest top line
    int32_t MaxPos = 0; // the position that stands for MaxTop
};
constexpr int32_t ZQBinEditScaledScrollMax = 0x3FFFFFFF;
TZQBinEditScrollMap ZQBinEditScrollMapOf(int64_t LineCount, int32_t VisibleLines);
int32_t ZQBinEditScrollPos(const TZQBinEditScrollMap& Map, int64_t TopLine);
// The top line for a thumb position: the ends of the bar give the first and the last top line;
// between them Current is kept when it already maps to Pos, so a thumb released where it was
// dragged to does not shift the view by a rounding step.
int64_t ZQBinEditTopLineAt(const TZQBinEditScrollMap& Map, int32_t Pos, int64_t Current);
