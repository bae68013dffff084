// TZQBinaryEdit: painting. Only the lines inside the area to repaint are read, one read per line
// into one buffer; each line's numbers are one text call and so is its character column. A change
// repaints only the bytes it touched.
#include "controls/ZQBinaryEdit.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/vcl/SysUtils.h"
#include "platform/win/Windows.h"

namespace {
constexpr const char* PaintContext = "Paint";
constexpr char32_t NoGlyph = 0x25A1; // WHITE SQUARE

// The window system draws UTF-8 text, so every byte is shown as the character it stands for in
// the platform's single-byte code page (1252). Code points a font has no glyph for there, the
// control characters, DEL and the five unassigned cells, show as the empty box such a font draws
// for them; passing them on raw would cut the line short (a line break, a NUL) or draw nothing.
const std::array<String, 256>& ByteGlyphs()
{
    static const std::array<String, 256> glyphs = [] {
        // 0x80 .. 0x9F of code page 1252; 0 marks the unassigned cells.
        static const char32_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                          0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
        std::array<String, 256> g;
        for (int b = 0; b < 256; ++b) {
            char32_t c = char32_t(b);
            if (b < 0x20 || b == 0x7F)
                c = NoGlyph;
            else if (b >= 0x80 && b < 0xA0)
                c = high[b - 0x80] ? high[b - 0x80] : NoGlyph;
            else if (b == 0xAD)
                c = 0x2010; // the soft hyphen has no width of its own in running text
            g[size_t(b)] = Utf32ToUtf8(std::u32string(1, c));
        }
        return g;
    }();
    return glyphs;
}

String TextOfBytes(const uint8_t* Bytes, int32_t Count)
{
    const auto& glyphs = ByteGlyphs();
    String s;
    for (int32_t i = 0; i < Count; ++i)
        s += glyphs[Bytes[i]];
    return s;
}
} // namespace

void TZQBinaryEdit::PaintWindow(HDC Dc)
{
    // Painting may raise (a failing stream): the canvas must not keep the paint DC afterwards.
    TCanvas* c = GetCanvas();
    c->Lock();
    c->SetHandle(Dc);
    TScopeGuard done([c] {
        c->SetHandle(nullptr);
        c->Unlock();
    });
    Paint();
}

void TZQBinaryEdit::Paint()
{
    TCanvas* c = GetCanvas();
    TColor color = TControl::GetColor();
    c->GetBrush()->SetStyle(bsSolid);
    c->GetBrush()->SetColor(color);
    int64_t size = GetStreamSize();
    TRect client = GetClientRect();
    if (size == 0) {
        c->FillRect(client);
        return;
    }
    // The lines the area to repaint reaches, and nothing of the stream beside them.
    TRect box = c->GetClipRect();
    int32_t lineHeight = Max(FLineHeight, 1);
    int32_t firstRow = Max(0, (box.top - FFrameSpace) / lineHeight);
    int32_t endRow = Min(FVisibleLines, (box.bottom - FFrameSpace + lineHeight - 1) / lineHeight);
    if (firstRow >= endRow)
        return;
    int64_t p = FModel.SeekTo(ZQBinEditBound((FTopLine + firstRow) * FBytesPerLine, 0, size), PaintContext);
    std::vector<uint8_t> buffer(size_t(Max(FBytesPerLine, 0)));
    for (int32_t row = firstRow; row < endRow; ++row) {
        int32_t n = int32_t(Min<int64_t>(FBytesPerLine, Max<int64_t>(size - p, 0)));
        if (n > 0)
            FModel.ReadBytes(buffer.data(), uint32_t(n), PaintContext);
        p += n;
        // Missing bytes of the last line show as spaces.
        std::fill(buffer.begin() + n, buffer.end(), uint8_t(' '));
        PaintLine(row, buffer.data(), n, client.Width());
    }
}

