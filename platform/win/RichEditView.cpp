// The rich-edit window class on screen: fonts of the formats, the layout of paragraphs into
// lines, the mapping between positions and points, scrolling, the scroll bars and painting.
#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/win/CompositionPaint.h"
#include "platform/win/Ime.h"
#include "platform/win/RichEditState.h"
#include "platform/win/ScrollBar.h"

namespace {
constexpr int TabStopPx = 48; // every half inch
constexpr int MaxPiece = 64;  // characters measured as one string
constexpr int MarginLeft = 2; // between the client edge and the text
constexpr int MarginTop = 1;
const char* const BulletText = "\xE2\x80\xA2"; // U+2022
constexpr char32_t LineSeparator = 0x2028;

int Px(int64_t Twips)
{
    // Twips are 1/1440 inch; the screen has 96 pixels to the inch. Indents beyond 22 inches
    // either way are kept there.
    Twips = std::clamp<int64_t>(Twips, -31680, 31680);
    // Fifteen twips make a pixel, rounded to the nearest: 22 gives 29 / 15 = 1 and 23 gives 30 /
    // 15 = 2. Negative values are mirrored first, since integer division cuts toward zero; -23
    // thus gives -2.
    return int(Twips >= 0 ? (Twips + 7) / 15 : -((-Twips + 7) / 15));
}

TRichFont MakeFont(HDC Dc, const TRichCharFormat& F)
{
    LOGFONT lf;
    // A negative height asks for the size of the characters without the cell's internal leading.
    // 240 twips, or 12 points, become -16 pixels; the lower bound of 1 avoids 0, which would mean
    // a default height.
    lf.lfHeight = -std::clamp(int(std::min<int64_t>(F.SizeTwips, 32760) / 15), 1, 2184);
    lf.lfWeight = (F.Effects & RICH_BOLD) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (F.Effects & RICH_ITALIC) ? 1 : 0;
    lf.lfUnderline = (F.Effects & RICH_UNDERLINE) ? 1 : 0;
    lf.lfStrikeOut = (F.Effects & RICH_STRIKEOUT) ? 1 : 0;
    lf.lfCharSet = BYTE(F.Charset);
    std::strncpy(lf.lfFaceName, F.FaceName.c_str(), LF_FACESIZE - 1);
    TRichFont out;
    out.Font = CreateFontIndirect(&lf);
    // The metrics come from the font selected in Dc, so the new one goes in for the query and the
    // previous one comes back after it.
    HGDIOBJ old = SelectObject(Dc, out.Font);
    TEXTMETRIC tm;
    GetTextMetrics(Dc, &tm);
    SelectObject(Dc, old);
    out.Ascent = tm.tmAscent;
    out.Descent = tm.tmDescent;
    return out;
}

// Widens the spaces of a line up to Last so that its text fills Width.
void Justify(TRichEditState& S, TRichLine& Line, int Last, int Width)
{
    const std::u32string& text = S.Text.Text();
    int spaces = 0;
    for (int k = Line.Start; k <= Last; ++k)
        spaces += text[size_t(k)] == ' ';
    // Line.Width leaves trailing spaces out, and Last is the last character before them, so only
    // spaces between words count.
    int extra = Width - Line.Width;
    if (spaces == 0 || extra <= 0)
        return;
    int seen = 0, shift = 0;
    // Runs to Line.End, past Last, so that trailing spaces move along with the text although they
    // are not widened. A space itself is shifted only by the room given to the spaces before it.
    for (int k = Line.Start; k < Line.End; ++k) {
        S.X[size_t(k)] += shift;
        if (k <= Last && text[size_t(k)] == ' ') {
            // Taking differences of running totals leaves no remainder over: 10 pixels for 3
            // spaces give 3, 3 and 4.
            int add = extra * (seen + 1) / spaces - extra * seen / spaces;
            ++seen;
            S.Adv[size_t(k)] += add;
            shift += add;
        }
    }
    Line.Width = Width;
}

// Lays out one paragraph's lines from Top on into Out; answers the top of the next paragraph.
int LayoutParagraph(TRichEditState& S, int Para, int Top, int Avail, std::vector<TRichLine>& Out)
{
    // Works in two passes: the first sets each character's advance in S.Adv, the second breaks
    // lines and sets S.X, counted from the line's Left. Both arrays must already have a slot for
    // each character of the paragraph, its mark included, which LayoutAll and LayoutChange see to.
    const TRichEditText& t = S.Text;
    const TRichParaFormat& pf = t.ParaFormat(Para);
    int start = t.ParaStart(Para), end = t.ParaEnd(Para);
    const std::u32string& text = t.Text();
    // Measure each run of one format as a whole, so that kerning and shaping count.
    std::vector<int> edges;
    for (int i = start; i < end;) {
        int j = i;
        while (j < end && t.FormatIdAt(j) == t.FormatIdAt(i))
            ++j;
        const TRichFont& f = RichFontOf(S, t.FormatAt(i), t.FormatIdAt(i));
        SelectObject(S.MeasureDc, f.Font);
        // In pieces that end after a space: a change re-measures only its piece (the others come
        // from the measuring cache), and no string grows wider than measuring can count.
        for (int from = i; from < j;) {
            int to = std::min(j, from + MaxPiece);
            // Looks back for a space only when the run goes on past this piece. With the last
            // space at offset 59 the piece takes 60 characters; without one it keeps all 64 and
            // may end inside a word.
            for (int k = to - 1; to < j && k > from; --k)
                if (text[size_t(k)] == ' ') {
                    to = k + 1;
                    break;
                }
            std::string utf8 =
                ZQEditToUtf8(std::u32string_view(text).substr(size_t(from), size_t(to - from)));
            edges.clear();
            ZQTextCharOffsets(S.MeasureDc, utf8.data(), int(utf8.size()), edges);
            for (int k = from; k < to; ++k) {
                size_t e = size_t(k - from);
                // The edges are used as right edges counted from the start of the piece, so 7, 15,
                // 21 give advances of 7, 8 and 6. A character without an edge of its own gets the
                // last one, and so no width.
                int right = e < edges.size() ? edges[e] : (edges.empty() ? 0 : edges.back());
                int left = e == 0 ? 0 : (e - 1 < edges.size() ? edges[e - 1] : right);
                S.Adv[size_t(k)] = std::max(0, right - left);
            }
            from = to;
        }
        i = j;
    }
    S.Adv[size_t(end)] = 0;
    // The first line's indent is relative to the left one, so the sum is converted as a whole;
    // rounding the two parts separately could be a pixel off.
    int leftPx = Px(pf.LeftIndentTwips), firstPx = Px(int64_t(pf.LeftIndentTwips) + pf.FirstIndentTwips);
    int rightPx = Px(pf.RightIndentTwips);
    int bulletWidth = 0;
    if (pf.Bullet) {
        // The bullet uses the format of the paragraph's first character, which in an empty
        // paragraph is the mark. The measured string is three bytes of bullet and two spaces.
        const TRichFont& f = RichFontOf(S, t.FormatAt(start), t.FormatIdAt(start));
        SelectObject(S.MeasureDc, f.Font);
        SIZE sz{};
        GetTextExtentPoint32(S.MeasureDc, "\xE2\x80\xA2  ", 5, &sz);
        bulletWidth = sz.cx;
    }
    int i = start;
    bool firstLine = true;
    // Runs at least once, so that an empty paragraph gets a line for its mark, and goes on until
    // the mark is consumed. A line separator just before the mark therefore gives one more line
    // that holds the mark alone.
    do {
        TRichLine line;
        line.Start = i;
        line.Top = Top;
        line.Left = firstLine ? firstPx : leftPx;
        if (firstLine && pf.Bullet) {
            line.Bullet = true;
            line.BulletLeft = firstPx;
            // Text starts at the left indent when the bullet fits before it, else right after the
            // bullet. With a first indent of 0 and a bullet 14 wide, a left indent of 24 gives 24
            // and one of 0 gives 14.
            line.Left = std::max(leftPx, firstPx + bulletWidth);
        }
        line.Left = std::max(0, line.Left);
        int width = Avail == INT_MAX ? INT_MAX : std::max(1, Avail - line.Left - rightPx);
        // A cut of end + 1 means that no break was found and the rest of the paragraph, mark
        // included, is on this line. lastBreak is the position after the latest space or tab.
        int x = 0, lastBreak = -1, cut = end + 1;
        for (; i < end; ++i) {
            char32_t c = text[size_t(i)];
            bool space = c == ' ' || c == '\t';
            int a = S.Adv[size_t(i)];
            if (c == '\t') {
                // Tab stops count from the edge of the text area, not from the start of the line:
                // with Left at 10 and x at 45 the tab starts at 55 and is 41 wide, reaching 96.
                int abs = line.Left + x;
                a = (abs / TabStopPx + 1) * TabStopPx - abs;
                S.Adv[size_t(i)] = a;
            }
            if (c == LineSeparator) { // a line break inside the paragraph
                S.X[size_t(i)] = x;
                S.Adv[size_t(i)] = 0;
                cut = i + 1;
                break;
            }
            // Spaces and tabs do not cause a wrap. The test on line.Start puts at least one
            // character on each line, however narrow the room; without it the loop could stop
            // advancing. A word with no break before it on the line is split at i.
            if (!space && width != INT_MAX && x + a > width && i > line.Start) {
                cut = lastBreak > line.Start ? lastBreak : i;
                break;
            }
            S.X[size_t(i)] = x;
            x += a;
            if (space)
                lastBreak = i + 1;
        }
        // The loop above stops before the mark, so the mark gets its place here, on the last line
        // only. The caret at the end of a paragraph is drawn from it.
        if (cut == end + 1)
            S.X[size_t(end)] = x;
        i = cut == end + 1 ? end + 1 : cut;
        line.End = i;
        // The width leaves trailing spaces out; they hang past the edge.
        int last = std::min(line.End, end) - 1;
        while (last >= line.Start && (text[size_t(last)] == ' ' || text[size_t(last)] == '\t'))
            --last;
        line.Width = last >= line.Start ? S.X[size_t(last)] + S.Adv[size_t(last)] : 0;
        int asc = 0, desc = 0;
        // Goes up to End and so counts the mark's font too, which gives an empty paragraph its
        // height. Only the first character of each run of one format needs a look.
        for (int k = line.Start; k < line.End; ++k) {
            if (k > line.Start && t.FormatIdAt(k) == t.FormatIdAt(k - 1))
                continue;
            const TRichFont& f = RichFontOf(S, t.FormatAt(k), t.FormatIdAt(k));
            asc = std::max(asc, f.Ascent);
            desc = std::max(desc, f.Descent);
        }
        line.Ascent = asc;
        line.Height = std::max(1, asc + desc);
        if (width != INT_MAX &&
            (pf.Alignment == TRichAlignment::Right || pf.Alignment == TRichAlignment::Center)) {
            // Trailing spaces are not part of line.Width, so right-aligned text ends at its last
            // visible character. With 30 pixels to spare, Right moves the line by 30 and Center by
            // 15.
            int extra = std::max(0, width - line.Width);
            line.Left += pf.Alignment == TRichAlignment::Right ? extra : extra / 2;
        }
        // A justified line that wraps spreads its room over its spaces; the last line does not.
        if (width != INT_MAX && pf.Alignment == TRichAlignment::Justify && line.End <= end)
            Justify(S, line, last, width);
        Top += line.Height;
        line.Extent = line.Left + line.Width + rightPx;
        Out.push_back(line);
        firstLine = false;
    } while (i <= end);
    return Top;
}

void UpdateScrollBars(TRichEditState& S)
{
    DWORD st = RichStyle(S);
    RECT fr = RichFormatRect(S);
    auto set = [&](int Bar, int Content, int Page, int Pos) {
        SCROLLINFO si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | ((st & ES_DISABLENOSCROLL) ? SIF_DISABLENOSCROLL : 0);
        si.nMin = 0;
        // The range includes both ends, hence the - 1. Content of 500 with a page of 200 gives a
        // maximum of 499 and a last position of 300, the same limit that ClampScroll sets.
        si.nMax = std::max(0, Content - 1);
        si.nPage = UINT(std::max(0, Page));
        si.nPos = Pos;
        SetScrollInfo(S.Wnd, Bar, &si, TRUE);
    };
    if (S.VBar)
        set(SB_VERT, S.ContentHeight, fr.bottom - fr.top, S.TopY);
    if (S.HBar)
        set(SB_HORZ, S.ContentWidth, fr.right - fr.left, S.XOffset);
}

void ClampScroll(TRichEditState& S)
{
    RECT fr = RichFormatRect(S);
    S.TopY = std::clamp(S.TopY, 0, std::max(0, S.ContentHeight - int(fr.bottom - fr.top)));
    S.XOffset = std::clamp(S.XOffset, 0, std::max(0, S.ContentWidth - int(fr.right - fr.left)));
}

int AvailableWidth(const TRichEditState& S)
{
    RECT fr = RichFormatRect(S);
    // INT_MAX stands for no wrapping at all; LayoutParagraph tests for it before it wraps, aligns
    // or justifies.
    return S.NoWrap ? INT_MAX : std::max(1, int(fr.right - fr.left));
}

void MeasureContentWidth(TRichEditState& S)
{
    S.ContentWidth = 0;
    // Goes over all lines after a partial layout too, because the line that was widest may have
    // become shorter or gone.
    for (const TRichLine& l : S.Lines)
        S.ContentWidth = std::max(S.ContentWidth, l.Extent);
}

void LayoutAll(TRichEditState& S)
{
    // Kept so that LayoutOnce can tell whether the lines still fit the window's present width.
    S.LayoutWidth = AvailableWidth(S);
    S.Lines.clear();
    S.X.assign(S.Text.Text().size(), 0);
    S.Adv.assign(S.Text.Text().size(), 0);
    int top = 0;
    for (int p = 0; p < S.Text.ParagraphCount(); ++p)
        top = LayoutParagraph(S, p, top, S.LayoutWidth, S.Lines);
    S.ContentHeight = top;
    MeasureContentWidth(S);
    ClampScroll(S);
}

// Lays out again only the paragraphs a change touched, and moves the lines after them: typing in
// a long text then costs one paragraph's measuring.
void LayoutChange(TRichEditState& S, const TRichChange& C)
{
    const TRichEditText& t = S.Text;
    // Text before the first changed paragraph is untouched, so this position holds for both the
    // old and the new text. The old end follows from the new one: a paragraph [10, 15) that gains
    // one character ends at 16 now, and 16 - 1 = 15 is where the old lines stop.
    int firstChar = t.ParaStart(C.FirstPara);
    int newEnd = t.ParaEnd(C.FirstPara + C.NewParas - 1) + 1;
    int oldEnd = newEnd - C.CharDelta;
    auto byStart = [](const TRichLine& L, int P) { return L.Start < P; };
    // The lines still carry their old positions here, so a is the first line of the changed
    // paragraphs and b the first one after them.
    auto a = std::lower_bound(S.Lines.begin(), S.Lines.end(), firstChar, byStart);
    auto b = std::lower_bound(a, S.Lines.end(), oldEnd, byStart);
    int top = a == S.Lines.end() ? S.ContentHeight : a->Top;
    int oldBottom = b == S.Lines.end() ? S.ContentHeight : b->Top;
    // The characters' places: the old paragraphs' go, room for the new ones comes.
    S.X.erase(S.X.begin() + firstChar, S.X.begin() + oldEnd);
    S.X.insert(S.X.begin() + firstChar, size_t(newEnd - firstChar), 0);
    S.Adv.erase(S.Adv.begin() + firstChar, S.Adv.begin() + oldEnd);
    S.Adv.insert(S.Adv.begin() + firstChar, size_t(newEnd - firstChar), 0);
    std::vector<TRichLine> lines;
    int bottom = top;
    for (int p = C.FirstPara; p < C.FirstPara + C.NewParas; ++p)
        bottom = LayoutParagraph(S, p, bottom, S.LayoutWidth, lines);
    // Kept as an index, because erasing and inserting invalidate the iterators.
    size_t at = size_t(a - S.Lines.begin());
    S.Lines.erase(a, b);
    S.Lines.insert(S.Lines.begin() + std::ptrdiff_t(at), lines.begin(), lines.end());
    int shift = bottom - oldBottom;
    // Only Start, End and Top move. The S.X values of later lines count from their own line's left
    // edge and remain right.
    for (size_t i = at + lines.size(); i < S.Lines.size(); ++i) {
        S.Lines[i].Start += C.CharDelta;
        S.Lines[i].End += C.CharDelta;
        S.Lines[i].Top += shift;
    }
    S.ContentHeight += shift;
    MeasureContentWidth(S);
    ClampScroll(S);
}

void LayoutOnce(TRichEditState& S, bool TryChange)
{
    TRichChange change;
    // Taken even when it will not be used, since a full layout covers the change and it must not
    // be applied again later.
    bool one = S.Text.TakeChange(change);
    // A partial layout needs lines to build on, an unchanged width, and arrays that differ from
    // the text by exactly this change. A negative CharDelta works here because unsigned addition
    // wraps: 20 entries and -3 give 17.
    if (TryChange && one && !S.Lines.empty() && S.LayoutWidth == AvailableWidth(S) &&
        S.X.size() + size_t(change.CharDelta) == S.Text.Text().size())
        LayoutChange(S, change);
    else
        LayoutAll(S);
}
} // namespace

