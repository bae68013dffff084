// The gallery's main window reaches every registered page through its buttons, as a user clicks.
#include <cmath>
#include <cstdlib>
#include <optional>

#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryPage.h"
#include "base/ZQCtlUtils.h"
#include "controls/PackageFixture.h"
#include "controls/ZQScrollBox.h"
#include "controls/ZQSplitter.h"
#include "platform/vcl/Dialogs.h"
#include "tests/support/TempFolder.h"

namespace {
// Runs the whole gallery against a private settings folder and operates it by clicks and keys.
// Make builds a gallery and shows its start windows; page buttons and GetPage use the same page
// index, in the order of GalleryPages. A page that has not been opened yet is null.
// XDG_CONFIG_HOME is redirected before the gallery exists and restored after it is destroyed, so
// what it saves on closing stays in the test's folder.
class GalleryMainWindow : public TZQPackageFixture
{
protected:
    void SetUp() override
    {
        // The combo page keeps its history in the settings file: here, in a folder of the test's.
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            FOldConfigHome = old;
        ::setenv("XDG_CONFIG_HOME", Folder.File("config").c_str(), 1);
        TZQPackageFixture::SetUp();
        RegisterGalleryClasses();
    }
    void TearDown() override
    {
        Gallery.reset();
        TZQPackageFixture::TearDown();
        if (FOldConfigHome)
            ::setenv("XDG_CONFIG_HOME", FOldConfigHome->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }

    TGallery& Make(const TGalleryOptions& Options = {})
    {
        // The new gallery is built before the assignment destroys the old one, so a test that
        // starts a second run must reset Gallery first.
        Gallery = std::make_unique<TGallery>(Options);
        Gallery->ShowStartWindows();
        Pump();
        return *Gallery;
    }

    // Clicks the main window's button for the page at Index.
    void ClickPageButton(size_t Index)
    {
        TButton* b = Gallery->GetMainWindow().GetPageButton(Index);
        Click(b, b->GetWidth() / 2, b->GetHeight() / 2);
    }

    TTempFolder Folder;
    std::unique_ptr<TGallery> Gallery;

private:
    // An empty optional means the variable was not set; TearDown then removes it rather than
    // leaving an empty value.
    std::optional<std::string> FOldConfigHome;
};
} // namespace

TEST_F(GalleryMainWindow, ListsEveryRegisteredPageInOrder)
{
    TGallery& g = Make();
    std::vector<TGalleryPageInfo> pages = GalleryPages();
    ASSERT_EQ(g.GetPageCount(), pages.size());
    ASSERT_GE(pages.size(), 5u); // edits, binary editor, integer edit, check boxes, combo boxes
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(g.GetMainWindow().GetPageButton(i)->GetCaption(), pages[i].Title);
        // Pages may share an Order value, so neighbours need only not decrease.
        if (i > 0) {
            EXPECT_LE(pages[i - 1].Order, pages[i].Order);
        }
    }
    EXPECT_EQ(Application->GetMainForm(), g.GetMainWindow().GetForm());
    EXPECT_EQ(Screen->GetActiveForm(), g.GetMainWindow().GetForm());
    // Without a file to open, only the main window is made at start.
    EXPECT_EQ(Screen->GetCustomFormCount(), 1);
}

TEST_F(GalleryMainWindow, EveryPageOpensFromItsButtonAndClosesAgain)
{
    TGallery& g = Make();
    TForm* main = g.GetMainWindow().GetForm();
    for (size_t i = 0; i < g.GetPageCount(); ++i) {
        SCOPED_TRACE(GalleryPages()[i].Title);
        ClickPageButton(i);
        Pump();
        TGalleryPage* page = g.GetPage(i);
        ASSERT_NE(page, nullptr);
        TForm* form = page->GetForm();
        EXPECT_TRUE(form->GetVisible());
        EXPECT_EQ(Screen->GetActiveForm(), form);
        EXPECT_GT(form->GetComponentCount(), 0) << "the page's form file was read";

        // Closing a page hides it; the gallery goes on with the main window.
        form->Close();
        Pump();
        EXPECT_FALSE(form->GetVisible());
        EXPECT_TRUE(main->GetVisible());
        EXPECT_FALSE(Application->GetTerminated());
    }
}

TEST_F(GalleryMainWindow, ThePagesMenuOpensEachPageAndHelpShowsTheAboutText)
{
    TGallery& g = Make();
    // The entries are chosen by a single digit key, hence the limit of nine: page 0 answers to
    // '1', page 8 to '9'.
    for (size_t i = 0; i < g.GetPageCount() && i < 9; ++i) {
        // Alt+P goes to the active window, and the page opened in the last round would otherwise
        // receive it.
        g.GetMainWindow().GetForm()->Show();
        Pump();
        Press('P', TShiftState{ssAlt});
        Press(WORD('1' + i));
        ASSERT_NE(g.GetPage(i), nullptr) << i;
        EXPECT_EQ(Screen->GetActiveForm(), g.GetPage(i)->GetForm());
    }
    g.GetMainWindow().GetForm()->Show();
    Pump();
    String shown;
    // Takes the place of the message box, so the test does not wait for an answer. The lambda
    // refers to the local variable shown, so the hook is removed before that goes out of scope.
    ZQSetMessageDlgHook([&](const String& Msg, TMsgDlgType Type, TMsgDlgButtons, int) {
        shown = Msg;
        EXPECT_EQ(Type, mtInformation);
        return int(mrOk);
    });
    Press('H', TShiftState{ssAlt});
    Press('A');
    ZQSetMessageDlgHook(nullptr);
    EXPECT_EQ(shown, ZQAboutText());
}