void TZQBinaryEdit::PaintLine(int32_t Row, const uint8_t* Buffer, int32_t Count, int32_t ClientWidth)
{
    TCanvas* c = GetCanvas();
    TBrush* brush = c->GetBrush();
    TColor color = TControl::GetColor();
    TColor highlight = Focused() ? FHighLightColor : clBtnFace;
    TZQBinEditMetrics m = Metrics();
    int64_t first = (FTopLine + Row) * FBytesPerLine;
    int64_t cursor = FModel.GetCursorPosition();
    int32_t y = m.FrameSpace + Row * m.LineHeight;

    brush->SetColor(color);
    PaintNumbers(Row, Buffer, Count);
    if (cursor >= first && cursor < first + Count) {
        brush->SetColor(highlight);
        TRect cell = ZQBinEditNumberCell(int32_t(cursor - first), Row, m);
        c->TextRect(cell, cell.left + 1, y + 1, FModel.CharNumAsStr(Buffer[cursor - first]));
        brush->SetColor(color);
    }
    if (Count < FBytesPerLine) {
        TRect from = ZQBinEditNumberCell(Count, Row, m), to = ZQBinEditNumberCell(FBytesPerLine - 1, Row, m);
        c->FillRect(Rect(from.left, from.top, to.right, to.bottom));
    }

    TRect column = ZQBinEditCharColumn(Row, FBytesPerLine, ClientWidth, m);
    c->TextRect(column, column.left + 1, y + 1, TextOfBytes(Buffer, FBytesPerLine));

    if (cursor >= first && cursor < first + FBytesPerLine) {
        int32_t k = int32_t(cursor - first);
        String glyph = TextOfBytes(Buffer + k, 1);
        int32_t x = column.left + 1 + c->TextWidth(TextOfBytes(Buffer, k));
        brush->SetColor(highlight);
        TRect box = Rect(x, y, x + c->TextWidth(glyph), y + m.LineHeight);
        box.right = Min(box.right, column.right);
        c->TextRect(box, x, y + 1, glyph);
        brush->SetColor(color);
    }
}

void TZQBinaryEdit::PaintNumbers(int32_t Row, const uint8_t* Buffer, int32_t Count)
{
    if (Count <= 0)
        return;
    TZQBinEditMetrics m = Metrics();
    HDC dc = GetCanvas()->GetHandle();
    String run;
    std::vector<int> advances;
    std::vector<int> edges(size_t(m.RadixWidth) + 1);
    for (int32_t j = 0; j < Count; ++j) {
        String digits = FModel.CharNumAsStr(Buffer[j]);
        int n = int(digits.size()); // digits are ASCII: one byte each
        edges.resize(size_t(Max(n, 1)));
        GetTextExtentExPoint(dc, digits.data(), n, -1, nullptr, edges.data(), nullptr);
        // The last digit of a cell reaches to where the next cell's digits begin.
        int start = ZQBinEditNumberCell(j, Row, m).left + 1;
        int next = j + 1 < Count ? ZQBinEditNumberCell(j + 1, Row, m).left + 1
                                 : start + (n > 0 ? edges[size_t(n - 1)] : 0);
        for (int k = 0; k < n; ++k)
            advances.push_back(k + 1 < n ? edges[size_t(k)] - (k > 0 ? edges[size_t(k - 1)] : 0)
                                         : next - start - (k > 0 ? edges[size_t(k - 1)] : 0));
        run += digits;
    }
    TRect first = ZQBinEditNumberCell(0, Row, m), last = ZQBinEditNumberCell(Count - 1, Row, m);
    RECT line{first.left, first.top, last.right, last.bottom};
    ExtTextOut(dc, first.left + 1, first.top + 1, ETO_OPAQUE | ETO_CLIPPED, &line, run.data(),
               UINT(run.size()), advances.data());
}

void TZQBinaryEdit::InvalidateByte(int64_t Position)
{
    if (!HandleAllocated() || FBytesPerLine <= 0 || Position < 0 || Position >= GetStreamSize())
        return;
    int64_t line = Position / FBytesPerLine - FTopLine;
    if (line < 0 || line >= FVisibleLines)
        return;
    int32_t row = int32_t(line), column = int32_t(Position % FBytesPerLine);
    TZQBinEditMetrics m = Metrics();
    // Both are painted opaque: nothing needs erasing first.
    RECT cell = ZQBinEditNumberCell(column, row, m);
    InvalidateRect(GetHandle(), &cell, FALSE);
    // Where the byte's character begins: after the characters before it on its line.
    std::vector<uint8_t> before(static_cast<size_t>(column));
    if (column > 0) {
        FModel.SeekTo(Position - column, PaintContext);
        FModel.ReadBytes(before.data(), uint32_t(column), PaintContext);
    }
    TCanvas* c = GetCanvas();
    c->SetFont(TControl::GetFont());
    int32_t x = c->TextWidth(TextOfBytes(before.data(), column));
    static_cast<TControlCanvas*>(c)->FreeHandle();
    TRect chars = ZQBinEditCharColumn(row, FBytesPerLine, GetClientWidth(), m);
    chars.left = Min(chars.right, chars.left + 1 + x);
    InvalidateRect(GetHandle(), &chars, FALSE);
}

void TZQBinaryEdit::InvalidateChange(int64_t OldTopLine, std::initializer_list<int64_t> Bytes)
{
    if (FTopLine != OldTopLine) {
        Invalidate();
        return;
    }
    for (int64_t b : Bytes)
        InvalidateByte(b);
}
