// The gallery's list view page as a user works it: the folder's entries sorted by the header
// clicked (again: reversed), and the million-row virtual list moved through by keys.
#include <cstdlib>
#include <filesystem>

#include "apps/gallery/GalleryPageRegistry.h"
#include "apps/gallery/ListViewPage.h"
#include "cmmctrls/ZQCmmCtrls.h"
#include "controls/PackageFixture.h"
#include "tests/support/TempFolder.h"

namespace {
// Gives the list view page a small known folder to show, then sorts it with header clicks and
// checks the order of the captions. The page lists the HOME folder, so SetUp saves that variable
// and points it at a temporary folder before the page is made. The page's second list needs no
// files; its test moves through it with the keyboard.
class GalleryListViewPage : public TZQPackageFixture
{
protected:
    void SetUp() override
    {
        TZQPackageFixture::SetUp();
        const char* home = std::getenv("HOME");
        OldHome = home ? home : "";
        // The larger file has the earlier name, so sorting by name and by size give opposite
        // orders: a.log is 5000 bytes, b.txt 300.
        TTempFolder::WriteBytes(Folder.File("b.txt"), std::string(300, 'b'));
        TTempFolder::WriteBytes(Folder.File("a.log"), std::string(5000, 'a'));
        std::filesystem::create_directory(Folder.File("c"));
        setenv("HOME", Folder.Path().c_str(), 1);
        RegisterGalleryClasses();
        Page = std::make_unique<TListViewPage>();
        Form = Page->GetForm();
        Form->Show();
        Pump();
        Files = dynamic_cast<TZQListView*>(Form->FindComponent("FileList"));
        Virtual = dynamic_cast<TZQListView*>(Form->FindComponent("VirtualList"));
    }
    void TearDown() override
    {
        Page.reset();
        setenv("HOME", OldHome.c_str(), 1);
        TZQPackageFixture::TearDown();
    }
    String Names()
    {
        String out;
        for (int k = 0; k < Files->GetItems()->GetCount(); ++k)
            out += (k ? "," : "") + Files->GetItems()->GetItem(k)->GetCaption();
        return out;
    }
    void ClickHeader(int Column)
    {
        int x = 0;
        // The header cell starts where the widths of the columns before it end; with widths 100
        // and 60, column 2 is clicked at 180.
        for (int k = 0; k < Column; ++k)
            x += Files->Column(k)->GetWidth();
        Click(Files, x + 20, 8);
        Pump();
        // A second is longer than the usual 500 ms double-click time, so a repeated click on a
        // column counts as a new single click.
        AdvanceTime(1000);
    }

    TTempFolder Folder;
    std::string OldHome;
    std::unique_ptr<TListViewPage> Page;
    TForm* Form = nullptr;
    TZQListView* Files = nullptr;
    TZQListView* Virtual = nullptr;
};
} // namespace

TEST_F(GalleryListViewPage, HeaderClicksSortTheFolderByTheColumnAndAgainReverse)
{
    ASSERT_TRUE(Files && Virtual);
    EXPECT_EQ(Names(), "c,a.log,b.txt") << "folders first, then by name";
    EXPECT_EQ(Files->GetItems()->GetItem(1)->GetSubItems()->Get(0), "5 KB");
    ClickHeader(1);
    EXPECT_EQ(Names(), "c,b.txt,a.log") << "by size";
    ClickHeader(1);
    EXPECT_EQ(Names(), "c,a.log,b.txt") << "by size, descending";
    // A newly chosen column starts ascending, though the last one was left descending. The folder
    // stays first in either direction.
    ClickHeader(3);
    EXPECT_EQ(Names(), "c,a.log,b.txt") << "by type: log before txt";
    ClickHeader(0);
    EXPECT_EQ(Names(), "c,a.log,b.txt");
    ClickHeader(0);
    EXPECT_EQ(Names(), "c,b.txt,a.log") << "by name, descending";
}

TEST_F(GalleryListViewPage, TheVirtualListHasAMillionRowsDescribedByOnData)
{
    ASSERT_TRUE(Files && Virtual);
    EXPECT_EQ(Virtual->GetItems()->GetCount(), 1000000);
    Click(Virtual, 30, 30);
    // End moves the focus to index 999999, which the one-based captions call Row 1000000.
    Press(VK_END);
    ASSERT_NE(Virtual->GetItemFocused(), nullptr);
    EXPECT_EQ(Virtual->GetItemFocused()->GetCaption(), "Row 1000000");
    auto* status = dynamic_cast<TLabel*>(Form->FindComponent("StatusLabel"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetCaption(), "Row 1000000 of 1000000");
}
