// The binary editor driven by random input: keys with modifiers, clicks, wheel notches, sizes,
// formats, cursor requests, stream sizes, undo, scroll messages and stream calls that fail, over a
// stream of random content and of any size up to 2^40 bytes. After every step the editor must
// keep its invariants:
//   0 <= TopLine <= max(0, LineCount - VisibleLines)
//   0 <= CursorPosition <= max(0, size - 1)
//   0 <= EditDigit < RadixWidth
//   no undo entry at or beyond the size
//   LineCount = ceil(size / BytesPerLine) while BytesPerLine > 0 and no stream call failed
// Errors the stream reports are allowed (they raise EZQException); crashes, sanitizer findings and
// broken invariants abort.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "base/ZQException.h"
#include "base/ZQInterfacedObject.h"
#include "controls/ZQBinaryEdit.h"
#include "fuzz/FuzzForm.h"
#include "platform/win/Windows.h"
#include "tests/support/TestStream.h"

namespace {

// Reads the input front to back; past its end every value is 0.
struct TInput
{
    const uint8_t* Data;
    size_t Size, Pos = 0;
    bool More() const { return Pos < Size; }
    uint8_t Byte() { return Pos < Size ? Data[Pos++] : 0; }
    uint32_t U16() { return uint32_t(Byte()) | (uint32_t(Byte()) << 8); }
    int64_t I64()
    {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v |= uint64_t(Byte()) << (8 * i);
        return int64_t(v);
    }
};

void Pump()
{
    Application->ProcessMessages();
}

void Fail(const char* What, TZQBinaryEdit* E, int64_t Size)
{
    std::fprintf(
        stderr,
        "invariant broken: %s (top %lld, lines %lld, visible %d, per line %d, cursor %lld, size %lld, "
        "digit %d/%d)\n",
        What, (long long)E->GetTopLine(), (long long)E->GetLineCount(), E->GetVisibleLines(),
        E->GetBytesPerLine(), (long long)E->GetCursorPosition(), (long long)Size, E->GetEditDigit(),
        E->GetRadixWidth());
    std::abort();
}

void Check(TZQBinaryEdit* E, const TTestStream* S, bool Failed)
{
    int64_t size = S->Size();
    if (E->GetTopLine() < 0 || E->GetTopLine() > Max<int64_t>(0, E->GetLineCount() - E->GetVisibleLines()))
        Fail("top line out of range", E, size);
    if (E->GetCursorPosition() < 0 || E->GetCursorPosition() > Max<int64_t>(0, size - 1))
        Fail("cursor outside the stream", E, size);
    if (E->GetEditDigit() < 0 || E->GetEditDigit() >= E->GetRadixWidth())
        Fail("digit index out of range", E, size);
    for (int32_t i = 0; i < E->GetUndoCount(); ++i)
        if (E->GetUndoEntry(i)->GetStreamPosition() >= size)
            Fail("undo entry beyond the stream", E, size);
    int32_t perLine = E->GetBytesPerLine();
    if (!Failed && perLine > 0 && E->GetLineCount() != (size + perLine - 1) / perLine)
        Fail("line count does not fit the size", E, size);
}

const WORD Keys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_HOME, VK_END,  '0',
                     '5',     '9',      'A',   'C',     'F',      'G',     VK_TAB,  VK_SPACE};

void Press(WORD Vk, uint8_t Modifiers)
{
    const WORD mods[] = {VK_SHIFT, VK_CONTROL, VK_MENU};
    for (int i = 0; i < 3; ++i)
        if (Modifiers & (1 << i))
            ZQInputKey(mods[i], true);
    ZQInputKey(Vk, true);
    Pump();
    ZQInputKey(Vk, false);
    for (int i = 2; i >= 0; --i)
        if (Modifiers & (1 << i))
            ZQInputKey(mods[i], false);
    Pump();
}

void Step(TInput& In, TZQBinaryEdit* E, TTestStream* S, bool& Failed)
{
    TPoint origin = E->ClientToScreen(TPoint{0, 0});
    switch (In.Byte() % 14) {
    case 0: {
        WORD vk = Keys[In.Byte() % (sizeof Keys / sizeof Keys[0])];
        Press(vk, In.Byte() & 7);
        break;
    }
    case 1: {
        int x = int(In.U16() % 380) - 10, y = int(In.U16() % 280) - 10;
        TZQMouseButton b = TZQMouseButton(In.Byte() % 3);
        ZQInputMouseMove(origin.x + x, origin.y + y);
        ZQInputMouseButton(origin.x + x, origin.y + y, b, true);
        Pump();
        ZQInputMouseButton(origin.x + x, origin.y + y, b, false);
        Pump();
        break;
    }
    case 2:
        ZQInputWheel(origin.x + 5, origin.y + 5, (int(In.Byte()) - 128) * 3);
        Pump();
        break;
    case 3:
        E->SetBounds(E->GetLeft(), E->GetTop(), int(In.U16() % 360), int(In.U16() % 260));
        Pump();
        break;
    case 4: E->SetCursorPosition(In.Byte() & 1 ? In.I64() : int64_t(In.U16()) - 100); break;
    case 5: E->SetStreamSize(In.Byte() & 1 ? In.I64() % (int64_t(1) << 41) : int64_t(In.U16()) - 100); break;
    case 6: E->SetNumberFormat(E->GetNumberFormat() == nfHex ? nfDec : nfHex); break;
    case 7: E->SetReadOnly(!E->GetReadOnly()); break;
    case 8:
        if (In.Byte() & 1)
            E->Undo();
        else
            E->UndoAll();
        break;
    case 9: SendMessage(E->GetHandle(), WM_VSCROLL, In.Byte() % 10, 0); break;
    case 10:
        E->SetFrameSpace(In.Byte() % 40);
        E->SetMiddleSpace(In.Byte() % 60);
        break;
    case 11:
        // Every call, or every call but Stat, so that the size may still be known.
        if (S->FailRead)
            S->SetFailAll(false);
        else {
            S->SetFailAll(true);
            S->FailStat = In.Byte() & 1;
        }
        Failed = true;
        break;
    case 12: E->GetFont()->SetHeight(-int(8 + In.Byte() % 16)); break;
    default:
        InvalidateRect(E->GetHandle(), nullptr, FALSE);
        UpdateWindow(E->GetHandle());
        break;
    }
    Pump();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    TForm* form = ZQFuzzForm(600, 500);

    TInput in{Data, Size};
    int64_t size = in.Byte() & 1 ? in.I64() % (int64_t(1) << 40) : int64_t(in.U16() % 4096);
    size = size < 0 ? -size : size;
    std::vector<uint8_t> seed;
    for (int n = in.Byte(); n > 0 && in.More(); --n)
        seed.push_back(in.Byte());
    if (seed.empty())
        seed.push_back(0);

    auto* e = new TZQBinaryEdit(form);
    e->SetParent(form);
    e->GetFont()->SetName("DejaVu Sans Mono");
    e->SetBounds(5, 5, 300, 200);
    e->SetFocus();
    // Content: the seed bytes repeated.
    auto* stream =
        new TTestStream(size, [seed](int64_t Pos) { return seed[size_t(Pos % int64_t(seed.size()))]; });
    TComPtr<IStream> held(static_cast<IStream*>(stream));
    e->SetStream(held.Get());
    Pump();
    bool failed = false;
    for (int steps = 0; in.More() && steps < 64; ++steps) {
        try {
            Step(in, e, stream, failed);
        } catch (const EZQException&) {
            // A stream call failed on purpose.
        }
        Check(e, stream, failed);
    }
    delete e;
    Pump();
    return 0;
}
