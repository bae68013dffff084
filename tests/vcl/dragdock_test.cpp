// Dragging and docking through real pointer and key input: a control dragged between two dock
// sites, off to the desktop into a floating window and back, cancelled with Esc, refused by a
// site, started after the drag threshold; plain drags with drag-over and drop.
#include <string>
#include <vector>

#include "Fixture.h"

namespace {

// Serves both as dock site and as the control that is dragged; the fixture sets which part an
// object plays.
class TDockBox : public TCustomControl
{
public:
    using TCustomControl::TCustomControl;
};

// A floating window type of its own, so that a dynamic_cast can tell it from the floating form
// used by default.
class TToolDockForm : public TCustomDockForm
{
    ZQ_CLASS(TToolDockForm)
public:
    using TCustomDockForm::TCustomDockForm;
};
ZQ_IMPLEMENT_CLASS(TToolDockForm, TCustomDockForm, ZQ_NO_PROPERTIES)

class DragDock : public TZQFixture
{
protected:
    // Two sites lie across the form with empty space between them, and the client starts out
    // docked in the top one. Tests compare against this layout: Bottom begins at y = 200 and both
    // sites are 40 high.
    void SetUp() override
    {
        TZQFixture::SetUp();
        Form = NewForm(400, 300);
        Top = MakeSite(Bounds(0, 0, 400, 40));
        Bottom = MakeSite(Bounds(0, 200, 400, 40));
        Client = new TDockBox(Form);
        Client->SetDragKind(dkDock);
        // With automatic mode and the dock kind, pressing the button on the client is enough to
        // start a docking drag.
        Client->SetDragMode(dmAutomatic);
        Client->SetBounds(0, 0, 60, 20);
        Client->ManualDock(Top);
        // Set again after docking, since the bounds now count from the corner of Top.
        Client->SetBounds(10, 10, 60, 20);
        // Connected after ManualDock, so the list holds just the drags of the test. A null entry
        // means that a drag ended without a target.
        Client->OnEndDock = [this](TObject*, TObject* Target, int, int) { EndTargets.push_back(Target); };
        Pump();
    }

    // Form owns the site and is its parent, so a site is freed with the form.
    TDockBox* MakeSite(TRect R)
    {
        auto* site = new TDockBox(Form);
        site->SetBoundsRect(R);
        site->SetParent(Form);
        site->SetDockSite(true);
        return site;
    }

    // Presses on the client at (5, 5), moves in a few steps to P (screen) and releases there.
    void DragClientTo(TPoint P, bool Release = true)
    {
        // Worked out afresh for a call, so a second drag also works when the client has moved to
        // another site or window.
        TPoint from = ScreenPoint(Client, 5, 5);
        ZQInputMouseMove(from.x, from.y);
        Pump();
        ZQInputMouseButton(from.x, from.y, zmbLeft, true);
        Pump();
        for (int i = 1; i <= 3; ++i) {
            // Multiplying before dividing makes the last step land exactly on P: from 10 to 110
            // the steps are 43, 76 and 110.
            ZQInputMouseMove(from.x + (P.x - from.x) * i / 3, from.y + (P.y - from.y) * i / 3);
            Pump();
        }
        // Without the release the drag is still on when this returns, and the test has to end it
        // itself.
        if (Release) {
            ZQInputMouseButton(P.x, P.y, zmbLeft, false);
            Pump();
        }
    }

    int DockForms() const
    {
        int n = 0;
        // The cast also matches classes derived from TCustomDockForm, so TToolDockForm windows
        // would be counted too.
        for (int i = 0; i < Screen->GetCustomFormCount(); ++i)
            n += dynamic_cast<TCustomDockForm*>(Screen->GetCustomForm(i)) != nullptr;
        return n;
    }

