// Streams beyond 2 GiB: positions, clamps, painting, the scroll bar that maps more lines than it
// can count, and a real 16 GiB sparse file edited at its last byte.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "binaryedit_fixture.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int64_t GiB = int64_t(1) << 30;

TEST(BinaryEditScrollMap, CountsLinesUpTo2To31AndSpreadsThemBeyond)
{
    int64_t exactLimit = int64_t(1) << 31;
    TZQBinEditScrollMap exact = ZQBinEditScrollMapOf(exactLimit, 10);
    EXPECT_FALSE(exact.Scaled);
    EXPECT_EQ(exact.Max, INT32_MAX);
    EXPECT_EQ(exact.Page, 10u);
    EXPECT_EQ(ZQBinEditScrollPos(exact, exactLimit - 10), exactLimit - 10);

    for (int64_t lines : {exactLimit + 1, 16 * GiB, int64_t(1) << 60}) {
        TZQBinEditScrollMap m = ZQBinEditScrollMapOf(lines, 10);
        ASSERT_TRUE(m.Scaled) << lines;
        EXPECT_EQ(m.Max, ZQBinEditScaledScrollMax);
        EXPECT_GE(m.Page, 1u);
        // The ends of the bar stand for the first and the last top line.
        EXPECT_EQ(ZQBinEditScrollPos(m, 0), 0);
        EXPECT_EQ(ZQBinEditScrollPos(m, lines - 10), m.MaxPos);
        EXPECT_EQ(ZQBinEditTopLineAt(m, 0, 12345), 0);
        EXPECT_EQ(ZQBinEditTopLineAt(m, m.MaxPos, 0), lines - 10);
        // A top line that maps to the position asked for stays where it is.
        int64_t middle = lines / 3;
        EXPECT_EQ(ZQBinEditTopLineAt(m, ZQBinEditScrollPos(m, middle), middle), middle);
        // Positions are monotonic in the line and close to its share of the range.
        int32_t half = ZQBinEditScrollPos(m, (lines - 10) / 2);
        EXPECT_NEAR(double(half), m.MaxPos / 2.0, 1.0);
    }
}

// An editor on a stream of 1 TiB (8 bytes a line: 2^37 lines) that exists only in the test.
class BinaryEditHuge : public BinaryEditTest
{
protected:
    void SetUp() override
    {
        BinaryEditTest::SetUp();
        E = NewEditor();
        E->SetStream(S.Get());
        Watch(E);
        Pump();
    }
    SCROLLINFO Bar() const
    {
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        si.fMask = SIF_ALL;
        GetScrollInfo(E->GetHandle(), SB_VERT, &si);
        return si;
    }
    int BarX() const { return E->GetClientWidth() + GetSystemMetrics(SM_CXVSCROLL) / 2; }

    static constexpr int64_t Size = int64_t(1) << 40;
    TTestStreamRef S{Size};
    TZQBinaryEdit* E = nullptr;
};

TEST_F(BinaryEditHuge, CtrlEndReachesTheLastByteAndPaintsTheLastLines)
{
    ASSERT_EQ(E->GetBytesPerLine(), 8);
    EXPECT_EQ(E->GetLineCount(), Size / 8);
    S->BytesRead = 0;
    Press(VK_END, {ssCtrl});
    EXPECT_EQ(E->GetCursorPosition(), Size - 1);
    EXPECT_EQ(Moves, std::vector<int64_t>{Size - 1});
    EXPECT_EQ(E->GetTopLine(), Size / 8 - E->GetVisibleLines());
    // The paint after the jump read the visible lines at the end and nothing else.
    EXPECT_EQ(S->BytesRead, int64_t(E->GetVisibleLines()) * 8);
    SCROLLINFO si = Bar();
    EXPECT_EQ(si.nMax, ZQBinEditScaledScrollMax);
    EXPECT_EQ(si.nPos, ZQBinEditScrollMapOf(E->GetLineCount(), E->GetVisibleLines()).MaxPos);

    Press(VK_LEFT);
    Press(VK_UP);
    EXPECT_EQ(E->GetCursorPosition(), Size - 10);
    E->SetCursorPosition(Size + 5);
    EXPECT_EQ(E->GetCursorPosition(), Size - 1);
    E->SetCursorPosition(-Size);
    EXPECT_EQ(E->GetCursorPosition(), 0);
}

