// The rich-edit window class's keyboard and mouse.
//
//   key            alone                    Shift              Ctrl
//   Left/Right     character (or collapse)  extends            word
//   Up/Down        line, keeping the x      extends            -
//   PageUp/Down    page, scrolling          extends            -
//   Home/End       line start/end           extends            text start/end
//   Delete         next character           cut                to the next word
//   Insert         -                        paste              copy
//
// Characters: 1 select all, 3 copy, 22 paste, 24 cut, 26 undo, 25 redo, 8 backspace, 127
// (Ctrl+Backspace) the word before, 13 and 10 a new paragraph (with Shift a
// line break inside the paragraph), 9 a tab; other control
// characters are ignored.
#include <algorithm>

#include "platform/win/Ime.h"
#include "platform/win/RichEditState.h"
#include "platform/win/TextWords.h"

namespace {
bool KeyIsDown(int Vk)
{
    // GetKeyState sets the high bit of its signed result while the key is down, which makes it
    // negative.
    return GetKeyState(Vk) < 0;
}

TWordText Words(const TRichEditState& S)
{
    // Cut to Length(), so a word search cannot run past the last position the caret may take.
    return TWordText{std::u32string_view(S.Text.Text()).substr(0, size_t(S.Text.Length())), true};
}

// The position of a line nearest to x (from the formatting rectangle's left edge).
int PosInLine(const TRichEditState& S, int Line, int X)
{
    const TRichLine& l = S.Lines[size_t(Line)];
    RECT fr = RichFormatRect(S);
    // Turns text coordinates into the client point RichPointToPos takes: with fr.left 4, X 50 and
    // XOffset 20 the point lies at 34.
    return RichPointToPos(S, POINT{fr.left + X - S.XOffset, fr.top + l.Top - S.TopY});
}

void MoveLines(TRichEditState& S, int Lines, bool Extend, bool Scroll)
{
    if (S.Lines.empty())
        return;
    int line = RichLineOf(S, S.Caret);
    int target = std::clamp(line + Lines, 0, int(S.Lines.size()) - 1);
    // The first vertical move notes the caret's x and the following ones reuse it, so passing
    // through a short line does not lose the column.
    if (S.GoalX < 0)
        S.GoalX = S.Lines[size_t(line)].Left + S.X[size_t(S.Caret)];
    int goal = S.GoalX;
    // The page scrolls before the caret moves, so the caret keeps roughly its height in the
    // window. PosInLine reads the new TopY and still finds the target line.
    if (Scroll) {
        RECT fr = RichFormatRect(S);
        RichScrollTo(S, S.TopY + (Lines < 0 ? -1 : 1) * int(fr.bottom - fr.top), S.XOffset);
    }
    RichMoveCaret(S, PosInLine(S, target, goal), Extend);
    S.GoalX = goal;
}

int LineEnd(const TRichEditState& S, int Line)
{
    const TRichLine& l = S.Lines[size_t(Line)];
    // End counts the mark or the trailing space, so the caret goes before it: "abc\r" from 0 has
    // End 4 and gives 3. At End itself the caret would belong to the next line. The lower bound
    // keeps it inside an empty line.
    return std::clamp(l.End - 1, l.Start, S.Text.Length());
}

void Horizontal(TRichEditState& S, bool Right, bool Extend, bool Word)
{
    int caret = S.Caret, pos;
    // A plain arrow only collapses a selection: with 3 to 7 selected, Right goes to 7 and Left to
    // 3. With Shift or Ctrl the move starts from the caret.
    if (S.Anchor != S.Caret && !Extend && !Word)
        pos = Right ? S.SelEnd() : S.SelStart();
    else if (Word)
        pos = Right ? ZQNextWordStart(Words(S), caret) : ZQPrevWordStart(Words(S), caret);
    else
        pos = caret + (Right ? 1 : -1);
    RichMoveCaret(S, std::clamp(pos, 0, S.Text.Length()), Extend);
}

void Delete(TRichEditState& S, bool Forward, bool Word)
{
    if (S.Anchor != S.Caret) {
        // A selection goes as a whole, whatever Word says. The message passed on reaches the
        // parent in EN_PROTECTED and tells the Delete key from a typed character.
        RichDeleteRange(S, S.SelStart(), S.SelEnd(), Forward ? WM_KEYDOWN : WM_CHAR);
        return;
    }
    int c = S.Caret;
    // May lie before c or outside the text (-1 at the start); RichDeleteRange clamps it and
    // RichReplaceRange puts the ends in order.
    int other = Forward ? (Word ? ZQNextWordStart(Words(S), c) : c + 1)
                        : (Word ? ZQPrevWordStart(Words(S), c) : c - 1);
    RichDeleteRange(S, c, other, Forward ? WM_KEYDOWN : WM_CHAR);
}
} // namespace

