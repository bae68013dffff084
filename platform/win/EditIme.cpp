// The EDIT class and input methods: the composition shown at the caret, the caret rectangle the
// input method places its candidates by, and the primary selection with its middle-click paste.
#include <algorithm>

#include "platform/win/Clipboard.h"
#include "platform/win/CompositionPaint.h"
#include "platform/win/EditState.h"
#include "platform/win/Ime.h"

namespace {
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
    return ZQPaintComposition(Dc, At, EditLineHeight(S), S.Composition, S.CompositionCursor, TextColor,
                              Background);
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