TEST_F(BinaryEditHuge, ClicksAndDigitsFarBeyondFourGiB)
{
    int64_t target = 5 * GiB + 3;
    E->SetCursorPosition(target);
    int64_t line = target / 8;
    ASSERT_EQ(E->GetTopLine(), line - E->GetVisibleLines() + 1);
    TRect cell = ZQBinEditNumberCell(6, E->GetVisibleLines() - 1,
                                     TZQBinEditMetrics{E->GetCharWidth(), E->GetLineHeight(), 2, 10, 2});
    Click(E, cell.left + 3, cell.top + 3);
    EXPECT_EQ(E->GetCursorPosition(), line * 8 + 6);
    Type("00");
    EXPECT_EQ(S->At(line * 8 + 6), 0);
    ASSERT_EQ(E->GetUndoCount(), 2);
    EXPECT_EQ(E->GetUndoEntry(0)->GetStreamPosition(), line * 8 + 6);
    EXPECT_TRUE(E->UndoAll());
    EXPECT_EQ(S->At(line * 8 + 6), TTestStream::Pattern(line * 8 + 6));

    E->SetStreamSize(3 * GiB); // the undo list is already empty; the cursor follows the end
    EXPECT_EQ(E->GetCursorPosition(), 3 * GiB - 1);
}

TEST_F(BinaryEditHuge, TheThumbReachesTheFirstAndTheLastLine)
{
    int top = GetSystemMetrics(SM_CYVSCROLL) + 3;
    int bottom = E->GetClientHeight() - GetSystemMetrics(SM_CYVSCROLL) - 3;
    Drag(E, TPoint{BarX(), top}, TPoint{BarX(), E->GetClientHeight() + 40});
    EXPECT_EQ(E->GetTopLine(), E->GetLineCount() - E->GetVisibleLines());
    Drag(E, TPoint{BarX(), bottom}, TPoint{BarX(), (E->GetClientHeight()) / 2});
    int64_t middle = E->GetTopLine();
    EXPECT_GT(middle, E->GetLineCount() / 4);
    EXPECT_LT(middle, E->GetLineCount() * 3 / 4);
    Drag(E, TPoint{BarX(), E->GetClientHeight() / 2}, TPoint{BarX(), -40});
    EXPECT_EQ(E->GetTopLine(), 0);
    // Paging with the bar's own messages works in lines, not in bar units.
    SendMessage(E->GetHandle(), WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(E->GetTopLine(), E->GetVisibleLines());
    SendMessage(E->GetHandle(), WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(E->GetTopLine(), E->GetLineCount() - E->GetVisibleLines());
    EXPECT_EQ(Bar().nPos, ZQBinEditScrollMapOf(E->GetLineCount(), E->GetVisibleLines()).MaxPos);
}

// ---- A real file -----------------------------------------------------------------------------

uint8_t ByteOnDisk(const String& Name, int64_t Pos)
{
    int fd = ::open(Name.c_str(), O_RDONLY);
    uint8_t b = 0xEE;
    if (fd >= 0) {
        if (::pread(fd, &b, 1, off_t(Pos)) != 1)
            b = 0xEE;
        ::close(fd);
    }
    return b;
}

TEST_F(BinaryEditTest, SixteenGiBSparseFileEditedAtItsLastByte)
{
    TTempFolder dir;
    String name = dir.File("sparse.bin");
    const int64_t size = 16 * GiB;
    int fd = ::open(name.c_str(), O_CREAT | O_RDWR, 0600);
    ASSERT_GE(fd, 0);
    bool sparse = ::ftruncate(fd, off_t(size)) == 0;
    struct stat st;
    sparse = sparse && ::fstat(fd, &st) == 0 && int64_t(st.st_blocks) * 512 < 64 * 1024 * 1024;
    ::close(fd);
    if (!sparse)
        GTEST_SKIP() << "the temporary folder's file system keeps no sparse files";

    TZQBinaryEdit* e = NewEditor();
    Watch(e);
    e->OpenFile(name, false);
    EXPECT_EQ(e->GetStreamSize(), size);
    Press(VK_END, {ssCtrl});
    EXPECT_EQ(e->GetCursorPosition(), size - 1);
    EXPECT_EQ(Moves.back(), size - 1);
    Type("7");
    EXPECT_EQ(ByteOnDisk(name, size - 1), 0x70);
    EXPECT_EQ(e->GetCursorPosition(), size - 1);
    EXPECT_TRUE(e->Undo());
    EXPECT_EQ(ByteOnDisk(name, size - 1), 0x00);
    EXPECT_EQ(e->GetCursorPosition(), size - 1);
    e->SetStream(nullptr); // closes the file before the folder goes
}

} // namespace
