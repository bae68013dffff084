// Inside the EDIT window class: the text model. It holds the text as code points (positions are
// code point indexes, as the edit's messages count them), the selection, the one-step undo record,
// and the layout of the text into paragraphs and rows with the x position of every character.
//
// A multi-line model keeps its line breaks as CR LF pairs in the text (two positions, as on the
// platform), and never a lone CR or LF; a single-line model has one paragraph and treats every
// character as text. Measuring is injected, so the model knows no device context.
//
// Measuring is the slow part, so the layout keeps what it measured: a paragraph is measured in
// pieces that end after a space (or at a tab, or after a fixed number of characters), and an edit
// re-measures only the pieces whose text changed. Wrapping and moving rows around only adds
// integers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/TextWords.h"

// Measures a run of display characters: the right edge of each, in pixels from the run's start.
using TEditMeasure = std::function<void(std::u32string_view Run, std::vector<int>& RightEdges)>;

// How an edit treats the undo record.
enum TEditUndo {
    euKeep,  // leave the record alone (trial edits that are taken back)
    euClear, // the edit cannot be undone, and nothing before it either
    euNew,   // a new record
    euMerge  // typing and deleting: extends the last record when it continues it
};

std::u32string ZQEditFromUtf8(std::string_view Utf8);
std::string ZQEditToUtf8(std::u32string_view Text);

class TEditText
{
public:
    explicit TEditText(bool MultiLine);

    // ---- Layout settings ----------------------------------------------------------------------
    // A new measure (font) or display character re-measures everything.
    void SetMeasure(TEditMeasure Measure, int TabWidth);
    // Shows every character as Ch (0: the text itself).
    void SetPasswordChar(char32_t Ch);
    char32_t PasswordChar() const { return FPasswordChar; }
    // Rows break at this width (<= 0: no wrapping).
    void SetWrapWidth(int Width);

    // ---- Text ---------------------------------------------------------------------------------
    bool MultiLine() const { return FMultiLine; }
    const std::u32string& Text() const { return FText; }
    int Length() const { return int(FText.size()); }
    // Replaces the whole text: selection at the start, undo record cleared. A multi-line model turns
    // LF, CR and CR LF into CR LF.
    void SetText(std::u32string_view Text);
    // Replaces [Start, End) by S (already normalised for this model); answers the end of the
    // inserted text. The selection is left to the caller, clamped to the new length.
    int Replace(int Start, int End, std::u32string_view S, TEditUndo Undo);
    // The text a multi-line model would store for S (line breaks as CR LF).
    std::u32string Normalized(std::u32string_view S) const;
    // A position never lies inside a CR LF pair; this moves it to the pair's start.
    int Snap(int Pos) const;
    bool IsBreakAt(int Pos) const; // a CR LF pair starts at Pos

    // ---- Selection ----------------------------------------------------------------------------
    int Anchor() const { return FAnchor; }
    int Caret() const { return FCaret; }
    int SelStart() const { return FAnchor < FCaret ? FAnchor : FCaret; }
    int SelEnd() const { return FAnchor < FCaret ? FCaret : FAnchor; }
    bool HasSelection() const { return FAnchor != FCaret; }
    void Select(int Anchor, int Caret); // clamped and snapped

    // ---- Undo ---------------------------------------------------------------------------------
    bool CanUndo() const { return FUndo.Valid; }
    void EmptyUndo() { FUndo = TUndoRecord{}; }
    // Typing continues the last record only until the caret is moved some other way.
    void BreakUndoMerge() { FUndo.Mergeable = false; }
    // Takes back the last edit (an undo of an undo redoes it); answers the restored text's range.
    bool Undo(TEditRange& Restored);

    // ---- Words --------------------------------------------------------------------------------
    int NextWordStart(int Pos) const; // Ctrl+Right
    int PrevWordStart(int Pos) const; // Ctrl+Left
    TEditRange WordAt(int Pos) const; // double click

    // ---- Rows ---------------------------------------------------------------------------------
    int RowCount() const { return FRowCount; }
    int RowStart(int Row) const;
    int RowEnd(int Row) const; // without the line break
    bool RowEndsParagraph(int Row) const;
    int LastRowOfParagraph(int Pos) const; // the last row of the paragraph holding Pos
    // The row a position shows on. A position where a wrapped row ends is also the next row's
    // start; AtRowEnd picks the earlier row.
    int RowOfPos(int Pos, bool AtRowEnd = false) const;
    int RowWidth(int Row) const;
    int MaxRowWidth() const;
    int XOfPos(int Row, int Pos) const; // from the row's left edge; Pos clamped into the row
    int PosOfX(int Row, int X) const;   // the nearest character boundary of the row
    // The display characters of [From, To) within a row and their advances.
    void RowDisplay(int Row, int From, int To, std::u32string& Chars, std::vector<int>& Advances) const;
    // How many characters were measured so far: shows that an edit re-measures only what changed.
    uint64_t MeasuredChars() const { return FMeasuredChars; }

private:
    struct TPiece
    {
        int Start = 0; // in the paragraph
        int Len = 0;
        bool Tab = false;
        std::vector<int> Edges; // right edges from the piece's start
    };

    struct TPara
    {
        int Start = 0; // in the text
        int Len = 0;   // without the line break
        int FirstRow = 0;
        std::vector<TPiece> Pieces;
        std::vector<int> X;         // right edge of every character from the paragraph's start
        std::vector<int> RowStarts; // in the paragraph; the first is 0
        int Width() const { return X.empty() ? 0 : X.back(); }
    };

    struct TUndoRecord
    {
        bool Valid = false;
        bool Mergeable = false;
        int Pos = 0;
        std::u32string Removed;
        int Inserted = 0;
    };

    char32_t DisplayChar(char32_t Ch) const;
    // Lays out P keeping the measured pieces Head (at its start) and Tail (at its end, already
    // placed); only the text between them is measured.
    void LayoutParagraph(TPara& P, std::vector<TPiece> Head, std::vector<TPiece> Tail);
    void WrapParagraph(TPara& P);
    void RenumberRows(size_t FromPara);
    void RelayoutAll(bool Remeasure);
    size_t ParaOfPos(int Pos) const;
    size_t ParaOfRow(int Row) const;
    void RecordUndo(int Start, int End, std::u32string_view Removed, int Inserted, TEditUndo Mode);

    bool FMultiLine;
    std::u32string FText;
    std::vector<TPara> FParas;
    int FRowCount = 1;
    int FAnchor = 0;
    int FCaret = 0;
    TUndoRecord FUndo;
    TEditMeasure FMeasure;
    int FTabWidth = 32;
    char32_t FPasswordChar = 0;
    int FWrapWidth = 0;
    uint64_t FMeasuredChars = 0;
};
