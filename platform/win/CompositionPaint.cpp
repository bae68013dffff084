/*
 * Paints an input method's composition straight onto a DC: the background box first, then the
 * text, then the underline and the caret over both. The caret's place comes from measuring only
 * the characters before the cursor, and its rectangle goes back to the caller.
 */
#include "platform/win/CompositionPaint.h"

#include "platform/win/EditText.h"

namespace {
int Width(HDC Dc, const std::string& Utf8)
{
    SIZE sz{};
    GetTextExtentPoint32(Dc, Utf8.c_str(), int(Utf8.size()), &sz);
    return sz.cx;
}
} // namespace

RECT ZQPaintComposition(HDC Dc, POINT At, int LineHeight, std::u32string_view Composition, int Cursor,
                        COLORREF TextColor, HBRUSH Background)
{
    std::string all = ZQEditToUtf8(Composition);
    std::string head = ZQEditToUtf8(Composition.substr(0, size_t(Cursor)));
    int w = Width(Dc, all);
    // One pixel wider than the text, so a caret after the last character still falls on the
    // background: from x 10 with w 30 the box ends at 41 and the caret covers pixel 40.
    RECT box{At.x, At.y, At.x + w + 1, At.y + LineHeight};
    FillRect(Dc, &box, Background);
    SetTextColor(Dc, TextColor);
    TextOut(Dc, At.x, At.y, all.c_str(), int(all.size()));
    // The underline marks the text as not yet entered; it sits on the row's last pixel line.
    HBRUSH ink = CreateSolidBrush(TextColor);
    RECT underline{At.x, At.y + LineHeight - 1, At.x + w, At.y + LineHeight};
    FillRect(Dc, &underline, ink);
    int cx = At.x + Width(Dc, head);
    RECT caret{cx, At.y, cx + 1, At.y + LineHeight};
    FillRect(Dc, &caret, ink);
    DeleteObject(ink);
    return caret;
}
