// TZQBinaryEdit: keys, mouse, wheel and the scroll bar's messages.
#include "controls/ZQBinaryEdit.h"

#include "platform/win/Windows.h"

// Keys, while the stream holds at least one byte (C is the cursor, B BytesPerLine, V VisibleLines).
//
// With Ctrl (whatever else is held):
//   PageUp     view PageUp, cursor stays          Home   cursor 0, shown, digit 0
//   PageDown   view PageDn, cursor stays          End    cursor size - 1, shown, digit 0
//   Up         view LineUp                        Down   view LineDn
//   anything else: nothing
//
// Without any modifier (the cursor is then clamped and shown; Shift or Alt alone do nothing):
//   Left   C - 1        Up    C - B        PageUp    C - B x V      Home  first byte of C's line
//   Right  C + 1        Down  C + B        PageDown  C + B x V      End   last byte of C's line
//   each of these puts the digit index to 0; Home and End move nothing while B is 0
//   '0'..'9', and 'A'..'F' in hexadecimal: type the digit (unless ReadOnly), digit index advances
//
// A key that moved the cursor or the view repaints and is used up (Key := 0); a moved cursor fires
// OnCursorPosChanged. Every key then reaches the inherited KeyDown (OnKeyDown), unless a handler
// freed the control.
int64_t TZQBinaryEdit::CursorForKey(Word Key, bool& Known)
{
    int64_t c = FModel.GetCursorPosition(), b = FBytesPerLine;
    Known = true;
    switch (Key) {
    case VK_LEFT: return c - 1;
    case VK_RIGHT: return c + 1;
    case VK_UP: return c - b;
    case VK_DOWN: return c + b;
    case VK_PRIOR: return c - b * FVisibleLines;
    case VK_NEXT: return c + b * FVisibleLines;
    case VK_HOME: return b > 0 ? c - c % b : c;
    case VK_END: return b > 0 ? c + b - c % b - 1 : c;
    }
    Known = false;
    return c;
}

void TZQBinaryEdit::KeyDown(Word& Key, TShiftState Shift)
{
    if (GetStreamSize() == 0) {
        TZQBinaryEditBase::KeyDown(Key, Shift);
        return;
    }
    TFreedWatch watch(this);
    int64_t oldTop = FTopLine, oldCursor = FModel.GetCursorPosition(), edited = -1;
    if (Shift.Contains(ssCtrl)) {
        switch (Key) {
        case VK_PRIOR: Scroll(bsPageUp); break;
        case VK_NEXT: Scroll(bsPageDn); break;
        case VK_UP: Scroll(bsLineUp); break;
        case VK_DOWN: Scroll(bsLineDn); break;
        case VK_HOME:
        case VK_END:
            FModel.SetCursorPosition(Key == VK_HOME ? 0 : GetStreamSize() - 1);
            AdjustVisiblePage();
            FModel.ResetEditDigit();
            break;
        }
    } else if (!Shift.Contains(ssShift) && !Shift.Contains(ssAlt)) {
        bool known = false;
        int64_t target = CursorForKey(Key, known);
        if (known) {
            FModel.SetCursorPosition(target);
            FModel.ResetEditDigit();
        } else if (FModel.AcceptsDigit(Char(Key))) {
            edited = FModel.GetCursorPosition();
            if (auto change = FModel.EnterDigit(Char(Key)); change && OnStreamContentsChanged) {
                OnStreamContentsChanged(this, change->Position, change->Value, change->OriginalValue);
                if (watch.Freed()) {
                    Key = 0; // used up: the framework must not hand it on to a freed control
                    return;
                }
            }
            FModel.MoveEditPos();
            InvalidateChange(oldTop, {edited, FModel.GetCursorPosition()});
        }
        LimitCursorPos();
        AdjustVisiblePage();
    }
    bool cursorMoved = FModel.GetCursorPosition() != oldCursor;
    if (FTopLine != oldTop || cursorMoved) {
        InvalidateChange(oldTop, {oldCursor, edited, FModel.GetCursorPosition()});
        if (FTopLine != oldTop)
            SetVScrollBarPos();
        Key = 0;
        if (cursorMoved) {
            CursorPosChanged();
            if (watch.Freed())
                return;
        }
    }
    TZQBinaryEditBase::KeyDown(Key, Shift);
}

void TZQBinaryEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TFreedWatch watch(this);
    SetFocus();
    if (watch.Freed())
        return;
    int64_t offset = 0;
    if (ZQBinEditHitTest(X, Y, FBytesPerLine, FVisibleLines, Metrics(), offset)) {
        int64_t old = FModel.GetCursorPosition();
        FModel.SetCursorPosition(FTopLine * FBytesPerLine + offset);
        if (FModel.GetCursorPosition() != old) {
            InvalidateChange(FTopLine, {old, FModel.GetCursorPosition()});
            CursorPosChanged();
            if (watch.Freed())
                return;
        }
    }
    TZQBinaryEditBase::MouseDown(Button, Shift, X, Y);
}

void TZQBinaryEdit::WMVScroll(TWMScroll Message)
{
    if (GetStreamSize() == 0)
        return;
    int64_t old = FTopLine;
    auto thumb = [&](bool Tracking) {
        // The full 32-bit values of the bar, not the message's 16-bit position.
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        si.fMask = SIF_ALL;
        GetScrollInfo(GetHandle(), SB_VERT, &si);
        FTopLine = ZQBinEditTopLineAt(ZQBinEditScrollMapOf(FLineCount, FVisibleLines),
                                      Tracking ? si.nTrackPos : si.nPos, FTopLine);
    };
    switch (Message.ScrollCode()) {
    case SB_LINEUP: Scroll(bsLineUp); break;
    case SB_LINEDOWN: Scroll(bsLineDn); break;
    case SB_PAGEUP: Scroll(bsPageUp); break;
    case SB_PAGEDOWN: Scroll(bsPageDn); break;
    case SB_THUMBPOSITION: thumb(false); break;
    case SB_THUMBTRACK: thumb(true); break;
    case SB_TOP: Scroll(bsHome); break;
    case SB_BOTTOM: Scroll(bsEnd); break;
    }
    if (FTopLine != old) {
        Invalidate();
        SetVScrollBarPos();
    }
}

void TZQBinaryEdit::CMMouseWheel(TCMMouseWheel Message)
{
    TFreedWatch watch(this);
    TZQBinaryEditBase::Dispatch(Message);
    if (watch.Freed() || !HandleAllocated())
        return;
    // One line per wheel message, whatever its size; posted, so it scrolls after this message.
    PostMessage(GetHandleNoCreate(), WM_VSCROLL, Message.WheelDelta() < 0 ? SB_LINEDOWN : SB_LINEUP, 0);
}

void TZQBinaryEdit::CMWantSpecialKey(TCMWantSpecialKey Message)
{
    switch (Message.CharCode()) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: Message.Result = 1; break;
    default: TZQBinaryEditBase::Dispatch(Message);
    }
}