const TRichFont& RichFontOf(TRichEditState& S, const TRichCharFormat& F, uint32_t Id)
{
    // The cache looks at Id alone, so F has to be the format with that id; a font is made only
    // when its id is first asked for.
    auto it = S.Fonts.find(Id);
    if (it == S.Fonts.end())
        it = S.Fonts.emplace(Id, MakeFont(S.MeasureDc, F)).first;
    return it->second;
}

int RichDefaultLineHeight(TRichEditState& S)
{
    if (!S.DefaultFont.Font)
        S.DefaultFont = MakeFont(S.MeasureDc, S.DefaultFormat);
    return std::max(1, S.DefaultFont.Ascent + S.DefaultFont.Descent);
}

RECT RichFormatRect(const TRichEditState& S)
{
    RECT r;
    GetClientRect(S.Wnd, &r);
    r.left += MarginLeft;
    r.top += MarginTop;
    // A window smaller than its margins gives an empty rectangle and not one turned inside out.
    r.right = std::max(r.left, r.right - MarginLeft);
    r.bottom = std::max(r.top, r.bottom);
    return r;
}

void RichLayout(TRichEditState& S)
{
    // Setting the scroll bars can resize the client area while this runs; a nested call returns at
    // once and leaves the new size to the loop below.
    if (S.InLayout)
        return;
    S.InLayout = true;
    // A scroll bar that comes or goes changes the room the text has: lay out once more then.
    for (int pass = 0; pass < 3; ++pass) {
        RECT before = RichFormatRect(S);
        // Only the first pass may build on the noted change: TakeChange has forgotten it by the
        // second, which runs because the room changed. Three passes are the limit, so a scroll bar
        // that keeps coming and going cannot hold the loop.
        LayoutOnce(S, pass == 0);
        UpdateScrollBars(S);
        RECT after = RichFormatRect(S);
        if (after.right == before.right && after.bottom == before.bottom)
            break;
    }
    S.InLayout = false;
}

