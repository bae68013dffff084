// The gallery's Window menu as a user works it: new windows, pages docked into them from the menu
// and by dragging a page's caption, the check marks of the windows, and the arrangement kept in
// the settings file from one run to the next.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryPage.h"
#include "apps/gallery/GalleryPageForm.h"
#include "apps/gallery/GallerySettings.h"
#include "base/ZQValueStorageSettings.h"
#include "base/ZQWindowMenu.h"
#include "cmmctrls/ZQWindowList.h"
#include "controls/PackageFixture.h"
#include "platform/win/Menu.h"
#include "tests/support/TempFolder.h"

namespace {
// Plays whole gallery sessions in which pages are docked into tabbed windows, and compares what
// the windows hold. Commands reach the gallery through menu keys, dragging or direct calls, and
// the windows are read back from ZQWindowList, which lives outside the fixture. Loaded settings
// outlive a gallery too: SetUp redirects XDG_CONFIG_HOME and forgets them before the gallery
// starts, and TearDown destroys the gallery before it forgets them again and restores the
// variable. QuitAndStartAgain also drops them between two runs, so that the second has to read the
// file.
class GalleryWindows : public TZQPackageFixture
{
protected:
    void SetUp() override
    {
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            FOldConfigHome = old;
        ::setenv("XDG_CONFIG_HOME", Folder.File("config").c_str(), 1);
        ZQForgetGallerySettings();
        TZQPackageFixture::SetUp();
        RegisterGalleryClasses();
    }
    void TearDown() override
    {
        Gallery.reset();
        ZQForgetGallerySettings();
        TZQPackageFixture::TearDown();
        if (FOldConfigHome)
            ::setenv("XDG_CONFIG_HOME", FOldConfigHome->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }

    TGallery& Start()
    {
        Gallery = std::make_unique<TGallery>(TGalleryOptions{});
        Gallery->ShowStartWindows();
        Pump();
        return *Gallery;
    }
    // Closes the main window by its close box, as a user ends the gallery, and makes a new one
    // that reads the settings file again.
    TGallery& QuitAndStartAgain()
    {
        // The gallery reference and window pointers taken before this call are dead after it; use
        // the returned gallery and ask Windows() anew.
        TForm* main = Gallery->GetMainWindow().GetForm();
        // Brings the main window in front of others that might cover its close box.
        main->Show();
        Pump();
        ClickAtScreen(CloseBoxOf(main));
        EXPECT_TRUE(Application->GetTerminated());
        Gallery.reset();
        Pump();
        EXPECT_EQ(ZQWindowList()->GetCount(), 0);
        ZQForgetGallerySettings();
        // Closing has marked the application as terminated, so it is taken down and set up again
        // for the second run.
        ZQDoneApplication();
        ZQInitApplication();
        return Start();
    }

    // Chooses a command of the Window menu with the keys: Alt+W, then Keys one after the other.
    void WindowMenuKeys(std::initializer_list<WORD> Keys)
    {
        // Alt+W has to reach the main window, which owns the menu, even when another window was
        // active.
        Gallery->GetMainWindow().GetForm()->Show();
        Pump();
        Press('W', TShiftState{ssAlt});
        for (WORD k : Keys)
            Press(k);
        Pump();
    }
    std::vector<TZQPageDockForm*> Windows() const
    {
        std::vector<TZQPageDockForm*> out;
        for (int i = 0; i < ZQWindowList()->GetCount(); ++i)
            out.push_back(dynamic_cast<TZQPageDockForm*>(ZQWindowList()->GetItem(i)));
        return out;
    }
    static std::vector<String> PageClasses(TZQPageDockForm* W)
    {
        std::vector<String> out;
        for (int i = 0; i < W->GetPageControl()->GetPageCount(); ++i) {
            TTabSheet* sheet = W->GetPageControl()->GetPages(i);
            // A sheet without a control is reported as "(empty)" instead of being skipped, so the
            // list keeps one entry per tab.
            out.push_back(sheet->GetControlCount() ? sheet->GetControl(0)->ClassName() : "(empty)");
        }
        return out;
    }
    bool EntryChecked(TZQPageDockForm* W)
    {
        TMenuItem* menu = Gallery->GetWindows().GetWindowMenu();
        // Finds the entry by the window's id, then asks the native menu for its state by position,
        // so the check mark tested is the one the menu holds. A missing entry counts as unchecked.
        TMenuItem* entry = ZQFindWindowMenuEntry(menu, W->GetWindowMenuEntryId());
        return entry &&
               (GetMenuState(menu->GetHandle(), UINT(menu->IndexOf(entry)), MF_BYPOSITION) & MF_CHECKED);
    }

    TTempFolder Folder;
    std::unique_ptr<TGallery> Gallery;

private:
    std::optional<std::string> FOldConfigHome;
};

TEST_F(GalleryWindows, TheWindowMenuMakesWindowsDocksPagesAndChecksTheShownOnes)
{
    TGallery& g = Start();
    WindowMenuKeys({'N'});
    ASSERT_EQ(Windows().size(), 1u);
    TZQPageDockForm* window = Windows()[0];
    EXPECT_TRUE(window->GetVisible());
    // Dock page, then the second page of the list.
    WindowMenuKeys({'D', VK_DOWN, VK_RETURN});
    ASSERT_EQ(PageClasses(window), std::vector<String>{GalleryPageClassName(GalleryPages()[1].Title)});
    EXPECT_EQ(window->GetPageControl()->GetPages(0)->GetCaption(), GalleryPages()[1].Title);
    EXPECT_EQ(window->GetCaption(), "Window 0 - [" + GalleryPages()[1].Title + "]");
    auto* docked = dynamic_cast<TGalleryPageForm*>(window->GetPageControl()->GetPages(0)->GetControl(0));
    ASSERT_NE(docked, nullptr);
    EXPECT_GT(docked->GetComponentCount(), 0) << "the page read its form file";

    WindowMenuKeys({'N'});
    ASSERT_EQ(Windows().size(), 2u);
    TZQPageDockForm* second = Windows()[0] == window ? Windows()[1] : Windows()[0];
    second->Hide();
    Pump();
    TMenuItem* menu = g.GetWindows().GetWindowMenu();
    EXPECT_EQ(menu->GetCount(), 3 + 2) << "the commands, a line and one entry per window";
    EXPECT_TRUE(EntryChecked(window));
    EXPECT_FALSE(EntryChecked(second));
    Press(VK_ESCAPE);
    Press(VK_ESCAPE);
}

TEST_F(GalleryWindows, APageDraggedByItsCaptionDocksIntoAWindowAsATab)
{
    TGallery& g = Start();
    TZQPageDockForm* window = g.GetWindows().NewWindow();
    // Window and page are kept apart: the window ends at x = 540 and the page starts at 560, so
    // neither covers the other when the drag begins.
    window->SetBounds(40, 300, 500, 400);
    Pump();
    TForm* page = g.OpenPage(0)->GetForm();
    page->SetBounds(560, 60, 400, 300);
    Pump();
    RECT r{};
    GetWindowRect(page->GetHandle(), &r);
    // A point on the caption, about half its height below the top edge. In the page's client
    // coordinates, which Drag takes, its y is negative.
    TPoint from{r.left + 60, r.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 2};
    TPoint to = window->GetPageControl()->ClientToScreen(TPoint{250, 200});
    ZQAdvanceClock(1000);
    Drag(page, page->ScreenToClient(from), page->ScreenToClient(to));
    ASSERT_EQ(window->GetPageControl()->GetPageCount(), 1);
    EXPECT_EQ(page->GetHostDockSite(), window->GetPageControl());
    EXPECT_EQ(window->GetPageControl()->GetPages(0)->GetCaption(), GalleryPages()[0].Title);

    // Closing the window takes the docked page with it; the page opens anew from the main window.
    window->Close();
    Pump();
    // The gallery's page object stays, without a form, until OpenPage builds a new one.
    EXPECT_EQ(g.GetPage(0)->GetForm(), nullptr);
    EXPECT_NE(g.OpenPage(0)->GetForm(), nullptr);
}

TEST_F(GalleryWindows, EveryPageDocksIntoAWindowAndGoesWithIt)
{
    TGallery& g = Start();
    TZQPageDockForm* window = g.GetWindows().NewWindow();
    for (size_t i = 0; i < g.GetPageCount(); ++i) {
        SCOPED_TRACE(GalleryPages()[i].Title);
        // Docking again goes to the same window and adds a tab, which becomes the active one.
        EXPECT_EQ(g.GetWindows().DockPage(i), window);
        Pump();
        ASSERT_EQ(window->GetPageControl()->GetPageCount(), int(i) + 1);
        EXPECT_EQ(window->GetPageControl()->GetActivePage()->GetCaption(), GalleryPages()[i].Title);
    }
    // Closed, the window frees its pages, and each page its own objects (the sanitizer watches).
    TFreedWatch watch(window);
    window->Close();
    Pump();
    EXPECT_TRUE(watch.Freed());
}

TEST_F(GalleryWindows, TheArrangementComesBackAtTheNextStart)
{
    TGallery& g = Start();
    // No window is open yet, so DockPage makes one; page 2 then joins it, and page 4 goes to the
    // window made last.
    TZQPageDockForm* a = g.GetWindows().DockPage(0);
    g.GetWindows().DockPage(2);
    // Docking page 2 made its tab active; going back to the first makes the active tab something
    // the settings have to restore.
    a->GetPageControl()->SetActivePageIndex(0);
    a->SetBounds(30, 260, 520, 380);
    TZQPageDockForm* b = g.GetWindows().NewWindow();
    g.GetWindows().DockPage(4);
    ASSERT_EQ(Windows().size(), 2u);
    ASSERT_EQ(Windows()[0], b);
    b->SetBounds(420, 200, 560, 420);
    Pump();

    // What each window holds: class names of its pages, active page, bounds.
    auto shapes = [this] {
        std::vector<std::tuple<std::vector<String>, int, TRect>> out;
        for (TZQPageDockForm* w : Windows())
            out.emplace_back(PageClasses(w), w->GetPageControl()->GetActivePageIndex(), w->GetBoundsRect());
        // Sorted by page class names, so the comparison does not depend on the order of the
        // windows in the list. The two windows hold different pages, which leaves no ties.
        std::sort(out.begin(), out.end(),
                  [](const auto& x, const auto& y) { return std::get<0>(x) < std::get<0>(y); });
        return out;
    };
    auto before = shapes();
    ASSERT_EQ(std::get<0>(before[0]).size() + std::get<0>(before[1]).size(), 3u);

    QuitAndStartAgain();
    std::ifstream file(ZQSettingsFilePath("zq-gallery"));
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("WindowList"), std::string::npos) << "the arrangement is in the settings file";
    ASSERT_EQ(Windows().size(), 2u);
    // The shapes taken before are copied values, not window pointers, so they stay good after the
    // first gallery is gone.
    EXPECT_EQ(shapes(), before);
    for (TZQPageDockForm* w : Windows())
        EXPECT_TRUE(w->GetVisible());
}
} // namespace
