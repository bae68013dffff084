/*
 * Turns typed digits into single-byte writes on a COM stream and takes them back one at a time.
 * AcceptsDigit vets a character, EnterDigit reads the byte at the cursor, composes the new value,
 * writes it and records the old one, and MoveEditPos then steps on; callers keep to that order.
 * UndoLastStep does the same read and write from the newest undo entry. Reads and writes share the
 * stream's own position, so byte access seeks first.
 */
#include "controls/ZQBinaryEditModel.h"

#include <cstdio>
#include <cstdlib>

#include "base/ZQStreamUtils.h"
#include "controls/ZQBinaryEditLayout.h"

namespace {
constexpr const char* KeyContext = "TZQBinaryEdit.KeyDown";
constexpr const char* UndoContext = "DoLastUndo";

// Ch must have passed ZQBinEditIsDigit, since a lower-case letter would give a wrong value. 'C'
// gives 67 - 65 + 10 = 12.
int32_t HexValue(Char Ch)
{
    return Ch <= '9' ? int32_t(Ch - '0') : int32_t(Ch - 'A' + 10);
}
} // namespace

String ZQBinEditByteText(uint8_t Value, TNumberFormat Format)
{
    char s[4];
    std::snprintf(s, sizeof s, Format == nfHex ? "%.2X" : "%.3d", unsigned(Value));
    return s;
}

bool ZQBinEditIsDigit(Char Ch, TNumberFormat Format)
{
    return (Ch >= '0' && Ch <= '9') || (Format == nfHex && Ch >= 'A' && Ch <= 'F');
}

uint8_t ZQBinEditComposeDigit(uint8_t Old, Char Ch, TNumberFormat Format, int32_t EditDigit)
{
    int32_t radix = ZQBinEditRadixWidth(Format);
    if (Format == nfHex) {
        // Digit 0 is the high nibble: 0x3C with 'A' gives shift 4 and keep 0x0F, so 0xA0 + 0x0C =
        // 0xAC. Digit 1 gives shift 0 and keep 0xF0.
        int32_t shift = (radix - EditDigit - 1) * 4;
        int32_t keep = 0xF << (EditDigit * 4);
        return uint8_t(((HexValue(Ch) << shift) + (Old & keep)) & 0xFF);
    }
    String t = ZQBinEditByteText(Old, nfDec);
    t[size_t(EditDigit)] = char(Ch);
    // The limit applies after each digit, not after the whole number: typing 200 over 199 goes
    // from "299" (stored as 255) to "205" and then "200".
    return uint8_t(Min(255, std::atoi(t.c_str())));
}

TZQBinaryEditModel::TZQBinaryEditModel(TObject* Sender) : FSender(Sender) {}

bool TZQBinaryEditModel::SetStream(IStream* Value)
{
    if (Value == FStream.Get())
        return false;
    // Taking the new reference first releases the old stream (closing a file nobody else holds).
    FStream = TComPtr<IStream>(Value);
    if (FStream)
        HRCheckObj(FStream->Seek(0, STREAM_SEEK_CUR, nullptr), FSender, "SetStream");
    FUndoList.Clear();
    FCursorPosition = 0;
    FEditDigit = 0;
    return true;
}

int64_t TZQBinaryEditModel::GetStreamSize() const
{
    return ZQStreamSize(FStream.Get());
}

bool TZQBinaryEditModel::SetStreamSize(int64_t Value)
{
    Value = Max<int64_t>(Value, 0);
    if (!FStream)
        return false;
    // Thinned only once the stream is smaller: a failed resize leaves every change undoable.
    bool shrinks = GetStreamSize() > Value;
    HRCheckObj(FStream->SetSize(uint64_t(Value)), FSender, "SetStreamSize");
    if (shrinks)
        LimitUndoPositions(Value);
    // Clamps against the new size, so it has to follow SetSize.
    LimitCursorPos();
    return true;
}

int64_t TZQBinaryEditModel::ClampPosition(int64_t Value) const
{
    return ZQBinEditBound(Value, 0, GetStreamSize() - 1);
}

