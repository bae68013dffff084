// The rich-edit window class's formatted text: characters, formats, paragraphs and undo.
#include "platform/win/RichEditText.h"

#include <algorithm>

#include "platform/win/RichEdit.h"

namespace {
constexpr size_t MaxUndoRecords = 100;
constexpr char32_t Mark = U'\r';

constexpr int MaxIndentTwips = 31680;                  // 22 inches
constexpr int MinSizeTwips = 20, MaxSizeTwips = 32760; // 1 to 1638 points

// Formats from outside (documents, messages) kept within what layout can measure.
TRichParaFormat Sane(TRichParaFormat F)
{
    // Each indent is bounded on its own, so left plus first can still reach 63360 twips; the
    // view's Px takes that sum as 64 bits and bounds it again.
    F.LeftIndentTwips = std::clamp(F.LeftIndentTwips, -MaxIndentTwips, MaxIndentTwips);
    F.RightIndentTwips = std::clamp(F.RightIndentTwips, -MaxIndentTwips, MaxIndentTwips);
    F.FirstIndentTwips = std::clamp(F.FirstIndentTwips, -MaxIndentTwips, MaxIndentTwips);
    return F;
}

int CountMarks(std::u32string_view Text)
{
    return int(std::count(Text.begin(), Text.end(), Mark));
}
} // namespace

TRichEditText::TRichEditText()
{
    // Even an empty document gets its final mark, so from here on FMarks and FParas have at least
    // one entry and Length() is at least 0.
    SetDocument(TRichDocument{}, TRichCharFormat{});
}

int TRichEditText::ParaOf(int Pos) const
{
    Pos = std::clamp(Pos, 0, Length());
    // A mark belongs to the paragraph it ends: with marks at 3 and 7, position 3 gives paragraph 0
    // and position 4 gives 1. The clamp to Length(), the last mark's own position, keeps the
    // result a valid index.
    return int(std::lower_bound(FMarks.begin(), FMarks.end(), Pos) - FMarks.begin());
}

std::string TRichEditText::Utf8(int Start, int End) const
{
    std::u32string out;
    for (int i = std::max(0, Start); i < std::min(End, Length()); ++i) {
        if (FText[size_t(i)] == Mark)
            out += U"\r\n";
        else
            out += FText[size_t(i)];
    }
    return ZQEditToUtf8(out);
}

uint32_t TRichEditText::Intern(const TRichCharFormat& Given)
{
    TRichCharFormat F = Given;
    // Bounded before the search, so that two sizes past the limit share one entry. Ids are
    // positions in FFormats and hold until SetDocument clears the table; equal formats have equal
    // ids, so runs can be found by comparing ids.
    F.SizeTwips = std::clamp(F.SizeTwips, MinSizeTwips, MaxSizeTwips);
    for (size_t i = 0; i < FFormats.size(); ++i)
        if (FFormats[i] == F)
            return uint32_t(i);
    FFormats.push_back(F);
    return uint32_t(FFormats.size() - 1);
}

void TRichEditText::Rebuild()
{
    // ParaOf, ParaStart, ParaEnd and ParagraphCount read this index and not the text, so they are
    // out of date from an edit of FText until this has run.
    FMarks.clear();
    for (size_t i = 0; i < FText.size(); ++i)
        if (FText[i] == Mark)
            FMarks.push_back(int(i));
}

// ---- Whole document --------------------------------------------------------------------------

void TRichEditText::SetDocument(const TRichDocument& Doc, const TRichCharFormat& Empty)
{
    // PieceOf puts marks only between paragraphs: "ab" and "c" come out as "ab", mark, "c". The
    // lines below add the last mark, with the last paragraph's formats or, without paragraphs,
    // with Empty.
    TRichPiece piece = PieceOf(Doc);
    const TRichParagraph* last = Doc.Paragraphs.empty() ? nullptr : &Doc.Paragraphs.back();
    piece.Text += Mark;
    piece.Formats.push_back(last ? last->EndFormat : Empty);
    piece.Paras.push_back(last ? last->Format : TRichParaFormat{});
    FText.clear();
    FFmt.clear();
    FFormats.clear();
    FParas.clear();
    for (size_t i = 0; i < piece.Text.size(); ++i) {
        FText += piece.Text[i];
        FFmt.push_back(Intern(piece.Formats[i]));
    }
    FParas.clear();
    for (const TRichParaFormat& p : piece.Paras)
        FParas.push_back(Sane(p));
    Rebuild();
    EmptyUndo();
    FLayoutChange = lcAll;
}