int RichLineOf(const TRichEditState& S, int Pos)
{
    auto it = std::upper_bound(S.Lines.begin(), S.Lines.end(), Pos,
                               [](int P, const TRichLine& L) { return P < L.Start; });
    return std::max(0, int(it - S.Lines.begin()) - 1);
}

POINT RichPosToPoint(const TRichEditState& S, int Pos)
{
    RECT fr = RichFormatRect(S);
    Pos = std::clamp(Pos, 0, S.Text.Length());
    if (S.Lines.empty())
        return POINT{fr.left, fr.top};
    const TRichLine& l = S.Lines[size_t(RichLineOf(S, Pos))];
    return POINT{fr.left + l.Left + S.X[size_t(Pos)] - S.XOffset, fr.top + l.Top - S.TopY};
}

int RichPointToPos(const TRichEditState& S, POINT Pt)
{
    if (S.Lines.empty())
        return 0;
    RECT fr = RichFormatRect(S);
    int y = Pt.y - fr.top + S.TopY;
    auto it = std::upper_bound(S.Lines.begin(), S.Lines.end(), y,
                               [](int Y, const TRichLine& L) { return Y < L.Top; });
    // A point above the text falls on the first line and one below it on the last.
    const TRichLine& l = S.Lines[size_t(std::max(0, int(it - S.Lines.begin()) - 1))];
    int x = Pt.x - fr.left + S.XOffset - l.Left;
    // The end of a wrapped line is the start of the next, so a click to the right of the text goes
    // before the line's last character, often the space it wrapped at. On a paragraph's last line
    // that character is the mark.
    int last = std::min(l.End - 1, S.Text.Length());
    // The nearer side of a character wins: at X 10 with an advance of 8, x = 13 gives the position
    // before it and x = 14 the one after.
    for (int j = l.Start; j < last; ++j)
        if (x < S.X[size_t(j)] + S.Adv[size_t(j)] / 2)
            return j;
    return std::max(l.Start, last);
}