TEST_F(GalleryMainWindow, OpeningAnOpenPageAgainBringsTheSameFormToTheFront)
{
    TGallery& g = Make();
    ClickPageButton(0);
    Pump();
    ASSERT_NE(g.GetPage(0), nullptr);
    TForm* first = g.GetPage(0)->GetForm();
    // Taken after the first opening, so an unchanged count shows that the second click made no new
    // form.
    int forms = Screen->GetCustomFormCount();
    // The page now covers part of the main window: activate the main window, then click again.
    g.GetMainWindow().GetForm()->Show();
    Pump();
    ASSERT_EQ(Screen->GetActiveForm(), g.GetMainWindow().GetForm());
    ClickPageButton(0);
    Pump();
    EXPECT_EQ(g.GetPage(0)->GetForm(), first);
    EXPECT_EQ(Screen->GetCustomFormCount(), forms);
    EXPECT_EQ(Screen->GetActiveForm(), first);
}

TEST_F(GalleryMainWindow, AFileNamedOnTheCommandLineOpensInTheBinaryEditorAtStart)
{
    std::string file = Folder.File("bytes.bin");
    TTempFolder::WriteBytes(file, std::string("\x01\x02\x03\x04\x05", 5));
    TGalleryOptions options;
    options.BinaryFile = file;
    TGallery& g = Make(options);

    // No page was clicked, so the page that is not null is the one opened for the file.
    TForm* binaryPage = nullptr;
    for (size_t i = 0; i < g.GetPageCount(); ++i)
        if (g.GetPage(i))
            binaryPage = g.GetPage(i)->GetForm();
    ASSERT_NE(binaryPage, nullptr) << "a page opened beside the main window";
    EXPECT_TRUE(binaryPage->GetVisible());
    auto* label = dynamic_cast<TLabel*>(binaryPage->FindComponent("FileLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->GetCaption().find(file), String::npos) << label->GetCaption();
    auto* status = dynamic_cast<TLabel*>(binaryPage->FindComponent("StatusLabel"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetCaption().rfind("5 bytes.", 0), 0u) << status->GetCaption();
}

TEST_F(GalleryMainWindow, ClosingTheMainWindowEndsTheGallery)
{
    TGallery& g = Make();
    // A page stays open here, to show that closing the main window ends the gallery even so.
    ClickPageButton(1);
    Pump();
    g.GetMainWindow().GetForm()->Close();
    Pump();
    EXPECT_TRUE(Application->GetTerminated());
}

TEST_F(GalleryMainWindow, TheLayoutPageKeepsItsSplitWhenResizedAndAcrossRuns)
{
    // Finds the page by title, so its place in the order does not matter; null when the title is
    // unknown or the page did not open.
    auto openLayoutPage = [this]() -> TForm* {
        std::vector<TGalleryPageInfo> pages = GalleryPages();
        for (size_t i = 0; i < pages.size(); ++i)
            if (pages[i].Title == "Splitter, panel and scroll box") {
                ClickPageButton(i);
                Pump();
                return Gallery->GetPage(i) ? Gallery->GetPage(i)->GetForm() : nullptr;
            }
        return nullptr;
    };
    Make();
    TForm* form = openLayoutPage();
    ASSERT_NE(form, nullptr);
    auto* splitter = dynamic_cast<TZQSplitter*>(form->FindComponent("Splitter1"));
    auto* folders = dynamic_cast<TControl*>(form->FindComponent("Folders"));
    auto* files = dynamic_cast<TZQScrollBox*>(form->FindComponent("Files"));
    ASSERT_TRUE(splitter && folders && files);
    EXPECT_GE(files->GetControlCount(), 200) << "a few hundred controls in the scroll box";
    int before = folders->GetWidth();
    // The pointer travels 62 - 2 = 60 pixels, and Folders widens by the same amount.
    Drag(splitter, TPoint{2, 50}, TPoint{62, 50});
    EXPECT_EQ(folders->GetWidth(), before + 60);
    const double ratio = splitter->GetSizeRatio();
    EXPECT_DOUBLE_EQ(ratio, double(before + 60) / form->GetClientWidth());

    form->SetClientWidth(form->GetClientWidth() + 200);
    Pump();
    // The ratio stays fixed and the width follows. With a ratio of 0.25, a client width growing
    // from 800 to 1000 takes Folders from 200 to 250.
    EXPECT_EQ(folders->GetWidth(), int(std::nearbyint(form->GetClientWidth() * ratio)));

    // The next run opens the page with the split the user left.
    Gallery.reset();
    Pump();
    Make();
    // The earlier form and controls died with the first gallery, so the pointers used below are
    // looked up again.
    form = openLayoutPage();
    ASSERT_NE(form, nullptr);
    splitter = dynamic_cast<TZQSplitter*>(form->FindComponent("Splitter1"));
    folders = dynamic_cast<TControl*>(form->FindComponent("Folders"));
    ASSERT_TRUE(splitter && folders);
    // EXPECT_DOUBLE_EQ allows 4 units in the last place, so the saved settings must keep the ratio
    // at nearly full precision.
    EXPECT_DOUBLE_EQ(splitter->GetSizeRatio(), ratio);
    EXPECT_EQ(folders->GetWidth(), int(std::nearbyint(form->GetClientWidth() * ratio)));
}
