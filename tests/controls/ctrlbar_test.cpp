// The control bar lines its children up behind the grip, centres them across, hides what does not
// fit behind the chevron, takes its direction from Align, sizes its thickness to its children and
// re-sorts them when one is moved in the designer.
#include "ctrlbar_fixture.h"
#include "support/NamedCases.h"

namespace {

class CtrlBar : public TCtrlBarFixture
{
protected:
    // A bar 100 wide (its client area too: it has no frame) with the given children.
    TZQControlBar* LoadBar(const std::string& Props, const std::string& Children)
    {
        Form = LoadForm("  object Bar: TZQControlBar\n    Width = 100\n    Height = 25\n    Align = alNone\n"
                        "    Anchors = [akLeft, akTop]\n" +
                        Props + Children + "  end\n");
        return Find<TZQControlBar>(Form, "Bar");
    }
    TForm* Form = nullptr;
};

struct TArrangeCase
{
    const char* Name;
    const char* Grip;
    std::vector<int> Widths;
    std::vector<int> Lefts;
    std::vector<bool> Visible;
    bool Chevron;
};
ZQ_PRINTS_CASE_NAME(TArrangeCase)

class CtrlBarArrange : public CtrlBar, public ::testing::WithParamInterface<TArrangeCase>
{
};

TEST_P(CtrlBarArrange, ChildrenFollowTheGripWithoutGapsAndTheTrailingOnesHide)
{
    const TArrangeCase& c = GetParam();
    std::string children;
    for (size_t i = 0; i < c.Widths.size(); ++i)
        children += Item(("C" + std::to_string(i)).c_str(), c.Widths[i], 20);
    TZQControlBar* bar =
        LoadBar(std::string("    GripKind = ") + c.Grip + "\n    AutoSize = False\n", children);
    ASSERT_EQ(bar->GetClientWidth(), 100);
    for (size_t i = 0; i < c.Widths.size(); ++i) {
        TControl* child = Find<TControl>(Form, ("C" + std::to_string(i)).c_str());
        EXPECT_EQ(child->GetLeft(), c.Lefts[i]) << i;
        EXPECT_EQ(child->GetVisible(), c.Visible[i]) << i;
    }
    ASSERT_NE(bar->GetChevronBtn(), nullptr);
    EXPECT_EQ(bar->GetChevronBtn()->GetVisible(), c.Chevron);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CtrlBarArrange,
    ::testing::Values(
        TArrangeCase{"ThreeFit", "gaSingle", {30, 30, 30}, {8, 38, 68}, {true, true, true}, false},
        TArrangeCase{"FourLeaveRoomForTheChevron",
                     "gaSingle",
                     {30, 30, 30, 30},
                     {8, 38, 68, 98},
                     {true, true, false, false},
                     true},
        TArrangeCase{"NoGrip", "gaNone", {30}, {0}, {true}, false},
        TArrangeCase{"DoubleGrip", "gaDouble", {30}, {11}, {true}, false}),
    TZQCaseName());

TEST_F(CtrlBar, ChildrenAreCentredAcrossTheBarTruncatingTowardsZero)
{
    TZQControlBar* bar = LoadBar("    AutoSize = False\n", Item("Thin", 30, 20) + Item("Thick", 30, 30));
    ASSERT_EQ(bar->GetClientHeight(), 25);
    EXPECT_EQ(Find<TControl>(Form, "Thin")->GetTop(), 2);
    EXPECT_EQ(Find<TControl>(Form, "Thick")->GetTop(), -2);
}

TEST_F(CtrlBar, AutoSizeTakesTheThickestChildAndAnEmptyBarKeepsItsSize)
{
    TZQControlBar* bar = LoadBar("", Item("A", 30, 20) + Item("B", 30, 30));
    EXPECT_EQ(bar->GetHeight(), 30);
    EXPECT_EQ(Find<TControl>(Form, "A")->GetTop(), 5);

    // An empty bar has nothing to size to: it keeps the height it was given.
    TForm* other = LoadForm("  object Empty: TZQControlBar\n    Height = 17\n    Align = alBottom\n  end\n");
    auto* empty = Find<TZQControlBar>(other, "Empty");
    empty->AdjustSize();
    EXPECT_EQ(empty->GetHeight(), 17);
}

TEST_F(CtrlBar, DirectionComesFromAlignAlongAnEdgeOtherwiseFromTheField)
{
    TZQControlBar* bar = LoadBar("", Item("A", 30, 20) + Item("B", 30, 20));
    struct TCase
    {
        TAlign Align;
        TScreenDirection Field, Expected;
    };
    for (TCase c : {TCase{alTop, sdVertical, sdHorizontal}, TCase{alBottom, sdVertical, sdHorizontal},
                    TCase{alLeft, sdHorizontal, sdVertical}, TCase{alRight, sdHorizontal, sdVertical},
                    TCase{alNone, sdVertical, sdVertical}, TCase{alClient, sdHorizontal, sdHorizontal},
                    TCase{alCustom, sdVertical, sdVertical}}) {
        SCOPED_TRACE(AlignNames[c.Align]);
        auto* probe = new TZQControlBar(nullptr);
        probe->SetAlign(c.Align);
        probe->SetDirection(c.Field);
        EXPECT_EQ(probe->GetDirection(), c.Expected);
        delete probe;
    }

    // Along the top a stored direction waits until Align stops fixing it.
    bar->SetAlign(alTop);
    Pump();
    TControl* b = Find<TControl>(Form, "B");
    ASSERT_EQ(b->GetLeft(), 38);
    bar->SetDirection(sdVertical);
    Pump();
    EXPECT_EQ(bar->GetDirection(), sdHorizontal);
    EXPECT_EQ(b->GetLeft(), 38);
    bar->SetAlign(alNone);
    Pump();
    EXPECT_EQ(bar->GetDirection(), sdVertical);
    // Auto-size turns the bar's thickness, and the separators keep their length down the bar.
    EXPECT_EQ(bar->GetWidth(), 30);
    EXPECT_EQ(b->GetLeft(), 0);
    EXPECT_EQ(b->GetTop(), 8 + 30);
}

TEST_F(CtrlBar, AVerticalBarLinesUpDownwardsAndTurnsItsSeparators)
{
    TZQControlBar* bar =
        LoadBar("    Height = 100\n    Direction = sdVertical\n", Item("A", 30, 20) + Item("B", 30, 20));
    EXPECT_EQ(bar->GetWidth(), 30) << "the thickness follows the children";
    EXPECT_EQ(Find<TControl>(Form, "A")->GetTop(), 8);
    EXPECT_EQ(Find<TControl>(Form, "B")->GetTop(), 28);
    EXPECT_EQ(Find<TControl>(Form, "B")->GetLeft(), 0);
}

TEST_F(CtrlBar, AFreeDirectionIsWrittenAndReadBackWithSeparatorsAndDividers)
{
    LoadBar("    Height = 100\n    Direction = sdVertical\n    GripKind = gaDouble\n",
            Item("Sep", 30, 7) + Item("Div", 30, 9, "TZQCtlBarDivider"));
    String text = WriteComponentToText(Form);
    EXPECT_NE(text.find("Direction = sdVertical"), String::npos);
    EXPECT_EQ(text.find("About"), String::npos);
    auto* copy = new TForm(Application);
    ReadComponentFromText(text, copy);
    auto* bar = dynamic_cast<TZQControlBar*>(copy->FindComponent("Bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetDirection(), sdVertical);
    EXPECT_EQ(bar->GetGripKind(), gaDouble);
    EXPECT_NE(dynamic_cast<TZQCtlBarSeparator*>(copy->FindComponent("Sep")), nullptr);
    EXPECT_NE(dynamic_cast<TZQCtlBarDivider*>(copy->FindComponent("Div")), nullptr);
    auto body = [](const String& Text) { return Text.substr(Text.find('\n')); }; // past the form's name
    EXPECT_EQ(body(WriteComponentToText(copy)), body(text));
}

TEST_F(CtrlBar, MovingAChildInTheDesignerResortsButCodeAtRunTimeDoesNot)
{
    for (bool designing : {true, false}) {
        SCOPED_TRACE(designing ? "designing" : "running");
        Form = LoadForm("  object Bar: TZQControlBar\n    Width = 200\n    Align = alNone\n" +
                            Item("A", 30, 20) + Item("B", 30, 20) + "  end\n",
                        designing);
        TControl* a = Find<TControl>(Form, "A");
        TControl* b = Find<TControl>(Form, "B");
        ASSERT_EQ(a->GetLeft(), 8);
        ASSERT_EQ(b->GetLeft(), 38);
        b->SetLeft(0);
        Pump();
        if (designing) {
            EXPECT_EQ(b->GetLeft(), 8);
            EXPECT_EQ(a->GetLeft(), 38);
        } else {
            auto* bar = Find<TZQControlBar>(Form, "Bar");
            bar->ArrangeControls(false);
            EXPECT_EQ(a->GetLeft(), 8) << "the list keeps its order";
            EXPECT_EQ(b->GetLeft(), 38);
        }
        delete Form;
    }
}

TEST_F(CtrlBar, AGripIsPaintedAsRaisedStrips)
{
    TZQControlBar* bar = LoadBar("    GripKind = gaDouble\n    AutoSize = False\n", Item("A", 30, 20));
    bar->Repaint();
    // Two raised strips 3 wide from x 2 and 5: light on their left edge, dark on their right.
    EXPECT_EQ(Pixel(bar, 2, 10), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(Pixel(bar, 4, 10), ColorToRGB(clBtnShadow));
    EXPECT_EQ(Pixel(bar, 5, 10), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(Pixel(bar, 7, 10), ColorToRGB(clBtnShadow));
}

TEST_F(CtrlBar, AChildThatFreesOrLeavesFromItsOwnHandlerDoesNotTakeTheBarDown)
{
    TZQControlBar* bar = LoadBar("    AutoSize = False\n",
                                 Item("Gone", 30, 20) + Item("Moved", 30, 20) + Item("Stay", 30, 20));
    auto* gone = Find<TControl>(Form, "Gone");
    auto* moved = Find<TControl>(Form, "Moved");
    // The release is the last thing the framework does with a control on a click.
    gone->OnMouseUp = [](TObject* Sender, TMouseButton, TShiftState, int, int) {
        delete static_cast<TControl*>(Sender);
    };
    moved->OnMouseUp = [this](TObject* Sender, TMouseButton, TShiftState, int, int) {
        static_cast<TControl*>(Sender)->SetParent(Form);
    };
    Click(gone, 5, 5);
    Click(moved, 5, 5);
    EXPECT_EQ(Form->FindComponent("Gone"), nullptr);
    EXPECT_EQ(moved->GetParent(), Form);
    EXPECT_EQ(bar->GetLinks().GetCount(), 1);
    EXPECT_EQ(Find<TControl>(Form, "Stay")->GetLeft(), 8);
}

} // namespace

namespace {
TEST_F(CtrlBar, AChildFreedBeforeItsBarByTheirOwnerLeavesNoLinkBehind)
{
    // The owner frees what it owns in its own order: here the separator goes while the bar,
    // already marked as going, still holds a link to it.
    auto* owner = new TComponent(nullptr);
    ReadComponentFromText("object Root: TComponent\n  object Bar: TZQControlBar\n" + Item("Sep", 7, 24) +
                              "  end\nend\n",
                          owner);
    auto* bar = dynamic_cast<TZQControlBar*>(owner->FindComponent("Bar"));
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetLinks().GetCount(), 1);
    delete owner; // the sanitizer build sees a link that outlived its child
}
} // namespace