bool RichScrollTo(TRichEditState& S, int TopY, int XOffset)
{
    int oldTop = S.TopY, oldX = S.XOffset;
    S.TopY = TopY;
    S.XOffset = XOffset;
    ClampScroll(S);
    if (S.TopY == oldTop && S.XOffset == oldX)
        return false;
    UpdateScrollBars(S);
    // No background erase is asked for, as RichPaint fills the whole client area itself.
    InvalidateRect(S.Wnd, nullptr, FALSE);
    return true;
}

void RichScrollCaretIntoView(TRichEditState& S)
{
    if (S.Lines.empty())
        return;
    RECT fr = RichFormatRect(S);
    const TRichLine& l = S.Lines[size_t(RichLineOf(S, S.Caret))];
    int top = S.TopY, x = S.XOffset;
    int h = fr.bottom - fr.top, w = fr.right - fr.left;
    if (l.Top < top)
        top = l.Top;
    else if (l.Top + l.Height > top + h)
        top = l.Top + l.Height - h;
    // Sideways the view jumps by more than it must, so that typing at the edge does not scroll at
    // each character. With a width of 300 and the caret at 500, x becomes 300 and the caret shows
    // at 200, two thirds across.
    int cx = l.Left + S.X[size_t(S.Caret)];
    if (cx < x)
        x = std::max(0, cx - w / 3);
    else if (cx >= x + w)
        x = cx - w + w / 3;
    RichScrollTo(S, top, x);
}

