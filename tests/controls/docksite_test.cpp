// Dock sites size themselves to their bars; a bar dragged with the mouse moves itself: into the
// site under the pointer, or riding in a borderless host window over the desktop, floating after
// the drop. A cancelled or refused drag leaves the bar where it was.
#include "ctrlbar_fixture.h"

namespace {

std::string Bar(const char* Name, int ChildHeight)
{
    return std::string("    object ") + Name +
           ": TZQControlBar\n      DragKind = dkDock\n      DragMode = dmAutomatic\n"
           "      object " +
           Name +
           "Item: TZQCtlBarSeparator\n        Width = 40\n        Height = " + std::to_string(ChildHeight) +
           "\n      end\n    end\n";
}

class DockSite : public TCtrlBarFixture
{
protected:
    void LoadSites(const std::string& TopBars, bool Designing = false)
    {
        Form = LoadForm("  object TopSite: TZQDockSite\n    Align = alTop\n" + TopBars +
                            "  end\n  object LeftSite: TZQDockSite\n    Align = alLeft\n  end\n",
                        Designing);
        TopSite = Find<TZQDockSite>(Form, "TopSite");
        LeftSite = Find<TZQDockSite>(Form, "LeftSite");
    }

    // Presses on the bar's grip (3, 5), then moves to each screen point in turn.
    void PressGripAndMove(TZQControlBar* B, std::initializer_list<TPoint> Points)
    {
        TPoint p = ScreenPoint(B, 3, 5);
        ZQInputMouseMove(p.x, p.y);
        Pump();
        ZQInputMouseButton(p.x, p.y, zmbLeft, true);
        Pump();
        for (TPoint q : Points) {
            ZQInputMouseMove(q.x, q.y);
            Pump();
        }
    }

    void Release()
    {
        POINT p;
        GetCursorPos(&p);
        ZQInputMouseButton(p.x, p.y, zmbLeft, false);
        Pump();
    }

    template <typename T> int Count() const
    {
        int n = 0;
        for (int i = 0; i < Application->GetComponentCount(); ++i)
            n += dynamic_cast<T*>(Application->GetComponent(i)) != nullptr;
        return n;
    }

