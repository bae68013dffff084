// The colour grid: rows and the cell layout (by pixels), selection and its event, keys, hot
// tracking, focus, the form file, and drawing only while a window exists.
#include "GdiFixture.h"
#include "platform/vcl/Streaming.h"
#include "support/NamedCases.h"

namespace {

// The tests that lay out, click or stream a grid share one starting point: a grid with 20 colours
// in 4 columns, parented to the fixture's form. Positions are then read from RectOfIndex, so mouse
// and pixel checks follow the layout the grid reports.
class ZQColorGrid : public TZQGdiFixture
{
protected:
    // The name matters to the form-file and Escape tests, which look the grid up with
    // FindComponent("Grid").
    TZQColorGrid* NewGrid()
    {
        auto* grid = Add<TZQColorGrid>(10, 10);
        grid->SetName("Grid");
        Pump();
        return grid;
    }
};

// Colors and Columns are set on the grid, and Rows is what it must then report.
struct TRowsCase
{
    const char* Name;
    int Colors, Columns, Rows;
};
ZQ_PRINTS_CASE_NAME(TRowsCase)

class ZQColorGridRows : public ZQColorGrid, public ::testing::WithParamInterface<TRowsCase>
{
};

// The row count rounds up: 21 colours in 4 columns fill five rows and leave one square over, which
// needs a sixth.
TEST_P(ZQColorGridRows, RowsHoldEverySquare)
{
    TZQColorGrid* grid = NewGrid();
    grid->SetColorCount(GetParam().Colors);
    grid->SetColumnCount(GetParam().Columns);
    EXPECT_EQ(grid->Rows(), GetParam().Rows);
}

// 20 and 21 lie on either side of an exact multiple of the column count. With no colours there are
// no rows at all, not one empty row.
const TRowsCase RowsCases[] = {
    {"20 in 4 columns", 20, 4, 5},
    {"21 in 4 columns", 21, 4, 6},
    {"1 in 4 columns", 1, 4, 1},
    {"none", 0, 4, 0},
};
INSTANTIATE_TEST_SUITE_P(Grid, ZQColorGridRows, ::testing::ValuesIn(RowsCases), TZQCaseName());

TEST_F(ZQColorGrid, CellsShareTheRemainderPixelsFromTheFirstColumnAndRow)
{
    TZQColorGrid* grid = NewGrid();
    // The edge positions below hold for this client size only, so another size ends the test here.
    ASSERT_EQ(grid->GetClientWidth(), 80);
    ASSERT_EQ(grid->GetClientHeight(), 100);
    // With a margin of 3, the columns share 80 - 6 = 74 pixels: 18 each and 2 over, so the first
    // two are 19 wide. The rows share 100 - 6 = 94: 18 each and 4 over, so the first four are 19
    // high.
    const int xs[] = {3, 22, 41, 59, 77}, ys[] = {3, 22, 41, 60, 79, 97};
    for (int c = 0; c < 4; ++c) {
        TRect r = grid->RectOfIndex(c);
        EXPECT_EQ(r.left, xs[c]);
        EXPECT_EQ(r.right, xs[c + 1]);
        // Each cell's sunken edge starts in shadow on its first column and ends in highlight.
        EXPECT_EQ(Pixel(grid, xs[c], 10), Shadow()) << "column " << c;
        // The right side of a rectangle is exclusive, so the cell's last column of pixels is one
        // before the next cell's start.
        EXPECT_EQ(Pixel(grid, xs[c + 1] - 1, 10), Highlight()) << "column " << c;
    }
    for (int r = 0; r < 5; ++r) {
        // Index r * 4 is the first square of row r, as the grid has 4 columns.
        TRect cell = grid->RectOfIndex(r * 4);
        EXPECT_EQ(cell.top, ys[r]);
        EXPECT_EQ(cell.bottom, ys[r + 1]);
        EXPECT_EQ(Pixel(grid, 10, ys[r]), Shadow()) << "row " << r;
        EXPECT_EQ(Pixel(grid, 10, ys[r + 1] - 1), Highlight()) << "row " << r;
    }
    // 20 is one past the last square. Indices outside the list give an empty rectangle and do not
    // raise.
    EXPECT_EQ(grid->RectOfIndex(20), (TRect{0, 0, 0, 0}));
    EXPECT_EQ(grid->RectOfIndex(-1), (TRect{0, 0, 0, 0}));
    EXPECT_EQ(grid->IndexOfPoint(22, 3), 1) << "the left and top edges are inside";
    // Square 0 spans 3 to 22 both ways, so (21, 21) is its last pixel and x = 22 already belongs
    // to square 1.
    EXPECT_EQ(grid->IndexOfPoint(21, 21), 0) << "the right and bottom edges are outside";
    // This point lies in the 3-pixel margin, where there is no square.
    EXPECT_EQ(grid->IndexOfPoint(2, 2), -1);
}

TEST_F(ZQColorGrid, SelectingByColourAndByIndex)
{
    TZQColorGrid* grid = NewGrid();
    int changes = 0;
    grid->OnColorChanged = [&](TObject*) { ++changes; };
    // Indices count from zero, so this is the sixth square.
    TColor fifth = grid->GetColors()->GetColor(5);
    grid->SetSelectedColor(fifth);
    EXPECT_EQ(grid->GetSelectedColorIdx(), 5);
    EXPECT_EQ(changes, 1);
    grid->SetSelectedColorIdx(5);
    EXPECT_EQ(changes, 1) << "the current index changes nothing";
    // Falling back to index 0 moves the selection away from 5, so it counts as the second change.
    grid->SetSelectedColor(TColor(0x123456));
    EXPECT_EQ(grid->GetSelectedColorIdx(), 0) << "a colour not in the list selects the first square";
    EXPECT_EQ(grid->GetColorCount(), 20) << "and the list is not extended";
    EXPECT_EQ(changes, 2);
}

TEST_F(ZQColorGrid, TheMarkIsDrawnOnTheSelectedSquareInTheInverseColour)
{
    TZQColorGrid* grid = NewGrid();
    // A pure green makes the inverse easy to tell: each byte is flipped, 0x00FF00 to 0xFF00FF.
    grid->GetColors()->SetColor(6, TColor(0x00FF00));
    grid->SetSelectedColorIdx(6);
    TRect r = grid->RectOfIndex(6);
    // The mark covers the middle of the square, so one pixel there shows either the mark or the
    // plain fill.
    int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    EXPECT_EQ(Pixel(grid, cx, cy), Rgb(TColor(0xFF00FF)));
    grid->SetSelectionMarkStyle(smNone);
    EXPECT_EQ(Pixel(grid, cx, cy), Rgb(TColor(0x00FF00))) << "the square is drawn again without mark";
    // Fewer colours than the selected index: no colour, and no mark anywhere.
    grid->SetSelectionMarkStyle(smRaute);
    // Index 6 was selected and only 0 to 3 remain, so the selected colour reads as 0.
    grid->SetColorCount(4);
    Pump();
    EXPECT_EQ(grid->GetSelectedColor(), 0);
    // The four squares now fill the grid; none of them carries a mark.
    for (int i = 0; i < 4; ++i) {
        // The rectangles must be asked for again, because four squares in one row are laid out
        // differently from twenty.
        TRect cell = grid->RectOfIndex(i);
        TPoint mid{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
        EXPECT_EQ(Pixel(grid, mid.x, mid.y), Rgb(grid->GetColors()->GetColor(i))) << "square " << i;
    }
}

TEST_F(ZQColorGrid, ClickSelectsAndTakesTheFocus)
{
    TZQColorGrid* grid = NewGrid();
    int clicks = 0;
    grid->OnClick = [&](TObject*) { ++clicks; };
    // Square 9 is in the third row, second column (9 = 2 * 4 + 1), so a mix-up of rows and columns
    // would select another one.
    TRect r = grid->RectOfIndex(9);
    Click(grid, r.left + 5, r.top + 5);
    EXPECT_EQ(grid->GetSelectedColorIdx(), 9);
    EXPECT_TRUE(grid->Focused());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ZQColorGrid, ArrowKeysStopAtTheEndsAndEnterSelects)
{
    TZQColorGrid* grid = NewGrid();
    grid->SetFocus();
    Pump();
    Press(VK_DOWN);
    EXPECT_EQ(grid->GetHotTrackIdx(), 3) << "from no hot square, Down makes square Columns-1 hot";
    // Three presses go from 3 to 0, and the fourth must not go below 0 or wrap round.
    Press(VK_LEFT);
    Press(VK_LEFT);
    Press(VK_LEFT);
    Press(VK_LEFT);
    EXPECT_EQ(grid->GetHotTrackIdx(), 0);
    Press(VK_UP);
    EXPECT_EQ(grid->GetHotTrackIdx(), 0) << "the first square stays hot";
    // Four presses reach 16, and the next would pass the end. If Down merely stayed at 16, the
    // Right that follows would give 17, so the expected 19 shows that Down goes on to the last
    // square.
    for (int i = 0; i < 6; ++i)
        Press(VK_DOWN);
    Press(VK_RIGHT);
    EXPECT_EQ(grid->GetHotTrackIdx(), 19) << "the last square stays hot";
    EXPECT_TRUE(grid->Focused()) << "the grid claims the arrows from the form";
    Press(VK_RETURN);
    EXPECT_EQ(grid->GetSelectedColorIdx(), 19);
}

TEST_F(ZQColorGrid, EscapeLeavesTheGridInPlace)
{
    TZQColorGrid* grid = NewGrid();
    Word seen = 0;
    grid->OnKeyDown = [&](TObject*, Word& Key, TShiftState) { seen = Key; };
    grid->SetFocus();
    Pump();
    Press(VK_ESCAPE);
    Pump();
    // The form still finds the same grid under its name, so Escape has neither freed nor replaced
    // it.
    EXPECT_EQ(Form->FindComponent("Grid"), grid);
    EXPECT_EQ(seen, VK_ESCAPE);
}

TEST_F(ZQColorGrid, WithoutHotTrackTheHotSquareLooksSunkenButEnterSelectsIt)
{
    TZQColorGrid* grid = NewGrid();
    grid->SetHotTrack(false);
    TRect r = grid->RectOfIndex(2);
    // The hot index follows the mouse even with hot tracking off; only the look of the edge
    // depends on that setting.
    MouseMove(grid, r.left + 5, r.top + 5);
    EXPECT_EQ(grid->GetHotTrackIdx(), 2);
    EXPECT_EQ(Pixel(grid, r.left, r.top + 5), Shadow());
    grid->SetHotTrack(true);
    MouseMove(grid, r.left + 6, r.top + 6);
    // The point (1, 1) is in the margin, so coming back makes the square hot anew and its edge is
    // drawn under the new setting.
    MouseMove(grid, 1, 1); // off the squares, then back: the edge is drawn raised now
    MouseMove(grid, r.left + 5, r.top + 5);
    EXPECT_NE(Pixel(grid, r.left, r.top + 5), Shadow()) << "raised: light at the left";
    grid->SetHotTrack(false);
    grid->SetFocus();
    Pump();
    // No mouse move comes between, so square 2 is still the hot one that Enter takes.
    Press(VK_RETURN);
    EXPECT_EQ(grid->GetSelectedColorIdx(), 2);
}

TEST_F(ZQColorGrid, TheFocusRectangleNeedsAFrameMargin)
{
    TZQColorGrid* grid = NewGrid();
    COLORREF face = Rgb(grid->GetColor());
    grid->SetFocus();
    Pump();
    // The dotted focus rectangle lies one pixel inside the client area.
    bool dotted = false;
    // The line is dotted, so some of its pixels may keep the face colour and one that differs is
    // enough. At y = 1 the scan stays above the squares, which start at 3.
    for (int x = 1; x < 10; ++x)
        dotted = dotted || Pixel(grid, x, 1) != face;
    EXPECT_TRUE(dotted);
    grid->SetOuterFrameWidth(0);
    // The focus has to leave and come back, so that the grid gains it again with the margin
    // already gone.
    Form->SetFocus();
    Pump();
    grid->SetFocus();
    Pump();
    TRect first = grid->RectOfIndex(0);
    EXPECT_EQ(first.left, 0);
    EXPECT_EQ(Pixel(grid, 0, 5), Shadow()) << "the square's edge, not a focus rectangle";
}

TEST_F(ZQColorGrid, AFreshGridWritesItsSelectedColourButNotThePalette)
{
    TZQColorGrid* grid = NewGrid();
    EXPECT_EQ(grid->GetSelectedColor(), grid->GetColors()->GetColor(0));
    String text = WriteComponentToText(Form);
    EXPECT_NE(text.find("SelectedColor = clBlack"), String::npos) << text;
    EXPECT_EQ(text.find("TZQColorStorageColors"), String::npos) << "the system palette is not written";
    // One changed entry is enough for the whole list to be written.
    grid->GetColors()->SetColor(3, TColor(0x010203));
    text = WriteComponentToText(Form);
    EXPECT_NE(text.find("TZQColorStorageColors"), String::npos);

    auto* copy = new TForm(nullptr);
    ReadComponentFromText(text, copy);
    auto* read = dynamic_cast<TZQColorGrid*>(copy->FindComponent("Grid"));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->GetColors()->IsEqualTo(grid->GetColors()));
    EXPECT_EQ(read->GetSelectedColorIdx(), 0);
}

TEST_F(ZQColorGrid, WhiteAndTheWindowColourSurviveAFormFile)
{
    // The platform declares $FFFFFF and clWindow as defaults, which a fresh grid does not hold.
    TZQColorGrid* grid = NewGrid();
    grid->SetSelectedColor(TColor(0xFFFFFF));
    grid->SetColor(clWindow);
    // White must really have been found at the last index. A colour not in the list would select
    // 0, and the check after reading would then prove nothing about white.
    ASSERT_EQ(grid->GetSelectedColorIdx(), 19);
    auto* copy = new TForm(nullptr);
    ReadComponentFromText(WriteComponentToText(Form), copy);
    auto* read = dynamic_cast<TZQColorGrid*>(copy->FindComponent("Grid"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetSelectedColorIdx(), 19);
    EXPECT_EQ(read->GetColor(), clWindow);
}

TEST_F(ZQColorGrid, SettersDrawNothingWithoutAWindow)
{
    auto* grid = new TZQColorGrid(nullptr); // no parent: a window cannot even be made
    grid->SetSelectedColorIdx(4);
    grid->SetSelectionMarkStyle(smFrame);
    grid->SetColumnCount(5);
    grid->GetColors()->SetColor(1, TColor(0x0000FF));
    // Assigning the storage to itself still reports a change of all colours, so this too reaches
    // the grid while it has no window.
    grid->GetColors()->Assign(grid->GetColors());
    EXPECT_FALSE(grid->HandleAllocated());
    // The grid was made without an owner, so the test has to free it.
    delete grid;
    EXPECT_THROW(TZQColorGrid(nullptr).SetColorCount(-1), Exception);
}

} // namespace