void RichKeyDown(TRichEditState& S, WPARAM Key)
{
    bool shift = KeyIsDown(VK_SHIFT), ctrl = KeyIsDown(VK_CONTROL);
    if (Key != VK_UP && Key != VK_DOWN && Key != VK_PRIOR && Key != VK_NEXT)
        S.GoalX = -1;
    switch (Key) {
    case VK_LEFT:
    case VK_RIGHT: Horizontal(S, Key == VK_RIGHT, shift, ctrl); break;
    case VK_UP:
    case VK_DOWN: MoveLines(S, Key == VK_UP ? -1 : 1, shift, false); break;
    case VK_PRIOR:
    case VK_NEXT: {
        RECT fr = RichFormatRect(S);
        // At least one row, so that a window lower than a line still moves. A height of 200 with
        // lines of 16 gives 12.
        int rows = std::max(1, int(fr.bottom - fr.top) / RichDefaultLineHeight(S));
        MoveLines(S, Key == VK_PRIOR ? -rows : rows, shift, true);
        break;
    }
    case VK_HOME:
        // Without any lines there is no index to look up, so the caret goes to 0.
        RichMoveCaret(S, ctrl || S.Lines.empty() ? 0 : S.Lines[size_t(RichLineOf(S, S.Caret))].Start, shift);
        break;
    case VK_END:
        RichMoveCaret(S, ctrl || S.Lines.empty() ? S.Text.Length() : LineEnd(S, RichLineOf(S, S.Caret)),
                      shift);
        break;
    case VK_DELETE:
        // The clipboard keys go through the window procedure as messages, like requests from
        // outside. S may be gone when SendMessage returns, and nothing reads it afterwards.
        if (shift)
            SendMessage(S.Wnd, WM_CUT, 0, 0);
        else
            Delete(S, true, ctrl);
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

void RichChar(TRichEditState& S, char32_t Ch)
{
    switch (Ch) {
    case 1: RichSelect(S, 0, S.Text.Length()); return;
    case 3: SendMessage(S.Wnd, WM_COPY, 0, 0); return;
    case 22: SendMessage(S.Wnd, WM_PASTE, 0, 0); return;
    case 24: SendMessage(S.Wnd, WM_CUT, 0, 0); return;
    case 26: RichUndo(S, false); return;
    case 25: RichUndo(S, true); return;
    case 8:
    case 127: Delete(S, false, Ch == 127); return;
    case 10:
    case 13:
        // Shift+Enter breaks the line inside the paragraph.
        Ch = KeyIsDown(VK_SHIFT) ? char32_t(0x2028) : U'\r';
        break;
    case 9: break;
    default:
        if (Ch < 0x20)
            return;
    }
    // One code point in the format at the caret. Replacing the selection with it makes typing over
    // selected text work without a separate delete.
    TRichPiece piece = TRichEditText::PieceOf(std::u32string_view(&Ch, 1), RichInsertFormat(S));
    RichReplaceSelection(S, piece, euMerge, WM_CHAR, true);
}

void RichMouseDown(HWND Wnd, POINT Pt, WPARAM Keys)
{
    if (!IsWindowEnabled(Wnd))
        return;
    if (GetFocus() != Wnd)
        SetFocus(Wnd);
    // Taking the focus runs the parent's code, which may do anything to the window.
    TRichEditState* s = RichStateOf(Wnd);
    if (!s)
        return;
    RichMoveCaret(*s, RichPointToPos(*s, Pt), (Keys & MK_SHIFT) != 0);
    s->Dragging = true;
    // With the capture, moves and the button's release still arrive when the pointer has left the
    // window.
    SetCapture(Wnd);
    // Comes last, because the parent may destroy the window, and s with it, while it is told.
    RichSelectionNotify(*s);
}

void RichMouseMove(TRichEditState& S, POINT Pt)
{
    if (!S.Dragging)
        return;
    // The anchor stays where the button went down and only the caret follows the pointer.
    RichSelect(S, S.Anchor, RichPointToPos(S, Pt));
    RichSelectionNotify(S);
}

void RichMouseUp(TRichEditState& S)
{
    bool had = S.Dragging;
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once; a handler then no
    // longer finds a drag going on. A capture that has passed to another window is left alone.
    S.Dragging = false;
    if (had && GetCapture() == S.Wnd)
        ReleaseCapture();
}

void RichDoubleClick(TRichEditState& S, POINT Pt)
{
    TEditRange w = ZQWordAt(Words(S), RichPointToPos(S, Pt));
    // The caret lands at the word's end, so a later extension starts from its beginning.
    RichSelect(S, w.Start, w.End);
    RichSelectionNotify(S);
}

void RichWheel(TRichEditState& S, int Delta)
{
    // Fine wheels send parts of a notch, and the rest is carried over: two deltas of 80 make 160,
    // which is one notch of 120 with 40 left. Division rounds toward zero, so turning the other
    // way works alike. A positive notch scrolls up three lines.
    S.WheelRest += Delta;
    int notches = S.WheelRest / WHEEL_DELTA;
    S.WheelRest -= notches * WHEEL_DELTA;
    if (notches)
        RichScrollTo(S, S.TopY - 3 * notches * RichDefaultLineHeight(S), S.XOffset);
}

void RichCompositionChanged(TRichEditState& S)
{
    TZQComposition c = ZQImeGetComposition(S.Wnd);
    std::u32string text = ZQEditFromUtf8(c.Text);
    // Kept within the decoded text, so painting can use it as an index.
    int cursor = std::clamp(c.Cursor, 0, int(text.size()));
    if (text == S.Composition && cursor == S.CompositionCursor)
        return;
    // The composition is held beside the text, not in it: no undo step, no EN_CHANGE, just a
    // repaint.
    S.Composition = std::move(text);
    S.CompositionCursor = cursor;
    InvalidateRect(S.Wnd, nullptr, FALSE);
}
