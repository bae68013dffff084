// Inside the rich-edit window class: the formatted text. The text holds code points; every
// paragraph ends in a paragraph mark (CR), the last one too, although that last mark is no
// position a caller can select past (Length() leaves it out). Every character, marks included,
// refers to a character format in a table of distinct formats; every mark carries its
// paragraph's format, so deleting a mark joins its paragraph to the next one, which keeps its
// format.
//
// Undo keeps, per edit, the paragraphs the edit touched as they were before; undoing swaps them
// back in (and keeps the swapped-out state, so that the undone edit can be redone). Typing and
// deleting at the same place extend the last record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/EditText.h"
#include "platform/win/RichText.h"

// A piece of formatted text: its characters with their formats, and the paragraph format of
// every mark in it, in order.
struct TRichPiece
{
    std::u32string Text;
    std::vector<TRichCharFormat> Formats; // one per character
    std::vector<TRichParaFormat> Paras;   // one per mark in Text; empty: the formats around
};

// What changed since the layout last looked: the paragraphs from FirstPara on, OldParas of them
// before and NewParas now, and how many characters the text gained (or lost).
struct TRichChange
{
    int FirstPara = 0;
    int OldParas = 0;
    int NewParas = 0;
    int CharDelta = 0;
};

class TRichEditText
{
public:
    TRichEditText();

    const std::u32string& Text() const { return FText; } // with the final mark
    int Length() const { return int(FText.size()) - 1; }
    int ParagraphCount() const { return int(FMarks.size()); }
    int ParaOf(int Pos) const;
    int ParaStart(int Para) const { return Para == 0 ? 0 : FMarks[size_t(Para) - 1] + 1; }
    int ParaEnd(int Para) const { return FMarks[size_t(Para)]; } // the position of its mark
    const TRichCharFormat& FormatAt(int Pos) const { return FFormats[FFmt[size_t(Pos)]]; }
    uint32_t FormatIdAt(int Pos) const { return FFmt[size_t(Pos)]; }
    const TRichCharFormat& FormatOfId(uint32_t Id) const { return FFormats[Id]; }
    const TRichParaFormat& ParaFormat(int Para) const { return FParas[size_t(Para)]; }
    // The characters of [Start, End) as UTF-8, marks as CR LF.
    std::string Utf8(int Start, int End) const;

    // ---- Whole document ----------------------------------------------------------------------
    // Replaces everything; the undo records go. An empty document leaves one empty paragraph in
    // Empty's format.
    void SetDocument(const TRichDocument& Doc, const TRichCharFormat& Empty);
    TRichDocument Document(int Start, int End) const;
    TRichPiece Piece(int Start, int End) const;
    static TRichPiece PieceOf(const TRichDocument& Doc);
    // Plain text (CR LF, CR or LF between paragraphs) in one format.
    static TRichPiece PieceOf(std::u32string_view Text, const TRichCharFormat& Format);

    // ---- Changes -----------------------------------------------------------------------------
    // Replaces [Start, End) by Piece; answers the end of the inserted text. New paragraphs take
    // the piece's paragraph formats, or the format of the paragraph they split.
    int Replace(int Start, int End, const TRichPiece& Piece, TEditUndo Undo);
    // Sets the members of Format that Mask names (CFM_*) on [Start, End).
    void SetCharFormat(int Start, int End, uint32_t Mask, const TRichCharFormat& Format);
    // Sets the members Mask names (PFM_*) on the paragraphs that [Start, End] touches.
    void SetParaFormat(int Start, int End, uint32_t Mask, const TRichParaFormat& Format);
    // Whether [Start, End) holds a protected character; an insertion (Start == End) counts as
    // touching protected text when the characters on both sides are protected.
    bool Protected(int Start, int End) const;

    // ---- Layout --------------------------------------------------------------------------------
    // The change since the last call; false when everything must be laid out again (a new
    // document, or more than one change). Forgets it either way.
    bool TakeChange(TRichChange& Change);

    // ---- Undo --------------------------------------------------------------------------------
    bool CanUndo() const { return !FUndo.empty(); }
    bool CanRedo() const { return !FRedo.empty(); }
    void EmptyUndo();
    void BreakUndoMerge() { FMergeable = false; }
    // Answers the range of the text that came back.
    bool Undo(TEditRange& Restored);
    bool Redo(TEditRange& Restored);

private:
    struct TRecord
    {
        int FirstPara = 0;
        int ParasNow = 0; // paragraphs the record's span covers in the current text
        TRichPiece Before;
        bool Mergeable = false;
    };

    uint32_t Intern(const TRichCharFormat& Given); // sizes kept within 1 to 1638 points
    void Rebuild();                                // the marks' index after a change
    // Makes a record for a change of the paragraphs [P0, P1], before it happens.
    void Record(int P0, int P1, TEditUndo Undo);
    void AfterChange(int ParaDelta);
    bool Swap(std::vector<TRecord>& From, std::vector<TRecord>& To, TEditRange& Restored);
    void ReplaceRaw(int Start, int End, const TRichPiece& Piece);
    void NoteChange(int FirstPara, int OldParas, int NewParas, int CharDelta);

    std::u32string FText;
    std::vector<uint32_t> FFmt;
    std::vector<TRichCharFormat> FFormats;
    std::vector<TRichParaFormat> FParas; // one per mark
    std::vector<int> FMarks;             // positions of the marks
    std::vector<TRecord> FUndo, FRedo;
    bool FMergeable = false;
    TRecord* FPending = nullptr; // the record the running change goes into
    enum { lcNone, lcOne, lcAll } FLayoutChange = lcAll;
    TRichChange FChange;
    int FPendingParas = 0; // paragraphs it covered before the change
};
