// The rich-edit window class's changes: replacing the selection (protected text, read-only and
// the limit applied), selection, notifications, the clipboard and undo.
#include <algorithm>

#include "platform/win/Clipboard.h"
#include "platform/win/RichEditState.h"
#include "platform/win/WindowObject.h"

namespace {
// The formatted form of the last copy, kept in the process beside the plain text on the
// clipboard: a paste uses it while the clipboard still holds that text.
struct TFormattedClip
{
    // False until the first copy, and again once a closing source window finds other text on the
    // clipboard or its parent gives the formats up; a paste then inserts plain text.
    bool Valid = false;
    std::string Plain;
    TRichDocument Doc;
    // The window that copied last. It is compared, not used to reach the window, and is cleared
    // when that window goes away.
    HWND Source = nullptr;
};
TFormattedClip& FormattedClip()
{
    // One object for the whole process, so text copied in one rich-edit window keeps its formats
    // when pasted into another.
    static TFormattedClip clip;
    return clip;
}

bool ReadOnly(const TRichEditState& S)
{
    return (RichStyle(S) & ES_READONLY) != 0;
}

// Asks the parent whether [Start, End) may change; false: refused.
bool ProtectionAllows(TRichEditState& S, int Start, int End, UINT Msg, bool& Alive)
{
    Alive = true;
    if (!S.Text.Protected(Start, End))
        return true;
    if (!(S.EventMask & ENM_PROTECTED))
        return false;
    ENPROTECTED n;
    n.msg = Msg;
    n.chrg = CHARRANGE{Start, End};
    LRESULT refused = 0;
    Alive = RichNotify(S, EN_PROTECTED, n.nmhdr, &refused);
    // A window lost during the notification counts as refused. The caller must look at Alive
    // before it touches S again, even to beep.
    return Alive && refused == 0;
}
} // namespace

// Null when the handle has no window object or the object carries no state. The functions below
// use that to find out whether a window outlived a notification.
TRichEditState* RichStateOf(HWND Wnd)
{
    TWindow* w = ZQWindowOf(Wnd);
    return w ? static_cast<TRichEditState*>(w->ClassData) : nullptr;
}

DWORD RichStyle(const TRichEditState& S)
{
    return DWORD(GetWindowLong(S.Wnd, GWL_STYLE));
}

bool RichNotify(TRichEditState& S, int Code, NMHDR& Header, LRESULT* Result)
{
    // The handle is copied because the parent may destroy the window inside SendMessage, and S
    // with it.
    HWND wnd = S.Wnd;
    Header.hwndFrom = wnd;
    Header.idFrom = UINT_PTR(GetWindowLong(wnd, GWL_ID));
    Header.code = Code;
    // Without a parent the answer stays 0, which lets a protected edit through and keeps the
    // formatted clipboard copy.
    LRESULT r = 0;
    if (HWND parent = GetParent(wnd))
        r = SendMessage(parent, WM_NOTIFY, WPARAM(Header.idFrom), reinterpret_cast<LPARAM>(&Header));
    if (Result)
        *Result = r;
    // Only the address of S is compared, nothing is read through it, so the test also works after
    // S was freed.
    return RichStateOf(wnd) == &S;
}

bool RichCommand(TRichEditState& S, WORD Code)
{
    HWND wnd = S.Wnd;
    if (HWND parent = GetParent(wnd))
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(int(GetWindowLong(wnd, GWL_ID)), Code),
                    reinterpret_cast<LPARAM>(wnd));
    return RichStateOf(wnd) == &S;
}

// A format set for typing comes first. Otherwise, in "ab\rcd", the caret at 2 takes the format of
// b (position 1), while at 3 the mark before it is passed over and c (position 3) gives the
// format.
TRichCharFormat RichInsertFormat(const TRichEditState& S)
{
    if (S.TypingFormatSet)
        return S.TypingFormat;
    int c = S.SelStart();
    // Typing continues the text before the caret; at a paragraph's start, the text after it.
    if (c > 0 && S.Text.Text()[size_t(c) - 1] != '\r')
        return S.Text.FormatAt(c - 1);
    return S.Text.FormatAt(c);
}

bool RichSelectionNotify(TRichEditState& S)
{
    if (S.Anchor == S.NotifiedAnchor && S.Caret == S.NotifiedCaret)
        return true;
    // Recorded before the parent is told, so a nested call during the notification does not report
    // the same selection again. It is recorded with the mask bit off too, so setting the bit later
    // brings no news of an old move.
    S.NotifiedAnchor = S.Anchor;
    S.NotifiedCaret = S.Caret;
    if (!(S.EventMask & ENM_SELCHANGE))
        return true;
    SELCHANGE n;
    n.chrg = CHARRANGE{S.SelStart(), S.SelEnd()};
    n.seltyp = S.Anchor == S.Caret ? SEL_EMPTY : SEL_TEXT;
    return RichNotify(S, EN_SELCHANGE, n.nmhdr);
}

