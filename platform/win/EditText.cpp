// The EDIT class's text model: text, selection, undo, paragraphs, rows and character positions.
#include "platform/win/EditText.h"

#include <algorithm>

namespace {
// Pieces are short so that an edit in a long word re-measures little; they end after a space so
// that most pieces keep their text, and so their measurement, when something before them changes.
constexpr int MaxPiece = 48;

bool IsSpace(char32_t C)
{
    return C == ' ' || C == '\t';
}

// The lead byte tells how many bytes follow and each of those carries six bits, highest first:
// U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& Out, char32_t C)
{
    if (C < 0x80) {
        Out += char(C);
    } else if (C < 0x800) {
        Out += char(0xC0 | (C >> 6));
        Out += char(0x80 | (C & 0x3F));
    } else if (C < 0x10000) {
        Out += char(0xE0 | (C >> 12));
        Out += char(0x80 | ((C >> 6) & 0x3F));
        Out += char(0x80 | (C & 0x3F));
    } else {
        Out += char(0xF0 | (C >> 18));
        Out += char(0x80 | ((C >> 12) & 0x3F));
        Out += char(0x80 | ((C >> 6) & 0x3F));
        Out += char(0x80 | (C & 0x3F));
    }
}
} // namespace

// Each lead byte sets how many continuation bytes must follow and which of its own bits count; the
// loop below then shifts in six bits from each of them.
std::u32string ZQEditFromUtf8(std::string_view S)
{
    std::u32string out;
    out.reserve(S.size());
    size_t i = 0;
    while (i < S.size()) {
        unsigned char b = static_cast<unsigned char>(S[i]);
        // Stays -1 for a byte that can't begin a sequence, such as a stray continuation byte,
        // which sends it to the replacement branch.
        int extra = -1;
        char32_t c = 0;
        if (b < 0x80) {
            extra = 0;
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            c = b & 0x07;
        }
        // The last byte of the sequence must lie inside the input, so a sequence cut off at the
        // end fails here before anything past it is read.
        bool ok = extra >= 0 && i + size_t(extra) < S.size();
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char t = static_cast<unsigned char>(S[i + size_t(k)]);
            ok = (t & 0xC0) == 0x80;
            c = (c << 6) | (t & 0x3F);
        }
        if (!ok) {
            // A broken sequence stands for one replacement character, so that positions still
            // count one code point per character shown.
            out += char32_t(0xFFFD);
            // Only the lead byte is skipped, because the byte that broke the sequence may begin a
            // character itself: E2 41 42 gives U+FFFD, 'A', 'B'.
            ++i;
            continue;
        }
        out += c;
        i += size_t(extra) + 1;
    }
    return out;
}

std::string ZQEditToUtf8(std::u32string_view Text)
{
    std::string out;
    out.reserve(Text.size());
    for (char32_t c : Text)
        AppendUtf8(out, c);
    return out;
}

TEditText::TEditText(bool MultiLine) : FMultiLine(MultiLine)
{
    // Even empty text gets one paragraph with one row. The row and position lookups index FParas
    // and clamp to FRowCount - 1 without checking for emptiness, so this must hold from the start.
    RelayoutAll(true);
}

// ---- Settings --------------------------------------------------------------------------------

void TEditText::SetMeasure(TEditMeasure Measure, int TabWidth)
{
    FMeasure = std::move(Measure);
    // LayoutParagraph divides by the tab width, so it must not be zero.
    FTabWidth = std::max(1, TabWidth);
    RelayoutAll(true);
}

void TEditText::SetPasswordChar(char32_t Ch)
{
    if (Ch == FPasswordChar)
        return;
    FPasswordChar = Ch;
    // Pieces are measured from the characters displayed, not those stored, so a new password
    // character makes every kept measurement stale.
    RelayoutAll(true);
}

void TEditText::SetWrapWidth(int Width)
{
    // Zero means no wrapping, and a negative width is taken the same way.
    Width = std::max(0, Width);
    if (Width == FWrapWidth)
        return;
    FWrapWidth = Width;
    // Character edges are stored as if each paragraph were one long row, so a new width only moves
    // the row starts and nothing is measured again.
    RelayoutAll(false);
}

