// The binary editor on a shown form: layout, the scroll bar, keys, clicks, the wheel, focus,
// painting and dropped files, all through the window system's input functions.
#include "binaryedit_fixture.h"
#include "controls/ZQScrollArrowStates.h"
#include "platform/vcl/Streaming.h"
#include "tests/support/NamedCases.h"
#include "tests/support/TempFolder.h"

namespace {

class BinaryEditView : public BinaryEditTest
{
protected:
    // An editor of 300 x 200 client pixels (8 bytes a line, 10 lines) on Size bytes.
    TZQBinaryEdit* Editor(int64_t Size)
    {
        E = NewEditor();
        S = std::make_unique<TTestStreamRef>(Size);
        E->SetStream(S->Get());
        E->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
            if (Key != VK_SHIFT && Key != VK_CONTROL && Key != VK_MENU)
                KeysSeen.push_back(Key);
        };
        Watch(E);
        Pump();
        return E;
    }
    TTestStream* Stream() const { return S->Object; }
    // A point inside number cell Column of visible line Row.
    TPoint CellPoint(int Column, int Row) const
    {
        TRect c = ZQBinEditNumberCell(Column, Row, Metrics());
        return TPoint{c.left + 3, c.top + 3};
    }
    TZQBinEditMetrics Metrics() const
    {
        return TZQBinEditMetrics{E->GetCharWidth(), E->GetLineHeight(), E->GetFrameSpace(),
                                 E->GetMiddleSpace(), E->GetRadixWidth()};
    }
    // Client coordinates on the editor's vertical scroll bar: its up arrow, its down arrow.
    TPoint UpArrow() const { return TPoint{E->GetClientWidth() + GetSystemMetrics(SM_CXVSCROLL) / 2, 3}; }
    TPoint DownArrow() const
    {
        return TPoint{E->GetClientWidth() + GetSystemMetrics(SM_CXVSCROLL) / 2, E->GetClientHeight() - 3};
    }
    SCROLLINFO Bar() const
    {
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        si.fMask = SIF_ALL;
        GetScrollInfo(E->GetHandle(), SB_VERT, &si);
        return si;
    }
    // Counts the WM_VSCROLL messages that reach the editor.
    int CountScrollMessages()
    {
        auto old = E->WindowProc;
        E->WindowProc = [this, old](TMessage& M) {
            if (M.Msg == WM_VSCROLL)
                ++ScrollMessages;
            old(M);
        };
        return ScrollMessages = 0;
    }

    TZQBinaryEdit* E = nullptr;
    std::unique_ptr<TTestStreamRef> S;
    std::vector<Word> KeysSeen;
    int ScrollMessages = 0;
};

TEST_F(BinaryEditView, LayoutOfTheExampleAndLineCounts)
{
    Editor(20);
    ASSERT_EQ(E->GetCharWidth(), 8);
    ASSERT_EQ(E->GetClientWidth(), 300);
    EXPECT_EQ(E->GetBytesPerLine(), 8); // (300 - 4 - 10) div (4 x 8)
    EXPECT_EQ(E->GetLineCount(), 3);
    EXPECT_EQ(E->GetVisibleLines(), (200 - 4) / E->GetLineHeight());
    EXPECT_EQ(E->GetConstraints()->GetMinWidth(), 160);
    E->SetNumberFormat(nfDec);
    EXPECT_EQ(E->GetBytesPerLine(), 7); // 286 div 40
    E->SetNumberFormat(nfHex);
    for (auto [size, lines] : {std::pair<int64_t, int64_t>{40, 5}, {41, 6}}) {
        E->SetStreamSize(size);
        EXPECT_EQ(E->GetLineCount(), lines) << size << " bytes";
    }
}

TEST_F(BinaryEditView, WithNoRoomForAByteOnlyLeftAndRightMove)
{
    Editor(200);
    E->SetCursorPosition(50);
    E->SetMiddleSpace(400);
    ASSERT_EQ(E->GetBytesPerLine(), 0);
    EXPECT_EQ(E->GetLineCount(), 25); // the count from before stays
    for (WORD vk : {VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_HOME, VK_END}) {
        Press(vk);
        EXPECT_EQ(E->GetCursorPosition(), 50) << vk;
    }
    Press(VK_RIGHT);
    EXPECT_EQ(E->GetCursorPosition(), 51);
    Press(VK_LEFT);
    Press(VK_LEFT);
    EXPECT_EQ(E->GetCursorPosition(), 49);
}

