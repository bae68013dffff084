#include "controls/ZQBinaryEditLayout.h"

#include <limits>

#include "platform/win/WinTypes.h"

namespace {
// A x B / C rounded to the nearest, without overflow for any 64-bit A and B below 2^63.
int64_t MulDivRound(int64_t A, int64_t B, int64_t C)
{
    __int128 p = __int128(A) * B;
    return int64_t((p + C / 2) / C);
}
} // namespace

// The metrics may hold any 32-bit values (a form file sets FrameSpace and MiddleSpace), so sums
// and products of them are taken in 64 bits and saturate where they become coordinates again.

int32_t ZQBinEditBytesPerLine(int32_t ClientWidth, const TZQBinEditMetrics& M)
{
    int64_t perByte = (int64_t(M.RadixWidth) + 2) * M.CharWidth;
    int64_t room = int64_t(ClientWidth) - 2 * int64_t(M.FrameSpace) - M.MiddleSpace;
    return perByte <= 0 ? 0 : ZQClampToLong(Max<int64_t>(0, room / perByte));
}

int32_t ZQBinEditVisibleLines(int32_t ClientHeight, const TZQBinEditMetrics& M)
{
    int64_t room = int64_t(ClientHeight) - 2 * int64_t(M.FrameSpace);
    return M.LineHeight <= 0 ? 0 : ZQClampToLong(Max<int64_t>(0, room / M.LineHeight));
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
    int64_t left = M.FrameSpace + int64_t(Column) * (int64_t(M.RadixWidth) + 1) * M.CharWidth;
    int64_t top = M.FrameSpace + int64_t(Row) * M.LineHeight;
    return Rect(ZQClampToLong(left), ZQClampToLong(top),
                ZQClampToLong(left + int64_t(M.RadixWidth) * M.CharWidth + 2),
                ZQClampToLong(top + M.LineHeight));
}

TRect ZQBinEditCharColumn(int32_t Row, int32_t BytesPerLine, int32_t ClientWidth, const TZQBinEditMetrics& M)
{
    // Unlike the number cells, the column's left edge does not include FrameSpace.
    int64_t left = int64_t(BytesPerLine) * (int64_t(M.RadixWidth) + 1) * M.CharWidth + M.MiddleSpace;
    int64_t top = M.FrameSpace + int64_t(Row) * M.LineHeight;
    return Rect(ZQClampToLong(left), ZQClampToLong(top), ZQSatSub(ClientWidth, 1),
                ZQClampToLong(top + M.LineHeight));
}

bool ZQBinEditHitTest(int32_t X, int32_t Y, int32_t BytesPerLine, int32_t VisibleLines,
                      const TZQBinEditMetrics& M, int64_t& Offset)
{
    int64_t x = int64_t(X) - M.FrameSpace, y = int64_t(Y) - M.FrameSpace;
    int64_t pitch = (int64_t(M.RadixWidth) + 1) * M.CharWidth;
    if (pitch <= 0 || M.LineHeight <= 0 ||
        x > ((int64_t(M.RadixWidth) + 1) * BytesPerLine - 1) * M.CharWidth ||
        y >= int64_t(M.LineHeight) * VisibleLines)
        return false;
    // Division truncates towards zero: a click in the left or top margin counts as column or row 0.
    Offset = (y / M.LineHeight) * BytesPerLine + x / pitch;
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