bool TZQBinaryEditModel::SetNumberFormat(TNumberFormat Value)
{
    if (Value == FNumberFormat)
        return false;
    FNumberFormat = Value;
    FRadixWidth = ZQBinEditRadixWidth(Value);
    // Digit 2 exists only in decimal, so switching to hex there restarts at 0; digits 0 and 1
    // carry over.
    if (FEditDigit >= FRadixWidth)
        FEditDigit = 0;
    return true;
}

bool TZQBinaryEditModel::AcceptsDigit(Char Ch) const
{
    return !FReadOnly && ZQBinEditIsDigit(Ch, FNumberFormat) && GetStreamSize() > 0;
}

uint8_t TZQBinaryEditModel::ReadByteAt(int64_t& Position, const char* Context) const
{
    // The caller's position is replaced by the one the stream reports. The read then moves the
    // stream on by one byte, which is why WriteByteAt has to seek again.
    Position = SeekTo(Position, Context);
    uint8_t b = 0;
    ReadBytes(&b, 1, Context);
    return b;
}

void TZQBinaryEditModel::WriteByteAt(int64_t& Position, uint8_t Value, const char* Context)
{
    Position = SeekTo(Position, Context);
    ZQSafeStreamWrite(FStream.Get(), &Value, 1, Context);
}

std::optional<TZQBinEditByteChange> TZQBinaryEditModel::EnterDigit(Char Ch)
{
    uint8_t old = ReadByteAt(FCursorPosition, KeyContext);
    uint8_t now = ZQBinEditComposeDigit(old, Ch, FNumberFormat, FEditDigit);
    if (now == old)
        return std::nullopt;
    WriteByteAt(FCursorPosition, now, KeyContext);
    // Added after the write, so a write that raises leaves no entry behind.
    FUndoList.Add(new TZQBinEditUndoEntry(FCursorPosition, old));
    return TZQBinEditByteChange{FCursorPosition, now, old};
}

void TZQBinaryEditModel::MoveEditPos()
{
    if (++FEditDigit <= FRadixWidth - 1)
        return;
    if (FCursorPosition < GetStreamSize() - 1)
        ++FCursorPosition;
    FEditDigit = 0;
}

TZQBinEditUndoEntry* TZQBinaryEditModel::GetUndoEntry(int32_t Index) const
{
    return static_cast<TZQBinEditUndoEntry*>(FUndoList.GetItem(Index));
}

bool TZQBinaryEditModel::UndoLastStep(int64_t& Position, TZQBinEditByteChange& Change)
{
    int32_t last = FUndoList.GetCount() - 1;
    if (last < 0)
        return false;
    TZQBinEditUndoEntry* entry = GetUndoEntry(last);
    Position = entry->GetStreamPosition();
    uint8_t current = ReadByteAt(Position, UndoContext);
    uint8_t original = entry->GetOriginalValue();
    WriteByteAt(Position, original, UndoContext);
    FUndoList.Delete(last);
    Change = TZQBinEditByteChange{Position, current, original};
    return true;
}

void TZQBinaryEditModel::LimitUndoPositions(int64_t MaxPosition)
{
    // Runs backwards because deleting an entry moves the later ones down. With a MaxPosition of
    // 10, an entry at 10 goes and one at 9 stays.
    for (int32_t i = FUndoList.GetCount() - 1; i >= 0; --i)
        if (GetUndoEntry(i)->GetStreamPosition() >= MaxPosition)
            FUndoList.Delete(i);
}

int64_t TZQBinaryEditModel::SeekTo(int64_t Position, const char* Context) const
{
    uint64_t reached = 0;
    // A missing stream becomes E_POINTER and so takes the same error path as a failed seek.
    HRCheckObj(FStream ? FStream->Seek(Position, STREAM_SEEK_SET, &reached) : E_POINTER, FSender, Context);
    return int64_t(reached);
}

void TZQBinaryEditModel::ReadBytes(void* Buffer, uint32_t Count, const char* Context) const
{
    ZQSafeStreamRead(FStream.Get(), Buffer, Count, Context);
}
