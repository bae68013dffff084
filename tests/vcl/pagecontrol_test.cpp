// The page control and its tab sheets on a shown form, driven through the input functions:
// clicks on tabs (with OnChanging refusing), Ctrl+Tab and Ctrl+Shift+Tab from inside a page,
// Left/Right on the focused control, the display area, form files, and handlers that free the
// control or its form.
#include <memory>
#include <string>
#include <vector>

#include "Fixture.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/StdCtrls.h"

namespace {

// Gives each test a shown form holding one page control with three sheets, and keeps a text log of
// the control's events. Tests turn pages either through simulated input, which reaches the
// OnChanging and OnChange handlers, or through setters, and then compare the active page, the
// showing flags and Log. A refused turn leaves a "changing" entry with no "change" entry after it.
// Sheets holds the pages in creation order and nothing updates it when a page moves or dies, so a
// test that does either must keep track itself.
class PageControlTest : public TZQFixture
{
protected:
    void SetUp() override
    {
        TZQFixture::SetUp();
        // Reading a form from text creates objects by class name, so the classes used in the form
        // file test have to be registered before it reads.
        RegisterClasses({TForm::StaticClass(), TPageControl::StaticClass(), TTabSheet::StaticClass(),
                         TButton::StaticClass()});
        Form = NewForm(400, 300);
        Pages = new TPageControl(Form);
        Pages->SetName("Pages");
        Pages->SetBounds(10, 10, 300, 200);
        Pages->SetParent(Form);
        for (const char* caption : {"First", "Second", "Third"}) {
            auto* sheet = new TTabSheet(Form);
            // The names come out as SheetFirst, SheetSecond and SheetThird, which the form file
            // test looks for in the written text.
            sheet->SetName(String("Sheet") + caption);
            sheet->SetCaption(caption);
            sheet->SetPageControl(Pages);
            Sheets.push_back(sheet);
        }
        // Set only once the sheets are in, so adding them logs nothing here. By the time this runs
        // the active page is already the new one.
        Pages->OnChange = [this](TObject*) {
            Log.push_back("change to " + Pages->GetActivePage()->GetCaption());
        };
        // Here the active page is still the old one. Refuse counts the refusals left: with 1, the
        // next turn is refused and the one after goes through, because Allow is otherwise left as
        // it came.
        Pages->OnChanging = [this](TObject*, bool& Allow) {
            Log.push_back("changing from " + Pages->GetActivePage()->GetCaption());
            if (Refuse > 0) {
                --Refuse;
                Allow = false;
            }
        };
        Pump();
    }