LRESULT RichScrollMessage(TRichEditState& S, int Bar, WORD Code)
{
    bool vert = Bar == SB_VERT;
    RECT fr = RichFormatRect(S);
    int page = std::max(1, int(vert ? fr.bottom - fr.top : fr.right - fr.left));
    int line = vert ? RichDefaultLineHeight(S) : 8;
    int cur = vert ? S.TopY : S.XOffset, target = cur;
    switch (Code) {
    case SB_LINEUP: target = cur - line; break;
    case SB_LINEDOWN: target = cur + line; break;
    case SB_PAGEUP: target = cur - page; break;
    case SB_PAGEDOWN: target = cur + page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO si;
        // The position under the thumb is read from the scroll bar, since the 16 bits that come
        // with the message would be too few for a long text.
        si.fMask = SIF_TRACKPOS;
        if (GetScrollInfo(S.Wnd, Bar, &si))
            target = si.nTrackPos;
        break;
    }
    case SB_TOP: target = 0; break;
    // Just a number past any likely end; ClampScroll brings it back to the last position.
    case SB_BOTTOM: target = INT_MAX / 2; break;
    default: return 0;
    }
    if (vert)
        RichScrollTo(S, target, S.XOffset);
    else
        RichScrollTo(S, S.TopY, target);
    // Answers the distance really scrolled after clamping, so 0 when the view was already at its
    // limit.
    return (vert ? S.TopY : S.XOffset) - cur;
}

