// The package's rich edit driven by random input: the text it starts from comes through its
// Lines (formatted text when it looks like it, else plain), then keys, typed characters, clicks,
// drags, selections, character and paragraph formats with any values, undo and redo, clipboard
// commands, sizes and word-wrap changes. After every step the window must keep its invariants:
//   the selection lies within the text
//   the lines cover the text in order, from 0, without gaps
//   the text the window answers is the text of the document it hands out
// Errors reading the start text are allowed (they raise EReadError); crashes, sanitizer findings
// and broken invariants abort.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "cmmctrls/ZQCmmCtrls.h"
#include "fuzz/FuzzForm.h"
#include "platform/vcl/StringStream.h"
#include "platform/win/RichEdit.h"
#include "platform/win/Windows.h"

namespace {

struct TInput
{
    const uint8_t* Data;
    size_t Size, Pos = 0;
    bool More() const { return Pos < Size; }
    uint8_t Byte() { return Pos < Size ? Data[Pos++] : 0; }
    int32_t I32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= uint32_t(Byte()) << (8 * i);
        return int32_t(v);
    }
};

void Pump()
{
    Application->ProcessMessages();
}

void Fail(const char* What)
{
    std::fprintf(stderr, "invariant broken: %s\n", What);
    std::abort();
}

void Check(TZQRichedit* R)
{
    HWND h = R->GetHandle();
    CHARRANGE sel;
    SendMessage(h, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&sel));
    std::u32string text = Utf8ToUtf32(R->GetText());
    int length = 0;
    for (size_t i = 0; i < text.size(); ++i)
        length += !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
    if (sel.cpMin < 0 || sel.cpMin > sel.cpMax || sel.cpMax > length)
        Fail("selection outside the text");
    int lines = int(SendMessage(h, EM_GETLINECOUNT, 0, 0));
    if (lines < 1 || SendMessage(h, EM_LINEINDEX, 0, 0) != 0)
        Fail("the first line does not start the text");
    for (int l = 1; l < lines; ++l)
        if (SendMessage(h, EM_LINEINDEX, WPARAM(l), 0) <= SendMessage(h, EM_LINEINDEX, WPARAM(l - 1), 0))
            Fail("lines out of order");
    TRichDocument doc = R->GetDocument();
    String joined;
    for (size_t p = 0; p < doc.Paragraphs.size(); ++p) {
        if (p > 0)
            joined += "\r\n";
        for (const TRichRun& run : doc.Paragraphs[p].Runs)
            joined += run.Text;
    }
    if (joined != R->GetText())
        Fail("the document and the text differ");
}

void Step(TInput& In, TZQRichedit* R)
{
    HWND h = R->GetHandle();
    static const WORD keys[] = {VK_LEFT, VK_RIGHT,  VK_UP,   VK_DOWN,   VK_HOME, VK_END,   VK_PRIOR,
                                VK_NEXT, VK_DELETE, VK_BACK, VK_RETURN, VK_TAB,  VK_INSERT};
    switch (In.Byte() % 12) {
    case 0: {
        WORD key = keys[In.Byte() % (sizeof keys / sizeof keys[0])];
        uint8_t mods = In.Byte();
        if (mods & 1)
            ZQInputKey(VK_SHIFT, true);
        if (mods & 2)
            ZQInputKey(VK_CONTROL, true);
        ZQInputKey(key, true);
        ZQInputKey(key, false);
        if (mods & 2)
            ZQInputKey(VK_CONTROL, false);
        if (mods & 1)
            ZQInputKey(VK_SHIFT, false);
        break;
    }
    case 1: {
        static const char32_t chars[] = {U'a', U' ', U'\u00E9', U'\u2028', U'\t', U'\u4E2D', U'x',
                                         1,    3,    22,        24,        25,    26};
        ZQInputChar(chars[In.Byte() % (sizeof chars / sizeof chars[0])]);
        break;
    }
    case 2: {
        int x = In.Byte() % 220, y = In.Byte() % 140;
        TPoint p = R->ClientToScreen(TPoint{x, y});
        ZQInputMouseMove(p.x, p.y);
        ZQInputMouseButton(p.x, p.y, zmbLeft, true);
        TPoint q = R->ClientToScreen(TPoint{In.Byte() % 240, In.Byte() % 160});
        ZQInputMouseMove(q.x, q.y);
        ZQInputMouseButton(q.x, q.y, zmbLeft, false);
        break;
    }
    case 3: SendMessage(h, EM_SETSEL, WPARAM(In.I32() % 4096), LPARAM(In.I32() % 4096)); break;
    case 4: {
        CHARFORMAT2 cf;
        cf.dwMask = DWORD(In.I32());
        cf.dwEffects = DWORD(In.I32());
        cf.yHeight = In.I32();
        cf.crTextColor = COLORREF(In.I32());
        cf.bCharSet = In.Byte();
        for (int i = 0; i < 3; ++i)
            cf.szFaceName[i] = char('A' + In.Byte() % 26);
        SendMessage(h, EM_SETCHARFORMAT, In.Byte() % 5, reinterpret_cast<LPARAM>(&cf));
        break;
    }
    case 5: {
        PARAFORMAT2 pf;
        pf.dwMask = DWORD(In.I32());
        pf.wNumbering = WORD(In.Byte() % 3);
        pf.dxStartIndent = In.I32();
        pf.dxRightIndent = In.I32();
        pf.dxOffset = In.I32();
        pf.wAlignment = WORD(In.Byte() % 6);
        SendMessage(h, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf));
        break;
    }
    case 6: SendMessage(h, In.Byte() & 1 ? EM_UNDO : EM_REDO, 0, 0); break;
    case 7: {
        static const UINT clip[] = {WM_COPY, WM_CUT, WM_PASTE, WM_CLEAR};
        SendMessage(h, clip[In.Byte() % 4], 0, 0);
        break;
    }
    case 8: R->SetBounds(5, 5, 1 + In.Byte() % 300, 1 + In.Byte() % 200); break;
    case 9: R->SetWordWrap(!R->GetWordWrap()); break;
    case 10: R->SetScrollBars(TScrollStyle(In.Byte() % 4)); break;
    case 11: R->SetMaxLength(In.Byte() % 64); break;
    }
    Pump();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    TForm* form = ZQFuzzForm(600, 500);

    TInput in{Data, Size};
    size_t startLength = std::min<size_t>(in.Byte() * 16u, Size - std::min(Size, in.Pos));
    std::string start(reinterpret_cast<const char*>(Data + in.Pos), startLength);
    in.Pos += startLength;

    auto* r = new TZQRichedit(form);
    r->SetParent(form);
    r->SetBounds(5, 5, 240, 160);
    r->SetPlainText(in.Byte() & 1);
    r->SetFocus();
    TStringStream bytes(start);
    try {
        r->GetLines()->LoadFromStream(&bytes);
    } catch (const EReadError&) {
        // The start text was refused; the rich edit stays empty.
    }
    Pump();
    Check(r);
    for (int steps = 0; in.More() && steps < 64; ++steps) {
        Step(in, r);
        Check(r);
    }
    delete r;
    Pump();
    return 0;
}
