// The rich-edit window class's messages: streaming formatted and plain text in and out, the
// protection of text and what EM_GETCHARFORMAT tells about a mixed selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/win/RichEdit.h"
#include "platform/win/Windows.h"
#include "tests/support/TestWindows.h"

namespace {
constexpr const char* ParentClass = "ZQRichEditTestParent";
// The window procedure is a plain function without access to the fixture, so what it records and
// answers lives in globals. SetUp clears this list and the answer before each test.
std::vector<int> GNotes;    // codes of the WM_NOTIFY messages the parent got
LRESULT GProtectAnswer = 0; // what the parent answers to EN_PROTECTED
CHARRANGE GProtectRange;

// Stands in for the application around the control. The cast to ENPROTECTED works because that
// structure begins with the NMHDR. A nonzero answer to EN_PROTECTED refuses the change, zero lets
// it pass.
LRESULT ParentProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    if (Msg == WM_NOTIFY) {
        auto* h = reinterpret_cast<NMHDR*>(LParam);
        GNotes.push_back(h->code);
        if (h->code == EN_PROTECTED) {
            GProtectRange = reinterpret_cast<ENPROTECTED*>(h)->chrg;
            return GProtectAnswer;
        }
        return 0;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

// Serves both directions: Out appends to Data, In advances Read. Since Out leaves Read at 0, a
// buffer filled by streaming out can be streamed in directly.
struct TBytes
{
    std::string Data;
    size_t Read = 0;
};

// Moves at most seven bytes a call, so that the transfer takes many calls.
DWORD Out(DWORD_PTR Cookie, BYTE* Buffer, LONG Cb, LONG* Pcb)
{
    auto* b = reinterpret_cast<TBytes*>(Cookie);
    LONG n = std::min<LONG>(Cb, 7);
    b->Data.append(reinterpret_cast<const char*>(Buffer), size_t(n));
    *Pcb = n;
    // Zero tells the control to go on; a nonzero result would abort the stream.
    return 0;
}

DWORD In(DWORD_PTR Cookie, BYTE* Buffer, LONG Cb, LONG* Pcb)
{
    auto* b = reinterpret_cast<TBytes*>(Cookie);
    // Once all is read, n is 0, and a transfer of zero bytes is how the control learns of the end.
    // Ten bytes arrive as 7, 3, 0.
    size_t n = std::min({size_t(Cb), size_t(7), b->Data.size() - b->Read});
    std::memcpy(Buffer, b->Data.data() + b->Read, n);
    b->Read += n;
    *Pcb = LONG(n);
    return 0;
}

class RichEditMessages : public ::testing::Test
{
protected:
    // The order matters: the reset comes first, the class must be registered before the parent is
    // created, and NewRich needs the parent's handle.
    void SetUp() override
    {
        ZQResetWindowSystem();
        GNotes.clear();
        GProtectAnswer = 0;
        ZQRegisterTestWindowClass(ParentClass, ParentProc, COLOR_BTNFACE);
        Parent = CreateWindowEx(0, ParentClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 500, 300, nullptr, nullptr,
                                nullptr, nullptr);
        Rich = NewRich();
    }
    void TearDown() override { ZQResetWindowSystem(); }
    HWND NewRich()
    {
        HWND h = CreateWindowEx(0, RICHEDIT_CLASS, "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 300, 200,
                                Parent, nullptr, nullptr, nullptr);
        // Handles the messages that creation left in the queue, so that a test starts with a
        // settled window.
        ZQPumpWindowMessages();
        return h;
    }
    // In character positions, "plain " is 0 to 6, "bold" 6 to 10, the paragraph end takes one, and
    // "item" is 11 to 15. The selections in the tests rely on these numbers.
    static TRichDocument Doc()
    {
        TRichCharFormat bold;
        bold.Effects = RICH_BOLD;
        TRichDocument d;
        d.Paragraphs.resize(2);
        d.Paragraphs[0].Runs = {{"plain ", TRichCharFormat{}}, {"bold", bold}};
        d.Paragraphs[1].Format.Bullet = true;
        d.Paragraphs[1].Runs = {{"item", TRichCharFormat{}}};
        return d;
    }
    TRichDocument Get(HWND H)
    {
        TRichDocument d;
        SendMessage(H, EM_GETDOCUMENT, 0, reinterpret_cast<LPARAM>(&d));
        return d;
    }
    std::string Text(HWND H)
    {
        char buf[256] = {};
        SendMessage(H, WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf));
        return buf;
    }
    // Sends one stream request with the callback that fits its direction. The result is the count
    // the control returns; the error is read from the structure after the call, as the control
    // reports it there.
    LRESULT Stream(HWND H, UINT Msg, WPARAM Format, TBytes& B, DWORD* Error = nullptr)
    {
        EDITSTREAM es;
        es.dwCookie = reinterpret_cast<DWORD_PTR>(&B);
        es.pfnCallback = Msg == EM_STREAMIN ? In : Out;
        LRESULT r = SendMessage(H, Msg, Format, reinterpret_cast<LPARAM>(&es));
        if (Error)
            *Error = es.dwError;
        return r;
    }
    HWND Parent = nullptr, Rich = nullptr;
};
} // namespace

