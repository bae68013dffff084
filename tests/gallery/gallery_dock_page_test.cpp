// The gallery's control bar page as a user works it: a bar dragged by its grip from the top site
// into the left one, off the window to float, and back; narrowing the window hides buttons.
#include "apps/gallery/DockPage.h"
#include "apps/gallery/GalleryPageRegistry.h"
#include "controls/PackageFixture.h"
#include "controls/ZQControls.h"

namespace {
// Works the page that holds the control bar by sending mouse input and pumping messages, then asks
// the bar where it ended up. Both tests start from the form as its page builds it and look the
// components up by name. The drag test chains three moves, each starting from where the one before
// left the bar.
class GalleryDockPage : public TZQPackageFixture
{
protected:
    void SetUp() override
    {
        TZQPackageFixture::SetUp();
        RegisterGalleryClasses();
        Page = std::make_unique<TDockPage>();
        Form = Page->GetForm();
        Form->Show();
        Pump();
    }
    void TearDown() override
    {
        Page.reset();
        TZQPackageFixture::TearDown();
    }

    // Gives null both for an unknown name and for a component of another class.
    template <typename T> T* Find(const char* Name) { return dynamic_cast<T*>(Form->FindComponent(Name)); }

    void DragGripTo(TControl* Bar, TPoint To)
    {
        TPoint from = ScreenPoint(Bar, 3, 5);
        ZQInputMouseMove(from.x, from.y);
        Pump();
        ZQInputMouseButton(from.x, from.y, zmbLeft, true);
        Pump();
        // Moves in quarters with the messages handled after each, so the drag is tracked on its
        // way. From x 100 to 300 the steps are 150, 200, 250 and 300; the last hits To exactly,
        // where the button is then released.
        for (int i = 1; i <= 4; ++i) {
            ZQInputMouseMove(from.x + (To.x - from.x) * i / 4, from.y + (To.y - from.y) * i / 4);
            Pump();
        }
        ZQInputMouseButton(To.x, To.y, zmbLeft, false);
        Pump();
    }

    std::unique_ptr<TDockPage> Page;
    TForm* Form = nullptr;
};
} // namespace

TEST_F(GalleryDockPage, ABarTravelsBetweenTheSitesAndTheDesktop)
{
    auto* bar = Find<TZQControlBar>("FileBar");
    auto* top = Find<TZQDockSite>("TopSite");
    auto* left = Find<TZQDockSite>("LeftSite");
    ASSERT_TRUE(bar && top && left);
    ASSERT_EQ(bar->GetHostDockSite(), top);
    int topHeight = top->GetHeight();

    // The target is worked out before the drag begins, from the left site's size at that moment.
    DragGripTo(bar, ScreenPoint(left, left->GetWidth() / 2, left->GetHeight() - 20));
    EXPECT_EQ(bar->GetHostDockSite(), left);
    EXPECT_EQ(bar->GetDirection(), sdVertical);
    EXPECT_LT(top->GetHeight(), topHeight) << "the top site gave up the bar";

    DragGripTo(bar, TPoint{850, 650});
    EXPECT_TRUE(bar->GetFloating());
    auto* status = Find<TLabel>("StatusLabel");
    ASSERT_NE(status, nullptr);
    EXPECT_NE(status->GetCaption().find("FileBar floats"), String::npos) << status->GetCaption();

    DragGripTo(bar, ScreenPoint(top, 200, top->GetHeight() / 2));
    EXPECT_EQ(bar->GetHostDockSite(), top);
    EXPECT_EQ(bar->GetDirection(), sdHorizontal);
}

TEST_F(GalleryDockPage, NarrowingTheWindowPutsButtonsBehindTheChevron)
{
    auto* bar = Find<TZQControlBar>("FileBar");
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(bar->GetChevronBtn()->GetVisible());
    Form->SetClientWidth(200);
    Pump();
    EXPECT_TRUE(bar->GetChevronBtn()->GetVisible());
    // Opening the popup moves the hidden buttons into it, so CloseBtn changes its parent from the
    // bar to the popup.
    Click(bar->GetChevronBtn(), 5, 5);
    TChevronCtrlsPopup* popup = bar->GetChevronBtn()->GetPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(Find<TControl>("CloseBtn")->GetParent(), bar);
    EXPECT_EQ(Find<TControl>("CloseBtn")->GetParent(), popup);
}