    TForm* Form = nullptr;
    TDockBox* Top = nullptr;
    TDockBox* Bottom = nullptr;
    TDockBox* Client = nullptr;
    std::vector<TObject*> EndTargets;
};

TEST_F(DragDock, ADragMovesTheClientIntoTheSiteUnderThePointer)
{
    std::vector<std::string> log;
    // The old host is asked first and is told the new target; the drop on the new site follows.
    // The log keeps this order for the comparison below.
    Top->OnUnDock = [&](TObject*, TControl*, TWinControl* NewTarget, bool&) {
        log.push_back(NewTarget == Bottom ? "undock to bottom" : "undock elsewhere");
    };
    Bottom->OnDockDrop = [&](TObject*, TDragDockObject* Source, int, int) {
        log.push_back(Source->GetControl() == Client ? "drop client" : "drop other");
    };
    ASSERT_EQ(Client->GetHostDockSite(), Top);
    TPoint target = ScreenPoint(Bottom, 100, 15);
    DragClientTo(target);

    EXPECT_EQ(Client->GetParent(), Bottom);
    EXPECT_EQ(Client->GetHostDockSite(), Bottom);
    EXPECT_EQ(Top->GetDockClientCount(), 0);
    ASSERT_EQ(Bottom->GetDockClientCount(), 1);
    // The control keeps the point where the pointer took hold of it (5, 5).
    EXPECT_EQ(Client->GetBoundsRect(), Bounds(95, 10, 60, 20));
    EXPECT_EQ(log, (std::vector<std::string>{"undock to bottom", "drop client"}));
    EXPECT_EQ(EndTargets, (std::vector<TObject*>{Bottom}));
    // A finished drag must give back the mouse capture, remove its frame and drop its drag object,
    // or the next input would still go to it.
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(ZQGetDragFrame(nullptr, nullptr));
    EXPECT_EQ(ZQActiveDragObject(), nullptr);
}

TEST_F(DragDock, OverEmptyDesktopTheClientFloatsAndComesBackIntoASite)
{
    DragClientTo(TPoint{700, 600});
    ASSERT_TRUE(Client->GetFloating());
    auto* floating = dynamic_cast<TCustomDockForm*>(Client->GetParent());
    ASSERT_NE(floating, nullptr);
    EXPECT_TRUE(floating->GetVisible());
    // The floating window's client area takes the size of the control, 60 by 20, with no space
    // left over.
    EXPECT_EQ(floating->GetClientRect(), Rect(0, 0, 60, 20));
    // The point (5, 5) where the client was taken hold of stays under the pointer, as it does when
    // docking.
    EXPECT_EQ(Client->ClientToScreen(TPoint{5, 5}), (TPoint{700, 600}));
    EXPECT_EQ(Top->GetDockClientCount(), 0);

    DragClientTo(ScreenPoint(Top, 200, 20));
    EXPECT_EQ(Client->GetHostDockSite(), Top);
    EXPECT_FALSE(Client->GetFloating());
    // Lets the messages run before counting, so a window that goes a little later than the drop is
    // not counted.
    Pump();
    EXPECT_EQ(DockForms(), 0) << "the floating window goes once its client has left";
}

TEST_F(DragDock, EscCancelsTheDragAndNothingMoves)
{
    TRect before = Client->GetBoundsRect();
    DragClientTo(ScreenPoint(Bottom, 100, 15), false);
    RECT frame{};
    ASSERT_TRUE(ZQGetDragFrame(&frame, nullptr)) << "the dock rectangle shows while dragging";
    // The frame is in screen coordinates and starts at the pointer less the hold point: 100 - 5
    // and 15 - 5.
    EXPECT_EQ(frame, Bounds(ScreenPoint(Bottom, 95, 10).x, ScreenPoint(Bottom, 95, 10).y, 60, 20));
    Press(VK_ESCAPE);
    EXPECT_EQ(ZQActiveDragObject(), nullptr);
    EXPECT_FALSE(ZQGetDragFrame(nullptr, nullptr));
    // The button is still down after Esc. Letting it go over a site that would accept the client
    // must not dock it any more.
    TPoint up = ScreenPoint(Bottom, 100, 15);
    ZQInputMouseButton(up.x, up.y, zmbLeft, false);
    Pump();
    EXPECT_EQ(Client->GetHostDockSite(), Top);
    EXPECT_EQ(Client->GetBoundsRect(), before);
    // The handler runs once, with no target, although both Esc and the release came.
    EXPECT_EQ(EndTargets, (std::vector<TObject*>{nullptr}));
}

TEST_F(DragDock, ASiteThatRefusesOrAHostThatHoldsOnKeepsTheClientWhereItWas)
{
    // Each case sets a single flag, so a failure points to one way of refusing.
    struct TCase
    {
        const char* Name;
        bool RefuseOver;
        bool RefuseUndock;
        bool CannotDock;
    };
    // The case that floats the client comes last, because the other two need it docked in Top when
    // they start.
    for (TCase c : {TCase{"site refuses", true, false, false}, TCase{"host holds on", false, true, false},
                    TCase{"site cannot dock it", false, false, true}}) {
        SCOPED_TRACE(c.Name);
        EndTargets.clear();
        Bottom->OnDockOver = [&](TObject*, TDragDockObject*, int, int, TDragState, bool& Accept) {
            Accept = !c.RefuseOver;
        };
        // A site that cannot take the client is no site for it: over it the client would float,
        // so the drop there floats it; only the first two cases keep it docked at the top.
        Bottom->OnGetSiteInfo = [&](TObject*, TControl*, TRect&, TPoint, bool& CanDock) {
            CanDock = !c.CannotDock;
        };
        if (c.CannotDock) {
            DragClientTo(ScreenPoint(Bottom, 100, 15));
            EXPECT_TRUE(Client->GetFloating());
            EXPECT_EQ(Bottom->GetDockClientCount(), 0);
            continue;
        }
        Top->OnUnDock = [&](TObject*, TControl*, TWinControl*, bool& Allow) { Allow = !c.RefuseUndock; };
        DragClientTo(ScreenPoint(Bottom, 100, 15));
        EXPECT_EQ(Client->GetHostDockSite(), Top);
        EXPECT_EQ(Client->GetParent(), Top);
        EXPECT_EQ(Bottom->GetDockClientCount(), 0);
        EXPECT_EQ(EndTargets, (std::vector<TObject*>{nullptr}));
        EXPECT_EQ(DockForms(), 0);
    }
}

TEST_F(DragDock, CtrlKeepsTheClientFromDockingAndAFloatingClassOfItsOwnIsUsed)
{
    Client->SetFloatingDockSiteClass(TToolDockForm::StaticClass());
    TPoint target = ScreenPoint(Bottom, 100, 15);
    // Ctrl goes down before the drag and comes up after the drop, so it is held for the whole of
    // it.
    ZQInputKey(VK_CONTROL, true);
    Pump();
    DragClientTo(target);
    ZQInputKey(VK_CONTROL, false);
    Pump();
    EXPECT_TRUE(Client->GetFloating()) << "over a site, but with Ctrl held";
    EXPECT_NE(dynamic_cast<TToolDockForm*>(Client->GetParent()), nullptr);

    // Docked by code into a site, then floated by code again.
    EXPECT_TRUE(Client->ManualDock(Bottom));
    EXPECT_EQ(Client->GetHostDockSite(), Bottom);
    // A null target floats the control instead of docking it.
    EXPECT_TRUE(Client->ManualDock(nullptr));
    EXPECT_TRUE(Client->GetFloating());
}

TEST_F(DragDock, AnEmptySiteOfNoHeightTakesAControlNearIt)
{
    Bottom->SetHeight(0);
    // The site has no area to point at, and the drop is 8 pixels above it, so it must be found by
    // nearness.
    DragClientTo(ScreenPoint(Bottom, 100, -8));
    EXPECT_EQ(Client->GetHostDockSite(), Bottom);
}

TEST_F(DragDock, AManualDragStartsOnlyPastTheThreshold)
{
    Client->SetDragMode(dmManual);
    Client->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
        // False puts the start off until the pointer has moved 5 pixels. Dragging() is true from
        // the press on, but the frame has to wait.
        Client->BeginDrag(false, 5);
    };
    TPoint from = ScreenPoint(Client, 5, 5);
    ZQInputMouseButton(from.x, from.y, zmbLeft, true);
    Pump();
    EXPECT_TRUE(Client->Dragging());
    // Four pixels are too few and five are enough, as the next move shows.
    ZQInputMouseMove(from.x + 4, from.y);
    Pump();
    EXPECT_FALSE(ZQGetDragFrame(nullptr, nullptr));
    ZQInputMouseMove(from.x + 5, from.y);
    Pump();
    EXPECT_TRUE(ZQGetDragFrame(nullptr, nullptr));
    // Ends the drag without a drop while the button is still down.
    Client->EndDrag(false);
    EXPECT_FALSE(Client->Dragging());
}