TEST_F(RichEditMessages, StreamsCarryFormattedAndPlainText)
{
    TRichDocument doc = Doc();
    SendMessage(Rich, EM_SETDOCUMENT, 0, reinterpret_cast<LPARAM>(&doc));
    EXPECT_EQ(Text(Rich), "plain bold\r\nitem");
    TBytes rtf;
    EXPECT_GT(Stream(Rich, EM_STREAMOUT, SF_RTF, rtf), 20);
    // rfind with position 0 can match at the start only, so this tests for a prefix.
    EXPECT_EQ(rtf.Data.rfind("{\\rtf1", 0), 0u);
    HWND other = NewRich();
    // 10 characters, 1 for the paragraph end and 4 for "item" make 15.
    EXPECT_EQ(Stream(other, EM_STREAMIN, SF_RTF, rtf), 15);
    EXPECT_EQ(Get(other), Get(Rich));

    TBytes plain;
    Stream(Rich, EM_STREAMOUT, SF_TEXT, plain);
    // Streamed text ends every paragraph with a line feed, whereas WM_GETTEXT puts \r\n between
    // paragraphs and nothing after the last.
    EXPECT_EQ(plain.Data, "plain bold\nitem\n");
    // Only the selection, out and in.
    SendMessage(Rich, EM_SETSEL, 6, 10);
    TBytes part;
    Stream(Rich, EM_STREAMOUT, SF_TEXT | SFF_SELECTION, part);
    // Even a selection inside one paragraph is streamed with a line feed at its end.
    EXPECT_EQ(part.Data, "bold\n");
    TBytes in{"new"};
    Stream(Rich, EM_STREAMIN, SF_TEXT | SFF_SELECTION, in);
    // The streamed text has no line end, so it replaces "bold" without splitting the paragraph.
    EXPECT_EQ(Text(Rich), "plain new\r\nitem");

    // Bytes that are no formatted text change nothing and report the failure.
    TBytes junk{"just words"};
    DWORD error = 0;
    EXPECT_EQ(Stream(other, EM_STREAMIN, SF_RTF, junk, &error), 0);
    EXPECT_NE(error, 0u);
    // This is the document streamed in earlier; the failed read must not have cleared it.
    EXPECT_EQ(Text(other), "plain bold\r\nitem");
}

TEST_F(RichEditMessages, ProtectedTextAsksTheParentOnlyUnderTheEventMask)
{
    SetWindowText(Rich, "open shut open");
    CHARFORMAT2 cf;
    cf.dwMask = CFM_PROTECTED;
    cf.dwEffects = CFE_PROTECTED;
    // Protects "shut", positions 5 to 9.
    SendMessage(Rich, EM_SETSEL, 5, 9);
    SendMessage(Rich, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
    // Selects the space and the "s", so that one character of the change is free and one is
    // protected. Touching a single protected character is enough to stop the whole replacement.
    SendMessage(Rich, EM_SETSEL, 4, 6);
    SendMessage(Rich, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("_"));
    EXPECT_EQ(Text(Rich), "open shut open"); // refused: nobody may release it
    EXPECT_TRUE(std::find(GNotes.begin(), GNotes.end(), EN_PROTECTED) == GNotes.end());

    SendMessage(Rich, EM_SETEVENTMASK, 0, ENM_PROTECTED);
    GProtectAnswer = 1;
    SendMessage(Rich, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("_"));
    EXPECT_EQ(Text(Rich), "open shut open");
    // The parent is told the full range of the change, 4 to 6, not just its protected part from 5.
    EXPECT_EQ(GProtectRange.cpMin, 4);
    EXPECT_EQ(GProtectRange.cpMax, 6);
    GProtectAnswer = 0;
    SendMessage(Rich, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("_"));
    EXPECT_EQ(Text(Rich), "open_hut open");
    // Text outside the protected range never asks.
    size_t asked = GNotes.size();
    SendMessage(Rich, EM_SETSEL, 0, 1);
    SendMessage(Rich, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("O"));
    EXPECT_EQ(Text(Rich), "Open_hut open");
    // The list holds notifications of every code, so this also shows that the edit sent no other
    // kind.
    EXPECT_EQ(GNotes.size(), asked);
}

TEST_F(RichEditMessages, CharFormatTellsWhatAMixedSelectionShares)
{
    TRichDocument doc = Doc();
    SendMessage(Rich, EM_SETDOCUMENT, 0, reinterpret_cast<LPARAM>(&doc));
    CHARFORMAT2 cf;
    SendMessage(Rich, EM_SETSEL, 0, 10);
    // The returned mask has a bit for each attribute that is the same throughout the selection. An
    // attribute whose bit is missing has no single value to report.
    DWORD mask = DWORD(SendMessage(Rich, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf)));
    EXPECT_FALSE(mask & CFM_BOLD);
    EXPECT_TRUE(mask & CFM_FACE);
    EXPECT_TRUE(mask & CFM_SIZE);
    cf.dwMask = CFM_BOLD;
    cf.dwEffects = CFE_BOLD;
    // SCF_ALL formats the whole text whatever is selected. The selection 0 to 10 stays in place
    // and is asked about again next.
    SendMessage(Rich, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&cf));
    mask = DWORD(SendMessage(Rich, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf)));
    EXPECT_TRUE(mask & CFM_BOLD);
    EXPECT_TRUE(cf.dwEffects & CFE_BOLD);
    // The paragraph format of a selection over two paragraphs: the bullet differs.
    PARAFORMAT2 pf;
    // Position 13 lies inside "item", so the selection touches both paragraphs.
    SendMessage(Rich, EM_SETSEL, 0, 13);
    mask = DWORD(SendMessage(Rich, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf)));
    EXPECT_FALSE(mask & PFM_NUMBERING);
    EXPECT_TRUE(mask & PFM_ALIGNMENT);
}