// Maps one character to exactly one, so display and text positions stay equal. The password
// character is tested first and so hides tabs too, which then lay out as ordinary characters.
char32_t TEditText::DisplayChar(char32_t C) const
{
    if (FPasswordChar)
        return FPasswordChar;
    if (C == '\t')
        return C;
    // Control characters have no glyph worth showing; a space keeps the positions honest.
    return (C < 0x20 || C == 0x7F) ? U' ' : C;
}

// ---- Text ------------------------------------------------------------------------------------

std::u32string TEditText::Normalized(std::u32string_view S) const
{
    if (!FMultiLine)
        return std::u32string(S);
    std::u32string out;
    out.reserve(S.size() + 8);
    for (size_t i = 0; i < S.size(); ++i) {
        char32_t c = S[i];
        if (c == '\r' || c == '\n') {
            // The LF of a pair is consumed with its CR, so a pair stays one break while a lone CR
            // or LF grows into two characters: "a\nb" goes from length 3 to 4.
            if (c == '\r' && i + 1 < S.size() && S[i + 1] == '\n')
                ++i;
            out += U"\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

// True only at the CR of a pair. A single-line edit answers false everywhere, which is what keeps
// its whole text in one paragraph.
bool TEditText::IsBreakAt(int Pos) const
{
    return FMultiLine && Pos >= 0 && Pos + 1 < Length() && FText[size_t(Pos)] == '\r' &&
           FText[size_t(Pos) + 1] == '\n';
}

// Clamps to the text and moves a position between CR and LF to before the CR: in "a\r\nb", 2
// becomes 1. Backspace relies on this to take out a whole break, since it deletes from Snap(caret
// - 1).
int TEditText::Snap(int Pos) const
{
    Pos = std::clamp(Pos, 0, Length());
    if (FMultiLine && Pos > 0 && Pos < Length() && FText[size_t(Pos) - 1] == '\r' &&
        FText[size_t(Pos)] == '\n')
        --Pos;
    return Pos;
}

void TEditText::SetText(std::u32string_view Text)
{
    FText = Normalized(Text);
    FAnchor = FCaret = 0;
    // The undo record holds positions in the old text, so it can't outlive it.
    FUndo = TUndoRecord{};
    RelayoutAll(true);
}

// Swaps the range for S and lays out again only the paragraphs it touches. S goes in as given, so
// a caller with foreign line breaks must pass it through Normalized first, as EditInsert does.
// Returns the position after the inserted text.
int TEditText::Replace(int Start, int End, std::u32string_view S, TEditUndo Undo)
{
    Start = Snap(Start);
    End = Snap(End);
    if (Start > End)
        std::swap(Start, End);
    // Looked up before the text changes, while FParas still describes it. Deleting the break in
    // "ab\r\ncd" (2 to 4) touches paragraphs 0 and 1; the region 0 to 6 shrinks to 0 to 4 and is
    // split again into the one paragraph "abcd".
    size_t pa = ParaOfPos(Start), pb = ParaOfPos(End);
    int regionStart = FParas[pa].Start;
    int oldRegionEnd = FParas[pb].Start + FParas[pb].Len;
    std::u32string removed = FText.substr(size_t(Start), size_t(End - Start));
    FText.replace(size_t(Start), size_t(End - Start), S);
    int delta = int(S.size()) - (End - Start);
    int insertedEnd = Start + int(S.size());

    // The paragraphs the edit touched give way to the paragraphs of the new text in their place.
    std::vector<TPara> old(std::make_move_iterator(FParas.begin() + long(pa)),
                           std::make_move_iterator(FParas.begin() + long(pb) + 1));
    FParas.erase(FParas.begin() + long(pa), FParas.begin() + long(pb) + 1);
    std::vector<TPara> fresh;
    int regionEnd = oldRegionEnd + delta;
    for (int s = regionStart;;) {
        int e = s;
        while (e < regionEnd && !(FMultiLine && IsBreakAt(e)))
            ++e;
        TPara p;
        p.Start = s;
        p.Len = e - s;
        fresh.push_back(std::move(p));
        if (e >= regionEnd)
            break;
        // The CR LF belongs to neither paragraph. Text ending in a break therefore still yields a
        // last, empty paragraph for the caret to stand in.
        s = e + 2;
    }
    // Measured pieces the edit did not reach are kept: those ending before it in its first
    // paragraph and those starting after it in its last. The pieces next to the edit are measured
    // again with it, so that typing never leaves a trail of tiny pieces.
    TPara& first = old.front();
    // This may be the same paragraph as first. The two moves below still never take one piece
    // twice, as head pieces end before the edit's start and tail pieces begin after its end.
    TPara& last = old.back();
    int s0 = Start - first.Start, e0 = End - last.Start;
    size_t na = 0;
    while (na < first.Pieces.size() && first.Pieces[na].Start + first.Pieces[na].Len < s0)
        ++na;
    size_t nb = last.Pieces.size();
    while (nb > 0 && last.Pieces[nb - 1].Start > e0)
        --nb;
    std::vector<TPiece> head(std::make_move_iterator(first.Pieces.begin()),
                             std::make_move_iterator(first.Pieces.begin() + long(na)));
    std::vector<TPiece> tail(std::make_move_iterator(last.Pieces.begin() + long(nb)),
                             std::make_move_iterator(last.Pieces.end()));
    // Piece starts count from their paragraph, which may now begin elsewhere. Inserting a break at
    // 3 in a paragraph starting at 0 gives delta 2 and a last paragraph at 5, so the shift is -3:
    // a piece at 10 moves to 7.
    int shift = last.Start + delta - fresh.back().Start;
    for (TPiece& pc : tail)
        pc.Start += shift;
    // The first new paragraph takes the kept head and the last the kept tail; a lone one takes
    // both, and only the gap between them is measured.
    for (size_t i = 0; i < fresh.size(); ++i)
        LayoutParagraph(fresh[i], i == 0 ? std::move(head) : std::vector<TPiece>{},
                        i + 1 == fresh.size() ? std::move(tail) : std::vector<TPiece>{});
    size_t after = pa + fresh.size();
    FParas.insert(FParas.begin() + long(pa), std::make_move_iterator(fresh.begin()),
                  std::make_move_iterator(fresh.end()));
    // Later paragraphs only slide: their pieces, edges and row starts are relative to Start and
    // remain valid.
    for (size_t i = after; i < FParas.size(); ++i)
        FParas[i].Start += delta;
    RenumberRows(pa);

    RecordUndo(Start, End, removed, int(S.size()), Undo);
    // The old selection is only brought back inside the new text, not shifted with it; EditInsert
    // and EditDeleteRange select anew after this call.
    FAnchor = Snap(FAnchor);
    FCaret = Snap(FCaret);
    return insertedEnd;
}

// ---- Selection and undo ----------------------------------------------------------------------

void TEditText::Select(int Anchor, int Caret)
{
    FAnchor = Snap(Anchor);
    FCaret = Snap(Caret);
}

void TEditText::RecordUndo(int Start, int End, std::u32string_view Removed, int Inserted, TEditUndo Mode)
{
    // The record stays as it was. EditInsert's trial insertions depend on this, and so does Undo,
    // which writes its own record after its Replace.
    if (Mode == euKeep)
        return;
    if (Mode == euClear) {
        FUndo = TUndoRecord{};
        return;
    }
    TUndoRecord& u = FUndo;
    // Typing at 5 and then 6 gives one record with Pos 5 and Inserted 2; a backspace over 6 to 7
    // lowers Inserted to 1. An edit that doesn't adjoin the record in one of these ways starts a
    // new one below.
    if (Mode == euMerge && u.Valid && u.Mergeable) {
        if (Removed.empty() && Start == u.Pos + u.Inserted) {
            u.Inserted += Inserted; // typing on
            return;
        }
        if (Inserted == 0 && !Removed.empty()) {
            if (u.Inserted > 0 && End == u.Pos + u.Inserted && Start >= u.Pos) {
                u.Inserted -= End - Start; // backspacing over what was just typed
                return;
            }
            if (u.Inserted == 0 && End == u.Pos) {
                // The text removed now stood before what was removed earlier, so it goes in front
                // and Pos moves back with it.
                u.Removed.insert(0, Removed); // backspacing on
                u.Pos = Start;
                return;
            }
            if (u.Inserted == 0 && Start == u.Pos) {
                u.Removed += Removed; // deleting forward on
                return;
            }
        }
    }
    // There is a single undo step, so a change that could not be merged overwrites the previous
    // record.
    u.Valid = true;
    u.Mergeable = Mode == euMerge;
    u.Pos = Start;
    u.Removed = std::u32string(Removed);
    u.Inserted = Inserted;
}

// Swaps the recorded insertion for the text it replaced. If "cat" was put over "dog" at 4, this
// restores "dog", answers the range 4 to 7, and leaves a record that a second call uses to bring
// "cat" back.
bool TEditText::Undo(TEditRange& Restored)
{
    if (!FUndo.Valid)
        return false;
    TUndoRecord u = std::move(FUndo);
    int end = std::min(Length(), u.Pos + u.Inserted);
    std::u32string current = FText.substr(size_t(u.Pos), size_t(end - u.Pos));
    Replace(u.Pos, end, u.Removed, euKeep);
    // The record now takes back the undo itself, as the platform's single undo step does.
    FUndo.Valid = true;
    // Typing after an undo must begin a record of its own rather than extend this one.
    FUndo.Mergeable = false;
    FUndo.Pos = u.Pos;
    FUndo.Inserted = int(u.Removed.size());
    FUndo.Removed = std::move(current);
    Restored = TEditRange{u.Pos, u.Pos + int(u.Removed.size())};
    return true;
}

// ---- Words -----------------------------------------------------------------------------------

int TEditText::NextWordStart(int Pos) const
{
    return ZQNextWordStart(TWordText{FText, FMultiLine}, Pos);
}

int TEditText::PrevWordStart(int Pos) const
{
    return ZQPrevWordStart(TWordText{FText, FMultiLine}, Pos);
}

TEditRange TEditText::WordAt(int Pos) const
{
    return ZQWordAt(TWordText{FText, FMultiLine}, Pos);
}

// ---- Layout ----------------------------------------------------------------------------------

void TEditText::LayoutParagraph(TPara& P, std::vector<TPiece> Head, std::vector<TPiece> Tail)
{
    const char32_t* text = FText.data() + P.Start;
    auto disp = [&](int i) { return DisplayChar(text[i]); };
    std::vector<TPiece> pieces = std::move(Head);
    // Head covers the paragraph's beginning and Tail its end, both already measured; only
    // characters from here up to the tail's first piece are cut into new pieces.
    int from = pieces.empty() ? 0 : pieces.back().Start + pieces.back().Len;
    int to = Tail.empty() ? P.Len : Tail.front().Start;
    std::u32string run;
    for (int i = from; i < to;) {
        TPiece pc;
        pc.Start = i;
        // A tab is a piece of its own without edges, as its width depends on the x it starts at,
        // known only in the second pass.
        if (disp(i) == '\t') {
            pc.Len = 1;
            pc.Tab = true;
        } else {
            int j = i;
            while (j < to && j - i < MaxPiece) {
                char32_t d = disp(j);
                if (d == '\t')
                    break;
                ++j;
                if (d == ' ')
                    break;
            }
            pc.Len = j - i;
            run.clear();
            for (int k = i; k < j; ++k)
                run += disp(k);
            if (FMeasure)
                FMeasure(run, pc.Edges);
            FMeasuredChars += uint64_t(pc.Len);
            // Whatever the measure answered, there is one edge per character and edges never go
            // backwards; the layout's searches rely on both.
            pc.Edges.resize(size_t(pc.Len), pc.Edges.empty() ? 0 : pc.Edges.back());
            // Without a measure function every character counts as 8 wide, giving edges 8, 16, 24.
            if (!FMeasure)
                for (int k = 0; k < pc.Len; ++k)
                    pc.Edges[size_t(k)] = 8 * (k + 1);
            for (size_t k = 1; k < pc.Edges.size(); ++k)
                pc.Edges[k] = std::max(pc.Edges[k], pc.Edges[k - 1]);
        }
        i += pc.Len;
        pieces.push_back(std::move(pc));
    }
    for (TPiece& pc : Tail)
        pieces.push_back(std::move(pc));
    P.Pieces = std::move(pieces);

    // X[i] becomes the right edge of character i, counted from the paragraph's left edge as if it
    // never wrapped. Pieces "ab " with edges 8, 16, 24 and "cd" with 8, 16 give 8, 16, 24, 32, 40.
    P.X.assign(size_t(P.Len), 0);
    int x = 0;
    for (const TPiece& pc : P.Pieces) {
        if (pc.Tab) {
            // Goes on to the next stop strictly after x: with a tab width of 64, both 64 and 70
            // lead to 128. Wrapping doesn't enter into it, so stops in later rows still count from
            // the paragraph's start.
            x = (x / FTabWidth + 1) * FTabWidth;
            P.X[size_t(pc.Start)] = x;
            continue;
        }
        int base = x;
        for (int k = 0; k < pc.Len; ++k)
            P.X[size_t(pc.Start + k)] = base + std::max(0, pc.Edges[size_t(k)]);
        if (pc.Len > 0)
            x = P.X[size_t(pc.Start + pc.Len - 1)];
    }
    WrapParagraph(P);
}

void TEditText::WrapParagraph(TPara& P)
{
    P.RowStarts.assign(1, 0);
    if (!FMultiLine || FWrapWidth <= 0)
        return;
    const char32_t* text = FText.data() + P.Start;
    auto disp = [&](int i) { return DisplayChar(text[i]); };
    int r = 0;
    while (r < P.Len) {
        int base = r > 0 ? P.X[size_t(r) - 1] : 0;
        // Finds the first character whose right edge passes the row's width. With 8-wide
        // characters and a width of 48, "abcd efgh" stops at 6, and the search back for a space
        // then starts the next row at 5, before "efgh".
        int e = int(std::upper_bound(P.X.begin() + r, P.X.end(), base + FWrapWidth) - P.X.begin());
        if (e >= P.Len)
            break;
        if (e == r) {
            e = r + 1; // a character wider than the row still takes a row of its own
        } else if (disp(e) == ' ') {
            // Spaces at a break hang past the edge rather than begin the next row.
            while (e < P.Len && disp(e) == ' ')
                ++e;
        } else {
            int b = e;
            while (b > r && !IsSpace(disp(b - 1)))
                --b;
            if (b > r)
                e = b; // else a word longer than the row breaks where the row is full
        }
        // Hanging spaces or a lone wide character may have used up the paragraph, and no empty row
        // may follow them.
        if (e >= P.Len)
            break;
        P.RowStarts.push_back(e);
        r = e;
    }
}

void TEditText::RenumberRows(size_t FromPara)
{
    // Continues from the paragraph before FromPara, whose numbering must already be right.
    int row = FromPara > 0 ? FParas[FromPara - 1].FirstRow + int(FParas[FromPara - 1].RowStarts.size()) : 0;
    for (size_t i = FromPara; i < FParas.size(); ++i) {
        FParas[i].FirstRow = row;
        row += int(FParas[i].RowStarts.size());
    }
    FRowCount = row;
}

void TEditText::RelayoutAll(bool Remeasure)
{
    if (Remeasure) {
        FParas.clear();
        int n = Length();
        for (int s = 0;;) {
            int e = s;
            while (e < n && !IsBreakAt(e))
                ++e;
            TPara p;
            p.Start = s;
            p.Len = e - s;
            LayoutParagraph(p, {}, {});
            FParas.push_back(std::move(p));
            if (e >= n)
                break;
            s = e + 2;
        }
    } else {
        for (TPara& p : FParas)
            WrapParagraph(p);
    }
    RenumberRows(0);
}

// The last paragraph starting at or before Pos. A position at or inside a line break thus belongs
// to the paragraph the break ends.
size_t TEditText::ParaOfPos(int Pos) const
{
    auto it = std::upper_bound(FParas.begin(), FParas.end(), Pos,
                               [](int p, const TPara& a) { return p < a.Start; });
    return it == FParas.begin() ? 0 : size_t(it - FParas.begin()) - 1;
}

// Works because every paragraph has at least one row, so FirstRow rises strictly from one to the
// next.
size_t TEditText::ParaOfRow(int Row) const
{
    auto it = std::upper_bound(FParas.begin(), FParas.end(), Row,
                               [](int r, const TPara& a) { return r < a.FirstRow; });
    return it == FParas.begin() ? 0 : size_t(it - FParas.begin()) - 1;
}

// ---- Rows ------------------------------------------------------------------------------------

int TEditText::RowStart(int Row) const
{
    Row = std::clamp(Row, 0, FRowCount - 1);
    const TPara& p = FParas[ParaOfRow(Row)];
    return p.Start + p.RowStarts[size_t(Row - p.FirstRow)];
}

int TEditText::RowEnd(int Row) const
{
    Row = std::clamp(Row, 0, FRowCount - 1);
    const TPara& p = FParas[ParaOfRow(Row)];
    size_t k = size_t(Row - p.FirstRow);
    // The end of a wrapped row is the same position as the next row's start, while a paragraph's
    // last row ends before its CR LF.
    return p.Start + (k + 1 < p.RowStarts.size() ? p.RowStarts[k + 1] : p.Len);
}

bool TEditText::RowEndsParagraph(int Row) const
{
    Row = std::clamp(Row, 0, FRowCount - 1);
    const TPara& p = FParas[ParaOfRow(Row)];
    return size_t(Row - p.FirstRow) + 1 == p.RowStarts.size();
}

int TEditText::LastRowOfParagraph(int Pos) const
{
    const TPara& p = FParas[ParaOfPos(Snap(Pos))];
    return p.FirstRow + int(p.RowStarts.size()) - 1;
}

int TEditText::RowOfPos(int Pos, bool AtRowEnd) const
{
    const TPara& p = FParas[ParaOfPos(Snap(Pos))];
    int rel = std::clamp(Snap(Pos) - p.Start, 0, p.Len);
    int k = int(std::upper_bound(p.RowStarts.begin(), p.RowStarts.end(), rel) - p.RowStarts.begin()) - 1;
    // A position where a row wraps counts as the start of the lower row unless the caller asks for
    // the end of the upper one. A paragraph's first row has no such twin, hence k > 0.
    if (AtRowEnd && k > 0 && p.RowStarts[size_t(k)] == rel)
        --k;
    return p.FirstRow + k;
}

int TEditText::XOfPos(int Row, int Pos) const
{
    int rs = RowStart(Row), re = RowEnd(Row);
    const TPara& p = FParas[ParaOfRow(std::clamp(Row, 0, FRowCount - 1))];
    Pos = std::clamp(Pos, rs, re);
    // The right edge of the character before the row is the row's own left edge; subtracting it
    // turns paragraph x into row x.
    int base = rs > p.Start ? p.X[size_t(rs - p.Start) - 1] : 0;
    return Pos > p.Start ? p.X[size_t(Pos - p.Start) - 1] - base : 0;
}

int TEditText::RowWidth(int Row) const
{
    return XOfPos(Row, RowEnd(Row));
}

int TEditText::MaxRowWidth() const
{
    int best = 0;
    if (FWrapWidth > 0 && FMultiLine) {
        for (int r = 0; r < FRowCount; ++r)
            best = std::max(best, RowWidth(r));
        return best;
    }
    // Without wrapping each paragraph is exactly one row, so no row lookups are needed.
    for (const TPara& p : FParas)
        best = std::max(best, p.Width());
    return best;
}

int TEditText::PosOfX(int Row, int X) const
{
    int rs = RowStart(Row), re = RowEnd(Row);
    const TPara& p = FParas[ParaOfRow(std::clamp(Row, 0, FRowCount - 1))];
    if (X <= 0 || rs == re)
        return rs;
    int base = rs > p.Start ? p.X[size_t(rs - p.Start) - 1] : 0;
    int target = base + X;
    auto first = p.X.begin() + (rs - p.Start), last = p.X.begin() + (re - p.Start);
    auto it = std::upper_bound(first, last, target);
    if (it == last)
        return re;
    int i = int(it - p.X.begin());
    int left = i > 0 ? p.X[size_t(i) - 1] : 0;
    int right = p.X[size_t(i)];
    // Picks the nearer side of the character hit, a tie going right: with edges 8, 16, 24, X = 11
    // answers 1 and X = 12 answers 2.
    return p.Start + ((target - left) < (right - target) ? i : i + 1);
}

void TEditText::RowDisplay(int Row, int From, int To, std::u32string& Chars, std::vector<int>& Advances) const
{
    Chars.clear();
    Advances.clear();
    int rs = RowStart(Row), re = RowEnd(Row);
    const TPara& p = FParas[ParaOfRow(std::clamp(Row, 0, FRowCount - 1))];
    From = std::clamp(From, rs, re);
    To = std::clamp(To, From, re);
    for (int i = From - p.Start; i < To - p.Start; ++i) {
        char32_t d = DisplayChar(FText[size_t(p.Start + i)]);
        Chars += d == '\t' ? U' ' : d;
        // The advance is the difference between neighbouring edges, so a tab, handed out as a
        // space, still fills its full width.
        Advances.push_back(p.X[size_t(i)] - (i > 0 ? p.X[size_t(i) - 1] : 0));
    }
}
