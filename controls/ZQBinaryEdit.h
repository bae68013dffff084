// TZQBinaryEdit: shows the bytes of a stream as two-digit hexadecimal or three-digit decimal
// numbers beside their characters, moves a byte cursor with keys, mouse and wheel, overwrites
// bytes digit by digit straight into the stream, and undoes the changes byte by byte. The stream
// is any IStream the application hands over, or a file the control opens itself; it is never
// loaded into memory, so files of any size (also beyond 4 GiB) scroll and edit to their end.
#pragma once

#include "base/ZQControlMixins.h"
#include "base/ZQCtlBase.h"
#include "controls/ZQBinaryEditLayout.h"
#include "controls/ZQBinaryEditModel.h"
#include "platform/vcl/Event.h"

#include <memory>

class TZQBinaryEdit;

// NewPosition is the full 64-bit cursor position.
using TCursorPosChangedEvent = TEvent<void(TObject* Sender, const int64_t NewPosition)>;
// A byte that a typed digit changed (Value the new, OriginalValue the old value), or that an undo
// step restored (Value the replaced, OriginalValue the restored value).
using TBinEditByteChangeEvent =
    TEvent<void(TZQBinaryEdit* Sender, const int64_t StreamPosition, uint8_t Value, uint8_t OriginalValue)>;

using TZQBinaryEditBase = TZQDropTargetMixin<TZQFramedWinControl>;

class TZQBinaryEdit : public TZQBinaryEditBase
{
    ZQ_CLASS(TZQBinaryEdit)
public:
    explicit TZQBinaryEdit(TComponent* AOwner);
    ~TZQBinaryEdit() override;
    void Loaded() override;

    // Opens the file for reading and writing, or for reading only (typed digits then raise on
    // writing; ReadOnly stays as it is), and edits it from its start. A file that cannot be opened
    // raises the framework's file-open error and leaves the current stream.
    void OpenFile(const String& FileName, const bool OpenReadOnly);
    // One step back; the cursor goes to the restored byte. False when there was nothing to undo.
    bool Undo();
    // Every step back; the cursor goes to the oldest changed byte. False when there was nothing.
    bool UndoAll();

    IStream* GetStream() const { return FModel.GetStream(); }
    void SetStream(IStream* Value);
    int64_t GetStreamSize() const { return FModel.GetStreamSize(); }
    void SetStreamSize(int64_t Value);
    int64_t GetCursorPosition() const { return FModel.GetCursorPosition(); }
    void SetCursorPosition(const int64_t Value);
    int32_t GetFrameSpace() const { return FFrameSpace; }
    void SetFrameSpace(int32_t Value);
    int32_t GetMiddleSpace() const { return FMiddleSpace; }
    void SetMiddleSpace(int32_t Value);
    bool GetReadOnly() const { return FModel.GetReadOnly(); }
    void SetReadOnly(bool Value) { FModel.SetReadOnly(Value); }
    TNumberFormat GetNumberFormat() const { return FModel.GetNumberFormat(); }
    void SetNumberFormat(TNumberFormat Value);
    TColor GetHighLightColor() const { return FHighLightColor; }
    void SetHighLightColor(TColor Value);
    // The package's About text; not published for this control.
    String GetAbout() const;
    void SetAbout(const String&) {}

    // The state of the view and of the digit entry, for the application and for tests.
    int64_t GetTopLine() const { return FTopLine; }
    int32_t GetBytesPerLine() const { return FBytesPerLine; }
    int32_t GetVisibleLines() const { return FVisibleLines; }
    int64_t GetLineCount() const { return FLineCount; }
    int32_t GetCharWidth() const { return FCharWidth; }
    int32_t GetLineHeight() const { return FLineHeight; }
    int32_t GetRadixWidth() const { return FModel.GetRadixWidth(); }
    int32_t GetEditDigit() const { return FModel.GetEditDigit(); }
    int32_t GetUndoCount() const { return FModel.GetUndoCount(); }
    TZQBinEditUndoEntry* GetUndoEntry(int32_t Index) const { return FModel.GetUndoEntry(Index); }
    String CharNumAsStr(const Char Value) const { return FModel.CharNumAsStr(uint8_t(Value)); }

    TCursorPosChangedEvent OnCursorPosChanged;
    TBinEditByteChangeEvent OnStreamContentsChanged;
    TBinEditByteChangeEvent OnAfterUndo;

protected:
    // Opens the first dropped file for reading and writing; further files are ignored.
    virtual void DroppedFilesAction(const TStrings* Files);
    void DroppedFilesDefault(const TStrings* Files) override { DroppedFilesAction(Files); }
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void Paint() override;
    void PaintWindow(HDC Dc) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Dispatch(TMessage& Message) override;

    void WMSize(TWMSize Message);
    void WMVScroll(TWMScroll Message);
    void WMSetFocus(TWMSetFocus Message);
    void WMKillFocus(TWMKillFocus Message);
    void CMFontChanged(TMessage& Message);
    void CMMouseWheel(TCMMouseWheel Message);
    void CMWantSpecialKey(TCMWantSpecialKey Message);

    // Font metrics (CharWidth, LineHeight, the minimum width), then the size-dependent ones.
    void CalcFontDependent();
    // BytesPerLine, VisibleLines, LineCount; clamps TopLine and sets up the scroll bar.
    void CalcSizeDependent();
    void FitTopLineToPage();
    // Scrolls as little as possible to show the cursor's line; no repaint, no scroll bar.
    void AdjustVisiblePage();
    void SetupVScrollBar();
    void SetVScrollBarPos();
    // The view scrolling operations; they change only TopLine.
    void Scroll(TZQBinEditScroll Op)
    {
        FTopLine = ZQBinEditScrolled(Op, FTopLine, FLineCount, FVisibleLines);
    }
    // One undo step with its event. False when there was nothing to undo.
    bool DoLastUndo(int64_t& Position);
    void CursorPosChanged();
    void LimitCursorPos() { FModel.LimitCursorPos(); }

private:
    TZQBinEditMetrics Metrics() const;
    // Fills the client area at once with the canvas's current brush (before a relayout).
    void EraseClientArea();
    void UpdateScrollArrows();
    // The cursor moves of the keys without modifiers; answers the requested position.
    int64_t CursorForKey(Word Key, bool& Known);
    // Paints one visible line: Count bytes of the stream in Buffer, padded with spaces to a line.
    void PaintLine(int32_t Row, const uint8_t* Buffer, int32_t Count, int32_t ClientWidth);
    // The numbers of a line as one text call, each cell's digits where a call per cell puts them.
    void PaintNumbers(int32_t Row, const uint8_t* Buffer, int32_t Count);
    // Marks what shows the byte at Position for repainting, if it is visible: its number cell, and
    // its character with the rest of its line's character column, which moves when a character of
    // another width takes its place.
    void InvalidateByte(int64_t Position);
    // After a key or a click: everything when the view scrolled, else the bytes it touched.
    void InvalidateChange(int64_t OldTopLine, std::initializer_list<int64_t> Bytes);

    TZQBinaryEditModel FModel{this};
    int64_t FTopLine = 0;
    int32_t FMiddleSpace = 10;
    int32_t FFrameSpace = 2;
    TColor FHighLightColor = clRed;
    int32_t FCharWidth = 1;
    int32_t FLineHeight = 1;
    int32_t FBytesPerLine = 0;
    int32_t FVisibleLines = 0;
    int64_t FLineCount = 0;
};