// Moves the selection without sending EN_SELCHANGE; RichSelectionNotify does that once the caller
// has finished.
void RichSelect(TRichEditState& S, int Anchor, int Caret)
{
    int n = S.Text.Length();
    Anchor = std::clamp(Anchor, 0, n);
    Caret = std::clamp(Caret, 0, n);
    // An unchanged selection leaves early and so keeps the typing format, for instance after a
    // click on the caret's own place.
    if (Anchor == S.Anchor && Caret == S.Caret)
        return;
    S.Anchor = Anchor;
    S.Caret = Caret;
    S.TypingFormatSet = false;
    S.Text.BreakUndoMerge();
    RichScrollCaretIntoView(S);
    InvalidateRect(S.Wnd, nullptr, FALSE);
}

void RichMoveCaret(TRichEditState& S, int Pos, bool Extend)
{
    RichSelect(S, Extend ? S.Anchor : Pos, Pos);
    // MoveLines has to put its goal back after calling this.
    S.GoalX = -1;
}

void RichRequestResize(TRichEditState& S, bool Always)
{
    if (!(S.EventMask & ENM_REQUESTRESIZE) || (!Always && S.ContentHeight == S.LastHeight))
        return;
    // Stored before the notification: if the parent's answer leads back here with the same height,
    // the check above ends it. The initial -1 lets the first height through.
    S.LastHeight = S.ContentHeight;
    RECT wr, cr;
    GetWindowRect(S.Wnd, &wr);
    GetClientRect(S.Wnd, &cr);
    POINT tl{wr.left, wr.top};
    if (HWND parent = GetParent(S.Wnd))
        ScreenToClient(parent, &tl);
    // What the window has beyond its client area in height. With a window of 100, a client area of
    // 96, fr.top 2 and content of 150, the height asked for is 4 + 2 + 150 = 156; place and width
    // stay as they are.
    int frame = (wr.bottom - wr.top) - (cr.bottom - cr.top);
    RECT fr = RichFormatRect(S);
    REQRESIZE n;
    n.rc = RECT{tl.x, tl.y, tl.x + (wr.right - wr.left), tl.y + frame + int(fr.top) + S.ContentHeight};
    RichNotify(S, EN_REQUESTRESIZE, n.nmhdr);
}

bool RichChanged(TRichEditState& S)
{
    HWND wnd = S.Wnd;
    S.Modified = true;
    // Layout comes first, because scrolling to the caret and the resize request both work from the
    // new lines and ContentHeight.
    RichLayout(S);
    RichScrollCaretIntoView(S);
    InvalidateRect(wnd, nullptr, FALSE);
    if ((S.EventMask & ENM_CHANGE) && !RichCommand(S, EN_CHANGE))
        return false;
    if (!RichSelectionNotify(S))
        return false;
    RichRequestResize(S, false);
    // RichRequestResize does not tell whether the window survived, so the saved handle is asked.
    return RichStateOf(wnd) == &S;
}

bool RichReplaceSelection(TRichEditState& S, const TRichPiece& Input, TEditUndo Undo, UINT Msg, bool ByUser)
{
    return RichReplaceRange(S, S.SelStart(), S.SelEnd(), Input, Undo, Msg, ByUser);
}

bool RichReplaceRange(TRichEditState& S, int Start, int End, const TRichPiece& Input, TEditUndo Undo,
                      UINT Msg, bool ByUser)
{
    if (ByUser && ReadOnly(S)) {
        MessageBeep(MB_OK);
        return false;
    }
    // The ends may come in either order, as from a backspace, which passes the caret first and the
    // position before it second.
    int start = std::clamp(std::min(Start, End), 0, S.Text.Length());
    int end = std::clamp(std::max(Start, End), 0, S.Text.Length());
    bool alive = true;
    if (!ProtectionAllows(S, start, end, Msg, alive)) {
        if (alive)
            MessageBeep(MB_OK);
        return false;
    }
    TRichPiece piece = Input;
    // The replaced range gives its room back. With a limit of 10, a length of 9 and 3 characters
    // replaced, room is 10 - (9 - 3) = 4, so a piece of 6 loses its last 2. A text already over
    // the limit gives 0, not a negative size.
    int room = std::max(0, S.Limit - (S.Text.Length() - (end - start)));
    bool cut = int(piece.Text.size()) > room;
    if (cut) {
        piece.Text.resize(size_t(room));
        piece.Formats.resize(size_t(room));
        // Keeps at most one paragraph format for each mark left: "a\rb\rc" cut to 3 characters is
        // "a\rb", with one mark.
        piece.Paras.resize(
            std::min(piece.Paras.size(), size_t(std::count(piece.Text.begin(), piece.Text.end(), U'\r'))));
    }
    // Nothing to insert or remove: no undo step and no EN_CHANGE. This is also where typing at a
    // full limit ends, with EN_MAXTEXT and false.
    if (piece.Text.empty() && start == end) {
        if (cut) {
            MessageBeep(MB_OK);
            RichCommand(S, EN_MAXTEXT);
        }
        return !cut;
    }
    int caret = S.Text.Replace(start, end, piece, Undo);
    S.Anchor = S.Caret = caret;
    S.TypingFormatSet = false;
    S.GoalX = -1;
    if (!RichChanged(S))
        return false;
    if (cut) {
        MessageBeep(MB_OK);
        RichCommand(S, EN_MAXTEXT);
        // The shortened piece is in the text by now, yet the answer is false. A caller cannot
        // conclude from false that nothing changed.
        return false;
    }
    return true;
}

