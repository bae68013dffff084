// The EDIT class's changes of text: insertion with the input filters and limits, deletion, the
// whole text, caret moves, the clipboard, undo, and the notifications to the parent.
#include <algorithm>

#include "platform/win/Clipboard.h"
#include "platform/win/EditState.h"
#include "platform/win/WindowObject.h"

namespace {
// Case mapping for the scripts whose letters pair one to one: Latin-1, Latin Extended-A, Greek
// and Cyrillic. Anything else passes unchanged.
char32_t Upper(char32_t C)
{
    if ((C >= 'a' && C <= 'z') || (C >= 0xE0 && C <= 0xFE && C != 0xF7))
        return C - 0x20;
    if (C == 0xFF)
        return 0x178;
    if (C >= 0x100 && C <= 0x17F && C != 0x130 && C != 0x131 && C != 0x138 && C != 0x149 && C != 0x17F) {
        bool oddLower = (C >= 0x139 && C <= 0x148) || (C >= 0x179 && C <= 0x17E);
        if (oddLower ? (C % 2 == 0) : (C % 2 == 1))
            return C - 1;
        return C;
    }
    if (C >= 0x3B1 && C <= 0x3C9 && C != 0x3C2)
        return C - 0x20;
    if (C >= 0x430 && C <= 0x44F)
        return C - 0x20;
    if (C >= 0x450 && C <= 0x45F)
        return C - 0x50;
    return C;
}

char32_t Lower(char32_t C)
{
    if ((C >= 'A' && C <= 'Z') || (C >= 0xC0 && C <= 0xDE && C != 0xD7))
        return C + 0x20;
    if (C == 0x178)
        return 0xFF;
    if (C >= 0x100 && C <= 0x17F && C != 0x130 && C != 0x131 && C != 0x138 && C != 0x149 && C != 0x17F) {
        bool oddLower = (C >= 0x139 && C <= 0x148) || (C >= 0x179 && C <= 0x17E);
        if (oddLower ? (C % 2 == 1) : (C % 2 == 0))
            return C + 1;
        return C;
    }
    if (C >= 0x391 && C <= 0x3A9 && C != 0x3A2)
        return C + 0x20;
    if (C >= 0x410 && C <= 0x42F)
        return C + 0x20;
    if (C >= 0x400 && C <= 0x40F)
        return C + 0x50;
    return C;
}

// Whether the text still fits where the style asks it to: a single-line edit without automatic
// horizontal scrolling keeps its text inside the rectangle's width, a multi-line edit without
// automatic vertical scrolling keeps its rows inside the rectangle's height.
bool Fits(const TEditState& S)
{
    DWORD st = EditStyle(S);
    if (!S.Text.MultiLine())
        return (st & ES_AUTOHSCROLL) || S.Text.RowWidth(0) <= S.FormatRect.right - S.FormatRect.left - 1;
    if (st & ES_AUTOVSCROLL)
        return true;
    return S.Text.RowCount() <= 1 ||
           S.Text.RowCount() * EditLineHeight(S) <= S.FormatRect.bottom - S.FormatRect.top;
}

bool NeedsFitCheck(const TEditState& S)
{
    DWORD st = EditStyle(S);
    return S.Text.MultiLine() ? !(st & ES_AUTOVSCROLL) : !(st & ES_AUTOHSCROLL);
}

// A cut inside a CR LF pair would leave half a line break behind.
size_t KeepWholeBreaks(std::u32string_view S, size_t N)
{
    if (N > 0 && N < S.size() && S[N - 1] == '\r' && S[N] == '\n')
        --N;
    return N;
}

// After the text changed at Start: the caret in view, the bars and the screen updated, the parent
// told.
bool Changed(TEditState& S, const TEditShown& Before, int Start)
{
    S.Modified = true;
    S.CaretAtRowEnd = false;
    S.GoalX = -1;
    EditScrollCaretIntoView(S);
    // A change reflows the rest of its paragraph, and no more unless rows come or go.
    EditInvalidateChange(S, Before, S.Text.RowOfPos(Start), S.Text.LastRowOfParagraph(Start));
    return EditNotify(S, EN_UPDATE) && EditNotify(S, EN_CHANGE);
}

bool Refuse(TEditState& S)
{
    MessageBeep(MB_OK);
    return EditNotify(S, EN_MAXTEXT);
}
} // namespace

TEditState* EditStateOf(HWND Wnd)
{
    TWindow* w = ZQWindowOf(Wnd);
    return w ? static_cast<TEditState*>(w->ClassData) : nullptr;
}

char32_t EditCaseFilter(DWORD Style, char32_t Ch)
{
    if (Style & ES_UPPERCASE)
        return Upper(Ch);
    if (Style & ES_LOWERCASE)
        return Lower(Ch);
    return Ch;
}

bool EditNotify(const TEditState& S, WORD Code)
{
    HWND wnd = S.Wnd;
    if (GetWindowLong(wnd, GWL_STYLE) & WS_CHILD)
        if (HWND parent = GetParent(wnd))
            SendMessage(parent, WM_COMMAND, MAKEWPARAM(int(GetWindowLong(wnd, GWL_ID)), Code),
                        reinterpret_cast<LPARAM>(wnd));
    return EditStateOf(wnd) == &S;
}

