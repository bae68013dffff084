// A scroll box scrolling its children: ranges from the children, the window's bars operated with
// the mouse and the wheel, windowed and windowless children moving with the content, focus
// bringing a child into view, and the position staying in range.
#include "Fixture.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Screen.h"

namespace {
constexpr int Bar = 17; // the width of a window scroll bar

class ScrollBoxTest : public TZQFixture
{
protected:
    void SetUp() override
    {
        TZQFixture::SetUp();
        Form = NewForm(400, 300);
        Box = new TScrollBox(Form);
        Box->SetBorderStyle(bsNone);
        Box->SetBounds(0, 0, 300, 200);
        Box->SetParent(Form);
        Edit = new TCustomEdit(Form);
        Edit->SetBounds(10, 500, 100, 20);
        Edit->SetParent(Box);
        Label = new TLabel(Form);
        Label->SetAutoSize(false);
        Label->SetBounds(10, 600, 80, 20);
        Label->SetCaption("windowless");
        Label->SetParent(Box);
        Far = new TCustomEdit(Form);
        Far->SetBounds(700, 10, 100, 20);
        Far->SetParent(Box);
        Pump();
    }
    TControlScrollBar* V() const { return Box->GetVertScrollBar(); }
    TControlScrollBar* H() const { return Box->GetHorzScrollBar(); }
    // Where the edit's window really is, in the box's client coordinates.
    TPoint EditWindowPos()
    {
        RECT r;
        GetWindowRect(Edit->GetHandle(), &r);
        POINT p{r.left, r.top};
        ScreenToClient(Box->GetHandle(), &p);
        return TPoint{p.x, p.y};
    }
    // A point on the vertical bar, in the box's client coordinates (its window has no frame).
    TPoint OnVertBar(int Y) const { return TPoint{Box->GetClientWidth() + Bar / 2, Y}; }

    TForm* Form = nullptr;
    TScrollBox* Box = nullptr;
    TCustomEdit* Edit = nullptr;
    TLabel* Label = nullptr;
    TCustomEdit* Far = nullptr;
};
} // namespace

TEST_F(ScrollBoxTest, RangesFollowTheChildrenAndBarsShowOnlyWhenNeeded)
{
    EXPECT_EQ(V()->GetRange(), 620);
    EXPECT_EQ(H()->GetRange(), 800);
    EXPECT_TRUE(V()->IsScrollBarVisible());
    EXPECT_TRUE(H()->IsScrollBarVisible());
    EXPECT_EQ(Box->GetClientWidth(), 300 - Bar);
    EXPECT_EQ(Box->GetClientHeight(), 200 - Bar);

    delete Far;
    Pump();
    EXPECT_EQ(H()->GetRange(), 110);
    EXPECT_FALSE(H()->IsScrollBarVisible());
    EXPECT_EQ(Box->GetClientHeight(), 200);
    V()->SetMargin(30);
    EXPECT_EQ(V()->GetRange(), 650);

    // Setting a range by hand ends the automatic ranges.
    H()->SetRange(1000);
    EXPECT_FALSE(Box->GetAutoScroll());
    EXPECT_EQ(V()->GetRange(), 0);
    EXPECT_FALSE(V()->IsScrollBarVisible());
    EXPECT_TRUE(H()->IsScrollBarVisible());
}

