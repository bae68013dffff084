// TZQBinaryEditModel: what a binary editor edits, without any window: the stream, the byte cursor,
// the number format and its digit entry, and the undo list of changed bytes. Every change goes
// straight into the stream; nothing of the stream is kept in memory. The control on top
// (TZQBinaryEdit) adds the view and fires the events, so that a user's handler runs after the
// model has finished its step.
#pragma once

#include <optional>

#include "base/ZQObjectList.h"
#include "controls/ZQBinaryEditUndoEntry.h"
#include "platform/vcl/StreamIntf.h"

enum TNumberFormat { nfHex, nfDec };

// A byte changed by a typed digit or by an undo step: where, the value it has now and the value
// it had before.
struct TZQBinEditByteChange
{
    int64_t Position = 0;
    uint8_t Value = 0;
    uint8_t OriginalValue = 0;
};

// The number text of a byte: "%.2X" for nfHex ("0A", "FF"), "%.3d" for nfDec ("007").
String ZQBinEditByteText(uint8_t Value, TNumberFormat Format);
// Digits per byte: 2 for nfHex, 3 for nfDec.
constexpr int32_t ZQBinEditRadixWidth(TNumberFormat Format)
{
    return int32_t(Format) + 2;
}
// Whether Ch ('0'..'9', or 'A'..'F' with nfHex; upper case) is a digit of the format.
bool ZQBinEditIsDigit(Char Ch, TNumberFormat Format);
// Old with digit number EditDigit (0: the leftmost) replaced by Ch. A decimal text above 255
// ("307") gives 255.
uint8_t ZQBinEditComposeDigit(uint8_t Old, Char Ch, TNumberFormat Format, int32_t EditDigit);

class TZQBinaryEditModel
{
public:
    // Sender is the object that the errors of stream calls name (the control).
    explicit TZQBinaryEditModel(TObject* Sender);
    TZQBinaryEditModel(const TZQBinaryEditModel&) = delete;
    TZQBinaryEditModel& operator=(const TZQBinaryEditModel&) = delete;

    // ---- Stream ----
    IStream* GetStream() const { return FStream.Get(); }
    // False when Value is the stream already held. Otherwise the model holds Value (releasing the
    // previous one), asks it for its position and starts afresh: empty undo list, cursor and digit
    // 0. When the stream cannot tell its position the error is raised with Value already held and
    // nothing else reset.
    bool SetStream(IStream* Value);
    // Asked of the stream afresh each time; 0 without a stream.
    int64_t GetStreamSize() const;
    // A negative size counts as 0. Without a stream nothing happens (false). Otherwise undo entries
    // at or beyond the new size go, the stream is resized and the cursor clamped; the digit index
    // stays. When resizing fails the thinned undo list stays thinned and the cursor unclamped.
    bool SetStreamSize(int64_t Value);

    // ---- Cursor ----
    int64_t GetCursorPosition() const { return FCursorPosition; }
    // Stores the position clamp of Value.
    void SetCursorPosition(int64_t Value) { FCursorPosition = ClampPosition(Value); }
    // Into 0 .. size - 1, or 0 for an empty or absent stream.
    int64_t ClampPosition(int64_t Value) const;
    void LimitCursorPos() { SetCursorPosition(FCursorPosition); }

    // ---- Format and digits ----
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    TNumberFormat GetNumberFormat() const { return FNumberFormat; }
    // False when unchanged. A digit index past the new format's digits starts the byte again.
    bool SetNumberFormat(TNumberFormat Value);
    int32_t GetRadixWidth() const { return FRadixWidth; }
    int32_t GetEditDigit() const { return FEditDigit; }
    void ResetEditDigit() { FEditDigit = 0; }
    String CharNumAsStr(uint8_t Value) const { return ZQBinEditByteText(Value, FNumberFormat); }
    // Whether a typed Ch edits: not read-only, at least one byte, and a digit of the format.
    bool AcceptsDigit(Char Ch) const;
    // Replaces the digit under the cursor with Ch (which AcceptsDigit) in the stream. Answers the
    // change when the byte's value changed (with an undo entry added), nothing when the digit was
    // already there. The digit index does not move: MoveEditPos does that.
    std::optional<TZQBinEditByteChange> EnterDigit(Char Ch);
    // The next digit; after the byte's last digit the next byte, or the same byte again at the end.
    void MoveEditPos();

    // ---- Undo ----
    int32_t GetUndoCount() const { return FUndoList.GetCount(); }
    TZQBinEditUndoEntry* GetUndoEntry(int32_t Index) const;
    // Restores the byte of the newest entry and removes the entry. False (Position untouched) when
    // there is none. Position becomes the entry's position; Change holds the value replaced and
    // the value restored. A failed stream call leaves the entry in the list.
    bool UndoLastStep(int64_t& Position, TZQBinEditByteChange& Change);
    // Deletes every entry at or beyond MaxPosition; the others keep their order.
    void LimitUndoPositions(int64_t MaxPosition);

    // ---- Reading for the view ----
    // Moves the stream to Position (error context Context) and answers where it went.
    int64_t SeekTo(int64_t Position, const char* Context) const;
    // Reads exactly Count bytes at the stream's position or raises naming Context.
    void ReadBytes(void* Buffer, uint32_t Count, const char* Context) const;

private:
    uint8_t ReadByteAt(int64_t& Position, const char* Context) const;
    void WriteByteAt(int64_t& Position, uint8_t Value, const char* Context);

    TObject* FSender;
    TComPtr<IStream> FStream;
    // Oldest entry first; the list owns and frees its entries.
    TZQObjectList FUndoList{true, true, false, nullptr, false};
    int64_t FCursorPosition = 0;
    bool FReadOnly = false;
    TNumberFormat FNumberFormat = nfHex;
    int32_t FRadixWidth = ZQBinEditRadixWidth(nfHex);
    int32_t FEditDigit = 0;
};