TRichPiece TRichEditText::Piece(int Start, int End) const
{
    TRichPiece p;
    int para = ParaOf(Start);
    // Positions go unchecked here. End may be Length() + 1 to take in the final mark, as Record
    // does when its span reaches the last paragraph.
    for (int i = Start; i < End; ++i) {
        p.Text += FText[size_t(i)];
        p.Formats.push_back(FormatAt(i));
        if (FText[size_t(i)] == Mark)
            p.Paras.push_back(FParas[size_t(para++)]);
    }
    return p;
}

TRichDocument TRichEditText::Document(int Start, int End) const
{
    Start = std::clamp(Start, 0, Length());
    End = std::clamp(End, Start, Length());
    TRichDocument doc;
    int para = ParaOf(Start);
    TRichParagraph cur;
    cur.Format = FParas[size_t(para)];
    // The result has one paragraph more than the range has marks, so an empty range gives one
    // without runs. From "ab", mark, "cd", the range [1, 4) gives "b" and "c".
    for (int i = Start; i < End;) {
        if (FText[size_t(i)] == Mark) {
            cur.EndFormat = FormatAt(i);
            doc.Paragraphs.push_back(std::move(cur));
            cur = TRichParagraph{};
            cur.Format = FParas[size_t(++para)];
            ++i;
            continue;
        }
        int j = i;
        while (j < End && FText[size_t(j)] != Mark && FFmt[size_t(j)] == FFmt[size_t(i)])
            ++j;
        cur.Runs.push_back(
            TRichRun{ZQEditToUtf8(std::u32string_view(FText).substr(size_t(i), size_t(j - i))), FormatAt(i)});
        i = j;
    }
    cur.EndFormat = FormatAt(End);
    doc.Paragraphs.push_back(std::move(cur));
    return doc;
}

TRichPiece TRichEditText::PieceOf(const TRichDocument& Doc)
{
    TRichPiece p;
    for (size_t k = 0; k < Doc.Paragraphs.size(); ++k) {
        const TRichParagraph& para = Doc.Paragraphs[k];
        // A mark is written when the next paragraph starts, with the formats of the one before.
        // The last paragraph's formats stay out of the piece, and its text joins whatever follows
        // the insertion point.
        if (k > 0) {
            const TRichParagraph& prev = Doc.Paragraphs[k - 1];
            p.Text += Mark;
            p.Formats.push_back(prev.EndFormat);
            p.Paras.push_back(prev.Format);
        }
        for (const TRichRun& run : para.Runs)
            for (char32_t c : ZQEditFromUtf8(run.Text)) {
                // A line break inside a run would be a paragraph without a format of its own.
                if (c == '\n' || c == '\r')
                    c = ' ';
                p.Text += c;
                p.Formats.push_back(run.Format);
            }
    }
    return p;
}

TRichPiece TRichEditText::PieceOf(std::u32string_view Text, const TRichCharFormat& Format)
{
    TRichPiece p;
    for (size_t i = 0; i < Text.size(); ++i) {
        char32_t c = Text[i];
        // CR LF becomes one mark, not two. Paras stays empty, which makes ReplaceRaw copy the
        // surrounding paragraph's format to the new marks.
        if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n')
            ++i;
        if (c == '\n')
            c = Mark;
        p.Text += c;
    }
    p.Formats.assign(p.Text.size(), Format);
    return p;
}

// ---- Changes ---------------------------------------------------------------------------------

void TRichEditText::NoteChange(int FirstPara, int OldParas, int NewParas, int CharDelta)
{
    // FChange has room for one change, so a second one before the layout takes the first asks for
    // a full layout.
    FLayoutChange = FLayoutChange == lcNone ? lcOne : lcAll;
    FChange = TRichChange{FirstPara, OldParas, NewParas, CharDelta};
}

bool TRichEditText::TakeChange(TRichChange& Change)
{
    bool one = FLayoutChange == lcOne;
    Change = FChange;
    FLayoutChange = lcNone;
    return one;
}

