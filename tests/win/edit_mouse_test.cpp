// Mouse selection of the EDIT class: clicks, drags, Shift+click, double clicks, auto-scrolling.
#include "edit_fixture.h"

namespace {
constexpr DWORD SingleLine = ES_AUTOHSCROLL;
const RECT Wide{10, 10, 310, 40};

// A point inside the character at Index (a little right of its left edge).
POINT At(POINT CharPos, int Dx = 1)
{
    return POINT{CharPos.x + Dx, CharPos.y + 3};
}
} // namespace

TEST_F(EditFixture, ClickPlacesTheCaretAndTakesTheFocus)
{
    MakeEdit(SingleLine, Wide, "abcdef");
    ASSERT_NE(GetFocus(), Edit);
    Click(At(PosOf(3)));
    EXPECT_EQ(GetFocus(), Edit);
    EXPECT_EQ(Count(EN_SETFOCUS), 1);
    EXPECT_EQ(Sel(), std::make_pair(3, 3));
    // Past the end of the text: the end.
    Click(POINT{280, 5});
    EXPECT_EQ(Sel(), std::make_pair(6, 6));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(EditFixture, DragSelectsAndShiftClickExtends)
{
    MakeEdit(SingleLine, Wide, "abcdefghij");
    Press(At(PosOf(1)));
    EXPECT_EQ(GetCapture(), Edit);
    MoveTo(At(PosOf(4)));
    EXPECT_EQ(Sel(), std::make_pair(1, 4));
    MoveTo(At(PosOf(7)));
    Release(At(PosOf(7)));
    EXPECT_EQ(Sel(), std::make_pair(1, 7));
    EXPECT_EQ(GetCapture(), nullptr);
    // Moving without a button selects nothing more.
    MoveTo(At(PosOf(9)));
    EXPECT_EQ(Sel(), std::make_pair(1, 7));
    Click(At(PosOf(9)), true);
    EXPECT_EQ(Sel(), std::make_pair(1, 9));
    // Dragging backwards past the anchor.
    Press(At(PosOf(5)));
    MoveTo(At(PosOf(2)));
    Release(At(PosOf(2)));
    EXPECT_EQ(Sel(), std::make_pair(2, 5));
}

TEST_F(EditFixture, DoubleClickSelectsAWord)
{
    MakeEdit(SingleLine, Wide, "alpha beta, gamma");
    DoubleClick(At(PosOf(7)));
    EXPECT_EQ(Sel(), std::make_pair(6, 10));
    DoubleClick(At(PosOf(13)));
    EXPECT_EQ(Sel(), std::make_pair(12, 17));
}

TEST_F(EditFixture, DragPastTheRightEdgeScrollsOnItsOwn)
{
    MakeEdit(SingleLine, RECT{10, 10, 110, 40},
             "the quick brown fox jumps over the lazy dog again and again");
    RECT fr = FormatRect();
    int visibleEnd = int(LOWORD(SendMessage(Edit, EM_CHARFROMPOS, 0, MAKELPARAM(fr.right - 1, 5))));
    Press(POINT{fr.left + 1, 5});
    MoveTo(POINT{fr.right + 20, 5}); // outside the edit, captured
    int afterMove = Sel().second;
    EXPECT_LT(PosOf(0).x, fr.left); // scrolled already
    for (int i = 0; i < 20; ++i) {
        ZQAdvanceClock(60);
        Pump();
    }
    int afterWait = Sel().second;
    EXPECT_GT(afterMove, visibleEnd - 2);
    EXPECT_GT(afterWait, afterMove + 5); // the timer went on scrolling
    Release(POINT{fr.right + 20, 5});
    int released = Sel().second;
    ZQAdvanceClock(500);
    Pump();
    EXPECT_EQ(Sel().second, released); // and stopped with the button
    EXPECT_EQ(Sel().first, 0);
}

TEST_F(EditFixture, ClickInAMultiLineEditPicksTheRow)
{
    MakeEdit(ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, RECT{10, 10, 310, 110},
             "first\r\nsecond\r\nthird");
    int lh = LineHeight();
    Click(POINT{PosOf(10).x + 1, 1 * lh + lh / 2});
    EXPECT_EQ(Sel(), std::make_pair(10, 10));
    LRESULT r = SendMessage(Edit, EM_CHARFROMPOS, 0, MAKELPARAM(PosOf(16).x + 1, 2 * lh + 2));
    EXPECT_EQ(LOWORD(r), 16);
    EXPECT_EQ(HIWORD(r), 2);
    // Below the last row: the last row.
    Click(POINT{200, 90});
    EXPECT_EQ(Sel(), std::make_pair(20, 20));
}
