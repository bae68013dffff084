// The chevron button opens a popup with the bar's hidden children in wrapping rows; the popup
// closes when the focus leaves for another window, on cancel mode and from its own message, and
// gives the children back at their former places and widths. Separators and dividers follow the
// bar's direction.
#include "ctrlbar_fixture.h"

namespace {

class Chevron : public TCtrlBarFixture
{
protected:
    // A bar 100 wide: the first child fits (it ends at 88, the chevron's limit), the rest hide.
    TZQControlBar* LoadBar(const std::string& Hidden)
    {
        Form = LoadForm("  object Bar: TZQControlBar\n    Width = 100\n    Height = 25\n    Align = alNone\n"
                        "    Anchors = [akLeft, akTop]\n    AutoSize = False\n" +
                        Item("First", 80, 20) + Hidden +
                        "  end\n  object Other: TZQEdit\n    Left = 10\n    Top = 200\n    Width = 100\n"
                        "    Height = 21\n  end\n");
        Bar = Find<TZQControlBar>(Form, "Bar");
        return Bar;
    }

    TChevronCtrlsPopup* Open()
    {
        Click(Bar->GetChevronBtn(), 5, 5);
        return Bar->GetChevronBtn()->GetPopup();
    }

    TForm* Form = nullptr;
    TZQControlBar* Bar = nullptr;
};

TEST_F(Chevron, TheHiddenChildrenRideInRowsAndComeBackWhereTheyWere)
{
    LoadBar(Item("B", 60, 20) + Item("C", 60, 20) + Item("D", 60, 20));
    TControl* b = Find<TControl>(Form, "B");
    TControl* c = Find<TControl>(Form, "C");
    TControl* d = Find<TControl>(Form, "D");
    ASSERT_TRUE(Bar->GetChevronBtn()->GetVisible());
    ASSERT_FALSE(b->GetVisible());
    HWND active = GetActiveWindow();

    TChevronCtrlsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(b->GetParent(), popup);
    EXPECT_EQ(b->GetBoundsRect(), Bounds(0, 0, 60, 20));
    EXPECT_EQ(c->GetBoundsRect(), Bounds(60, 0, 60, 20));
    EXPECT_EQ(d->GetBoundsRect(), Bounds(0, 20, 60, 20));
    EXPECT_TRUE(b->GetVisible() && c->GetVisible() && d->GetVisible());
    EXPECT_EQ(popup->GetClientRect(), Rect(0, 0, 120, 40));
    EXPECT_EQ((std::vector<intptr_t>{b->GetTag(), c->GetTag(), d->GetTag()}),
              (std::vector<intptr_t>{88, 148, 208}));
    EXPECT_TRUE(IsWindowVisible(popup->GetHandle()));
    EXPECT_EQ(GetActiveWindow(), active) << "the popup never takes the activation";
    TRect chevron = ZQControlScreenRect(Bar->GetChevronBtn());
    EXPECT_EQ(ZQControlScreenRect(popup).top, chevron.bottom) << "below the button";

    // A second press (not so soon that it makes a double click) only places the open popup again.
    AdvanceTime(1000);
    EXPECT_EQ(Open(), popup);
    EXPECT_EQ(popup->GetControlCount(), 3);

    // The focus goes to another application window: the children go home.
    TForm* other = NewForm(100, 100);
    other->SetLeft(600);
    Click(other, 50, 50);
    EXPECT_FALSE(Bar->GetChevronBtn()->PopupWndVisible());
    for (TControl* x : {b, c, d})
        EXPECT_EQ(x->GetParent(), Bar);
    EXPECT_EQ((std::vector<int>{b->GetLeft(), c->GetLeft(), d->GetLeft()}), (std::vector<int>{88, 148, 208}));
    EXPECT_FALSE(b->GetVisible());
    EXPECT_EQ(Bar->GetLinks().GetCount(), 4);
}

TEST_F(Chevron, AChildWiderThanThePopupStandsAloneAndGetsItsWidthBack)
{
    LoadBar(Item("Small", 60, 20) + Item("Wide", 200, 20) + Item("Last", 60, 20));
    TControl* wide = Find<TControl>(Form, "Wide");
    TChevronCtrlsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(wide->GetBoundsRect(), Bounds(0, 20, 150, 20));
    EXPECT_EQ(Find<TControl>(Form, "Small")->GetTop(), 0);
    EXPECT_EQ(Find<TControl>(Form, "Last")->GetBoundsRect(), Bounds(0, 40, 60, 20));
    EXPECT_EQ(popup->GetClientWidth(), 150);
    Bar->HidePopupWindow();
    EXPECT_EQ(wide->GetParent(), Bar);
    EXPECT_EQ(wide->GetWidth(), 200);
}

TEST_F(Chevron, CancelModeAndFocusIntoThePopupCloseIt)
{
    LoadBar(Item("B", 60, 20) + "    object Inner: TZQEdit\n      Width = 60\n      Height = 21\n    end\n");
    auto* inner = Find<TWinControl>(Form, "Inner");
    TChevronCtrlsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(inner->GetParent(), popup);
    ASSERT_EQ(GetFocus(), Bar->GetHandle()) << "the chevron gives the bar the focus";
    // Only the popup's own window is exempt: a windowed control inside it takes the focus from
    // the bar (by way of the popup's window, which its top-level activation focuses first), and
    // the popup closes with the control going back.
    Click(inner, 5, 5);
    EXPECT_FALSE(Bar->GetChevronBtn()->PopupWndVisible());
    EXPECT_EQ(inner->GetParent(), Bar);

    // A press elsewhere on the form sends cancel mode to the focused bar.
    Bar->SetFocus();
    Pump();
    ASSERT_NE(Open(), nullptr);
    Click(Find<TControl>(Form, "Other"), 5, 5);
    EXPECT_FALSE(Bar->GetChevronBtn()->PopupWndVisible());
}

TEST_F(Chevron, ThePopupClosedFromItsOwnMessageIsFreedAfterIt)
{
    LoadBar(Item("B", 60, 20));
    TChevronCtrlsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    TFreedWatch watch(popup);
    SendMessage(popup->GetHandle(), UM_HIDEPOPUPWINDOW, 0, 0);
    EXPECT_FALSE(Bar->GetChevronBtn()->PopupWndVisible());
    EXPECT_EQ(Find<TControl>(Form, "B")->GetParent(), Bar);
    Pump();
    EXPECT_TRUE(watch.Freed());
}

TEST_F(Chevron, TheButtonShowsADoubleChevronAndADropArrow)
{
    LoadBar(Item("B", 60, 20));
    TZQChevronBtn* btn = Bar->GetChevronBtn();
    ASSERT_EQ(btn->GetBoundsRect(), Rect(88, 0, 100, 25));
    btn->Repaint();
    COLORREF ink = ColorToRGB(clBtnText);
    // First chevron from (2, 3): rows 0..2 step right, so (2, 3), (3, 4), (4, 5) are ink.
    EXPECT_EQ(Pixel(btn, 2, 3), ink);
    EXPECT_EQ(Pixel(btn, 4, 5), ink);
    EXPECT_NE(Pixel(btn, 4, 3), ink);
    EXPECT_EQ(Pixel(btn, 6, 3), ink) << "the second chevron, 4 to the right";
    // The arrow's top row (5 wide) at y 25 - 7 = 18 from x (12 - 5) / 2 = 3.
    EXPECT_EQ(Pixel(btn, 3, 18), ink);
    EXPECT_EQ(Pixel(btn, 7, 18), ink);
    EXPECT_NE(Pixel(btn, 8, 18), ink);
}

class BarItems : public TCtrlBarFixture
{
};

TEST_F(BarItems, ASeparatorMadeInTheDesignerSizesItselfToTheBar)
{
    TForm* form = LoadForm("  object H: TZQControlBar\n    Height = 24\n    AutoSize = False\n"
                           "    object S1: TZQCtlBarSeparator\n    end\n  end\n"
                           "  object V: TZQControlBar\n    Top = 50\n    Width = 30\n    Height = 200\n"
                           "    Align = alNone\n    AutoSize = False\n    Direction = sdVertical\n"
                           "    object S2: TZQCtlBarSeparator\n    end\n  end\n",
                           true);
    EXPECT_EQ(Find<TControl>(form, "S1")->GetBoundsRect().Width(), 7);
    EXPECT_EQ(Find<TControl>(form, "S1")->GetHeight(), 24);
    EXPECT_EQ(Find<TControl>(form, "S2")->GetWidth(), 30);
    EXPECT_EQ(Find<TControl>(form, "S2")->GetHeight(), 7);
}

TEST_F(BarItems, ASeparatorKeepsItsLengthWhenTheBarTurns)
{
    TForm* form =
        LoadForm("  object Bar: TZQControlBar\n    Width = 30\n    Height = 24\n    Align = alNone\n"
                 "    AutoSize = False\n" +
                 Item("S", 7, 24) + "  end\n");
    auto* bar = Find<TZQControlBar>(form, "Bar");
    bar->SetDirection(sdVertical);
    Pump();
    EXPECT_EQ(Find<TControl>(form, "S")->GetWidth(), 30);
    EXPECT_EQ(Find<TControl>(form, "S")->GetHeight(), 7);
}

TEST_F(BarItems, ADividerPaintsASunkenGrooveAcrossItsMiddle)
{
    TForm* form = LoadForm("  object Bar: TZQControlBar\n    Height = 24\n    AutoSize = False\n" +
                           Item("D", 7, 24, "TZQCtlBarDivider") + "  end\n");
    auto* d = Find<TControl>(form, "D");
    d->Repaint();
    TColor back = d->GetColor();
    // The groove is 2 x 20 from (2, 2): its left column dark, its right column light.
    for (int y : {2, 12, 21}) {
        EXPECT_EQ(Pixel(d, 2, y), ColorToRGB(clBtnShadow)) << y;
        EXPECT_EQ(Pixel(d, 3, y), ColorToRGB(clBtnHighlight)) << y;
    }
    EXPECT_EQ(Pixel(d, 2, 1), ColorToRGB(back));
    EXPECT_EQ(Pixel(d, 2, 22), ColorToRGB(back));
    EXPECT_EQ(Pixel(d, 1, 12), ColorToRGB(back));
    EXPECT_EQ(Pixel(d, 4, 12), ColorToRGB(back));
}

} // namespace