bool EditInsert(TEditState& S, std::u32string_view Input, TEditUndo Undo)
{
    DWORD st = EditStyle(S);
    TEditShown before = EditShown(S);
    std::u32string text = S.Text.Normalized(Input);
    for (char32_t& c : text)
        c = EditCaseFilter(st, c);
    int start = S.Text.SelStart(), end = S.Text.SelEnd();
    bool refused = false;
    int room = S.Limit - (S.Text.Length() - (end - start));
    if (int(text.size()) > std::max(0, room)) {
        text.resize(KeepWholeBreaks(text, size_t(std::max(0, room))));
        refused = true;
    }
    if (NeedsFitCheck(S) && !text.empty()) {
        // Try the whole text; when it does not fit, the longest part of it that does.
        int anchor = S.Text.Anchor(), caret = S.Text.Caret();
        std::u32string removed = S.Text.Text().substr(size_t(start), size_t(end - start));
        auto fitsWith = [&](size_t N) {
            int e = S.Text.Replace(start, end, std::u32string_view(text).substr(0, N), euKeep);
            bool ok = Fits(S);
            S.Text.Replace(start, e, removed, euKeep);
            S.Text.Select(anchor, caret);
            return ok;
        };
        if (!fitsWith(text.size())) {
            refused = true;
            size_t lo = 0, hi = text.size(); // lo fits (an empty insertion always does), hi does not
            while (hi - lo > 1) {
                size_t mid = (lo + hi) / 2;
                (fitsWith(mid) ? lo : hi) = mid;
            }
            text.resize(KeepWholeBreaks(text, lo));
        }
    }
    if (text.empty() && start == end)
        return refused ? Refuse(S) : true;
    int caret = S.Text.Replace(start, end, text, Undo);
    S.Text.Select(caret, caret);
    if (!Changed(S, before, start))
        return false;
    return refused ? Refuse(S) : true;
}

bool EditDeleteRange(TEditState& S, int Start, int End, TEditUndo Undo)
{
    Start = S.Text.Snap(Start);
    End = S.Text.Snap(End);
    if (Start == End)
        return true;
    TEditShown before = EditShown(S);
    int s = std::min(Start, End);
    S.Text.Replace(s, std::max(Start, End), U"", Undo);
    S.Text.Select(s, s);
    return Changed(S, before, s);
}

void EditSetText(TEditState& S, std::string_view Utf8, bool Notify)
{
    DWORD st = EditStyle(S);
    std::u32string text = ZQEditFromUtf8(Utf8);
    for (char32_t& c : text)
        c = EditCaseFilter(st, c);
    S.Text.SetText(text);
    S.Modified = false;
    S.CaretAtRowEnd = false;
    S.GoalX = -1;
    S.TopRow = 0;
    S.XOffset = 0;
    EditClampScroll(S);
    EditUpdateScrollBars(S);
    EditInvalidate(S);
    // A multi-line edit does not report text set from outside, as on the platform.
    if (Notify && !S.Text.MultiLine() && EditNotify(S, EN_UPDATE))
        EditNotify(S, EN_CHANGE);
}

void EditMoveCaret(TEditState& S, int Pos, bool Extend, bool AtRowEnd)
{
    TEditShown before = EditShown(S);
    S.Text.Select(Extend ? S.Text.Anchor() : Pos, Pos);
    S.CaretAtRowEnd = AtRowEnd;
    S.Text.BreakUndoMerge();
    EditScrollCaretIntoView(S);
    EditInvalidateChange(S, before, 0, -1);
}

// ---- Clipboard and undo ----------------------------------------------------------------------

bool EditCopy(TEditState& S)
{
    // A password is never handed out.
    if (!S.Text.HasSelection() || S.Text.PasswordChar())
        return false;
    int s = S.Text.SelStart(), e = S.Text.SelEnd();
    ZQSetClipboardText(ZQEditToUtf8(std::u32string_view(S.Text.Text()).substr(size_t(s), size_t(e - s))));
    return true;
}

bool EditCut(TEditState& S)
{
    if ((EditStyle(S) & ES_READONLY) || !EditCopy(S))
        return true;
    return EditDeleteRange(S, S.Text.SelStart(), S.Text.SelEnd(), euNew);
}

bool EditPaste(TEditState& S)
{
    std::string clip;
    if ((EditStyle(S) & ES_READONLY) || !ZQGetClipboardText(clip))
        return true;
    return EditInsertPasted(S, clip);
}

bool EditInsertPasted(TEditState& S, const std::string& Utf8)
{
    std::u32string text = ZQEditFromUtf8(Utf8);
    if (!S.Text.MultiLine()) {
        // One line is all a single-line edit takes.
        size_t br = text.find_first_of(U"\r\n");
        if (br != std::u32string::npos)
            text.resize(br);
    }
    if (text.empty())
        return true;
    return EditInsert(S, text, euNew);
}

bool EditClear(TEditState& S)
{
    if (EditStyle(S) & ES_READONLY)
        return true;
    return EditDeleteRange(S, S.Text.SelStart(), S.Text.SelEnd(), euNew);
}

bool EditUndo(TEditState& S)
{
    TEditRange restored;
    TEditShown before = EditShown(S);
    if ((EditStyle(S) & ES_READONLY) || !S.Text.Undo(restored))
        return false;
    S.Text.Select(restored.Start, restored.End);
    Changed(S, before, restored.Start);
    return true;
}