    // Tab counts the tab control's own items, and the result is in its client coordinates, as
    // Click expects. If the message fills nothing in, the point is (0, 0).
    TPoint TabCentre(int Tab)
    {
        RECT r{};
        SendMessage(Pages->GetHandle(), TCM_GETITEMRECT, WPARAM(Tab), reinterpret_cast<LPARAM>(&r));
        return TPoint{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void ClickTab(int Tab)
    {
        TPoint p = TabCentre(Tab);
        Click(Pages, p.x, p.y);
    }
    // One flag for each entry of Sheets, so comparing the whole vector also catches two pages
    // showing at once.
    std::vector<bool> Shown() const
    {
        std::vector<bool> shown;
        for (TTabSheet* s : Sheets)
            shown.push_back(s->GetShowing());
        return shown;
    }

    TForm* Form = nullptr;
    TPageControl* Pages = nullptr;
    std::vector<TTabSheet*> Sheets;
    std::vector<std::string> Log;
    int Refuse = 0;
};

TEST_F(PageControlTest, ClickingTabsTurnsPagesUnlessOnChangingRefuses)
{
    EXPECT_EQ(Pages->GetActivePage(), Sheets[0]) << "the first page shows as it arrives";
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Pages->GetPageCount(), 3);
    EXPECT_EQ(Pages->GetPages(2), Sheets[2]);
    EXPECT_EQ(Sheets[2]->GetPageControl(), Pages);

    // The first click is refused and logs only "changing from First"; the second logs that line
    // again and then "change to Third", which makes the three entries checked below.
    Refuse = 1;
    ClickTab(2);
    EXPECT_EQ(Pages->GetActivePage(), Sheets[0]);
    EXPECT_EQ(Pages->GetTabIndex(), 0) << "the refused tab is not selected either";
    ClickTab(2);
    EXPECT_EQ(Pages->GetActivePageIndex(), 2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Log,
              (std::vector<std::string>{"changing from First", "changing from First", "change to Third"}));
    EXPECT_EQ(Pages->IndexOfTabAt(TabCentre(1).x, TabCentre(1).y), 1);
    // At y = 150 the point is far below the tab row, so no tab is hit.
    EXPECT_EQ(Pages->IndexOfTabAt(5, 150), -1);

    Log.clear();
    Pages->SetActivePageIndex(1); // by code: no events
    EXPECT_EQ(Pages->GetTabIndex(), 1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(Log.empty());
}

TEST_F(PageControlTest, CtrlTabCyclesFromInsideAPageAndSkipsHiddenTabs)
{
    auto* button = new TButton(Form);
    // The button sits on the first page so that the keys start from a child of a page and not from
    // the page control itself.
    button->SetParent(Sheets[0]);
    button->SetBounds(10, 10, 75, 25);
    Pump();
    button->SetFocus();
    // With the second tab hidden only pages 0 and 2 take part, so the presses below go 0, 2, 0
    // and, with Shift, back to 2.
    Sheets[1]->SetTabVisible(false);
    Pump();
    Press(VK_TAB, TShiftState{ssCtrl});
    EXPECT_EQ(Pages->GetActivePage(), Sheets[2]) << "the page without a tab is passed over";
    EXPECT_TRUE(Pages->Focused()) << "the focus leaves the hidden page for the page control";
    Press(VK_TAB, TShiftState{ssCtrl});
    EXPECT_EQ(Pages->GetActivePage(), Sheets[0]) << "round the end";
    Press(VK_TAB, TShiftState{ssCtrl, ssShift});
    EXPECT_EQ(Pages->GetActivePage(), Sheets[2]);
    // Without the refusal this press would go round to the first page again.
    Refuse = 1;
    Press(VK_TAB, TShiftState{ssCtrl});
    EXPECT_EQ(Pages->GetActivePage(), Sheets[2]);
    EXPECT_EQ(Log.back(), "changing from Third");
    Press(VK_TAB);
    EXPECT_EQ(Pages->GetActivePage(), Sheets[2]) << "Tab alone moves the focus, not the page";
}

TEST_F(PageControlTest, LeftAndRightOnTheFocusedControlTurnPages)
{
    Pages->SetFocus();
    Press(VK_RIGHT);
    EXPECT_EQ(Pages->GetActivePage(), Sheets[1]);
    Press(VK_RIGHT);
    // The second of these presses finds the last page already active and stays there: unlike
    // Ctrl+Tab, the arrows do not go round the end.
    Press(VK_RIGHT);
    EXPECT_EQ(Pages->GetActivePage(), Sheets[2]);
    Press(VK_LEFT);
    EXPECT_EQ(Pages->GetActivePage(), Sheets[1]);
    EXPECT_EQ(Log.back(), "change to Second");
}

TEST_F(PageControlTest, PagesFillTheDisplayAreaTheTabControlAnswers)
{
    RECT display{0, 0, Pages->GetClientWidth(), Pages->GetClientHeight()};
    // With FALSE the message turns a window rectangle into the display area inside it, which gives
    // a value to compare with that does not come from GetDisplayRect.
    SendMessage(Pages->GetHandle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    EXPECT_EQ(Pages->GetDisplayRect(), TRect(display));
    for (TTabSheet* s : Sheets)
        EXPECT_EQ(s->GetBoundsRect(), TRect(display)) << s->GetCaption();
    Pages->SetBounds(10, 10, 350, 250);
    Pump();
    // 300 - display.right is the border at the right edge, which must stay the same at the new
    // width. Were display.right 296, the border would be 4 and the page would have to end at 346.
    EXPECT_EQ(Sheets[0]->GetBoundsRect().right, 350 - (300 - display.right)) << "the page follows the size";
    // The page's face covers the display area, the tab row lies above it.
    EXPECT_EQ(Pixel(Sheets[0], 5, 5), GetSysColor(COLOR_BTNFACE));
    EXPECT_LT(Pages->GetDisplayRect().top, 40);
    EXPECT_GT(Pages->GetDisplayRect().top, TabCentre(0).y);
}

TEST_F(PageControlTest, SheetsMoveRenameAndLeave)
{
    // The page order is now Third, First, Second, while Sheets keeps First, Second, Third. That is
    // why Sheets[1] is read back from tab 2 below.
    Sheets[2]->SetPageIndex(0);
    EXPECT_EQ(Pages->GetPages(0), Sheets[2]);
    EXPECT_EQ(Sheets[0]->GetPageIndex(), 1);
    EXPECT_EQ(Sheets[0]->GetTabIndex(), 1);
    Sheets[1]->SetCaption("Renamed");
    char text[32] = {};
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessage(Pages->GetHandle(), TCM_GETITEM, 2, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(text, "Renamed");

    delete Sheets[0]; // the active page
    // Drops the dangling pointer. From here Sheets[0] is the renamed second sheet and Sheets[1]
    // the third.
    Sheets.erase(Sheets.begin());
    EXPECT_EQ(Pages->GetPageCount(), 2);
    EXPECT_EQ(Pages->GetActivePage(), Sheets[0]) << "the next page takes over";
    EXPECT_TRUE(Sheets[0]->GetShowing());
    EXPECT_EQ(SendMessage(Pages->GetHandle(), TCM_GETITEMCOUNT, 0, 0), 2);
    Sheets[1]->SetPageControl(nullptr);
    EXPECT_EQ(Pages->GetPageCount(), 1);
    EXPECT_EQ(Sheets[1]->GetPageIndex(), -1);
    delete Sheets[1];
}

TEST_F(PageControlTest, AFormFileReadsBackThePagesAndTheirChildren)
{
    auto* button = new TButton(Form);
    button->SetName("Go");
    button->SetCaption("Go");
    button->SetParent(Sheets[1]);
    // This and the next settings differ from the defaults, so that they are written and the copy
    // can be checked for them.
    Sheets[2]->SetTabVisible(false);
    Sheets[2]->SetImageIndex(3);
    Pages->SetHotTrack(true);
    Pages->SetActivePage(Sheets[1]);
    Form->SetName("Form1");
    String text = WriteComponentToText(Form);
    EXPECT_NE(text.find("ActivePage = SheetSecond"), String::npos) << text;
    EXPECT_NE(text.find("object SheetFirst: TTabSheet"), String::npos);
    EXPECT_NE(text.find("Caption = 'First'"), String::npos);
    EXPECT_NE(text.find("TabVisible = False"), String::npos);
    EXPECT_EQ(text.find("PageIndex"), String::npos) << "the order of the objects is the page order";

    auto* copy = TForm::CreateNew(nullptr);
    ReadComponentFromText(text, copy);
    auto* pages = dynamic_cast<TPageControl*>(copy->FindComponent("Pages"));
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->GetPageCount(), 3);
    EXPECT_EQ(pages->GetActivePage()->GetName(), "SheetSecond");
    EXPECT_TRUE(pages->GetHotTrack());
    EXPECT_EQ(pages->GetPages(2)->GetImageIndex(), 3);
    EXPECT_FALSE(pages->GetPages(2)->GetTabVisible());
    EXPECT_EQ(copy->FindComponent("Go")->GetParentComponent(), pages->GetPages(1));
    // The copy is shown and has focused its first control; the page control's part is the same.
    String again = WriteComponentToText(copy);
    // Compares only from the page control onward, since the form's own lines may differ.
    EXPECT_EQ(again.substr(again.find("object Pages")), text.substr(text.find("object Pages")));
    delete copy;
}

TEST_F(PageControlTest, OnChangeMayFreeThePageControlOrItsForm)
{
    // The handler destroys the object that holds it. Pages dangles afterwards, so the next check
    // asks only the form.
    Pages->OnChange = [this](TObject*) { delete Pages; };
    ClickTab(1);
    EXPECT_EQ(Form->GetControlCount(), 0);

    TForm* other = NewForm(300, 200);
    auto* pages = new TPageControl(other);
    pages->SetParent(other);
    for (const char* caption : {"One", "Two"}) {
        auto* sheet = new TTabSheet(other);
        sheet->SetCaption(caption);
        sheet->SetPageControl(pages);
    }
    // A local of the test, so it outlives the form and can be read after the handler has deleted
    // it.
    bool freed = false;
    // The handler is part of the page control it frees: it touches nothing after the delete.
    pages->OnChange = [&freed, other](TObject*) {
        freed = true;
        delete other;
    };
    Pump();
    // TabCentre cannot help here, as it asks Pages, which is already gone.
    RECT r{};
    SendMessage(pages->GetHandle(), TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
    Click(pages, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_TRUE(freed);
}
} // namespace
