// The EDIT class and input methods: the composition shown at the caret, the caret rectangle the
// input method places its candidates by, and the primary selection with its middle-click paste.
#include <algorithm>

#include "platform/win/Clipboard.h"
#include "platform/win/EditState.h"
#include "platform/win/Ime.h"

namespace {
int Width(HDC Dc, const std::string& Utf8)
{
    SIZE sz{};
    GetTextExtentPoint32(Dc, Utf8.c_str(), int(Utf8.size()), &sz);
    return sz.cx;
}

void InvalidateCaretRows(const TEditState& S)
{
    TEditShown shown = EditShown(S);
    EditInvalidateChange(S, shown, 0, -1);
}
} // namespace

void EditCompositionChanged(TEditState& S)
{
    TZQComposition c = ZQImeGetComposition(S.Wnd);
    std::u32string text = ZQEditFromUtf8(c.Text);
    int cursor = std::clamp(c.Cursor, 0, int(text.size()));
    if (text == S.Composition && cursor == S.CompositionCursor)
        return;
    S.Composition = std::move(text);
    S.CompositionCursor = cursor;
    // Over the text after the caret, which may reach the row's end.
    InvalidateCaretRows(S);
}

RECT EditPaintComposition(const TEditState& S, HDC Dc, POINT At, COLORREF TextColor, HBRUSH Background)
{
    int lh = EditLineHeight(S);
    std::string all = ZQEditToUtf8(S.Composition);
    std::string head =
        ZQEditToUtf8(std::u32string_view(S.Composition).substr(0, size_t(S.CompositionCursor)));
    int w = Width(Dc, all);
    RECT box{At.x, At.y, At.x + w + 1, At.y + lh};
    FillRect(Dc, &box, Background);
    SetTextColor(Dc, TextColor);
    TextOut(Dc, At.x, At.y, all.c_str(), int(all.size()));
    // The underline marks the text as not yet entered; it sits on the row's last pixel line.
    HBRUSH ink = CreateSolidBrush(TextColor);
    RECT underline{At.x, At.y + lh - 1, At.x + w, At.y + lh};
    FillRect(Dc, &underline, ink);
    int cx = At.x + Width(Dc, head);
    RECT caret{cx, At.y, cx + 1, At.y + lh};
    FillRect(Dc, &caret, ink);
    DeleteObject(ink);
    return caret;
}

void EditMiddleClick(HWND Wnd, POINT Pt)
{
    TEditState* s = EditFocusForClick(Wnd);
    if (!s)
        return;
    std::string text;
    if ((EditStyle(*s) & ES_READONLY) || !ZQGetPrimarySelection(text) || text.empty())
        return;
    bool atEnd = false;
    int pos = EditPointToPos(*s, Pt, &atEnd, nullptr);
    EditMoveCaret(*s, pos, false, atEnd);
    EditInsertPasted(*s, text);
}

void EditOfferPrimarySelection(const TEditState& S)
{
    if (!S.Text.HasSelection() || (EditStyle(S) & ES_PASSWORD))
        return;
    std::u32string_view all = S.Text.Text();
    int a = S.Text.SelStart(), b = S.Text.SelEnd();
    ZQSetPrimarySelection(ZQEditToUtf8(all.substr(size_t(a), size_t(b - a))));
}