    TForm* Form = nullptr;
    TZQDockSite* TopSite = nullptr;
    TZQDockSite* LeftSite = nullptr;
};

TEST_F(DockSite, ASiteAlongAnEdgeIsAsThickAsItsVisibleBars)
{
    LoadSites(Bar("A", 24) + Bar("B", 30));
    EXPECT_EQ(TopSite->GetHeight(), 54);
    EXPECT_EQ(LeftSite->GetWidth(), 0) << "an empty site at run time";
    Find<TControl>(Form, "B")->Hide();
    Pump();
    EXPECT_EQ(TopSite->GetHeight(), 24);
}

TEST_F(DockSite, AnEmptySiteKeepsTenPixelsInTheDesigner)
{
    LoadSites("", true);
    EXPECT_EQ(TopSite->GetHeight(), 10);
    EXPECT_EQ(LeftSite->GetWidth(), 10);
    // The designer shows it hatched: drawn into a bitmap, the shadow colour appears inside it.
    TBitmap bmp;
    bmp.SetSize(TopSite->GetWidth(), TopSite->GetHeight());
    TopSite->PaintTo(bmp.GetCanvas()->GetHandle(), 0, 0);
    bool hatched = false;
    for (int x = 1; x < 20 && !hatched; ++x)
        hatched = GetPixel(bmp.GetCanvas()->GetHandle(), x, 5) == COLORREF(ColorToRGB(clBtnShadow));
    EXPECT_TRUE(hatched);
}

TEST_F(DockSite, OnlyASiteAlongAnEdgeSizesItself)
{
    for (const char* align : {"alClient", "alNone"}) {
        SCOPED_TRACE(align);
        TForm* form = LoadForm(std::string("  object Site: TZQDockSite\n    Height = 26\n    Align = ") +
                               align + "\n" + Bar("A", 30) + "  end\n");
        TZQDockSite* site = Find<TZQDockSite>(form, "Site");
        EXPECT_EQ(site->GetHeight(), align == std::string("alNone") ? 26 : form->GetClientHeight());
        delete form;
    }
}

TEST_F(DockSite, ABarDraggedOffFloatsAndDocksBackIntoEitherSite)
{
    LoadSites(Bar("Bar1", 20));
    auto* bar = Find<TZQControlBar>(Form, "Bar1");
    TRect start = bar->GetBoundsRect();
    ASSERT_EQ(bar->GetHostDockSite(), TopSite);

    // The press starts the drag; its first position only arms the drag object.
    PressGripAndMove(bar, {});
    ASSERT_NE(ZQActiveDragObject(), nullptr);
    EXPECT_EQ(bar->GetParent(), TopSite);
    EXPECT_EQ(bar->GetBoundsRect(), start);

    // Over empty desktop the bar rides in the host window at the dock rectangle.
    ZQInputMouseMove(700, 650);
    Pump();
    TZQDockCtlFloatWnd* host = ZQDockDragObject()->GetHostWnd();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(bar->GetParent(), host);
    EXPECT_TRUE(IsWindowVisible(host->GetHandle()));
    TRect dock = ZQDockDragObject()->GetDockRect();
    TRect hostRect = ZQControlScreenRect(host);
    EXPECT_EQ((TPoint{hostRect.left, hostRect.top}), (TPoint{dock.left, dock.top}));
    EXPECT_NEAR(dock.left, 700 - 3, 1);
    EXPECT_NEAR(dock.top, 650 - 5, 1);
    EXPECT_EQ(TopSite->GetHeight(), 0) << "the site gave up its only bar";

    // Dropped there, it floats; the host window is gone.
    Release();
    EXPECT_EQ(ZQDockDragObject()->GetHostWnd(), nullptr);
    EXPECT_EQ(Count<TZQDockCtlFloatWnd>(), 0);
    ASSERT_TRUE(bar->GetFloating());
    EXPECT_EQ(bar->ClientToScreen(TPoint{0, 0}), (TPoint{dock.left, dock.top}));

    // Back into the emptied top site, of no height: near it is enough.
    PressGripAndMove(bar, {TPoint{720, 600}, TPoint{730, 610}});
    host = ZQDockDragObject()->GetHostWnd();
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(IsWindowVisible(host->GetHandle()));
    ZQInputMouseMove(ScreenPoint(TopSite, 150, 4).x, ScreenPoint(TopSite, 150, 4).y);
    Pump();
    EXPECT_EQ(bar->GetParent(), TopSite) << "over the site during the drag";
    EXPECT_FALSE(IsWindowVisible(host->GetHandle())) << "the host window hides";
    Release();
    EXPECT_EQ(bar->GetHostDockSite(), TopSite);
    EXPECT_EQ(bar->GetAlign(), alTop);
    EXPECT_EQ(TopSite->GetHeight(), bar->GetHeight());
    Pump();
    EXPECT_EQ(Count<TCustomDockForm>(), 0) << "the floating window goes with its last bar";

    // Into the left site: the bar lies along it and turns.
    PressGripAndMove(bar, {ScreenPoint(Form, 150, 150), ScreenPoint(LeftSite, 3, 60)});
    Release();
    EXPECT_EQ(bar->GetParent(), LeftSite);
    EXPECT_EQ(bar->GetHostDockSite(), LeftSite);
    EXPECT_EQ(bar->GetAlign(), alLeft);
    EXPECT_EQ(bar->GetDirection(), sdVertical);
    EXPECT_EQ(LeftSite->GetWidth(), bar->GetWidth());
    EXPECT_EQ(bar->GetWidth(), 40) << "as thick as its item, which turned with it";
    EXPECT_EQ(TopSite->GetHeight(), 0);
}

TEST_F(DockSite, EscAndARefusedDropPutTheBarBack)
{
    LoadSites(Bar("Bar1", 20) + Bar("Bar2", 20));
    auto* bar = Find<TZQControlBar>(Form, "Bar2");
    LeftSite->OnDockOver = [](TObject*, TDragDockObject*, int, int, TDragState, bool& Accept) {
        Accept = false;
    };
    TRect start = bar->GetBoundsRect();
    struct TCase
    {
        const char* Name;
        bool Esc;
    };
    for (TCase c : {TCase{"Esc over the desktop", true}, TCase{"refused by the left site", false}}) {
        SCOPED_TRACE(c.Name);
        PressGripAndMove(bar, {TPoint{700, 650}, c.Esc ? TPoint{720, 660} : ScreenPoint(LeftSite, 3, 150)});
        ASSERT_NE(ZQDockDragObject()->GetHostWnd(), nullptr);
        if (c.Esc)
            Press(VK_ESCAPE);
        Release();
        EXPECT_EQ(bar->GetParent(), TopSite);
        EXPECT_EQ(bar->GetHostDockSite(), TopSite);
        EXPECT_EQ(bar->GetAlign(), alTop);
        EXPECT_EQ(bar->GetBoundsRect(), start);
        EXPECT_EQ(TopSite->GetHeight(), 40);
        EXPECT_EQ(ZQDockDragObject()->GetHostWnd(), nullptr);
        EXPECT_EQ(Count<TZQDockCtlFloatWnd>(), 0);
        EXPECT_EQ(Count<TCustomDockForm>(), 0);
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST_F(DockSite, ACancelledDragOfAFloatingBarLeavesItInItsWindow)
{
    LoadSites(Bar("Bar1", 20));
    auto* bar = Find<TZQControlBar>(Form, "Bar1");
    PressGripAndMove(bar, {TPoint{700, 650}});
    Release();
    auto* floating = dynamic_cast<TCustomDockForm*>(bar->GetParent());
    ASSERT_NE(floating, nullptr);
    TFreedWatch watch(floating);
    TRect bounds = bar->GetBoundsRect();

    // Off its window and over the desktop for a while (the empty window would go now), then Esc.
    PressGripAndMove(bar, {TPoint{600, 500}, TPoint{610, 510}});
    ASSERT_EQ(bar->GetParent(), ZQDockDragObject()->GetHostWnd());
    Press(VK_ESCAPE);
    Release();
    ASSERT_FALSE(watch.Freed());
    EXPECT_EQ(bar->GetParent(), floating);
    EXPECT_EQ(bar->GetBoundsRect(), bounds);
    EXPECT_TRUE(floating->GetVisible());
    EXPECT_TRUE(bar->GetFloating());

    // Dragged home, the window goes once the drag is over.
    PressGripAndMove(bar, {ScreenPoint(TopSite, 100, 4)});
    Release();
    EXPECT_EQ(bar->GetHostDockSite(), TopSite);
    Pump();
    EXPECT_TRUE(watch.Freed());
}

TEST_F(DockSite, StartingADockDragClosesTheChevronPopup)
{
    LoadSites("    object Bar1: TZQControlBar\n      DragKind = dkDock\n      DragMode = dmAutomatic\n" +
              Item("Big", 395, 20) + Item("Hidden", 40, 20) + "    end\n");
    auto* bar = Find<TZQControlBar>(Form, "Bar1");
    Click(bar->GetChevronBtn(), 5, 5);
    ASSERT_TRUE(bar->GetChevronBtn()->PopupWndVisible());
    PressGripAndMove(bar, {});
    EXPECT_FALSE(bar->GetChevronBtn()->PopupWndVisible());
    EXPECT_EQ(Find<TControl>(Form, "Hidden")->GetParent(), bar);
    Press(VK_ESCAPE);
    Release();
}

} // namespace