void TRichEditText::ReplaceRaw(int Start, int End, const TRichPiece& Piece)
{
    // The paragraph numbers and the mark count need the old text and its index, so they are taken
    // before anything is erased.
    int p0 = ParaOf(Start);
    int p1 = End >= int(FText.size()) ? ParagraphCount() - 1 : ParaOf(End);
    int removed = CountMarks(std::u32string_view(FText).substr(size_t(Start), size_t(End - Start)));
    FParas.erase(FParas.begin() + p0, FParas.begin() + p0 + removed);
    FText.erase(size_t(Start), size_t(End - Start));
    FFmt.erase(FFmt.begin() + Start, FFmt.begin() + End);
    std::vector<uint32_t> ids;
    ids.reserve(Piece.Text.size());
    for (const TRichCharFormat& f : Piece.Formats)
        ids.push_back(Intern(f));
    FText.insert(size_t(Start), Piece.Text);
    FFmt.insert(FFmt.begin() + Start, ids.begin(), ids.end());
    int added = CountMarks(Piece.Text);
    // On a mismatch the new marks copy the format at p0, which after the erase above is that of
    // the paragraph the insertion falls in.
    if (int(Piece.Paras.size()) == added) {
        std::vector<TRichParaFormat> paras;
        for (const TRichParaFormat& p : Piece.Paras)
            paras.push_back(Sane(p));
        FParas.insert(FParas.begin() + p0, paras.begin(), paras.end());
    } else
        FParas.insert(FParas.begin() + p0, size_t(added), FParas[size_t(p0)]);
    Rebuild();
    // Enter inside a paragraph, for example: 1 old paragraph, 0 marks removed, 1 added, so 2 new
    // ones and a CharDelta of 1.
    int oldParas = p1 - p0 + 1;
    NoteChange(p0, oldParas, oldParas - removed + added, int(Piece.Text.size()) - (End - Start));
}

int TRichEditText::Replace(int Start, int End, const TRichPiece& Piece, TEditUndo Undo)
{
    Start = std::clamp(Start, 0, Length());
    End = std::clamp(End, Start, Length());
    int removed = CountMarks(std::u32string_view(FText).substr(size_t(Start), size_t(End - Start)));
    // Record copies the paragraphs as they stand, so it must run before ReplaceRaw; AfterChange
    // then adjusts the paragraph count of the record's span.
    Record(ParaOf(Start), ParaOf(End), Undo);
    ReplaceRaw(Start, End, Piece);
    AfterChange(CountMarks(Piece.Text) - removed);
    FMergeable = Undo == euMerge;
    return Start + int(Piece.Text.size());
}

void TRichEditText::SetCharFormat(int Start, int End, uint32_t Mask, const TRichCharFormat& Format)
{
    Start = std::clamp(Start, 0, Length());
    End = std::clamp(End, Start, Length());
    if (Start == End)
        return;
    Record(ParaOf(Start), ParaOf(End), euNew);
    for (int i = Start; i < End; ++i) {
        // A copy, because Intern may grow FFormats and so move the entries that FormatAt refers
        // to.
        TRichCharFormat f = FormatAt(i);
        if (Mask & CFM_FACE)
            f.FaceName = Format.FaceName;
        if (Mask & CFM_SIZE)
            f.SizeTwips = Format.SizeTwips;
        if (Mask & CFM_CHARSET)
            f.Charset = Format.Charset;
        if (Mask & CFM_COLOR) {
            f.Color = Format.Color;
            f.AutoColor = Format.AutoColor;
        }
        static constexpr std::pair<uint32_t, uint32_t> effects[] = {{CFM_BOLD, RICH_BOLD},
                                                                    {CFM_ITALIC, RICH_ITALIC},
                                                                    {CFM_UNDERLINE, RICH_UNDERLINE},
                                                                    {CFM_STRIKEOUT, RICH_STRIKEOUT},
                                                                    {CFM_PROTECTED, RICH_PROTECTED}};
        for (auto [m, e] : effects)
            if (Mask & m)
                f.Effects = (f.Effects & ~e) | (Format.Effects & e);
        FFmt[size_t(i)] = Intern(f);
    }
    int p0 = ParaOf(Start), p1 = ParaOf(End);
    NoteChange(p0, p1 - p0 + 1, p1 - p0 + 1, 0);
    AfterChange(0);
    FMergeable = false;
}

