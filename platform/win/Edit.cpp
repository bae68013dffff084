// The EDIT class's window procedure: creation, the window messages and the EM_* messages.
#include "platform/win/Edit.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/win/EditState.h"
#include "platform/win/Ime.h"
#include "platform/win/WindowObject.h"

namespace {
// Copies Utf8 into a caller's buffer of Size bytes, never splitting a character; answers the
// bytes copied. A terminating zero follows when there is room for it.
int CopyOut(const std::string& Utf8, char* Buffer, size_t Size, bool Terminate)
{
    if (!Buffer || Size == 0)
        return 0;
    // With Terminate one byte is held back for the zero; without it, as for EM_GETLINE, the text
    // may fill the whole buffer.
    size_t room = Terminate ? Size - 1 : Size;
    size_t n = std::min(Utf8.size(), room);
    // Steps back while the first byte left out is a UTF-8 continuation byte. "a" and a two-byte
    // letter, 3 bytes in all, into a terminated buffer of 3 give room 2; the byte at 2 continues
    // the letter, so n drops to 1 and only "a" is copied.
    while (n > 0 && n < Utf8.size() && (static_cast<unsigned char>(Utf8[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(Buffer, Utf8.data(), n);
    if (n < Size)
        Buffer[n] = 0;
    return int(n);
}

std::string RowText(const TEditState& S, int Row)
{
    // Row bounds count characters of the UTF-32 text, not bytes, so the row is cut out first and
    // converted afterwards.
    int s = S.Text.RowStart(Row), e = S.Text.RowEnd(Row);
    return ZQEditToUtf8(std::u32string_view(S.Text.Text()).substr(size_t(s), size_t(e - s)));
}

void SetStyleBit(HWND Wnd, DWORD Bit, bool On)
{
    // Directly, as the platform does for EM_SETREADONLY: no WM_STYLECHANGED for a bit the edit
    // itself owns.
    if (TWindow* w = ZQWindowOf(Wnd))
        w->Style = On ? (w->Style | Bit) : (w->Style & ~Bit);
}

// Runs at WM_NCCREATE, so that the messages that follow during creation already find the state.
// The window owns the state through ClassData. The font is applied before the format rectangle is
// set, the same order as in WM_SETFONT.
LRESULT OnCreate(HWND Wnd, const CREATESTRUCT* Cs)
{
    auto* s = new TEditState(Wnd, (DWORD(Cs->style) & ES_MULTILINE) != 0);
    TWindow* w = ZQWindowOf(Wnd);
    w->ClassData = s;
    // ClassData is untyped, so the cast here is what makes the destructor run and release the
    // measuring DC. Clearing the pointer afterwards leaves no dangling state on the window.
    w->FreeClassData = [](TWindow* W) {
        delete static_cast<TEditState*>(W->ClassData);
        W->ClassData = nullptr;
    };
    EditApplyFont(*s, nullptr);
    if (DWORD(Cs->style) & ES_PASSWORD)
        s->Text.SetPasswordChar(U'*');
    EditSetFormatRect(*s, nullptr);
    EditSetText(*s, Cs->lpszName ? Cs->lpszName : "", false);
    return TRUE;
}

// A single-line edit never asks for all keys, so Enter, Esc and Tab stay with the dialog. Key is
// null when the question is about no particular key; a multi-line edit then claims them all.
LRESULT DialogCode(const TEditState& S, const MSG* Key)
{
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    if (!S.Text.MultiLine())
        return code;
    // Asked about a key of a dialog, a multi-line edit leaves Esc to the cancel button and Enter to
    // the default button unless it wants returns.
    if (Key && (Key->message == WM_KEYDOWN || Key->message == WM_CHAR))
        if (Key->wParam == VK_ESCAPE || (Key->wParam == VK_RETURN && !(EditStyle(S) & ES_WANTRETURN)))
            return code;
    return code | DLGC_WANTALLKEYS;
}

LRESULT LineMessage(TEditState& S, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    const TEditText& t = S.Text;
    // As an int, the WPARAM of -1 that several of these messages give a special meaning can be
    // compared directly.
    int arg = int(WParam);
    switch (Msg) {
    case EM_GETLINECOUNT: return t.RowCount();
    case EM_LINEINDEX: {
        // -1 asks for the caret's row. A row outside the text is answered with -1, since 0 is the
        // true start of the first row.
        int row = arg == -1 ? EditCaretRow(S) : arg;
        return row < 0 || row >= t.RowCount() ? -1 : t.RowStart(row);
    }
    case EM_LINELENGTH: {
        if (arg == -1) {
            // The characters of the selection's rows that are not selected.
            int rs = t.RowOfPos(t.SelStart()), re = t.RowOfPos(t.SelEnd());
            // With characters 3 to 5 selected in a row that runs from 0 to 10, this is 3 before
            // the selection plus 5 after it, 8.
            return (t.SelStart() - t.RowStart(rs)) + (t.RowEnd(re) - t.SelEnd());
        }
        // The argument is a character position, not a row number; the length itself is allowed and
        // means the end of the text.
        if (arg < 0 || arg > t.Length())
            return 0;
        int row = t.RowOfPos(arg);
        return t.RowEnd(row) - t.RowStart(row);
    }
    case EM_GETLINE: {
        // A single-line edit has just row 0, so the row asked for is ignored.
        int row = t.MultiLine() ? arg : 0;
        char* buf = reinterpret_cast<char*>(LParam);
        if (!buf || row < 0 || row >= t.RowCount())
            return 0;
        // The caller puts the buffer's size in its first WORD, and the text then overwrites it, so
        // it must be read before the copy. It is copied out with memcpy because a char buffer need
        // not be aligned for a WORD.
        WORD size;
        std::memcpy(&size, buf, sizeof size);
        return CopyOut(RowText(S, row), buf, size, false);
    }
    case EM_LINEFROMCHAR:
        // -1 asks for the row where the selection starts; positions past the end count as the end,
        // so they give its row.
        return arg == -1 ? t.RowOfPos(t.SelStart()) : t.RowOfPos(std::clamp(arg, 0, t.Length()));
    case EM_GETFIRSTVISIBLELINE:
        // A single-line edit answers its first visible character instead.
        return t.MultiLine() ? S.TopRow : t.PosOfX(0, S.XOffset - EditAlignOffset(S, 0));
    }
    return 0;
}

LRESULT SelectionMessage(TEditState& S, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    TEditText& t = S.Text;
    switch (Msg) {
    case EM_GETSEL:
        if (auto* p = reinterpret_cast<DWORD*>(WParam))
            *p = DWORD(t.SelStart());
        if (auto* p = reinterpret_cast<DWORD*>(LParam))
            *p = DWORD(t.SelEnd());
        // The answer has 16 bits for each end, so positions above 65535 come back whole only
        // through the two pointers, either of which may be null.
        return MAKELPARAM(t.SelStart(), t.SelEnd());
    case EM_SETSEL: {
        int start = int(WParam), end = int(LParam);
        // A start of -1 drops the selection and leaves the caret where it is. A negative end
        // stands for the end of the text, so 0 and -1 select everything.
        if (start == -1) {
            start = end = t.Caret();
        } else if (end < 0) {
            end = t.Length();
        }
        // The anchor is put at start and the caret is then moved to end with the selection
        // extending. In a text of 8 characters, 2 and 20 give an anchor at 2 and a caret at 8.
        t.Select(start, start);
        EditMoveCaret(S, std::min(end, t.Length()), true);
        return 0;
    }
    case EM_REPLACESEL:
        // The text goes in through the same insertion routine whatever WParam is; that only
        // chooses how undo treats the replacement.
        EditInsert(S, ZQEditFromUtf8(LParam ? reinterpret_cast<const char*>(LParam) : ""),
                   WParam ? euNew : euClear);
        return 0;
    case EM_POSFROMCHAR: {
        int pos = int(WParam);
        // The position just after the last character is still valid, since the caret can stand
        // there.
        if (pos < 0 || pos > t.Length())
            return -1;
        POINT p = EditPosToPoint(S, pos, false);
        return MAKELPARAM(p.x, p.y);
    }
    case EM_CHARFROMPOS: {
        int row = 0;
        int pos = EditPointToPos(S, POINT{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)}, nullptr, &row);
        // The low word is the character and the high word its row, each cut to 16 bits.
        return MAKELPARAM(pos, t.MultiLine() ? row : 0);
    }
    case EM_SCROLLCARET:
        EditScrollCaretIntoView(S);
        EditInvalidate(S);
        return TRUE;
    }
    return 0;
}

LRESULT LayoutMessage(TEditState& S, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    switch (Msg) {
    case EM_GETRECT:
        if (auto* r = reinterpret_cast<RECT*>(LParam))
            *r = S.FormatRect;
        return 0;
    case EM_SETRECT:
    case EM_SETRECTNP:
        // A null rectangle takes the same path as creation does, back to the default. The two
        // messages differ only in the repaint, which EM_SETRECTNP leaves to the caller.
        EditSetFormatRect(S, reinterpret_cast<const RECT*>(LParam));
        if (Msg == EM_SETRECT)
            EditInvalidate(S);
        return 0;
    case EM_SETMARGINS:
        // Compared as a whole and before the single flags: EC_USEFONTINFO has the bits of both
        // margins set, and would otherwise be taken for two explicit widths. Applying the current
        // font again is what brings in the margins that come from it.
        if (WParam == EC_USEFONTINFO) {
            S.FontMargins = true;
            EditApplyFont(S, S.Font);
        } else {
            S.FontMargins = false;
            if (WParam & EC_LEFTMARGIN)
                S.LeftMargin = LOWORD(uintptr_t(LParam));
            if (WParam & EC_RIGHTMARGIN)
                S.RightMargin = HIWORD(uintptr_t(LParam));
        }
        // The default rectangle is worked out again with the new margins; one set by the program
        // stays as it is.
        if (!S.RectSet)
            EditSetFormatRect(S, nullptr);
        EditInvalidate(S);
        return 0;
    case EM_GETMARGINS: return MAKELPARAM(S.LeftMargin, S.RightMargin);
    case EM_SCROLL: {
        // Only the line and page commands, 0 to 3, are accepted; the thumb commands would need a
        // position, which this message doesn't carry.
        if (!S.Text.MultiLine() || WParam > SB_PAGEDOWN)
            return FALSE;
        LRESULT moved = EditScrollMessage(S, SB_VERT, WORD(WParam), 0);
        // The low word holds how far the text moved, as a signed value: one row up is 0xFFFF. The
        // high word says that the message was handled.
        return MAKELPARAM(int(moved), TRUE);
    }
    case EM_LINESCROLL:
        if (!S.Text.MultiLine())
            return FALSE;
        // LParam counts rows, but WParam counts characters and is turned into pixels by the font's
        // average width: 3 characters at 7 pixels move 21. The minimum of 1 keeps the scroll from
        // vanishing if the metrics hold no width.
        EditScrollTo(S, S.TopRow + int(LParam),
                     S.XOffset + int(WParam) * std::max<int>(1, S.Metrics.tmAveCharWidth));
        return TRUE;
    case WM_SETFONT:
        // The order counts: the default rectangle and the layout depend on the new font, and the
        // caret can be scrolled into view only once the layout is up to date.
        EditApplyFont(S, reinterpret_cast<HFONT>(WParam));
        if (!S.RectSet)
            S.FormatRect = EditDefaultRect(S);
        EditLayoutChanged(S);
        EditScrollCaretIntoView(S);
        if (LOWORD(uintptr_t(LParam)))
            EditInvalidate(S);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(S.Font ? S.Font : GetStockObject(DEFAULT_GUI_FONT));
    case WM_SIZE:
        // A multi-line edit keeps a rectangle it was given; anything else follows the client area.
        if (S.RectSet && S.Text.MultiLine())
            EditLayoutChanged(S);
        else
            EditSetFormatRect(S, nullptr);
        EditInvalidate(S);
        return 0;
    }
    return 0;
}

LRESULT StateMessage(TEditState& S, UINT Msg, WPARAM WParam, LPARAM)
{
    switch (Msg) {
    case EM_GETMODIFY: return S.Modified;
    case EM_SETMODIFY: S.Modified = WParam != 0; return 0;
    case EM_CANUNDO: return S.Text.CanUndo();
    case EM_EMPTYUNDOBUFFER: S.Text.EmptyUndo(); return 0;
    // 0 lifts the limit. Larger values than an int can hold are cut to INT_MAX, as the conversion
    // could otherwise make them negative.
    case EM_LIMITTEXT: S.Limit = WParam ? int(std::min<WPARAM>(WParam, INT_MAX)) : INT_MAX; return 0;
    case EM_GETLIMITTEXT: return S.Limit;
    case EM_SETREADONLY:
        SetStyleBit(S.Wnd, ES_READONLY, WParam != 0);
        EditInvalidate(S);
        return TRUE;
    case EM_SETPASSWORDCHAR:
        // The style bit and the character are kept in step; a character of 0 clears both. Masking
        // changes the width of the text, so the scroll position is clamped before the caret is
        // brought into view.
        SetStyleBit(S.Wnd, ES_PASSWORD, WParam != 0);
        S.Text.SetPasswordChar(char32_t(WParam));
        EditClampScroll(S);
        EditScrollCaretIntoView(S);
        EditInvalidate(S);
        return 0;
    case EM_GETPASSWORDCHAR: return LRESULT(S.Text.PasswordChar());
    }
    return 0;
}

// The messages that end a selection the user makes; what they select becomes the primary
// selection.
void SelectingMessage(TEditState& S, UINT Msg, WPARAM WParam, POINT Pt)
{
    // Taken before the handlers run, because S may no longer exist after them: the handle is then
    // the way to find the state again, and the old anchor and caret show whether the selection
    // changed.
    HWND wnd = S.Wnd;
    int anchor = S.Text.Anchor(), caret = S.Text.Caret();
    switch (Msg) {
    case WM_KEYDOWN: EditKeyDown(S, WParam); break;
    case WM_LBUTTONDBLCLK: EditDoubleClick(S, Pt); break;
    case WM_LBUTTONUP: EditMouseUp(S); break;
    }
    // A key may have changed the text, and the parent's notification may have freed the edit.
    TEditState* s = EditStateOf(wnd);
    // Releasing the button counts even when neither end moved, since the dragging before it had
    // already set them. A key that leaves both in place offers nothing.
    if (s && (Msg == WM_LBUTTONUP || s->Text.Anchor() != anchor || s->Text.Caret() != caret))
        EditOfferPrimarySelection(*s);
}

// The helpers each have a switch of their own and answer 0 for what they don't know, so a message
// added to one of them must be listed here too, or it goes to DefWindowProc.
LRESULT EditWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    if (Msg == WM_NCCREATE) {
        OnCreate(Wnd, reinterpret_cast<const CREATESTRUCT*>(LParam));
        return DefWindowProc(Wnd, Msg, WParam, LParam);
    }
    // There is no state before WM_NCCREATE and none once it has been freed; messages at those
    // times get the default treatment.
    TEditState* s = EditStateOf(Wnd);
    if (!s)
        return DefWindowProc(Wnd, Msg, WParam, LParam);
    POINT pt{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
    switch (Msg) {
    // The platform settles the client area between WM_NCCREATE and WM_CREATE, so the rectangle
    // from OnCreate is worked out once more.
    case WM_CREATE: EditSetFormatRect(*s, nullptr); return 0;
    case WM_PAINT: EditPaint(*s, reinterpret_cast<HDC>(WParam)); return 0;
    case WM_ERASEBKGND: return 1; // painting fills the background with the parent's brush
    case WM_SETFOCUS:
        s->Focused = true;
        EditInvalidate(*s);
        // Sent last, after the state is up to date: the parent may destroy the edit in answer, and
        // the state must not be touched after that. The same holds for EN_KILLFOCUS.
        EditNotify(*s, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s->Focused = false;
        s->Composition.clear(); // the input method drops what it composed for this window
        EditInvalidate(*s);
        EditNotify(*s, EN_KILLFOCUS);
        return 0;
    case WM_ENABLE: EditInvalidate(*s); return 0;
    case WM_STYLECHANGED:
        EditLayoutChanged(*s);
        EditInvalidate(*s);
        return 0;
    case WM_SETTEXT: EditSetText(*s, LParam ? reinterpret_cast<const char*>(LParam) : "", true); return TRUE;
    case WM_GETTEXT:
        // The edit's text lives in its state, not in the window's Text. This and WM_GETTEXTLENGTH
        // count UTF-8 bytes, not the characters that EM_GETSEL counts, so a buffer needs that
        // length plus one.
        return CopyOut(ZQEditToUtf8(s->Text.Text()), reinterpret_cast<char*>(LParam), size_t(WParam), true);
    case WM_GETTEXTLENGTH: return LRESULT(ZQEditToUtf8(s->Text.Text()).size());
    case WM_GETDLGCODE: return DialogCode(*s, reinterpret_cast<const MSG*>(LParam));
    case WM_KEYDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP: SelectingMessage(*s, Msg, WParam, pt); return 0;
    case WM_CHAR: EditChar(*s, char32_t(WParam)); return 0;
    case WM_LBUTTONDOWN: EditMouseDown(Wnd, pt, WParam); return 0;
    case WM_MBUTTONDOWN: EditMiddleClick(Wnd, pt); return 0;
    case WM_MOUSEMOVE: EditMouseMove(*s, pt); return 0;
    case WM_IME_STARTCOMPOSITION: return 0;
    case WM_IME_COMPOSITION:
    case WM_IME_ENDCOMPOSITION: EditCompositionChanged(*s); return 0;
    case WM_CAPTURECHANGED:
        // Capture that goes to the edit itself is not lost, so only another window taking it, or
        // none having it, ends the drag.
        if (reinterpret_cast<HWND>(LParam) != Wnd)
            EditStopDrag(*s);
        return 0;
    case WM_TIMER:
        if (WParam == EditDragTimerId)
            EditDragTick(*s);
        return 0;
    case WM_MOUSEWHEEL:
        // The wheel distance is signed: 0xFF88 is -120. When the edit makes no use of it,
        // DefWindowProc passes the message up to the parent.
        if (EditWheel(*s, int16_t(HIWORD(WParam))))
            return 0;
        return DefWindowProc(Wnd, Msg, WParam, LParam);
    case WM_VSCROLL:
    case WM_HSCROLL:
        EditScrollMessage(*s, Msg == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(WParam), HIWORD(WParam));
        return 0;
    case WM_COPY: EditCopy(*s); return 0;
    case WM_CUT: EditCut(*s); return 0;
    case WM_PASTE: EditPaste(*s); return 0;
    case WM_CLEAR: EditClear(*s); return 0;
    case WM_UNDO:
    case EM_UNDO: return EditUndo(*s) ? TRUE : FALSE;
    case EM_GETLINECOUNT:
    case EM_LINEINDEX:
    case EM_LINELENGTH:
    case EM_GETLINE:
    case EM_LINEFROMCHAR:
    case EM_GETFIRSTVISIBLELINE: return LineMessage(*s, Msg, WParam, LParam);
    case EM_GETSEL:
    case EM_SETSEL:
    case EM_REPLACESEL:
    case EM_POSFROMCHAR:
    case EM_CHARFROMPOS:
    case EM_SCROLLCARET: return SelectionMessage(*s, Msg, WParam, LParam);
    case EM_GETRECT:
    case EM_SETRECT:
    case EM_SETRECTNP:
    case EM_SETMARGINS:
    case EM_GETMARGINS:
    case EM_SCROLL:
    case EM_LINESCROLL:
    case WM_SETFONT:
    case WM_GETFONT:
    case WM_SIZE: return LayoutMessage(*s, Msg, WParam, LParam);
    case EM_GETMODIFY:
    case EM_SETMODIFY:
    case EM_CANUNDO:
    case EM_EMPTYUNDOBUFFER:
    case EM_LIMITTEXT:
    case EM_GETLIMITTEXT:
    case EM_SETREADONLY:
    case EM_SETPASSWORDCHAR:
    case EM_GETPASSWORDCHAR: return StateMessage(*s, Msg, WParam, LParam);
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}
} // namespace

TEditState::TEditState(HWND W, bool MultiLine) : Wnd(W), Text(MultiLine)
{
    // A memory DC that lasts as long as the state, so text can be measured outside WM_PAINT, when
    // there is no DC to paint with.
    MeasureDc = CreateCompatibleDC(nullptr);
}

TEditState::~TEditState()
{
    if (MeasureDc)
        DeleteDC(MeasureDc);
}

void ZQRegisterEditClass()
{
    WNDCLASS wc;
    // Without CS_DBLCLKS the second press would arrive as another WM_LBUTTONDOWN, and
    // EditDoubleClick would never be called.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = EditWndProc;
    wc.hCursor = LoadCursor(nullptr, IDC_IBEAM);
    wc.hbrBackground = nullptr; // the parent's WM_CTLCOLOREDIT brush, at paint time
    wc.lpszClassName = "EDIT";
    RegisterClass(&wc);
}