TEST_F(ScrollBoxTest, ScrollingMovesWindowedAndWindowlessChildren)
{
    V()->SetPosition(100);
    H()->SetPosition(5);
    EXPECT_EQ(Edit->GetTop(), 400);
    EXPECT_EQ(Edit->GetLeft(), 5);
    EXPECT_EQ(EditWindowPos(), (TPoint{5, 400})) << "the window moved with the control";
    EXPECT_EQ(Label->GetTop(), 500);
    EXPECT_EQ(Label->GetLeft(), 5);
    EXPECT_EQ(V()->GetRange(), 620) << "the range stays in content coordinates";

    V()->SetPosition(100000);
    EXPECT_EQ(V()->GetPosition(), 620 - Box->GetClientHeight());
    EXPECT_EQ(Label->GetTop() + Label->GetHeight(), Box->GetClientHeight()) << "the last child ends the view";
    V()->SetPosition(-5);
    EXPECT_EQ(V()->GetPosition(), 0);
    EXPECT_EQ(Edit->GetTop(), 500);
    EXPECT_EQ(EditWindowPos().y, 500);

    // The windowless child is painted where it now is: scrolled into view, its text shows.
    V()->SetPosition(590);
    Pump();
    int ink = 0;
    for (int x = 0; x < 80; ++x)
        for (int y = 0; y < 20; ++y)
            ink += Pixel(Label, x, y) != Pixel(Box, 250, Label->GetTop() + y) ? 1 : 0;
    EXPECT_GT(ink, 10);
}

TEST_F(ScrollBoxTest, ArrowsAndPagesOfTheWindowBar)
{
    int ch = Box->GetClientHeight();
    Click(Box, OnVertBar(ch - 5).x, ch - 5); // the down arrow
    EXPECT_EQ(V()->GetPosition(), 8) << "a line is Increment";
    Click(Box, OnVertBar(ch - 30).x, ch - 30); // the track below the thumb
    EXPECT_EQ(V()->GetPosition(), 8 + ch * 9 / 10) << "a page is nine tenths of the view";
    EXPECT_EQ(Edit->GetTop(), 500 - V()->GetPosition());
    Click(Box, OnVertBar(5).x, 5); // the up arrow
    EXPECT_EQ(V()->GetPosition(), ch * 9 / 10);

    V()->SetSmooth(true);
    Click(Box, OnVertBar(ch - 5).x, ch - 5);
    EXPECT_EQ(V()->GetPosition(), ch * 9 / 10 + ch * 9 / 10 / 10) << "smooth lines are a tenth of a page";
}

TEST_F(ScrollBoxTest, ThumbDragScrollsWhileDraggingOnlyWithTracking)
{
    for (bool tracking : {false, true}) {
        SCOPED_TRACE(tracking ? "tracking" : "not tracking");
        V()->SetPosition(0);
        V()->SetTracking(tracking);
        TPoint thumb = OnVertBar(Bar + 4);
        MouseDown(Box, thumb.x, thumb.y);
        MouseMove(Box, thumb.x, thumb.y + 40);
        if (tracking) {
            EXPECT_GT(V()->GetPosition(), 0);
            EXPECT_EQ(Edit->GetTop(), 500 - V()->GetPosition());
        } else {
            EXPECT_EQ(V()->GetPosition(), 0);
            EXPECT_EQ(Edit->GetTop(), 500);
        }
        MouseUp(Box, thumb.x, thumb.y + 40);
        EXPECT_GT(V()->GetPosition(), 0) << "letting go puts the content where the thumb is";
        EXPECT_EQ(Edit->GetTop(), 500 - V()->GetPosition());
    }
}

TEST_F(ScrollBoxTest, WheelScrollsThreeLinesANotch)
{
    Edit->SetFocus(); // the wheel goes to the focused control, then up to the box
    Pump();
    int start = V()->GetPosition();
    EXPECT_GT(start, 0) << "the focused child was brought into view";
    EXPECT_LE(Edit->GetTop() + Edit->GetHeight(), Box->GetClientHeight());
    EXPECT_GE(Edit->GetTop(), 0);
    Wheel(Edit, -1);
    EXPECT_EQ(V()->GetPosition(), start + 3 * 8);
    Wheel(Edit, 2);
    EXPECT_EQ(V()->GetPosition(), start + 3 * 8 - 6 * 8);

    ZQInputKey(VK_SHIFT, true);
    Wheel(Edit, -1);
    ZQInputKey(VK_SHIFT, false);
    Pump();
    EXPECT_EQ(H()->GetPosition(), 24) << "with Shift the horizontal bar";

    int before = V()->GetPosition();
    Box->OnMouseWheel = [](TObject*, TShiftState, int, TPoint, bool& Handled) { Handled = true; };
    Wheel(Edit, -1);
    EXPECT_EQ(V()->GetPosition(), before) << "a handler that takes the wheel keeps the box still";
}