void TRichEditText::SetParaFormat(int Start, int End, uint32_t Mask, const TRichParaFormat& Given)
{
    TRichParaFormat Format = Sane(Given);
    int p0 = ParaOf(Start), p1 = ParaOf(std::max(Start, End));
    Record(p0, p1, euNew);
    for (int p = p0; p <= p1; ++p) {
        TRichParaFormat& f = FParas[size_t(p)];
        if (Mask & PFM_ALIGNMENT)
            f.Alignment = Format.Alignment;
        if (Mask & PFM_STARTINDENT) // the first line's indent moves, the others' stay
            f.FirstIndentTwips = Format.LeftIndentTwips + Format.FirstIndentTwips - f.LeftIndentTwips;
        // Here the first line stays and the others move: with the first line at 360 and a given
        // first indent of -360, left becomes 720. This must follow PFM_STARTINDENT, so that both
        // flags together give exactly Format's two indents.
        if (Mask & PFM_OFFSET) {
            int first = f.LeftIndentTwips + f.FirstIndentTwips;
            f.LeftIndentTwips = first - Format.FirstIndentTwips;
            f.FirstIndentTwips = Format.FirstIndentTwips;
        }
        if (Mask & PFM_RIGHTINDENT)
            f.RightIndentTwips = Format.RightIndentTwips;
        if (Mask & PFM_NUMBERING)
            f.Bullet = Format.Bullet;
        f = Sane(f);
    }
    NoteChange(p0, p1 - p0 + 1, p1 - p0 + 1, 0);
    AfterChange(0);
    FMergeable = false;
}

bool TRichEditText::Protected(int Start, int End) const
{
    auto prot = [&](int I) {
        // Marks do not count as protected. The bounds check lets an insertion at 0 ask about
        // position -1.
        return I >= 0 && I < Length() && (FormatAt(I).Effects & RICH_PROTECTED) && FText[size_t(I)] != Mark;
    };
    if (Start == End)
        return prot(Start - 1) && prot(Start);
    for (int i = Start; i < End; ++i)
        if (prot(i))
            return true;
    return false;
}

// ---- Undo ------------------------------------------------------------------------------------

void TRichEditText::EmptyUndo()
{
    FUndo.clear();
    FRedo.clear();
    FMergeable = false;
}

void TRichEditText::Record(int P0, int P1, TEditUndo Undo)
{
    // With euKeep this stays null, so AfterChange has no record to adjust.
    FPending = nullptr;
    if (Undo == euKeep)
        return;
    FRedo.clear();
    if (Undo == euClear) {
        FUndo.clear();
        return;
    }
    if (Undo == euMerge && FMergeable && !FUndo.empty()) {
        TRecord& top = FUndo.back();
        // A merged change needs no new copy, as the record already holds these paragraphs from
        // before the first change. After Enter in paragraph 3, ParasNow is 2, so typing in
        // paragraph 4 still merges.
        if (top.Mergeable && P0 >= top.FirstPara && P1 < top.FirstPara + top.ParasNow) {
            FPending = &top;
            return;
        }
    }
    TRecord r;
    r.FirstPara = P0;
    r.ParasNow = P1 - P0 + 1;
    r.Before = Piece(ParaStart(P0), ParaEnd(P1) + 1);
    r.Mergeable = Undo == euMerge;
    if (FUndo.size() == MaxUndoRecords)
        FUndo.erase(FUndo.begin());
    FUndo.push_back(std::move(r));
    // The pointer into FUndo would not survive another push; AfterChange drops it when the change
    // ends.
    FPending = &FUndo.back();
}

void TRichEditText::AfterChange(int ParaDelta)
{
    if (FPending)
        FPending->ParasNow += ParaDelta;
    FPending = nullptr;
}

bool TRichEditText::Swap(std::vector<TRecord>& From, std::vector<TRecord>& To, TEditRange& Restored)
{
    if (From.empty())
        return false;
    TRecord r = std::move(From.back());
    From.pop_back();
    int a = ParaStart(r.FirstPara), b = ParaEnd(r.FirstPara + r.ParasNow - 1) + 1;
    TRecord back;
    back.FirstPara = r.FirstPara;
    // After the swap the span holds the paragraphs of Before, one per mark. The copy on the next
    // line has to be taken before ReplaceRaw overwrites the current state.
    back.ParasNow = CountMarks(r.Before.Text);
    back.Before = Piece(a, b);
    ReplaceRaw(a, b, r.Before);
    Restored = TEditRange{a, a + int(r.Before.Text.size()) - 1};
    To.push_back(std::move(back));
    FMergeable = false;
    return true;
}

bool TRichEditText::Undo(TEditRange& Restored)
{
    return Swap(FUndo, FRedo, Restored);
}

bool TRichEditText::Redo(TEditRange& Restored)
{
    return Swap(FRedo, FUndo, Restored);
}
