// Docking into a page control and out of it: a form docked by code and by dragging its caption
// becomes a page captioned like it; dragging its tab away floats it again, and the sheet goes.
#include <vector>

#include "Fixture.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DragObject.h"

namespace {

// Sets up a host form whose page control is a dock site with one page, Home, and a separate form,
// Tool, that can be docked. Tests dock and float Tool, by code or by mouse, and check the result
// with ExpectDockedAsPage and ExpectFloating.
class PageDocking : public TZQFixture
{
protected:
    void SetUp() override
    {
        TZQFixture::SetUp();
        Host = NewForm(500, 360);
        Pages = new TPageControl(Host);
        Pages->SetBounds(10, 10, 400, 300);
        Pages->SetParent(Host);
        Pages->SetDockSite(true);
        auto* sheet = new TTabSheet(Host);
        sheet->SetCaption("Home");
        sheet->SetPageControl(Pages);
        // Tool has no owner, so nothing frees it while it floats; TearDown does that.
        Tool = new TForm(nullptr);
        Tool->SetCaption("Tool");
        Tool->SetDragKind(dkDock);
        Tool->SetBounds(650, 450, 200, 150);
        Tool->Show();
        Pump();
    }
    void TearDown() override
    {
        // A docked form has a parent that frees it, and deleting it here as well would free it
        // twice. Tool has to point to a live form at this moment, whatever the test did.
        if (!Tool->GetParent())
            delete Tool;
        TZQFixture::TearDown();
    }

    // Presses at the screen point From, moves to To in steps and releases there.
    void DragOnScreen(TPoint From, TPoint To)
    {
        // Puts time between this press and one from an earlier call, which may have been at the
        // same spot.
        ZQAdvanceClock(1000);
        ZQInputMouseMove(From.x, From.y);
        Pump();
        ZQInputMouseButton(From.x, From.y, zmbLeft, true);
        Pump();
        for (int i = 1; i <= 4; ++i) {
            // Multiplying before dividing keeps the steps even: from 100 to 200 they are 125, 150,
            // 175 and 200, and the last always lands exactly on To. If From equals To the pointer
            // stays put, which makes a plain click.
            ZQInputMouseMove(From.x + (To.x - From.x) * i / 4, From.y + (To.y - From.y) * i / 4);
            Pump();
        }
        ZQInputMouseButton(To.x, To.y, zmbLeft, false);
        Pump();
    }
    TPoint CaptionPoint(TForm* F)
    {
        RECT r{};
        GetWindowRect(F->GetHandle(), &r);
        return TPoint{r.left + 40, r.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 2};
    }
    TPoint TabOnScreen(int Tab)
    {
        RECT r{};
        // The rectangle comes in the page control's client coordinates, hence the conversion to
        // the screen.
        SendMessage(Pages->GetHandle(), TCM_GETITEMRECT, WPARAM(Tab), reinterpret_cast<LPARAM>(&r));
        return Pages->ClientToScreen(TPoint{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    void ExpectDockedAsPage()
    {
        // Stops this helper before it asks for a page that is not there; the calling test still
        // goes on.
        ASSERT_EQ(Pages->GetPageCount(), 2);
        TTabSheet* page = Pages->GetPages(1);
        EXPECT_EQ(page->GetCaption(), "Tool") << "the sheet takes the form's caption";
        EXPECT_EQ(Tool->GetParent(), page);
        EXPECT_EQ(Tool->GetHostDockSite(), Pages);
        EXPECT_EQ(Tool->GetAlign(), alClient);
        EXPECT_EQ(Pages->GetActivePage(), page);
        EXPECT_TRUE(Tool->GetShowing());
        EXPECT_EQ(Tool->GetBoundsRect(), Rect(0, 0, page->GetClientWidth(), page->GetClientHeight()));
        EXPECT_EQ(GetWindowLong(Tool->GetHandle(), GWL_STYLE) & WS_CAPTION, 0)
            << "a docked form has no caption";
    }
    void ExpectFloating()
    {
        EXPECT_EQ(Pages->GetPageCount(), 1) << "the client's sheet went with it";
        EXPECT_EQ(Pages->GetDockClientCount(), 0);
        EXPECT_EQ(Tool->GetParent(), nullptr);
        EXPECT_EQ(Tool->GetHostDockSite(), nullptr);
        EXPECT_TRUE(Tool->GetShowing());
        EXPECT_NE(GetWindowLong(Tool->GetHandle(), GWL_STYLE) & WS_CAPTION, 0);
        // With the docked page gone, Home has to become the active page again.
        EXPECT_EQ(Pages->GetActivePage(), Pages->GetPages(0));
    }

    TForm* Host = nullptr;
    TPageControl* Pages = nullptr;
    TForm* Tool = nullptr;
};

TEST_F(PageDocking, ManualDockMakesAPageAndManualFloatTakesItAway)
{
    std::vector<TControl*> added;
    // Collects the dropped controls; the comparison below demands exactly one drop for one
    // docking.
    Pages->OnDockDrop = [&](TObject*, TDragDockObject* Source, int, int) {
        added.push_back(Source->GetControl());
    };
    EXPECT_TRUE(Tool->ManualDock(Pages));
    Pump();
    ExpectDockedAsPage();
    EXPECT_EQ(added, std::vector<TControl*>{Tool});
    EXPECT_EQ(Pages->GetDockClients(0), Tool);

    EXPECT_TRUE(Tool->ManualFloat(Bounds(600, 400, 200, 150)));
    Pump();
    ExpectFloating();
    EXPECT_EQ(Tool->GetLeft(), 600);
}

TEST_F(PageDocking, DraggingTheCaptionDocksAndDraggingTheTabFloats)
{
    // (200, 150) is the middle of the 400 by 300 page control.
    DragOnScreen(CaptionPoint(Tool), Pages->ClientToScreen(TPoint{200, 150}));
    ExpectDockedAsPage();
    // After the drop the mouse has to be released and the drag object gone, or the next drag would
    // start from stale state.
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(ZQActiveDragObject(), nullptr);

    TPoint desk{700, 600};
    DragOnScreen(TabOnScreen(1), desk);
    ExpectFloating();
    RECT r{};
    GetWindowRect(Tool->GetHandle(), &r);
    // Only asks that the drop point lies inside the form, leaving its exact position open.
    EXPECT_TRUE(PtInRect(&r, desk)) << "the form floats where it was dropped: " << r.left << "," << r.top
                                    << "," << r.right << "," << r.bottom;
    EXPECT_EQ(ZQActiveDragObject(), nullptr);

    // Clicking a tab without dragging only selects it.
    DragOnScreen(CaptionPoint(Tool), Pages->ClientToScreen(TPoint{200, 150}));
    ExpectDockedAsPage();
    TPoint home = TabOnScreen(0);
    DragOnScreen(home, home);
    EXPECT_EQ(Pages->GetActivePageIndex(), 0);
    EXPECT_EQ(Tool->GetHostDockSite(), Pages);
}

TEST_F(PageDocking, FreeingTheHostWithADockedFormFreesTheForm)
{
    Tool->ManualDock(Pages);
    Pump();
    delete Host; // the sheet holds the form, and frees it as a child
    // The old form went with the host, and TearDown reads Tool and deletes it, so it needs a live
    // form without a parent.
    Tool = new TForm(nullptr);
}
} // namespace