TEST_F(ScrollBoxTest, ShrinkingTheContentBringsThePositionBack)
{
    V()->SetPosition(10000);
    int bottom = V()->GetPosition();
    ASSERT_GT(bottom, 0);
    delete Label;
    Label = nullptr;
    Pump();
    const int editBottom = 500 + Edit->GetHeight();
    EXPECT_EQ(V()->GetRange(), editBottom);
    EXPECT_EQ(V()->GetPosition(), editBottom - Box->GetClientHeight());
    EXPECT_EQ(Edit->GetTop() + Edit->GetHeight(), Box->GetClientHeight());
    // A larger view needs less scrolling.
    Box->SetHeight(700);
    Pump();
    EXPECT_EQ(V()->GetPosition(), 0);
    EXPECT_FALSE(V()->IsScrollBarVisible());
    EXPECT_EQ(Edit->GetTop(), 500);
}

TEST_F(ScrollBoxTest, AlignedChildrenScrollWithTheContent)
{
    auto* top = new TCustomEdit(Form);
    top->SetHeight(30);
    top->SetAlign(alTop);
    top->SetParent(Box);
    Pump();
    EXPECT_EQ(top->GetTop(), 0);
    EXPECT_EQ(top->GetWidth(), 800) << "it spans the content";
    V()->SetPosition(50);
    EXPECT_EQ(top->GetTop(), -50);
    EXPECT_EQ(top->GetLeft(), 0);
}

TEST_F(ScrollBoxTest, WithoutAutoScrollNothingScrolls)
{
    Box->SetAutoScroll(false);
    Pump();
    EXPECT_EQ(V()->GetRange(), 0);
    EXPECT_FALSE(V()->IsScrollBarVisible());
    EXPECT_FALSE(H()->IsScrollBarVisible());
    V()->SetPosition(100);
    EXPECT_EQ(V()->GetPosition(), 0);
    EXPECT_EQ(Edit->GetTop(), 500);
}

TEST_F(ScrollBoxTest, ChildrenCrossingTheEdgeDoNotDrawOverTheFrame)
{
    Box->SetBevelKind(bkTile);
    Box->SetBevelInner(bvLowered);
    Box->SetBevelOuter(bvNone);
    Label->GetFont()->SetHeight(-40); // tall text that crosses the edge
    Pump();
    V()->SetPosition(600 - Box->GetClientHeight() + 10 - Bar); // the label sticks out at the bottom
    Pump();
    // The horizontal bar goes: the view grows down over where the bar was.
    delete Far;
    Far = nullptr;
    Pump();
    ASSERT_GT(Label->GetTop() + Label->GetHeight(), Box->GetClientHeight());
    ASSERT_LT(Label->GetTop(), Box->GetClientHeight());
    // The row just below the client area belongs to the frame.
    auto frameUnder = [this](TControl* C) {
        TPoint below = Box->ClientToScreen(TPoint{C->GetLeft() + 5, Box->GetClientHeight()});
        TPoint beside =
            Box->ClientToScreen(TPoint{C->GetLeft() + C->GetWidth() + 20, Box->GetClientHeight()});
        return ZQScreenPixel(below.x, below.y) == ZQScreenPixel(beside.x, beside.y);
    };
    EXPECT_TRUE(frameUnder(Label)) << "windowless";
    // A child window sticking out is clipped to the client area, and the frame is drawn under it.
    V()->SetPosition(500 + Edit->GetHeight() / 2 - Box->GetClientHeight());
    Pump();
    ASSERT_GT(Edit->GetTop() + Edit->GetHeight(), Box->GetClientHeight());
    Box->SetBevelInner(bvRaised); // the frame is drawn anew, with other colours at the bottom
    Pump();
    EXPECT_TRUE(frameUnder(Edit)) << "windowed";
    EXPECT_TRUE(frameUnder(Label)) << "windowless";
}
