// The EDIT class's keyboard: caret movement and selection by keys, and typed characters.
//
//   key            alone                    Shift              Ctrl
//   Left/Right     character (or collapse)  extends            word
//   Up/Down        row (single-line: as Left/Right)            -
//   PageUp/Down    page of rows, scrolling  extends            -
//   Home/End       row start/end            extends            text start/end
//   Delete         next character           cut                to the next word
//   Insert         -                        paste              copy
//
// Characters: 1 select all, 3 copy, 22 paste, 24 cut, 26 undo, 8 backspace, 127 (Ctrl+Backspace)
// the word before; 13 and 10 a line break and 9 a tab in a multi-line edit; other control
// characters are ignored.
#include <algorithm>

#include "platform/win/EditState.h"

namespace {
bool KeyDown(int Vk)
{
    return GetKeyState(Vk) < 0;
}

bool ReadOnly(const TEditState& S)
{
    return (EditStyle(S) & ES_READONLY) != 0;
}

bool AtWrappedRowEnd(const TEditState& S, int Row, int Pos)
{
    return Pos == S.Text.RowEnd(Row) && Pos != S.Text.RowStart(Row) && !S.Text.RowEndsParagraph(Row);
}

// Moves the caret Rows rows up or down, keeping to the x where vertical movement began.
void MoveRows(TEditState& S, int Rows, bool Extend, bool Scroll)
{
    int row = EditCaretRow(S);
    int target = std::clamp(row + Rows, 0, S.Text.RowCount() - 1);
    if (target == row && !Scroll)
        return;
    if (S.GoalX < 0)
        S.GoalX = EditAlignOffset(S, row) + S.Text.XOfPos(row, S.Text.Caret());
    int goal = S.GoalX;
    if (Scroll)
        EditScrollTo(S, S.TopRow + Rows, S.XOffset);
    int pos = S.Text.PosOfX(target, goal - EditAlignOffset(S, target));
    EditMoveCaret(S, pos, Extend, AtWrappedRowEnd(S, target, pos));
    S.GoalX = goal;
}

void Horizontal(TEditState& S, bool Right, bool Extend, bool Word)
{
    const TEditText& t = S.Text;
    int caret = t.Caret();
    int pos;
    if (t.HasSelection() && !Extend && !Word)
        pos = Right ? t.SelEnd() : t.SelStart(); // an arrow first collapses the selection
    else if (Word)
        pos = Right ? t.NextWordStart(caret) : t.PrevWordStart(caret);
    else if (Right)
        pos = t.IsBreakAt(caret) ? caret + 2 : caret + 1;
    else
        pos = t.Snap(caret - 1);
    EditMoveCaret(S, std::clamp(pos, 0, t.Length()), Extend);
}

void DeleteForward(TEditState& S, bool Word)
{
    if (ReadOnly(S)) {
        MessageBeep(MB_OK);
        return;
    }
    const TEditText& t = S.Text;
    if (t.HasSelection()) {
        EditDeleteRange(S, t.SelStart(), t.SelEnd(), euMerge);
        return;
    }
    int caret = t.Caret();
    int end = Word ? t.NextWordStart(caret) : t.IsBreakAt(caret) ? caret + 2 : caret + 1;
    EditDeleteRange(S, caret, std::min(end, t.Length()), euMerge);
}

void DeleteBackward(TEditState& S, bool Word)
{
    if (ReadOnly(S)) {
        MessageBeep(MB_OK);
        return;
    }
    const TEditText& t = S.Text;
    if (t.HasSelection()) {
        EditDeleteRange(S, t.SelStart(), t.SelEnd(), euMerge);
        return;
    }
    int caret = t.Caret();
    int start = Word ? t.PrevWordStart(caret) : t.Snap(caret - 1);
    EditDeleteRange(S, std::max(0, start), caret, euMerge);
}

void Type(TEditState& S, std::u32string_view Text)
{
    if (ReadOnly(S)) {
        MessageBeep(MB_OK);
        return;
    }
    EditInsert(S, Text, euMerge);
}
} // namespace

void EditKeyDown(TEditState& S, WPARAM Key)
{
    bool shift = KeyDown(VK_SHIFT), ctrl = KeyDown(VK_CONTROL);
    bool multi = S.Text.MultiLine();
    if (Key != VK_UP && Key != VK_DOWN && Key != VK_PRIOR && Key != VK_NEXT)
        S.GoalX = -1;
    switch (Key) {
    case VK_LEFT:
    case VK_RIGHT: Horizontal(S, Key == VK_RIGHT, shift, ctrl); break;
    case VK_UP:
    case VK_DOWN:
        if (multi)
            MoveRows(S, Key == VK_UP ? -1 : 1, shift, false);
        else
            Horizontal(S, Key == VK_DOWN, shift, false);
        break;
    case VK_PRIOR:
    case VK_NEXT:
        if (multi)
            MoveRows(S, (Key == VK_PRIOR ? -1 : 1) * EditVisibleRows(S), shift, true);
        break;
    case VK_HOME: EditMoveCaret(S, ctrl || !multi ? 0 : S.Text.RowStart(EditCaretRow(S)), shift); break;
    case VK_END: {
        if (ctrl || !multi) {
            EditMoveCaret(S, S.Text.Length(), shift);
            break;
        }
        int row = EditCaretRow(S);
        int end = S.Text.RowEnd(row);
        EditMoveCaret(S, end, shift, AtWrappedRowEnd(S, row, end));
        break;
    }
    case VK_DELETE:
        // Cut and paste go through their messages, so that a subclassing control sees them.
        if (shift)
            SendMessage(S.Wnd, WM_CUT, 0, 0);
        else
            DeleteForward(S, ctrl);
        break;
    case VK_INSERT:
        if (shift)
            SendMessage(S.Wnd, WM_PASTE, 0, 0);
        else if (ctrl)
            SendMessage(S.Wnd, WM_COPY, 0, 0);
        break;
    default: break;
    }
}

void EditChar(TEditState& S, char32_t Ch)
{
    bool multi = S.Text.MultiLine();
    switch (Ch) {
    case 1:
        S.Text.Select(0, S.Text.Length());
        EditMoveCaret(S, S.Text.Length(), true);
        return;
    case 3: SendMessage(S.Wnd, WM_COPY, 0, 0); return;
    case 22: SendMessage(S.Wnd, WM_PASTE, 0, 0); return;
    case 24: SendMessage(S.Wnd, WM_CUT, 0, 0); return;
    case 26: EditUndo(S); return;
    case 8:
    case 127: DeleteBackward(S, Ch == 127); return;
    case 10:
    case 13:
        if (multi)
            Type(S, U"\r\n");
        return;
    case 9:
        if (multi)
            Type(S, U"\t");
        return;
    default: break;
    }
    if (Ch < 0x20)
        return;
    if ((EditStyle(S) & ES_NUMBER) && !(Ch >= '0' && Ch <= '9') && !ReadOnly(S)) {
        MessageBeep(MB_OK);
        return;
    }
    char32_t one[1] = {Ch};
    Type(S, std::u32string_view(one, 1));
}
