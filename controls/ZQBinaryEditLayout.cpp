#include "controls/ZQBinaryEditLayout.h"

#include <limits>

namespace {
// A x B / C rounded to the nearest, without overflow for any 64-bit A and B below 2^63.
int64_t MulDivRound(int64_t A, int64_t B, int64_t C)
{
    __int128 p = __int128(A) * B;
    return int64_t((p + C / 2) / C);
}
} // namespace

int32_t ZQBinEditBytesPerLine(int32_t ClientWidth, const TZQBinEditMetrics& M)
{
    int32_t perByte = (M.RadixWidth + 2) * M.CharWidth;
    return Max(0, (ClientWidth - 2 * M.FrameSpace - M.MiddleSpace) / perByte);
}

int32_t ZQBinEditVisibleLines(int32_t ClientHeight, const TZQBinEditMetrics& M)
{
    return Max(0, (ClientHeight - 2 * M.FrameSpace) / M.LineHeight);
}

int64_t ZQBinEditLineCount(int64_t Size, int32_t BytesPerLine)
{
    return Size / BytesPerLine + (Size % BytesPerLine != 0 ? 1 : 0);
}

int64_t ZQBinEditAdjustTopLine(int64_t TopLine, int64_t Cursor, int32_t BytesPerLine, int32_t VisibleLines)
{
    if (BytesPerLine <= 0)
        return TopLine;
    // A client area lower than one line shows none, but the cursor's line still goes to the top
    // rather than past it.
    int64_t first = (Cursor - int64_t(Max(VisibleLines, 1) - 1) * BytesPerLine) / BytesPerLine;
    return ZQBinEditBound(TopLine, first, Cursor / BytesPerLine);
}

int64_t ZQBinEditScrolled(TZQBinEditScroll Op, int64_t TopLine, int64_t LineCount, int32_t VisibleLines)
{
    switch (Op) {
    case bsLineUp: return TopLine > 0 ? TopLine - 1 : TopLine;
    case bsLineDn: return TopLine < LineCount - VisibleLines ? TopLine + 1 : TopLine;
    case bsPageUp: return TopLine - Min<int64_t>(VisibleLines, TopLine);
    case bsPageDn: {
        int64_t step = Min<int64_t>(LineCount - TopLine - VisibleLines, VisibleLines);
        return step > 0 ? TopLine + step : TopLine;
    }
    case bsHome: return 0;
    case bsEnd: return ZQBinEditMaxTopLine(LineCount, VisibleLines);
    }
    return TopLine;
}

TRect ZQBinEditNumberCell(int32_t Column, int32_t Row, const TZQBinEditMetrics& M)
{
    int32_t left = M.FrameSpace + Column * (M.RadixWidth + 1) * M.CharWidth;
    int32_t top = M.FrameSpace + Row * M.LineHeight;
    return Rect(left, top, left + M.RadixWidth * M.CharWidth + 2, top + M.LineHeight);
}

TRect ZQBinEditCharColumn(int32_t Row, int32_t BytesPerLine, int32_t ClientWidth, const TZQBinEditMetrics& M)
{
    // Unlike the number cells, the column's left edge does not include FrameSpace.
    int32_t left = BytesPerLine * (M.RadixWidth + 1) * M.CharWidth + M.MiddleSpace;
    int32_t top = M.FrameSpace + Row * M.LineHeight;
    return Rect(left, top, ClientWidth - 1, top + M.LineHeight);
}

bool ZQBinEditHitTest(int32_t X, int32_t Y, int32_t BytesPerLine, int32_t VisibleLines,
                      const TZQBinEditMetrics& M, int64_t& Offset)
{
    int32_t x = X - M.FrameSpace, y = Y - M.FrameSpace;
    int32_t pitch = (M.RadixWidth + 1) * M.CharWidth;
    if (x > ((M.RadixWidth + 1) * BytesPerLine - 1) * M.CharWidth || y >= M.LineHeight * VisibleLines)
        return false;
    // Division truncates towards zero: a click in the left or top margin counts as column or row 0.
    Offset = int64_t(y / M.LineHeight) * BytesPerLine + x / pitch;
    return true;
}

TZQBinEditScrollMap ZQBinEditScrollMapOf(int64_t LineCount, int32_t VisibleLines)
{
    TZQBinEditScrollMap m;
    m.MaxTop = ZQBinEditMaxTopLine(LineCount, VisibleLines);
    if (LineCount - 1 <= std::numeric_limits<int32_t>::max()) {
        m.Max = int32_t(LineCount - 1);
        m.Page = uint32_t(VisibleLines);
        m.MaxPos = int32_t(m.MaxTop);
        return m;
    }
    m.Scaled = true;
    m.Max = ZQBinEditScaledScrollMax;
    // The page keeps the thumb's share of the bar; the window system gives a small share a
    // usable thumb anyway.
    m.Page = uint32_t(Max<int64_t>(1, MulDivRound(VisibleLines, int64_t(m.Max) + 1, LineCount)));
    m.MaxPos = int32_t(int64_t(m.Max) - m.Page + 1);
    return m;
}

int32_t ZQBinEditScrollPos(const TZQBinEditScrollMap& Map, int64_t TopLine)
{
    if (!Map.Scaled)
        return int32_t(TopLine);
    if (Map.MaxTop <= 0)
        return 0;
    return int32_t(MulDivRound(ZQBinEditBound(TopLine, 0, Map.MaxTop), Map.MaxPos, Map.MaxTop));
}

int64_t ZQBinEditTopLineAt(const TZQBinEditScrollMap& Map, int32_t Pos, int64_t Current)
{
    if (!Map.Scaled)
        return Pos;
    // The ends always mean the first and the last top line, however many lines share them.
    if (Pos <= 0)
        return 0;
    if (Pos >= Map.MaxPos)
        return Map.MaxTop;
    if (ZQBinEditScrollPos(Map, Current) == Pos)
        return Current;
    return ZQBinEditBound(MulDivRound(Max(0, Pos), Map.MaxTop, Map.MaxPos), 0, Map.MaxTop);
}