TEST_F(DragDock, TheDragFrameInvertsTheScreenAndLeavesNothingBehind)
{
    // An empty place between the two sites. The frame's corner lies 5 pixels up and to the left of
    // it, because the client is held at (5, 5).
    TPoint p = ScreenPoint(Form, 200, 150);
    COLORREF before = ZQScreenPixel(p.x - 5, p.y - 5);
    DragClientTo(p, false);
    COLORREF during = ZQScreenPixel(p.x - 5, p.y - 5); // the frame's top-left corner
    // Inverting turns a channel v into 255 - v, so 240 becomes 15. Inverting the same place again
    // gives back the first colour, which the check after Esc relies on.
    EXPECT_EQ(during, RGB(255 - GetRValue(before), 255 - GetGValue(before), 255 - GetBValue(before)));
    Press(VK_ESCAPE);
    EXPECT_EQ(ZQScreenPixel(p.x - 5, p.y - 5), before);
}

TEST_F(DragDock, APlainDragDropsOnAControlThatAcceptsIt)
{
    auto* source = new TDockBox(Form);
    source->SetBounds(300, 100, 40, 40);
    source->SetParent(Form);
    source->SetDragMode(dmAutomatic);
    TObject* dropped = nullptr;
    std::vector<TDragState> states;
    Bottom->OnDragOver = [&](TObject*, TObject* Src, int, int, TDragState State, bool& Accept) {
        states.push_back(State);
        Accept = Src == source;
    };
    Bottom->OnDragDrop = [&](TObject*, TObject* Src, int, int) { dropped = Src; };
    // Starts as the source, which is neither Bottom nor null, so the check below proves that the
    // handler ran.
    TObject* endTarget = source;
    source->OnEndDrag = [&](TObject*, TObject* Target, int, int) { endTarget = Target; };
    // The end point counts from the source at (300, 100): it is (100, 215) on the form, which is
    // (100, 15) in Bottom.
    Drag(source, TPoint{5, 5}, TPoint{-200, 115});
    EXPECT_EQ(dropped, source);
    EXPECT_EQ(endTarget, Bottom);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.front(), dsDragEnter);
    EXPECT_EQ(source->GetParent(), Form) << "a plain drag moves nothing by itself";
}

TEST_F(DragDock, FreeingTheDraggedControlEndsTheDrag)
{
    DragClientTo(ScreenPoint(Bottom, 100, 15), false);
    ASSERT_TRUE(Client->Dragging());
    // Freed in the middle of a drag, with the button down: the drag object, the capture and the
    // frame must all go with it, as nothing else will end the drag.
    delete Client;
    Client = nullptr;
    EXPECT_EQ(ZQActiveDragObject(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(ZQGetDragFrame(nullptr, nullptr));
}

} // namespace
