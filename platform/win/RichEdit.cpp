// The rich-edit window class's window procedure: creation, the window messages and the EM_*
// messages of the rich edit.
#include "platform/win/RichEdit.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/win/Clipboard.h"
#include "platform/win/Ime.h"
#include "platform/win/RichEditState.h"
#include "platform/win/RichTextFormat.h"
#include "platform/win/WindowObject.h"

namespace {
constexpr int DefaultLimit = 32767;
// 1638 points are 32760 twips, which at 15 twips a pixel makes 2184 pixels.
constexpr int64_t MaxFontPx = 1638 * 20 / 15; // the largest size a format holds, 1638 points

// Copies as much as fits, always terminated, and returns the bytes copied without the terminator.
int CopyOut(const std::string& Utf8, char* Buffer, size_t Size)
{
    if (!Buffer || Size == 0)
        return 0;
    size_t n = std::min(Utf8.size(), Size - 1);
    // A cut must not split a UTF-8 character, so it moves back over continuation bytes. A two-byte
    // character and a Size of 2 leave room for one byte, and the result is an empty string. When
    // the whole text fits there is no byte at n to test.
    while (n > 0 && n < Utf8.size() && (static_cast<unsigned char>(Utf8[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(Buffer, Utf8.data(), n);
    Buffer[n] = 0;
    return int(n);
}

// Splits the text at carriage returns, giving the whole of it one character format and one
// paragraph format. The last call of end runs even with nothing pending, so empty text still makes
// one paragraph, and "ab\r" makes two.
TRichDocument PlainDocument(std::string_view Utf8, const TRichCharFormat& Format, const TRichParaFormat& Para)
{
    TRichDocument doc;
    TRichPiece piece = TRichEditText::PieceOf(ZQEditFromUtf8(Utf8), Format);
    TRichParagraph cur;
    cur.Format = Para;
    cur.EndFormat = Format;
    std::u32string run;
    auto end = [&] {
        // An empty paragraph gets no run; its character format survives in EndFormat.
        if (!run.empty())
            cur.Runs.push_back(TRichRun{ZQEditToUtf8(run), Format});
        run.clear();
        doc.Paragraphs.push_back(cur);
        cur.Runs.clear();
    };
    for (char32_t c : piece.Text) {
        if (c == '\r')
            end();
        else
            run += c;
    }
    end();
    return doc;
}

// ---- Formats between the platform's structures and the model's --------------------------------

CHARFORMAT2 ToCharFormat(const TRichCharFormat& F, DWORD Mask)
{
    CHARFORMAT2 cf;
    cf.dwMask = Mask;
    // The model's effect bits are masked with the platform's constants and not translated, so the
    // RICH_ and CFE_ values have to stay equal.
    cf.dwEffects = F.Effects & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT | CFE_PROTECTED);
    if (F.AutoColor)
        cf.dwEffects |= CFE_AUTOCOLOR;
    cf.yHeight = F.SizeTwips;
    cf.crTextColor = F.Color;
    cf.bCharSet = BYTE(F.Charset);
    std::strncpy(cf.szFaceName, F.FaceName.c_str(), LF_FACESIZE - 1);
    return cf;
}

// Reads all the members whatever dwMask says; the caller has to pass the mask along when it
// applies the result.
TRichCharFormat FromCharFormat(const CHARFORMAT2& Cf)
{
    TRichCharFormat f;
    // The name may fill the array without a terminator, so the length is bounded.
    f.FaceName = std::string(Cf.szFaceName, strnlen(Cf.szFaceName, LF_FACESIZE));
    // Sizes are held between 1 and 1638 points, at 20 twips a point.
    f.SizeTwips = std::clamp<LONG>(Cf.yHeight, 20, 1638 * 20);
    f.Effects = Cf.dwEffects & (RICH_BOLD | RICH_ITALIC | RICH_UNDERLINE | RICH_STRIKEOUT | RICH_PROTECTED);
    f.AutoColor = (Cf.dwEffects & CFE_AUTOCOLOR) != 0;
    f.Color = Cf.crTextColor;
    f.Charset = Cf.bCharSet;
    return f;
}

// Applies the members Mask names to F.
void Merge(TRichCharFormat& F, DWORD Mask, const TRichCharFormat& With)
{
    // Formats a one-character scratch text with F and lets the text model apply the mask, so the
    // rules for merging live in one place and match those for real text.
    TRichEditText one;
    one.SetDocument(TRichDocument{{TRichParagraph{{}, {TRichRun{"x", F}}, F}}}, F);
    one.SetCharFormat(0, 1, Mask, With);
    F = one.FormatAt(0);
}

// Returns the mask bits of the members in which A and B differ.
DWORD DifferingMembers(const TRichCharFormat& A, const TRichCharFormat& B)
{
    DWORD m = 0;
    if (A.FaceName != B.FaceName)
        m |= CFM_FACE;
    if (A.SizeTwips != B.SizeTwips)
        m |= CFM_SIZE;
    if (A.Charset != B.Charset)
        m |= CFM_CHARSET;
    // The automatic flag is part of the colour: equal colour values still differ if only one of
    // them is automatic.
    if (A.Color != B.Color || A.AutoColor != B.AutoColor)
        m |= CFM_COLOR;
    // The exclusive or leaves the effects set on one side only: bold against bold italic yields
    // the italic bit. The effect and mask constants share their values.
    m |= (A.Effects ^ B.Effects) & (CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED);
    return m;
}

// Fills Cf from the start of the selection and returns a mask of the members that are the same all
// through it. For bold text in two sizes the bold bit stays and CFM_SIZE goes, though yHeight
// still holds the first size.
LRESULT GetCharFormat(TRichEditState& S, WPARAM Which, CHARFORMAT2* Cf)
{
    if (!Cf)
        return 0;
    // Any value other than exactly SCF_SELECTION reads the default format.
    if (Which != SCF_SELECTION) {
        *Cf = ToCharFormat(S.DefaultFormat, CFM_ALL);
        return CFM_ALL;
    }
    int s = S.SelStart(), e = S.SelEnd();
    // With no selection the answer is the format that inserted text would take.
    TRichCharFormat first = s == e ? RichInsertFormat(S) : S.Text.FormatAt(s);
    DWORD mask = CFM_ALL;
    // Paragraph ends after the first position are passed over, so their formats do not make the
    // selection look mixed.
    for (int i = s + 1; i < e; ++i)
        if (S.Text.Text()[size_t(i)] != '\r')
            mask &= ~DifferingMembers(first, S.Text.FormatAt(i));
    *Cf = ToCharFormat(first, mask);
    return mask;
}

// Applies the members named in dwMask to the whole text, to the selection or to the default
// format. Only the branches that format existing text reach RichChanged at the end.
LRESULT SetCharFormat(TRichEditState& S, WPARAM Which, const CHARFORMAT2* Cf)
{
    if (!Cf)
        return FALSE;
    TRichCharFormat f = FromCharFormat(*Cf);
    DWORD mask = Cf->dwMask & CFM_ALL;
    if (Which & SCF_ALL) {
        S.Text.SetCharFormat(0, S.Text.Length(), mask, f);
    } else if (Which & SCF_SELECTION) {
        // With just a caret there is no text to format, so the merged format is kept for typing
        // and the text does not count as changed.
        if (S.SelStart() == S.SelEnd()) {
            TRichCharFormat typing = RichInsertFormat(S);
            Merge(typing, mask, f);
            S.TypingFormat = typing;
            S.TypingFormatSet = true;
            return TRUE;
        }
        S.Text.SetCharFormat(S.SelStart(), S.SelEnd(), mask, f);
    } else {
        Merge(S.DefaultFormat, mask, f);
        // The cached font was made for the old default, so it is released and its slot cleared.
        if (S.DefaultFont.Font)
            DeleteObject(S.DefaultFont.Font);
        S.DefaultFont = TRichFont{};
        // An empty text takes the default at once; text there keeps its formats. Neither is a
        // change of the text.
        if (S.Text.Length() == 0) {
            // Loading the document can disturb the flag, so it is saved and put back.
            bool modified = S.Modified;
            RichSetDocument(S, PlainDocument("", S.DefaultFormat, S.Text.ParaFormat(0)));
            S.Modified = modified;
        }
        return TRUE;
    }
    RichChanged(S);
    return TRUE;
}

// The platform measures the first line from the margin and the later lines from the first; the
// model measures the later lines from the margin and the first from them. A left indent of 720
// with a first-line indent of -360 becomes a start of 360 and an offset of 360, and FromParaFormat
// turns that back into 720 and -360.
PARAFORMAT2 ToParaFormat(const TRichParaFormat& F, DWORD Mask)
{
    PARAFORMAT2 pf;
    pf.dwMask = Mask;
    pf.wNumbering = F.Bullet ? PFN_BULLET : 0;
    pf.dxStartIndent = F.LeftIndentTwips + F.FirstIndentTwips;
    pf.dxOffset = -F.FirstIndentTwips;
    pf.dxRightIndent = F.RightIndentTwips;
    // Indexed by TRichAlignment, so the order here must follow that enumeration.
    static const WORD align[] = {PFA_LEFT, PFA_RIGHT, PFA_CENTER, PFA_JUSTIFY};
    pf.wAlignment = align[int(F.Alignment)];
    return pf;
}

TRichParaFormat FromParaFormat(const PARAFORMAT2& Pf)
{
    TRichParaFormat f;
    // Within 22 inches either way, so that the sums below stay small.
    auto indent = [](LONG V) { return int(std::clamp<LONG>(V, -31680, 31680)); };
    f.FirstIndentTwips = -indent(Pf.dxOffset);
    f.LeftIndentTwips = indent(Pf.dxStartIndent) + indent(Pf.dxOffset);
    f.RightIndentTwips = indent(Pf.dxRightIndent);
    // Numbering styles other than the bullet are read as no bullet.
    f.Bullet = Pf.wNumbering == PFN_BULLET;
    switch (Pf.wAlignment) {
    case PFA_RIGHT: f.Alignment = TRichAlignment::Right; break;
    case PFA_CENTER: f.Alignment = TRichAlignment::Center; break;
    case PFA_JUSTIFY: f.Alignment = TRichAlignment::Justify; break;
    // An unknown alignment falls back to left.
    default: f.Alignment = TRichAlignment::Left; break;
    }
    return f;
}

// Sets or reads the format of the paragraphs that the selection touches. Reading works as for
// characters: the values are the first paragraph's, and the returned mask names those shared by
// all.
LRESULT ParaFormatMessage(TRichEditState& S, UINT Msg, LPARAM LParam)
{
    int p0 = S.Text.ParaOf(S.SelStart()), p1 = S.Text.ParaOf(S.SelEnd());
    if (Msg == EM_SETPARAFORMAT) {
        auto* pf = reinterpret_cast<const PARAFORMAT2*>(LParam);
        if (!pf)
            return FALSE;
        S.Text.SetParaFormat(S.SelStart(), S.SelEnd(), pf->dwMask & PFM_ALL, FromParaFormat(*pf));
        RichChanged(S);
        return TRUE;
    }
    auto* pf = reinterpret_cast<PARAFORMAT2*>(LParam);
    if (!pf)
        return 0;
    const TRichParaFormat& first = S.Text.ParaFormat(p0);
    PARAFORMAT2 a = ToParaFormat(first, PFM_ALL);
    DWORD mask = PFM_ALL;
    for (int p = p0 + 1; p <= p1; ++p) {
        PARAFORMAT2 b = ToParaFormat(S.Text.ParaFormat(p), 0);
        if (a.dxStartIndent != b.dxStartIndent)
            mask &= ~PFM_STARTINDENT;
        if (a.dxOffset != b.dxOffset)
            mask &= ~PFM_OFFSET;
        if (a.dxRightIndent != b.dxRightIndent)
            mask &= ~PFM_RIGHTINDENT;
        if (a.wAlignment != b.wAlignment)
            mask &= ~PFM_ALIGNMENT;
        if (a.wNumbering != b.wNumbering)
            mask &= ~PFM_NUMBERING;
    }
    a.dwMask = mask;
    *pf = a;
    return mask;
}

// ---- Streams and documents -------------------------------------------------------------------

LRESULT StreamIn(TRichEditState& S, WPARAM Format, EDITSTREAM* Es)
{
    // Without a callback there is nothing to read and the text is left alone.
    if (!Es || !Es->pfnCallback)
        return 0;
    std::string bytes;
    BYTE buf[4096];
    // The stream is read to its end before anything is parsed, so an error from the callback
    // leaves the old text in place. A read of no bytes marks the end.
    for (;;) {
        LONG got = 0;
        Es->dwError = Es->pfnCallback(Es->dwCookie, buf, LONG(sizeof buf), &got);
        if (Es->dwError)
            return 0;
        if (got <= 0)
            break;
        bytes.append(reinterpret_cast<const char*>(buf), size_t(got));
    }
    TRichDocument doc;
    std::string error;
    // Parsing goes into a local document, so malformed input cannot leave the control half loaded;
    // the caller sees it as a dwError of -1.
    bool ok = (Format & SF_RTF) ? ReadRichText(bytes, doc, error)
                                : ReadPlainText(bytes, S.DefaultFormat, doc, error);
    if (!ok) {
        Es->dwError = DWORD(-1);
        return 0;
    }
    // Plain text brings no paragraph formats and takes the control's defaults; rich text keeps its
    // own.
    if (!(Format & SF_RTF))
        for (TRichParagraph& p : doc.Paragraphs)
            p.Format = S.DefaultPara;
    // The notifications below reach the parent, which may destroy the window and S with it. The
    // handle is kept so that the state can be looked up again.
    HWND wnd = S.Wnd;
    if (Format & SFF_SELECTION) {
        RichReplaceSelection(S, TRichEditText::PieceOf(doc), euNew, EM_STREAMIN, false);
    } else {
        RichSetDocument(S, doc);
        // The resize request is made only if the notification succeeded and the window still has
        // its state. The comma expression just gives the chain a value.
        RichSelectionNotify(S) && RichStateOf(wnd) && (RichRequestResize(S, false), true);
    }
    // Reports the length of the whole text, even after a selection was replaced, or 0 if the
    // window is gone.
    TRichEditState* s = RichStateOf(wnd);
    return s ? s->Text.Length() : 0;
}

// Writes the selection or the whole text through the callback and returns the number of bytes it
// accepted.
LRESULT StreamOut(TRichEditState& S, WPARAM Format, EDITSTREAM* Es)
{
    if (!Es || !Es->pfnCallback)
        return 0;
    bool sel = Format & SFF_SELECTION;
    TRichDocument doc = S.Text.Document(sel ? S.SelStart() : 0, sel ? S.SelEnd() : S.Text.Length());
    std::string bytes = (Format & SF_RTF) ? WriteRichText(doc) : WritePlainText(doc);
    size_t done = 0;
    while (done < bytes.size()) {
        // Offers at most 4096 bytes at a time: 10000 bytes go out as 4096, 4096 and 1808. If the
        // callback takes fewer, the rest is offered again.
        LONG n = LONG(std::min<size_t>(bytes.size() - done, 4096)), took = 0;
        Es->dwError = Es->pfnCallback(Es->dwCookie, reinterpret_cast<BYTE*>(bytes.data() + done), n, &took);
        // A callback that takes nothing ends the loop, which would otherwise never finish.
        if (Es->dwError || took <= 0)
            break;
        done += size_t(took);
    }
    return LRESULT(done);
}

// Replaces the selection or the whole text with a ready-made document, skipping the stream and its
// parser.
LRESULT SetDocumentMessage(TRichEditState& S, WPARAM Which, const TRichDocument* Doc)
{
    if (!Doc)
        return FALSE;
    if (Which & SFF_SELECTION)
        return RichReplaceSelection(S, TRichEditText::PieceOf(*Doc), euNew, EM_SETDOCUMENT, false);
    HWND wnd = S.Wnd;
    RichSetDocument(S, *Doc);
    // S may be used again only if the window still holds this very state after the parent was
    // notified.
    if (RichSelectionNotify(S) && RichStateOf(wnd) == &S)
        RichRequestResize(S, false);
    return TRUE;
}

// ---- Selection, lines, state -----------------------------------------------------------------

void SetSelection(TRichEditState& S, int Start, int End)
{
    int n = S.Text.Length();
    if (Start == -1) {
        Start = End = S.Caret; // -1 keeps the caret and drops the selection
    } else if (End < 0 || End > n) {
        // A negative or too large end means the end of the text, so 0 and -1 select everything. In
        // a text of 10 characters, 50 and 60 both become 10, a caret at the end.
        End = n;
    }
    RichSelect(S, std::clamp(Start, 0, n), std::clamp(End, 0, n));
    RichSelectionNotify(S);
}

LRESULT SelectionMessage(TRichEditState& S, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    switch (Msg) {
    case EM_GETSEL:
        if (auto* p = reinterpret_cast<DWORD*>(WParam))
            *p = DWORD(S.SelStart());
        if (auto* p = reinterpret_cast<DWORD*>(LParam))
            *p = DWORD(S.SelEnd());
        // The result has 16 bits for each position, so larger ones are capped at 65535. The
        // pointers and EM_EXGETSEL carry the full values.
        return MAKELPARAM(std::min(S.SelStart(), 0xFFFF), std::min(S.SelEnd(), 0xFFFF));
    case EM_EXGETSEL:
        if (auto* r = reinterpret_cast<CHARRANGE*>(LParam))
            *r = CHARRANGE{S.SelStart(), S.SelEnd()};
        return 0;
    case EM_SETSEL: SetSelection(S, int(WParam), int(LParam)); return 0;
    case EM_EXSETSEL:
        if (auto* r = reinterpret_cast<const CHARRANGE*>(LParam))
            SetSelection(S, r->cpMin, r->cpMax);
        return S.SelEnd();
    case EM_REPLACESEL: {
        std::string text = LParam ? reinterpret_cast<const char*>(LParam) : "";
        // The new text takes the insertion format. WParam chooses how the edit is entered for
        // undo: euNew when set, euClear when zero.
        RichReplaceSelection(S, TRichEditText::PieceOf(ZQEditFromUtf8(text), RichInsertFormat(S)),
                             WParam ? euNew : euClear, EM_REPLACESEL, false);
        return 0;
    }
    case EM_GETSELTEXT: {
        std::string t = S.Text.Utf8(S.SelStart(), S.SelEnd());
        // The message carries no buffer size, so the caller's buffer must have room for the whole
        // selection in UTF-8 and its terminator.
        return CopyOut(t, reinterpret_cast<char*>(LParam), t.size() + 1);
    }
    case EM_GETTEXTRANGE: {
        auto* tr = reinterpret_cast<TEXTRANGE*>(LParam);
        if (!tr || !tr->lpstrText)
            return 0;
        // A negative end stands for the end of the text.
        int e = tr->chrg.cpMax < 0 ? S.Text.Length() : tr->chrg.cpMax;
        std::string t = S.Text.Utf8(tr->chrg.cpMin, e);
        return CopyOut(t, tr->lpstrText, t.size() + 1);
    }
    case EM_HIDESELECTION:
        S.SelectionHidden = WParam != 0;
        InvalidateRect(S.Wnd, nullptr, FALSE);
        return 0;
    }
    return 0;
}

LRESULT LineMessage(TRichEditState& S, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    int lines = int(S.Lines.size());
    switch (Msg) {
    case EM_GETLINECOUNT: return lines;
    case EM_LINEINDEX: {
        // -1 asks for the line with the caret; other lines outside the layout give -1.
        int l = int(WParam) == -1 ? RichLineOf(S, S.Caret) : int(WParam);
        return l < 0 || l >= lines ? -1 : S.Lines[size_t(l)].Start;
    }
    case EM_LINELENGTH: {
        int pos = int(WParam);
        if (pos < 0 || pos > S.Text.Length())
            return 0;
        const TRichLine& l = S.Lines[size_t(RichLineOf(S, pos))];
        // The closing carriage return is not counted: a line from 0 to 4 holding "abc\r" has
        // length 3, while a wrapped line without one counts in full. End may lie one past the
        // text's length, hence the + 1.
        return std::min(l.End, S.Text.Length() + 1) - l.Start -
               (S.Text.Text()[size_t(l.End - 1)] == '\r' ? 1 : 0);
    }
    case EM_LINEFROMCHAR:
    case EM_EXLINEFROMCHAR: {
        int pos = int(Msg == EM_LINEFROMCHAR ? int(WParam) : int(LParam));
        // A negative position asks for the line where the selection starts.
        return RichLineOf(S, pos < 0 ? S.SelStart() : pos);
    }
    case EM_POSFROMCHAR: {
        // The point comes in WParam and the character index in LParam, the reverse of what
        // EM_CHARFROMPOS might suggest.
        auto* pt = reinterpret_cast<POINT*>(WParam);
        if (pt)
            *pt = RichPosToPoint(S, int(LParam));
        return 0;
    }
    case EM_CHARFROMPOS: {
        auto* pt = reinterpret_cast<const POINT*>(LParam);
        return pt ? RichPointToPos(S, *pt) : 0;
    }
    case EM_GETFIRSTVISIBLELINE: {
        RECT fr = RichFormatRect(S);
        // Found by hit-testing the top left corner of the format rectangle, so it follows the
        // current scroll position.
        return RichLineOf(S, RichPointToPos(S, POINT{fr.left, fr.top}));
    }
    case EM_LINESCROLL: {
        int line = S.Lines.empty() ? 0 : RichLineOf(S, RichPointToPos(S, POINT{0, RichFormatRect(S).top}));
        int target = std::clamp(line + int(LParam), 0, std::max(0, lines - 1));
        RichScrollTo(S, lines ? S.Lines[size_t(target)].Top : 0, S.XOffset + int(WParam) * 8);
        return TRUE;
    }
    case EM_SCROLLCARET: RichScrollCaretIntoView(S); return 0;
    }
    return 0;
}

LRESULT StateMessage(TRichEditState& S, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    switch (Msg) {
    case EM_GETMODIFY: return S.Modified;
    case EM_SETMODIFY: S.Modified = WParam != 0; return 0;
    // Read-only text reports nothing to undo, but its history is kept and counts again once
    // editing is allowed.
    case EM_CANUNDO: return S.Text.CanUndo() && !(RichStyle(S) & ES_READONLY);
    case EM_CANREDO: return S.Text.CanRedo() && !(RichStyle(S) & ES_READONLY);
    case EM_EMPTYUNDOBUFFER: S.Text.EmptyUndo(); return 0;
    case EM_CANPASTE: return !(RichStyle(S) & ES_READONLY) && IsClipboardFormatAvailable(CF_TEXT);
    case EM_LIMITTEXT:
    case EM_EXLIMITTEXT: {
        WPARAM v = Msg == EM_LIMITTEXT ? WParam : WPARAM(LParam);
        // Limit is an int, so larger requests are cut to INT_MAX.
        S.Limit = v ? int(std::min<WPARAM>(v, INT_MAX)) : 64000; // as the platform's zero means
        return 0;
    }
    case EM_GETLIMITTEXT: return S.Limit;
    case EM_SETEVENTMASK: {
        DWORD old = S.EventMask;
        S.EventMask = DWORD(LParam);
        return old;
    }
    case EM_GETEVENTMASK: return S.EventMask;
    case EM_SETREADONLY:
        // Read-only has no field in the state; it is a bit of the window's style, which the other
        // messages test through RichStyle.
        if (TWindow* w = ZQWindowOf(S.Wnd))
            w->Style = WParam ? (w->Style | ES_READONLY) : (w->Style & ~ES_READONLY);
        InvalidateRect(S.Wnd, nullptr, FALSE);
        return TRUE;
    case EM_SETBKGNDCOLOR: {
        // Returns the colour in effect: while the system colour is used, that is the current
        // window colour and not the stored one.
        COLORREF old = S.SysBackground ? GetSysColor(COLOR_WINDOW) : S.Background;
        S.SysBackground = WParam != 0;
        S.Background = COLORREF(LParam);
        InvalidateRect(S.Wnd, nullptr, FALSE);
        return old;
    }
    case EM_SETTARGETDEVICE:
        // An LParam of 1 turns wrapping off and any other value turns it on. The line breaks
        // depend on it, so the layout is redone before repainting.
        S.NoWrap = LParam == 1;
        RichLayout(S);
        InvalidateRect(S.Wnd, nullptr, FALSE);
        return TRUE;
    case EM_REQUESTRESIZE: RichRequestResize(S, true); return 0;
    }
    return 0;
}

// Translates a font into the default character format. Text already there keeps its formats, since
// the result goes through SetCharFormat's default branch.
void SetFontMessage(TRichEditState& S, HFONT Font)
{
    LOGFONT lf;
    // A null font, or one that cannot be read, is replaced by the stock GUI font.
    if (!Font || !GetObject(Font, sizeof lf, &lf))
        GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    CHARFORMAT2 cf;
    // A font says nothing about colour or protection, so those members of the default stay as they
    // are.
    cf.dwMask = CFM_ALL & ~CFM_PROTECTED & ~CFM_COLOR;
    // A cell height (positive) holds the internal leading; close enough for a default size.
    int64_t h = lf.lfHeight;
    // A negative height is the character height itself, a positive one is cut to three quarters,
    // so 16 gives 12, and zero means 13. The 64-bit type lets even the lowest LONG be negated.
    int64_t px = h < 0 ? -h : (h > 0 ? h * 3 / 4 : 13);
    // A pixel is 15 twips at 96 dpi, so 13 pixels make 195 twips, or 9.75 points.
    cf.yHeight = LONG(std::clamp<int64_t>(px, 1, MaxFontPx) * 15);
    cf.dwEffects = (lf.lfWeight >= FW_BOLD ? CFE_BOLD : 0) | (lf.lfItalic ? CFE_ITALIC : 0) |
                   (lf.lfUnderline ? CFE_UNDERLINE : 0) | (lf.lfStrikeOut ? CFE_STRIKEOUT : 0);
    cf.bCharSet = lf.lfCharSet;
    std::memcpy(cf.szFaceName, lf.lfFaceName, LF_FACESIZE);
    SetCharFormat(S, SCF_DEFAULT, &cf);
}

LRESULT DialogCode(const TRichEditState& S, const MSG* Key)
{
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    // Escape is left to the dialog, and so is Return unless ES_WANTRETURN is set; otherwise the
    // default button would not get them. A null Key is a general query and claims all keys.
    if (Key && (Key->message == WM_KEYDOWN || Key->message == WM_CHAR))
        if (Key->wParam == VK_ESCAPE || (Key->wParam == VK_RETURN && !(RichStyle(S) & ES_WANTRETURN)))
            return code;
    return code | DLGC_WANTALLKEYS;
}

LRESULT OnCreate(HWND Wnd, const CREATESTRUCT* Cs)
{
    auto* s = new TRichEditState(Wnd);
    s->VBar = (DWORD(Cs->style) & WS_VSCROLL) != 0;
    s->HBar = (DWORD(Cs->style) & WS_HSCROLL) != 0;
    TWindow* w = ZQWindowOf(Wnd);
    // From here on the window owns the state, and the function set below deletes it.
    w->ClassData = s;
    w->FreeClassData = [](TWindow* W) {
        delete static_cast<TRichEditState*>(W->ClassData);
        W->ClassData = nullptr;
    };
    DWORD style = DWORD(Cs->style);
    // ES_RIGHT wins if both alignment bits are set.
    if (style & ES_RIGHT)
        s->DefaultPara.Alignment = TRichAlignment::Right;
    else if (style & ES_CENTER)
        s->DefaultPara.Alignment = TRichAlignment::Center;
    // This must come before the text is loaded, because the initial document copies DefaultFormat.
    SetFontMessage(*s, nullptr);
    RichSetDocument(*s, PlainDocument(Cs->lpszName ? Cs->lpszName : "", s->DefaultFormat, s->DefaultPara));
    return TRUE;
}

// Input that may move the selection; the parent hears of it afterwards, if the window lives.
template <typename F> void SelectingInput(HWND Wnd, F&& Handle)
{
    // Handle may lead to the window's destruction, so the state is looked up afresh from the
    // handle afterwards.
    Handle();
    if (TRichEditState* s = RichStateOf(Wnd))
        RichSelectionNotify(*s);
}

LRESULT RichEditWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    // This message creates the state, so it is handled before the lookup, which would find none.
    if (Msg == WM_NCCREATE) {
        OnCreate(Wnd, reinterpret_cast<const CREATESTRUCT*>(LParam));
        return DefWindowProc(Wnd, Msg, WParam, LParam);
    }
    TRichEditState* s = RichStateOf(Wnd);
    // Messages that arrive without a state, such as those after it was freed, get the default
    // handling.
    if (!s)
        return DefWindowProc(Wnd, Msg, WParam, LParam);
    // Only the mouse cases use this point; for other messages it is meaningless.
    POINT pt{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
    switch (Msg) {
    case WM_CREATE: RichLayout(*s); return 0;
    case WM_DESTROY: RichLeaveClipboard(*s); return 0;
    case WM_PAINT: RichPaint(*s, reinterpret_cast<HDC>(WParam)); return 0;
    // Claims the background as erased. The class has no brush, so there is no separate erase to
    // flicker before WM_PAINT.
    case WM_ERASEBKGND: return 1;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        s->Focused = Msg == WM_SETFOCUS;
        s->Composition.clear(); // the input method drops what it composed for this window
        InvalidateRect(Wnd, nullptr, FALSE);
        RichCommand(*s, Msg == WM_SETFOCUS ? EN_SETFOCUS : EN_KILLFOCUS);
        return 0;
    case WM_ENABLE: InvalidateRect(Wnd, nullptr, FALSE); return 0;
    case WM_SIZE:
    case WM_STYLECHANGED:
        RichLayout(*s);
        InvalidateRect(Wnd, nullptr, FALSE);
        return 0;
    case WM_SETTEXT: {
        const char* text = LParam ? reinterpret_cast<const char*>(LParam) : "";
        // New text keeps the first paragraph's format but drops character formats in favour of the
        // default.
        RichSetDocument(*s, PlainDocument(text, s->DefaultFormat, s->Text.ParaFormat(0)));
        if (RichSelectionNotify(*s) && RichStateOf(Wnd) == s)
            RichRequestResize(*s, false);
        return TRUE;
    }
    case WM_GETTEXT:
        return CopyOut(s->Text.Utf8(0, s->Text.Length()), reinterpret_cast<char*>(LParam), size_t(WParam));
    // Counts UTF-8 bytes, not characters, to match what WM_GETTEXT copies; the terminator is not
    // included.
    case WM_GETTEXTLENGTH: return LRESULT(s->Text.Utf8(0, s->Text.Length()).size());
    case WM_SETFONT: SetFontMessage(*s, reinterpret_cast<HFONT>(WParam)); return 0;
    case WM_GETDLGCODE: return DialogCode(*s, reinterpret_cast<const MSG*>(LParam));
    case WM_KEYDOWN: SelectingInput(Wnd, [&] { RichKeyDown(*s, WParam); }); return 0;
    case WM_CHAR: SelectingInput(Wnd, [&] { RichChar(*s, char32_t(WParam)); }); return 0;
    case WM_LBUTTONDOWN: RichMouseDown(Wnd, pt, WParam); return 0;
    case WM_LBUTTONDBLCLK: RichDoubleClick(*s, pt); return 0;
    case WM_MOUSEMOVE: RichMouseMove(*s, pt); return 0;
    case WM_LBUTTONUP: RichMouseUp(*s); return 0;
    case WM_CAPTURECHANGED:
        // Losing the capture to another window ends a drag; the window taking it itself does not.
        if (reinterpret_cast<HWND>(LParam) != Wnd)
            s->Dragging = false;
        return 0;
    case WM_IME_STARTCOMPOSITION: return 0;
    case WM_IME_COMPOSITION:
    case WM_IME_ENDCOMPOSITION: RichCompositionChanged(*s); return 0;
    // The cast restores the sign of the wheel's turn: a high word of 0xFF88 is -120.
    case WM_MOUSEWHEEL: RichWheel(*s, int16_t(HIWORD(WParam))); return 0;
    case WM_VSCROLL:
    case WM_HSCROLL: RichScrollMessage(*s, Msg == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(WParam)); return 0;
    case WM_COPY: RichCopy(*s); return 0;
    case WM_CUT: SelectingInput(Wnd, [&] { RichCut(*s); }); return 0;
    case WM_PASTE: SelectingInput(Wnd, [&] { RichPaste(*s); }); return 0;
    case WM_CLEAR:
        // Deleting is an edit, so read-only text ignores it before the selection is touched.
        if (RichStyle(*s) & ES_READONLY)
            return 0;
        RichReplaceSelection(*s, TRichPiece{}, euNew, WM_CLEAR, true);
        return 0;
    case WM_UNDO:
    case EM_UNDO: return RichUndo(*s, false);
    case EM_REDO: return RichUndo(*s, true);
    case EM_SETCHARFORMAT: return SetCharFormat(*s, WParam, reinterpret_cast<const CHARFORMAT2*>(LParam));
    case EM_GETCHARFORMAT: return GetCharFormat(*s, WParam, reinterpret_cast<CHARFORMAT2*>(LParam));
    case EM_SETPARAFORMAT:
    case EM_GETPARAFORMAT: return ParaFormatMessage(*s, Msg, LParam);
    case EM_STREAMIN: return StreamIn(*s, WParam, reinterpret_cast<EDITSTREAM*>(LParam));
    case EM_STREAMOUT: return StreamOut(*s, WParam, reinterpret_cast<EDITSTREAM*>(LParam));
    case EM_SETDOCUMENT:
        return SetDocumentMessage(*s, WParam, reinterpret_cast<const TRichDocument*>(LParam));
    case EM_GETDOCUMENT:
        if (auto* doc = reinterpret_cast<TRichDocument*>(LParam))
            *doc = (WParam & SFF_SELECTION) ? s->Text.Document(s->SelStart(), s->SelEnd())
                                            : s->Text.Document(0, s->Text.Length());
        return TRUE;
    case EM_GETSEL:
    case EM_EXGETSEL:
    case EM_SETSEL:
    case EM_EXSETSEL:
    case EM_REPLACESEL:
    case EM_GETSELTEXT:
    case EM_GETTEXTRANGE:
    case EM_HIDESELECTION: return SelectionMessage(*s, Msg, WParam, LParam);
    case EM_GETLINECOUNT:
    case EM_LINEINDEX:
    case EM_LINELENGTH:
    case EM_LINEFROMCHAR:
    case EM_EXLINEFROMCHAR:
    case EM_POSFROMCHAR:
    case EM_CHARFROMPOS:
    case EM_GETFIRSTVISIBLELINE:
    case EM_LINESCROLL:
    case EM_SCROLLCARET: return LineMessage(*s, Msg, WParam, LParam);
    case EM_GETMODIFY:
    case EM_SETMODIFY:
    case EM_CANUNDO:
    case EM_CANREDO:
    case EM_EMPTYUNDOBUFFER:
    case EM_CANPASTE:
    case EM_LIMITTEXT:
    case EM_EXLIMITTEXT:
    case EM_GETLIMITTEXT:
    case EM_SETEVENTMASK:
    case EM_GETEVENTMASK:
    case EM_SETREADONLY:
    case EM_SETBKGNDCOLOR:
    case EM_SETTARGETDEVICE:
    case EM_REQUESTRESIZE: return StateMessage(*s, Msg, WParam, LParam);
    }
    // Whatever the switch does not answer falls through to the platform's default handling.
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}
} // namespace

TRichEditState::TRichEditState(HWND W) : Wnd(W), Limit(DefaultLimit)
{
    // A memory DC lets text be measured outside painting, for instance while laying out.
    MeasureDc = CreateCompatibleDC(nullptr);
}

TRichEditState::~TRichEditState()
{
    // The state owns its cached fonts, the default font and the measuring DC, and releases them
    // here.
    for (auto& [id, f] : Fonts)
        DeleteObject(f.Font);
    if (DefaultFont.Font)
        DeleteObject(DefaultFont.Font);
    if (MeasureDc)
        DeleteDC(MeasureDc);
}

void ZQRegisterRichEditClass()
{
    WNDCLASS wc;
    // Without this style the window would get no WM_LBUTTONDBLCLK.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = RichEditWndProc;
    wc.hCursor = LoadCursor(nullptr, IDC_IBEAM);
    wc.hbrBackground = nullptr;
    wc.lpszClassName = RICHEDIT_CLASS;
    RegisterClass(&wc);
}