// ---- Painting --------------------------------------------------------------------------------

namespace {
COLORREF TextColorOf(const TRichCharFormat& F, bool Disabled)
{
    if (Disabled)
        return GetSysColor(COLOR_GRAYTEXT);
    return F.AutoColor ? GetSysColor(COLOR_WINDOWTEXT) : F.Color;
}

// Draws the characters [From, To) of a line: one text call for each run of one format and one
// selection state.
void DrawLine(TRichEditState& S, HDC Dc, const TRichLine& L, int X0, int Y0, int SelS, int SelE,
              bool Disabled)
{
    const TRichEditText& t = S.Text;
    const std::u32string& text = t.Text();
    int to = std::min(L.End, t.Length());
    if (to > L.Start && text[size_t(to) - 1] == '\r')
        --to; // the paragraph mark shows nothing
    if (L.Bullet && L.Start < int(text.size())) {
        const TRichFont& f = RichFontOf(S, t.FormatAt(L.Start), t.FormatIdAt(L.Start));
        SelectObject(Dc, f.Font);
        SetTextColor(Dc, TextColorOf(t.FormatAt(L.Start), Disabled));
        // X0 already includes L.Left, which is taken off again to place the bullet by its own
        // indent. Vertically, a font with an ascent of 12 on a line with one of 20 starts 8 pixels
        // lower, so that different sizes share a baseline.
        ExtTextOut(Dc, X0 - L.Left + L.BulletLeft, Y0 + L.Ascent - f.Ascent, 0, nullptr, BulletText, 3,
                   nullptr);
    }
    std::vector<int> dx;
    for (int i = L.Start; i < to;) {
        bool sel = i >= SelS && i < SelE;
        int j = i;
        while (j < to && t.FormatIdAt(j) == t.FormatIdAt(i) && (j >= SelS && j < SelE) == sel)
            ++j;
        int x = X0 + S.X[size_t(i)];
        if (sel) {
            // The right edge comes from the last character's place and advance, so tabs and
            // widened spaces are highlighted too.
            RECT r{x, Y0, X0 + S.X[size_t(j - 1)] + S.Adv[size_t(j - 1)], Y0 + L.Height};
            FillRect(Dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
        }
        // Tabs, line breaks and marks draw nothing; the rest of the run is one call with its advances.
        std::u32string chars;
        dx.clear();
        int startX = -1;
        // Ends the text call collected so far. A tab or line separator forces this, and startX is
        // then taken anew from the next character, which puts it at the place the layout gave it.
        auto flush = [&] {
            if (chars.empty())
                return;
            const TRichFont& f = RichFontOf(S, t.FormatAt(i), t.FormatIdAt(i));
            SelectObject(Dc, f.Font);
            SetTextColor(Dc, sel ? GetSysColor(COLOR_HIGHLIGHTTEXT) : TextColorOf(t.FormatAt(i), Disabled));
            std::string utf8 = ZQEditToUtf8(chars);
            ExtTextOut(Dc, startX, Y0 + L.Ascent - f.Ascent, 0, nullptr, utf8.data(), UINT(utf8.size()),
                       dx.data());
            chars.clear();
            dx.clear();
        };
        for (int k = i; k < j; ++k) {
            if (text[size_t(k)] == '\t' || text[size_t(k)] == LineSeparator) {
                flush();
                continue;
            }
            if (chars.empty())
                startX = X0 + S.X[size_t(k)];
            chars += text[size_t(k)];
            dx.push_back(S.Adv[size_t(k)]);
        }
        flush();
        i = j;
    }
    // A selected paragraph mark shows as a little highlighted room after the text.
    if (L.End > t.Length() || L.End - 1 < L.Start || text[size_t(L.End - 1)] != '\r')
        return;
    // The final mark does not get here: it lies at Length(), so its line ends beyond that and has
    // returned above.
    int mark = L.End - 1;
    if (mark >= SelS && mark < SelE) {
        int x = X0 + S.X[size_t(mark)];
        RECT r{x, Y0, x + std::max(4, L.Height / 3), Y0 + L.Height};
        FillRect(Dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
}
} // namespace

void RichPaint(TRichEditState& S, HDC Given)
{
    HWND wnd = S.Wnd;
    PAINTSTRUCT ps;
    HDC dc = Given ? Given : BeginPaint(wnd, &ps);
    if (!dc)
        return;
    // Clip region, font, colours and background mode are changed below; RestoreDC undoes them
    // together, which matters for a DC that the caller goes on using.
    int saved = SaveDC(dc);
    DWORD st = RichStyle(S);
    bool disabled = (st & WS_DISABLED) != 0;
    RECT client;
    GetClientRect(wnd, &client);
    // Only a brush made here is deleted at the end; the system's brush is shared and must not be.
    HBRUSH bg = S.SysBackground ? GetSysColorBrush(COLOR_WINDOW) : CreateSolidBrush(S.Background);
    FillRect(dc, &client, bg);
    RECT fr = RichFormatRect(S);
    IntersectClipRect(dc, fr.left, fr.top, fr.right, client.bottom);
    SetBkMode(dc, TRANSPARENT);
    bool showSel = !S.SelectionHidden && (S.Focused || (st & ES_NOHIDESEL));
    // A hidden selection becomes the empty range [0, 0), which no character falls in, so DrawLine
    // needs no case for it.
    int selS = showSel ? S.SelStart() : 0, selE = showSel ? S.SelEnd() : 0;
    RECT box;
    GetClipBox(dc, &box);
    for (const TRichLine& l : S.Lines) {
        int y = fr.top + l.Top - S.TopY;
        // Lines are stored from top to bottom, so the first one below the clip box ends the loop.
        if (y >= box.bottom)
            break;
        if (y + l.Height <= box.top)
            continue;
        DrawLine(S, dc, l, fr.left + l.Left - S.XOffset, y, selS, selE, disabled);
    }
    if (S.Focused && !disabled && !S.Lines.empty()) {
        POINT p = RichPosToPoint(S, S.Caret);
        const TRichLine& l = S.Lines[size_t(RichLineOf(S, S.Caret))];
        RECT caret{p.x, p.y, p.x + 1, p.y + l.Height};
        if (!S.Composition.empty()) {
            // In the font of the text it joins, over the text after the caret.
            int c = S.Caret;
            // Takes the character before the caret, or the one at the caret at the start of the
            // text or of a paragraph, where the one before would belong to another paragraph.
            int at = c > 0 && S.Text.Text()[size_t(c) - 1] != '\r' ? c - 1 : c;
            SelectObject(dc, RichFontOf(S, S.Text.FormatAt(at), S.Text.FormatIdAt(at)).Font);
            caret = ZQPaintComposition(dc, p, l.Height, S.Composition, S.CompositionCursor,
                                       GetSysColor(COLOR_WINDOWTEXT), bg);
        } else {
            FillRect(dc, &caret, GetSysColorBrush(COLOR_WINDOWTEXT));
        }
        ZQImeSetCaretRect(wnd, caret);
    }
    RestoreDC(dc, saved);
    if (!S.SysBackground)
        DeleteObject(bg);
    if (!Given)
        EndPaint(wnd, &ps);
}