bool RichDeleteRange(TRichEditState& S, int Start, int End, UINT Msg)
{
    // Clamping before the comparison lets a backspace at 0 (0 to -1) or a delete at the end become
    // an empty range, which succeeds without a beep, even in a read-only window.
    Start = std::clamp(Start, 0, S.Text.Length());
    End = std::clamp(End, 0, S.Text.Length());
    if (Start == End)
        return true;
    return RichReplaceRange(S, Start, End, TRichPiece{}, euMerge, Msg, true);
}

void RichSetDocument(TRichEditState& S, const TRichDocument& Doc)
{
    // The map holds bare font handles, so they are deleted before it is cleared. Fonts left under
    // old ids would be taken for the new document's formats.
    for (auto& [id, f] : S.Fonts)
        DeleteObject(f.Font);
    S.Fonts.clear(); // the format ids start again
    S.Text.SetDocument(Doc, S.DefaultFormat);
    S.Anchor = S.Caret = 0;
    S.TypingFormatSet = false;
    S.TopY = S.XOffset = 0;
    // A loaded document is no edit: RichChanged is not called, so no EN_CHANGE goes out.
    S.Modified = false;
    RichLayout(S);
    InvalidateRect(S.Wnd, nullptr, FALSE);
}

// ---- Clipboard and undo ----------------------------------------------------------------------

bool RichCopy(TRichEditState& S)
{
    int s = S.SelStart(), e = S.SelEnd();
    if (s == e)
        return false;
    TFormattedClip& clip = FormattedClip();
    // The string kept here is the one given to the clipboard, which lets a paste recognise its own
    // copy by comparing texts.
    clip.Plain = S.Text.Utf8(s, e);
    clip.Doc = S.Text.Document(s, e);
    clip.Source = S.Wnd;
    clip.Valid = true;
    ZQSetClipboardText(clip.Plain);
    return true;
}

bool RichCut(TRichEditState& S)
{
    if (ReadOnly(S) || S.SelStart() == S.SelEnd()) {
        MessageBeep(MB_OK);
        // True although nothing was cut: the window is still there.
        return true;
    }
    // Protected text is neither cut nor copied by a cut that is refused.
    bool alive = true;
    if (!ProtectionAllows(S, S.SelStart(), S.SelEnd(), WM_CUT, alive)) {
        if (alive)
            MessageBeep(MB_OK);
        return alive;
    }
    // The copy has to come before the replacement, which removes the selected text it reads.
    RichCopy(S);
    return RichReplaceSelection(S, TRichPiece{}, euNew, WM_CUT, true);
}

bool RichPaste(TRichEditState& S)
{
    std::string text;
    if (ReadOnly(S) || !ZQGetClipboardText(text)) {
        MessageBeep(MB_OK);
        return true;
    }
    const TFormattedClip& clip = FormattedClip();
    // The texts alone decide, so equal text put on the clipboard by another program also brings
    // the formats back. Other text takes the format that typing at the caret would have.
    TRichPiece piece = clip.Valid && clip.Plain == text
                           ? TRichEditText::PieceOf(clip.Doc)
                           : TRichEditText::PieceOf(ZQEditFromUtf8(text), RichInsertFormat(S));
    return RichReplaceSelection(S, piece, euNew, WM_PASTE, true);
}

void RichLeaveClipboard(TRichEditState& S)
{
    TFormattedClip& clip = FormattedClip();
    if (!clip.Valid || clip.Source != S.Wnd)
        return;
    // Cleared before the parent is asked, so a second call for this window ends at the check
    // above.
    clip.Source = nullptr;
    std::string now;
    if (!ZQGetClipboardText(now) || now != clip.Plain) {
        clip.Valid = false;
        return;
    }
    ENSAVECLIPBOARD n;
    // Counts the decoded text rather than its UTF-8 bytes; a two-byte letter counts one.
    n.cch = LONG(ZQEditFromUtf8(clip.Plain).size());
    LRESULT drop = 0;
    RichNotify(S, EN_SAVECLIPBOARD, n.nmhdr, &drop);
    // Nonzero: the formatted copy goes; the plain text stays on the clipboard.
    if (drop)
        FormattedClip().Valid = false;
}

bool RichUndo(TRichEditState& S, bool Redo)
{
    if (ReadOnly(S))
        return false;
    TEditRange r;
    if (!(Redo ? S.Text.Redo(r) : S.Text.Undo(r)))
        return false;
    // The range handed back by the undo or redo step becomes the selection.
    S.Anchor = std::clamp(r.Start, 0, S.Text.Length());
    S.Caret = std::clamp(r.End, 0, S.Text.Length());
    S.TypingFormatSet = false;
    RichChanged(S);
    // Tells that a step was applied, not that the window outlived the notifications RichChanged
    // sent.
    return true;
}