TEST(BinaryEditScrollArrows, TableForBothKinds)
{
    struct TRow
    {
        bool AtStart, AtEnd;
        UINT Arrows;
    };
    const TRow rows[] = {{false, false, ESB_ENABLE_BOTH},
                         {false, true, ESB_DISABLE_RTDN},
                         {true, false, ESB_DISABLE_LTUP},
                         {true, true, ESB_DISABLE_BOTH}};
    for (TScrollBarKind kind : {sbHorizontal, sbVertical})
        for (const TRow& r : rows)
            EXPECT_EQ(CScrollArrowStates[kind][r.AtStart][r.AtEnd], r.Arrows)
                << "kind " << kind << ", start " << r.AtStart << ", end " << r.AtEnd;
}

TEST_F(BinaryEditView, ScrollBarWhenEverythingFits)
{
    Editor(20);
    SCROLLINFO si = Bar();
    EXPECT_EQ(si.nMax, 2);
    EXPECT_EQ(si.nPage, 3u); // the page asked for (10 lines), cut to the range by the window system
    EXPECT_TRUE(GetWindowLong(E->GetHandle(), GWL_STYLE) & WS_VSCROLL); // shown, but disabled:
    CountScrollMessages();
    Click(E, UpArrow().x, UpArrow().y);
    Click(E, DownArrow().x, DownArrow().y);
    EXPECT_EQ(ScrollMessages, 0);
    Press(VK_NEXT, {ssCtrl});
    SendMessage(E->GetHandle(), WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(E->GetTopLine(), 0);
}

TEST_F(BinaryEditView, ArrowsOfTheScrollBarAtTheEnds)
{
    Editor(1000); // 125 lines, 10 visible
    CountScrollMessages();
    Click(E, UpArrow().x, UpArrow().y); // disabled at the top
    EXPECT_EQ(ScrollMessages, 0);
    Click(E, DownArrow().x, DownArrow().y);
    EXPECT_GT(ScrollMessages, 0);
    EXPECT_EQ(E->GetTopLine(), 1);
    EXPECT_EQ(Bar().nPos, 1);

    Press(VK_END, {ssCtrl});
    EXPECT_EQ(E->GetTopLine(), 115);
    EXPECT_EQ(Bar().nPos, 115);
    ScrollMessages = 0;
    Click(E, DownArrow().x, DownArrow().y); // disabled at the bottom
    EXPECT_EQ(ScrollMessages, 0);
    Click(E, UpArrow().x, UpArrow().y);
    EXPECT_EQ(E->GetTopLine(), 114);
    EXPECT_EQ(E->GetCursorPosition(), 999); // scrolling leaves the cursor
}

TEST_F(BinaryEditView, ThumbDraggingFollowsTheTrackPosition)
{
    Editor(1000);
    RECT wr;
    GetWindowRect(E->GetHandle(), &wr);
    TPoint thumb = ScreenPoint(E, UpArrow().x, GetSystemMetrics(SM_CYVSCROLL) + 4);
    TPoint bottom = ScreenPoint(E, UpArrow().x, E->GetClientHeight() + 50);
    TPoint from = E->ScreenToClient(thumb), to = E->ScreenToClient(bottom);
    Drag(E, from, to);
    EXPECT_EQ(E->GetTopLine(), 115);
    Drag(E, TPoint{from.x, E->GetClientHeight() - GetSystemMetrics(SM_CYVSCROLL) - 4}, TPoint{from.x, -50});
    EXPECT_EQ(E->GetTopLine(), 0);
}

// ---- Keys ------------------------------------------------------------------------------------

struct TKeyCase
{
    const char* Name;
    WORD Key;
    TShiftState Shift;
    int64_t Start;  // cursor before the key; the view then shows lines 3 .. 12
    int64_t Cursor; // after
    int64_t Top;    // after
};
ZQ_PRINTS_CASE_NAME(TKeyCase)

// 1000 bytes, 8 a line, 10 lines visible (125 lines); the cursor on 100 (line 12, column 4) shows
// lines 3 to 12.
const TKeyCase KeyCases[] = {
    {"Left", VK_LEFT, {}, 100, 99, 3},
    {"Right", VK_RIGHT, {}, 100, 101, 3},
    {"Up", VK_UP, {}, 100, 92, 3},
    {"Down", VK_DOWN, {}, 100, 108, 4},
    {"PageUp", VK_PRIOR, {}, 100, 20, 2},
    {"PageDown", VK_NEXT, {}, 100, 180, 13},
    {"Home", VK_HOME, {}, 100, 96, 3},
    {"End", VK_END, {}, 100, 103, 3},
    {"Ctrl+PageUp", VK_PRIOR, {ssCtrl}, 100, 100, 0},
    {"Ctrl+PageDown", VK_NEXT, {ssCtrl}, 100, 100, 13},
    {"Ctrl+Home", VK_HOME, {ssCtrl}, 100, 0, 0},
    {"Ctrl+End", VK_END, {ssCtrl}, 100, 999, 115},
    {"Ctrl+Up", VK_UP, {ssCtrl}, 100, 100, 2},
    {"Ctrl+Down", VK_DOWN, {ssCtrl}, 100, 100, 4},
    {"Ctrl+Shift+Home", VK_HOME, {ssCtrl, ssShift}, 100, 0, 0},
    {"Ctrl+Left", VK_LEFT, {ssCtrl}, 100, 100, 3},
    {"Ctrl+Right", VK_RIGHT, {ssCtrl}, 100, 100, 3},
    {"Shift+Left", VK_LEFT, {ssShift}, 100, 100, 3},
    {"Alt+Down", VK_DOWN, {ssAlt}, 100, 100, 3},
    {"Left at the start", VK_LEFT, {}, 0, 0, 0},
    {"Up at the start", VK_UP, {}, 3, 0, 0},
    {"PageUp at the start", VK_PRIOR, {}, 30, 0, 0},
    {"Right at the end", VK_RIGHT, {}, 999, 999, 115},
    {"Down on the last line", VK_DOWN, {}, 993, 999, 115},
    {"PageDown at the end", VK_NEXT, {}, 950, 999, 115},
};

class BinaryEditKeys : public BinaryEditView, public ::testing::WithParamInterface<TKeyCase>
{
};

TEST_P(BinaryEditKeys, MovesCursorAndView)
{
    const TKeyCase& c = GetParam();
    Editor(1000);
    E->SetCursorPosition(100); // from the top: lines 3 .. 12 in view
    E->SetCursorPosition(c.Start);
    Type("1"); // a half-typed byte: moving keys start the next byte afresh
    ASSERT_EQ(E->GetCursorPosition(), c.Start);
    int64_t top = E->GetTopLine();
    Moves.clear();
    KeysSeen.clear();
    Press(c.Key, c.Shift);
    EXPECT_EQ(E->GetCursorPosition(), c.Cursor);
    EXPECT_EQ(E->GetTopLine(), c.Top);
    EXPECT_EQ(Bar().nPos, c.Top);
    bool moved = c.Cursor != c.Start, scrolled = c.Top != top;
    EXPECT_EQ(Moves, moved ? std::vector<int64_t>{c.Cursor} : std::vector<int64_t>{});
    // A key that changed something is used up before OnKeyDown sees it.
    ASSERT_EQ(KeysSeen.size(), 1u);
    EXPECT_EQ(KeysSeen[0], moved || scrolled ? 0 : c.Key);
    bool movesDigit = c.Shift.Contains(ssCtrl) ? c.Key == VK_HOME || c.Key == VK_END
                                               : !c.Shift.Contains(ssShift) && !c.Shift.Contains(ssAlt);
    EXPECT_EQ(E->GetEditDigit(), movesDigit ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(BinaryEdit, BinaryEditKeys, ::testing::ValuesIn(KeyCases), TZQCaseName());

TEST_F(BinaryEditView, DigitsNeedNoModifierAndAWritableEditor)
{
    Editor(16);
    Stream()->Put(0, 0x00);
    Type("a"); // the key A without Shift
    EXPECT_EQ(Stream()->At(0), 0xA0);
    Type("B"); // Shift+B: no digit
    Press('7', {ssAlt});
    EXPECT_EQ(Stream()->At(0), 0xA0);
    EXPECT_EQ(E->GetEditDigit(), 1);
    ASSERT_EQ(KeysSeen.size(), 3u);
    EXPECT_EQ(KeysSeen[0], 'A'); // a first digit moves nothing: the key stays
    Type("c");
    EXPECT_EQ(Stream()->At(0), 0xAC);
    EXPECT_EQ(E->GetCursorPosition(), 1);
    EXPECT_EQ(KeysSeen.back(), 0);

    E->SetReadOnly(true);
    Type("55");
    EXPECT_EQ(Stream()->At(1), TTestStream::Pattern(1));
    EXPECT_EQ(E->GetEditDigit(), 0);
    E->SetNumberFormat(nfDec);
    E->SetReadOnly(false);
    Type("f"); // no decimal digit
    EXPECT_EQ(Stream()->At(1), TTestStream::Pattern(1));
    Type("2");
    EXPECT_EQ(E->GetEditDigit(), 1);
}

// ---- Mouse -----------------------------------------------------------------------------------

TEST_F(BinaryEditView, ClicksOnNumberCellsMoveTheCursorWithAnyButton)
{
    Editor(1000);
    TForm* form = static_cast<TForm*>(E->GetParent());
    auto* other = new TZQBinaryEdit(form);
    other->SetParent(form);
    other->SetBounds(10, 300, 200, 60);
    other->SetFocus();
    Pump();
    ASSERT_FALSE(E->Focused());

    SendMessage(E->GetHandle(), WM_VSCROLL, SB_LINEDOWN, 0);
    ASSERT_EQ(E->GetTopLine(), 1);
    TPoint p = CellPoint(5, 2);
    Click(E, p.x, p.y, zmbRight);
    EXPECT_TRUE(E->Focused());
    EXPECT_EQ(E->GetCursorPosition(), (2 + 1) * 8 + 5);
    EXPECT_EQ(E->GetTopLine(), 1);
    p = CellPoint(0, 0);
    Click(E, 0, 0); // the margins count as the first column and row
    EXPECT_EQ(E->GetCursorPosition(), 8);
    Click(E, p.x, p.y, zmbMiddle);
    EXPECT_EQ(Moves, (std::vector<int64_t>{29, 8})); // the same byte again fires nothing

    // Beside the numbers nothing moves: the gap, the character column, below the last whole line.
    int rightOfNumbers = ZQBinEditNumberCell(7, 0, Metrics()).right + 1;
    TRect column = ZQBinEditCharColumn(0, 8, E->GetClientWidth(), Metrics());
    int belowLines = E->GetFrameSpace() + E->GetVisibleLines() * E->GetLineHeight() + 1;
    for (TPoint q : {TPoint{rightOfNumbers, 5}, TPoint{column.left + 5, 5}, TPoint{20, belowLines}}) {
        Click(E, q.x, q.y);
        EXPECT_EQ(E->GetCursorPosition(), 8) << q.x << "," << q.y;
    }
}

TEST_F(BinaryEditView, AClickKeepsAHalfTypedDigit)
{
    Editor(100);
    Type("4");
    TPoint p = CellPoint(3, 1);
    Click(E, p.x, p.y);
    ASSERT_EQ(E->GetCursorPosition(), 11);
    EXPECT_EQ(E->GetEditDigit(), 1);
    Type("2"); // the low digit of the newly chosen byte
    EXPECT_EQ(Stream()->At(11), (TTestStream::Pattern(11) & 0xF0) | 0x2);
}

TEST_F(BinaryEditView, EachWheelMessageScrollsOneLine)
{
    Editor(1000);
    int handled = 0;
    E->OnMouseWheel = [&](TObject*, TShiftState, int, TPoint, bool& Handled) {
        ++handled;
        Handled = true; // scrolls all the same
    };
    Wheel(E, -1);
    EXPECT_EQ(E->GetTopLine(), 1);
    Wheel(E, -3);
    EXPECT_EQ(E->GetTopLine(), 2);
    Wheel(E, 1);
    EXPECT_EQ(E->GetTopLine(), 1);
    ZQInputWheel(ScreenPoint(E, 10, 10).x, ScreenPoint(E, 10, 10).y, 0); // zero scrolls up
    Pump();
    EXPECT_EQ(E->GetTopLine(), 0);
    EXPECT_EQ(handled, 4);
    EXPECT_EQ(E->GetCursorPosition(), 0);
}

// ---- Painting and focus ----------------------------------------------------------------------

TEST_F(BinaryEditView, TheCursorByteIsHighlightedOnlyWhileFocused)
{
    Editor(64);
    E->SetHighLightColor(clLime);
    E->SetCursorPosition(10);
    Pump();
    TRect cell = ZQBinEditNumberCell(2, 1, Metrics());
    TRect other = ZQBinEditNumberCell(3, 1, Metrics());
    EXPECT_EQ(Pixel(E, cell.left, cell.top), ColorToRGB(clLime));
    EXPECT_EQ(Pixel(E, other.left, other.top), ColorToRGB(clWindow));

    TForm* form = static_cast<TForm*>(E->GetParent());
    auto* other2 = new TZQBinaryEdit(form);
    other2->SetParent(form);
    other2->SetBounds(10, 300, 200, 60);
    other2->SetFocus();
    Pump();
    EXPECT_EQ(Pixel(E, cell.left, cell.top), ColorToRGB(clBtnFace));
    E->SetFocus();
    Pump();
    EXPECT_EQ(Pixel(E, cell.left, cell.top), ColorToRGB(clLime));
}

TEST_F(BinaryEditView, AStreamWithoutBytesPaintsTheBackground)
{
    Editor(0);
    E->SetColor(clYellow);
    Pump();
    EXPECT_EQ(Pixel(E, 50, 50), ColorToRGB(clYellow));
    Type("1");
    Press(VK_DOWN);
    EXPECT_EQ(E->GetCursorPosition(), 0);
    EXPECT_EQ(KeysSeen, (std::vector<Word>{'1', VK_DOWN}));
}

TEST_F(BinaryEditView, PaintReadsOnlyTheVisibleLinesOnceEach)
{
    Editor(100000);
    E->SetCursorPosition(50000);
    Pump();
    Stream()->BytesRead = Stream()->ReadCalls = 0;
    InvalidateRect(E->GetHandle(), nullptr, FALSE);
    UpdateWindow(E->GetHandle());
    EXPECT_EQ(Stream()->ReadCalls, E->GetVisibleLines());
    EXPECT_EQ(Stream()->BytesRead, int64_t(E->GetVisibleLines()) * E->GetBytesPerLine());

    // The last line is short and the lines past the end read nothing.
    Press(VK_END, {ssCtrl});
    E->SetStreamSize(100000 - 3);
    Press(VK_NEXT, {ssCtrl});
    Pump();
    Stream()->BytesRead = Stream()->ReadCalls = 0;
    InvalidateRect(E->GetHandle(), nullptr, FALSE);
    UpdateWindow(E->GetHandle());
    EXPECT_EQ(Stream()->BytesRead, int64_t(E->GetVisibleLines() - 1) * 8 + 5);
}

// What a key leaves to repaint: the number cells of the bytes it touched and the character column
// from the first of them to the end of the line; the whole client area when the view scrolled.
TEST_F(BinaryEditView, AKeyRepaintsOnlyTheBytesItTouched)
{
    Editor(1000);
    for (int64_t i = 0; i < 1000; ++i)
        Stream()->Put(i, 'A'); // one character cell each in the fixed-pitch font
    E->SetCursorPosition(10);  // line 1, column 2
    Pump();
    HRGN painted = CreateRectRgn(0, 0, 0, 0);
    Application->OnMessage = [&](MSG& Msg, bool&) {
        if (Msg.message != WM_PAINT || Msg.hwnd != E->GetHandle())
            return;
        HRGN r = CreateRectRgn(0, 0, 0, 0);
        GetUpdateRgn(E->GetHandle(), r, FALSE);
        CombineRgn(painted, painted, r, RGN_OR);
        DeleteObject(r);
    };
    HRGN expected = CreateRectRgn(0, 0, 0, 0);
    auto add = [&](TRect R) {
        HRGN r = CreateRectRgnIndirect(&R);
        CombineRgn(expected, expected, r, RGN_OR);
        DeleteObject(r);
    };
    auto bytes = [&](std::initializer_list<int> Columns, int Row) {
        SetRectRgn(expected, 0, 0, 0, 0);
        for (int c : Columns)
            add(ZQBinEditNumberCell(c, Row, Metrics()));
        TRect chars = ZQBinEditCharColumn(Row, 8, E->GetClientWidth(), Metrics());
        chars.left += 1 + *Columns.begin() * E->GetCharWidth();
        add(chars);
    };
    struct TCase
    {
        const char* Name;
        std::function<void()> Act;
        std::function<void()> Expect;
    };
    const TCase cases[] = {
        {"first digit: the byte changes, the cursor stays", [&] { Type("4"); }, [&] { bytes({2}, 1); }},
        {"second digit: the byte changes, the cursor moves on", [&] { Type("1"); },
         [&] {
             bytes({2, 3}, 1);
         }},
        {"Left: the cursor moves within its line", [&] { Press(VK_LEFT); },
         [&] {
             bytes({2, 3}, 1);
         }},
        {"Up: the cursor moves to the line above", [&] { Press(VK_UP); },
         [&] {
             bytes({2}, 0);
             TRect cell = ZQBinEditNumberCell(2, 1, Metrics());
             add(cell);
             TRect chars = ZQBinEditCharColumn(1, 8, E->GetClientWidth(), Metrics());
             chars.left += 1 + 2 * E->GetCharWidth();
             add(chars);
         }},
        {"Ctrl+Down: the view scrolls", [&] { Press(VK_DOWN, {ssCtrl}); },
         [&] { SetRectRgn(expected, 0, 0, E->GetClientWidth(), E->GetClientHeight()); }},
    };
    for (const TCase& c : cases) {
        SetRectRgn(painted, 0, 0, 0, 0);
        c.Act();
        c.Expect();
        EXPECT_TRUE(EqualRgn(painted, expected)) << c.Name;
    }
    EXPECT_EQ(Stream()->At(10), 0x41);
    Application->OnMessage = nullptr;
    // What the small repaints left is what a repaint of everything shows.
    TTempFolder dir;
    ASSERT_TRUE(SaveScreen(dir.File("parts.png")));
    InvalidateRect(E->GetHandle(), nullptr, TRUE);
    Pump();
    ASSERT_TRUE(SaveScreen(dir.File("whole.png")));
    EXPECT_EQ(TTempFolder::ReadBytes(dir.File("parts.png")), TTempFolder::ReadBytes(dir.File("whole.png")));
    DeleteObject(painted);
    DeleteObject(expected);
}

TEST_F(BinaryEditView, EveryByteShowsAsACharacterWithWidth)
{
    // Control characters, the soft hyphen and unassigned code page cells included: the
    // highlighted character in the character column must have a box to show.
    Editor(8);
    E->SetHighLightColor(clLime);
    const uint8_t tricky[] = {0x00, 0x0A, 0x0D, 0x1B, 0x7F, 0x81, 0xA0, 0xAD};
    for (int i = 0; i < 8; ++i)
        Stream()->Put(i, tricky[i]);
    TRect column = ZQBinEditCharColumn(0, 8, E->GetClientWidth(), Metrics());
    for (int i = 0; i < 8; ++i) {
        E->SetCursorPosition(i);
        Pump();
        int lime = 0;
        for (int x = column.left; x < column.right; ++x)
            lime += Pixel(E, x, column.top + 2) == COLORREF(ColorToRGB(clLime));
        EXPECT_GT(lime, 2) << "byte " << int(tricky[i]);
    }
}

TEST_F(BinaryEditView, AFailingStreamSkipsThePaintAndReportsIt)
{
    Editor(100);
    String reported;
    Application->OnException = [&](TObject*, Exception& Ex) { reported = Ex.Message(); };
    Stream()->FailRead = true;
    E->Invalidate();
    Pump();
    EXPECT_NE(reported.find("Paint"), String::npos) << reported;
    Stream()->FailRead = false;
    reported.clear();
    E->Invalidate();
    Pump();
    EXPECT_EQ(reported, "");
}

// A stream that cannot tell its size any more (its Stat and its seeks fail) while the editor grows:
// the error goes on to the caller, and the top line still fits the taller page.
TEST_F(BinaryEditView, AStreamThatLosesItsSizeKeepsTheTopLineOnThePage)
{
    Editor(4096);
    Press(VK_END, {ssCtrl});
    ASSERT_EQ(E->GetTopLine(), E->GetLineCount() - E->GetVisibleLines());
    Stream()->FailStat = Stream()->FailSeek = true;
    EXPECT_THROW(E->SetBounds(E->GetLeft(), E->GetTop(), E->GetWidth(), E->GetHeight() + 120), EZQException);
    Pump();
    EXPECT_GT(E->GetVisibleLines(), 10);
    EXPECT_LE(E->GetTopLine(), std::max<int64_t>(0, E->GetLineCount() - E->GetVisibleLines()));
    EXPECT_EQ(Bar().nPos + int(Bar().nPage), Bar().nMax + 1); // the thumb is at the end of the bar
}

// ---- Dropped files and form files ------------------------------------------------------------

TEST_F(BinaryEditView, DroppingFilesOpensTheFirst)
{
    Editor(10);
    TTempFolder dir;
    TTempFolder::WriteBytes(dir.File("a.bin"), "abc");
    TTempFolder::WriteBytes(dir.File("b.bin"), "longer file");
    IStream* before = E->GetStream();
    DropFiles(E, 20, 20, {dir.File("a.bin")});
    EXPECT_EQ(E->GetStream(), before); // AcceptDroppedFiles is false

    E->SetAcceptDroppedFiles(true);
    DropFiles(E, 20, 20, {dir.File("b.bin"), dir.File("a.bin")});
    EXPECT_EQ(E->GetStreamSize(), 11);
    Type("0"); // opened for writing: 'l' (6C) becomes 0C
    EXPECT_EQ(TTempFolder::ReadBytes(dir.File("b.bin"))[0], '\x0C');

    IStream* opened = E->GetStream();
    E->OnFilesDropped = [](TObject*, const TStrings*, bool& DoDefault) { DoDefault = false; };
    DropFiles(E, 20, 20, {dir.File("a.bin")});
    EXPECT_EQ(E->GetStream(), opened);

    String reported;
    Application->OnException = [&](TObject*, Exception& Ex) { reported = Ex.Message(); };
    E->OnFilesDropped = nullptr;
    DropFiles(E, 20, 20, {dir.File("missing.bin")});
    EXPECT_NE(reported.find("missing.bin"), String::npos);
    EXPECT_EQ(E->GetStream(), opened);
}

TEST_F(BinaryEditView, FormFileKeepsTheEditorsSettings)
{
    RegisterClass(TZQBinaryEdit::StaticClass());
    auto* form = new TForm(Application);
    int64_t reported = -1;
    form->RegisterMethod("PosChanged", TCursorPosChangedEvent([&](TObject*, int64_t P) { reported = P; }));
    ReadComponentFromText(R"(object F: TForm
  object Hex: TZQBinaryEdit
    Width = 200
    Height = 100
    CursorPosition = 5
    FrameSpace = 4
    NumberFormat = nfDec
    ReadOnly = True
    HighLightColor = clLime
    OnCursorPosChanged = PosChanged
  end
end)",
                          form);
    auto* e = dynamic_cast<TZQBinaryEdit*>(form->FindComponent("Hex"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetCursorPosition(), 0); // no stream while it is read
    EXPECT_EQ(e->GetFrameSpace(), 4);
    EXPECT_EQ(e->GetNumberFormat(), nfDec);
    EXPECT_TRUE(e->GetReadOnly());
    EXPECT_EQ(e->GetHighLightColor(), clLime);
    EXPECT_GT(e->GetCharWidth(), 1); // Loaded measured the font
    TTestStreamRef s(3);
    e->SetStream(s.Get());
    EXPECT_EQ(reported, 0);

    String text = WriteComponentToText(form);
    EXPECT_EQ(text.find("About"), String::npos);
    EXPECT_EQ(text.find("MiddleSpace"), String::npos); // default
    for (const char* always : {"CursorPosition = 0", "ReadOnly = True", "NumberFormat = nfDec"})
        EXPECT_NE(text.find(always), String::npos) << always;
    delete form;
}

// ---- Handlers that free the editor -----------------------------------------------------------

TEST_F(BinaryEditView, HandlersMayFreeTheEditor)
{
    Editor(100);
    E->OnCursorPosChanged = [this](TObject*, int64_t) { delete E; };
    Press(VK_RIGHT);

    Editor(100);
    E->OnStreamContentsChanged = [this](TZQBinaryEdit*, int64_t, uint8_t, uint8_t) { delete E; };
    Type("F");

    Editor(100);
    E->SetCursorPosition(3);
    Type("1");
    E->SetCursorPosition(7);
    Type("1");
    E->OnAfterUndo = [this](TZQBinaryEdit*, int64_t, uint8_t, uint8_t) { delete E; };
    EXPECT_TRUE(E->UndoAll());
    // Each freeing left a form without its editor and nothing dangling: the test ends cleanly.
}

} // namespace
