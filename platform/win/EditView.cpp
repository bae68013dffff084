// The EDIT class's layout on screen: formatting rectangle, scrolling, the mapping between
// positions and points, the window scroll bars, and painting.
#include <algorithm>

#include "platform/win/EditState.h"
#include "platform/win/Ime.h"
#include "platform/win/ScrollBar.h"
#include "platform/win/WindowObject.h"

namespace {
// Read from the window style on each call, so a style change counts at once. While it holds,
// EditClampScroll pins XOffset to 0.
bool Wraps(const TEditState& S)
{
    DWORD st = EditStyle(S);
    return S.Text.MultiLine() && !(st & ES_AUTOHSCROLL) && !(st & WS_HSCROLL);
}

// Rounds down where plain division rounds toward zero; B must be positive. With B = 16, A = -1
// gives -1 and A = -17 gives -2, so a point just above the first shown row lands on the row before
// it.
int FloorDiv(int A, int B)
{
    return A >= 0 ? A / B : -((-A + B - 1) / B);
}

// Measuring and painting both take their font from here, so the drawn text matches the measured
// widths.
HFONT FontInUse(const TEditState& S)
{
    return S.Font ? S.Font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// The first and last characters of a row that can be seen, so that a long line draws only the
// part inside the rectangle.
TEditRange VisibleChars(const TEditState& S, int Row, int Left)
{
    int rs = S.Text.RowStart(Row), re = S.Text.RowEnd(Row);
    // PosOfX answers the nearest boundary, which can lie inside the visible part: with the edge 7
    // pixels into a 10 pixel character it answers the boundary after it. The extra character on
    // each side brings such cut characters back, within the row.
    int from = S.Text.PosOfX(Row, S.FormatRect.left - Left);
    int to = S.Text.PosOfX(Row, S.FormatRect.right - Left);
    return TEditRange{std::max(rs, from - 1), std::min(re, to + 1)};
}

// Left is the x of the row's start, not of the run. The caller sets the text colour and a
// transparent background mode beforehand.
void DrawRun(const TEditState& S, HDC Dc, int Row, int From, int To, int Left, int Top, bool Selected)
{
    if (From >= To)
        return;
    std::u32string chars;
    std::vector<int> advances;
    S.Text.RowDisplay(Row, From, To, chars, advances);
    int x = Left + S.Text.XOfPos(Row, From);
    if (Selected) {
        RECT r{x, Top, Left + S.Text.XOfPos(Row, To), Top + EditLineHeight(S)};
        FillRect(Dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    // Passing the model's own advances puts the glyphs where XOfPos places the caret and the
    // highlight.
    std::string utf8 = ZQEditToUtf8(chars);
    ExtTextOut(Dc, x, Top, 0, nullptr, utf8.data(), UINT(utf8.size()), advances.data());
}
} // namespace

DWORD EditStyle(const TEditState& S)
{
    return DWORD(GetWindowLong(S.Wnd, GWL_STYLE));
}

// ---- Font and rectangle ----------------------------------------------------------------------

void EditApplyFont(TEditState& S, HFONT Font)
{
    S.Font = Font;
    // The font must be in the DC before the metrics are read, and the margins and tab width follow
    // from those. FormatRect is not recomputed here; new margins reach it through
    // EditSetFormatRect with a null R.
    SelectObject(S.MeasureDc, FontInUse(S));
    S.Metrics = TEXTMETRIC{};
    GetTextMetrics(S.MeasureDc, &S.Metrics);
    if (S.FontMargins)
        S.LeftMargin = S.RightMargin = std::max<int>(1, S.Metrics.tmAveCharWidth / 4);
    // The measure holds the DC handle and not S. It measures with the font selected in that DC at
    // the time, so the DC must live as long as the model measures.
    HDC dc = S.MeasureDc;
    // The platform's default tab stops are 32 dialog units apart: eight average characters.
    S.Text.SetMeasure(
        [dc](std::u32string_view Run, std::vector<int>& Edges) {
            std::string utf8 = ZQEditToUtf8(Run);
            ZQTextCharOffsets(dc, utf8.data(), int(utf8.size()), Edges);
        },
        8 * std::max<int>(1, S.Metrics.tmAveCharWidth));
}

// At least 1, because the row calculations divide by it.
int EditLineHeight(const TEditState& S)
{
    return std::max<int>(1, S.Metrics.tmHeight);
}

RECT EditDefaultRect(const TEditState& S)
{
    RECT c;
    GetClientRect(S.Wnd, &c);
    c.left += S.LeftMargin;
    // Margins wider than the client area give an empty rectangle, not an inverted one.
    c.right = std::max(c.left, c.right - S.RightMargin);
    return c;
}

// A null R goes back to the default rectangle and clears RectSet; a given one is stored as it is,
// without clipping to the client area.
void EditSetFormatRect(TEditState& S, const RECT* R)
{
    S.RectSet = R != nullptr;
    S.FormatRect = R ? *R : EditDefaultRect(S);
    EditLayoutChanged(S);
}

void EditLayoutChanged(TEditState& S)
{
    // Wrapping comes first: it decides the row count and widths that the clamp uses, and the bars
    // then show the clamped offsets. A width of 0 would turn wrapping off, hence at least 1 for a
    // very narrow rectangle.
    S.Text.SetWrapWidth(Wraps(S) ? std::max<int>(1, S.FormatRect.right - S.FormatRect.left) : 0);
    EditClampScroll(S);
    EditUpdateScrollBars(S);
}

// ---- Geometry --------------------------------------------------------------------------------

int EditVisibleRows(const TEditState& S)
{
    // Counts whole rows only: 100 pixels with 16 pixel lines give 6.
    return std::max(1, int(S.FormatRect.bottom - S.FormatRect.top) / EditLineHeight(S));
}

int EditCaretRow(const TEditState& S)
{
    return S.Text.RowOfPos(S.Text.Caret(), S.CaretAtRowEnd);
}

int EditAlignOffset(const TEditState& S, int Row)
{
    DWORD st = EditStyle(S);
    int room = int(S.FormatRect.right - S.FormatRect.left) - 1 - S.Text.RowWidth(Row);
    // A row that fills the rectangle starts at its left edge; a negative offset would put its
    // first characters where no XOffset could show them.
    if (room <= 0)
        return 0;
    // The one pixel kept back leaves room for the caret after the last character.
    if (st & ES_RIGHT)
        return room;
    if (st & ES_CENTER)
        return room / 2;
    return 0;
}

// The point is in client coordinates and may lie outside the rectangle when the position is
// scrolled out of view.
POINT EditPosToPoint(const TEditState& S, int Pos, bool AtRowEnd)
{
    int row = S.Text.RowOfPos(Pos, AtRowEnd);
    return POINT{S.FormatRect.left + EditAlignOffset(S, row) + S.Text.XOfPos(row, Pos) - S.XOffset,
                 S.FormatRect.top + (row - S.TopRow) * EditLineHeight(S)};
}

int EditPointToPos(const TEditState& S, POINT Pt, bool* AtRowEnd, int* Row)
{
    // Points outside the rectangle still find a row: with TopRow 5, one pixel above the top gives
    // row 4. The clamp holds the result to existing rows.
    int row =
        std::clamp(S.TopRow + FloorDiv(Pt.y - S.FormatRect.top, EditLineHeight(S)), 0, S.Text.RowCount() - 1);
    int pos = S.Text.PosOfX(row, Pt.x - S.FormatRect.left - EditAlignOffset(S, row) + S.XOffset);
    // Set only at the end of a wrapped row, where the same position also starts the next row.
    // Handing the flag back to EditPosToPoint keeps the caret on the row that was hit.
    if (AtRowEnd)
        *AtRowEnd = pos == S.Text.RowEnd(row) && pos != S.Text.RowStart(row) && !S.Text.RowEndsParagraph(row);
    if (Row)
        *Row = row;
    return pos;
}

// ---- Scrolling -------------------------------------------------------------------------------

void EditClampScroll(TEditState& S)
{
    int width = S.FormatRect.right - S.FormatRect.left;
    // The extra pixel is the caret's: a 300 pixel row in a 200 pixel rectangle scrolls up to 101,
    // which shows a caret at 300 on the last pixel.
    int maxX = Wraps(S) ? 0 : std::max(0, S.Text.MaxRowWidth() + 1 - width);
    S.XOffset = std::clamp(S.XOffset, 0, maxX);
    int maxTop = S.Text.MultiLine() ? std::max(0, S.Text.RowCount() - EditVisibleRows(S)) : 0;
    S.TopRow = std::clamp(S.TopRow, 0, maxTop);
}

// Moves the view only when the caret is outside it, and does not invalidate. Vertically it moves
// as little as possible: caret row 12 with 5 visible rows and TopRow 0 gives TopRow 8.
void EditScrollCaretIntoView(TEditState& S)
{
    int row = EditCaretRow(S);
    if (S.Text.MultiLine()) {
        int visible = EditVisibleRows(S);
        if (row < S.TopRow)
            S.TopRow = row;
        else if (row >= S.TopRow + visible)
            S.TopRow = row - visible + 1;
    }
    if (!Wraps(S)) {
        int width = std::max<int>(1, S.FormatRect.right - S.FormatRect.left);
        // Measured before scrolling, so it compares directly with XOffset. At width 200 and
        // XOffset 0, a caret at 250 gives 250 - 199 + 50 = 101.
        int x = EditAlignOffset(S, row) + S.Text.XOfPos(row, S.Text.Caret());
        // A jump of a quarter of the width, as the platform makes, leaves some text in view on
        // the side the caret moves to.
        if (x < S.XOffset)
            S.XOffset = std::max(0, x - width / 4);
        else if (x > S.XOffset + width - 1)
            S.XOffset = x - (width - 1) + width / 4;
    }
    // The quarter jump can overshoot the text's end; the clamp trims it before the bars are
    // updated.
    EditClampScroll(S);
    EditUpdateScrollBars(S);
}

bool EditScrollTo(TEditState& S, int TopRow, int XOffset)
{
    int oldTop = S.TopRow, oldX = S.XOffset;
    S.TopRow = TopRow;
    S.XOffset = XOffset;
    EditClampScroll(S);
    // Compared after clamping, so a request beyond either end that moves nothing answers false and
    // repaints nothing.
    if (S.TopRow == oldTop && S.XOffset == oldX)
        return false;
    EditUpdateScrollBars(S);
    EditInvalidate(S);
    return true;
}

void EditUpdateScrollBars(TEditState& S)
{
    DWORD st = EditStyle(S);
    auto update = [&](int Bar, SCROLLINFO& Last, int Max, int Page, int Pos) {
        SCROLLINFO si;
        // The bars of an edit stay where its style puts them, disabled while everything fits.
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        si.nMin = 0;
        si.nMax = std::max(0, Max);
        si.nPage = UINT(std::max(0, Page));
        si.nPos = Pos;
        // Last holds what the bar was last given; an unchanged state skips the call and its
        // redraw.
        if (Last.fMask == si.fMask && Last.nMax == si.nMax && Last.nPage == si.nPage && Last.nPos == si.nPos)
            return;
        Last = si;
        SetScrollInfo(S.Wnd, Bar, &si, TRUE);
    };
    // A bar's maximum is inclusive and its last position is nMax - nPage + 1, which here equals
    // the TopRow limit in EditClampScroll. The horizontal range matches the XOffset limit in the
    // same way.
    if ((st & WS_VSCROLL) && S.Text.MultiLine())
        update(SB_VERT, S.LastV, S.Text.RowCount() - 1, EditVisibleRows(S), S.TopRow);
    if (st & WS_HSCROLL)
        update(SB_HORZ, S.LastH, S.Text.MaxRowWidth(), S.FormatRect.right - S.FormatRect.left, S.XOffset);
}

LRESULT EditScrollMessage(TEditState& S, int Bar, WORD Code, WORD ThumbPos)
{
    bool vert = Bar == SB_VERT;
    if (vert && !S.Text.MultiLine())
        return 0;
    int page = vert ? EditVisibleRows(S) : std::max<int>(1, S.FormatRect.right - S.FormatRect.left);
    int line = vert ? 1 : std::max<int>(1, S.Metrics.tmAveCharWidth);
    int cur = vert ? S.TopRow : S.XOffset;
    int target = cur;
    switch (Code) {
    case SB_LINEUP: target = cur - line; break;
    case SB_LINEDOWN: target = cur + line; break;
    case SB_PAGEUP: target = cur - page; break;
    case SB_PAGEDOWN: target = cur + page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // The message carries 16 bits of the position; the bar knows all of it.
        target = ThumbPos;
        SCROLLINFO si;
        si.fMask = SIF_TRACKPOS;
        // The full position is taken only if its low 16 bits agree with the message: 70000 goes
        // with a ThumbPos of 4464.
        if (GetScrollInfo(S.Wnd, Bar, &si) && (si.nTrackPos & 0xFFFF) == ThumbPos)
            target = si.nTrackPos;
        break;
    }
    case SB_TOP: target = 0; break;
    // Lies beyond the last valid offset on purpose; EditScrollTo clamps it.
    case SB_BOTTOM: target = vert ? S.Text.RowCount() : S.Text.MaxRowWidth(); break;
    default: return 0;
    }
    // The parent is told before anything moves. A false answer ends the call without touching S
    // again.
    if (!EditNotify(S, vert ? EN_VSCROLL : EN_HSCROLL))
        return 0;
    if (vert)
        EditScrollTo(S, target, S.XOffset);
    else
        EditScrollTo(S, S.TopRow, target);
    // The distance really moved, after clamping: a page up of 5 from row 3 answers -3.
    return (vert ? S.TopRow : S.XOffset) - cur;
}

// ---- Painting --------------------------------------------------------------------------------

void EditInvalidate(const TEditState& S)
{
    // No background erase is asked for, since EditPaint fills the whole client area itself.
    InvalidateRect(S.Wnd, nullptr, FALSE);
}

TEditShown EditShown(const TEditState& S)
{
    const TEditText& t = S.Text;
    // The caret counts on both rows it could show on, so a change of CaretAtRowEnd alone is
    // covered too.
    int a = t.RowOfPos(t.Anchor()), c0 = t.RowOfPos(t.Caret(), false), c1 = t.RowOfPos(t.Caret(), true);
    return TEditShown{S.TopRow, S.XOffset, t.RowCount(), std::min({a, c0, c1}), std::max({a, c0, c1})};
}

// Before must come from EditShown ahead of the change. First and Last are the rows whose text
// changed; First > Last means none did.
void EditInvalidateChange(const TEditState& S, const TEditShown& Before, int First, int Last)
{
    TEditShown now = EditShown(S);
    if (now.TopRow != Before.TopRow || now.XOffset != Before.XOffset || now.Rows != Before.Rows) {
        EditInvalidate(S);
        return;
    }
    // Old and new rows together, so rows the selection or caret has left are redrawn as well.
    int lo = std::min(Before.Lo, now.Lo), hi = std::max(Before.Hi, now.Hi);
    if (First <= Last) {
        lo = std::min(lo, First);
        hi = std::max(hi, Last);
    }
    RECT client;
    GetClientRect(S.Wnd, &client);
    int lh = EditLineHeight(S);
    RECT band{client.left, S.FormatRect.top + (lo - S.TopRow) * lh, client.right,
              S.FormatRect.top + (hi + 1 - S.TopRow) * lh};
    InvalidateRect(S.Wnd, &band, FALSE);
}

void EditPaint(TEditState& S, HDC Given)
{
    HWND wnd = S.Wnd;
    PAINTSTRUCT ps;
    HDC dc = Given ? Given : BeginPaint(wnd, &ps);
    if (!dc)
        return;
    // Undoes the parent's colours, the font and the clipping on the way out, which matters most
    // for a DC the caller gave.
    int saved = SaveDC(dc);
    DWORD st = EditStyle(S);
    bool disabled = (st & WS_DISABLED) != 0;
    // The parent chooses the colours: it answers a brush and sets the text and background colours
    // in the DC. A read-only or disabled edit asks as static text does.
    UINT ask = (disabled || (st & ES_READONLY)) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    HBRUSH answer = ZQAskControlColor(wnd, dc, ask);
    // Asking runs the parent's code, which may destroy this window. From there on only locals are
    // used, not S.
    if (EditStateOf(wnd) != &S) {
        RestoreDC(dc, saved);
        if (!Given)
            EndPaint(wnd, &ps);
        return;
    }
    HBRUSH brush = answer ? answer : GetSysColorBrush(COLOR_WINDOW);
    RECT client;
    GetClientRect(wnd, &client);
    FillRect(dc, &client, brush);

    COLORREF textColor = disabled ? GetSysColor(COLOR_GRAYTEXT) : GetTextColor(dc);
    SelectObject(dc, FontInUse(S));
    SetBkMode(dc, TRANSPARENT);
    const RECT& fr = S.FormatRect;
    // Text keeps inside the rectangle's sides and never above it; a row that begins inside it is
    // shown whole even where it reaches below.
    IntersectClipRect(dc, fr.left, std::max<LONG>(fr.top, client.top), fr.right, client.bottom);

    int lh = EditLineHeight(S);
    // A hidden selection becomes 0 to 0, so both ends clamp to the row's visible start and the
    // whole row is drawn by the second plain run.
    bool showSel = S.Text.HasSelection() && (S.Focused || (st & ES_NOHIDESEL));
    int selS = showSel ? S.Text.SelStart() : 0, selE = showSel ? S.Text.SelEnd() : 0;
    int bottom = std::min(fr.bottom, client.bottom);
    RECT box;
    // Taken after the clipping, so rows outside the area being repainted are skipped.
    GetClipBox(dc, &box);
    for (int row = S.TopRow; row < S.Text.RowCount(); ++row) {
        int top = fr.top + (row - S.TopRow) * lh;
        if (top >= bottom || top >= box.bottom)
            break;
        if (top + lh <= box.top)
            continue;
        int left = fr.left + EditAlignOffset(S, row) - S.XOffset;
        TEditRange vis = VisibleChars(S, row, left);
        // With characters 10 to 50 visible and 0 to 20 selected, a is 10 and b is 20: no plain run
        // before, a highlighted one, then 20 to 50 plain.
        int a = std::clamp(selS, vis.Start, vis.End), b = std::clamp(selE, vis.Start, vis.End);
        SetTextColor(dc, textColor);
        DrawRun(S, dc, row, vis.Start, a, left, top, false);
        DrawRun(S, dc, row, b, vis.End, left, top, false);
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        DrawRun(S, dc, row, a, b, left, top, true);
    }

    if (S.Focused && !disabled) {
        POINT p = EditPosToPoint(S, S.Text.Caret(), S.CaretAtRowEnd);
        RECT caret{p.x, p.y, p.x + 1, p.y + lh};
        if (!S.Composition.empty()) {
            caret = EditPaintComposition(S, dc, p, textColor, brush);
        } else {
            HBRUSH b = CreateSolidBrush(textColor);
            FillRect(dc, &caret, b);
            DeleteObject(b);
        }
        // The input method gets the rectangle at each focused paint, so it follows scrolling and
        // the composition text.
        ZQImeSetCaretRect(wnd, caret);
    }
    RestoreDC(dc, saved);
    if (!Given)
        EndPaint(wnd, &ps);
}
