// The package About dialog, shown modally and closed as a user closes it, its hook, and the file
// name of the module that holds an address.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

#include <filesystem>

#include "Fixture.h"
#include "base/ZQAboutDialog.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/Label.h"
#include "tests/support/LaterTimer.h"

namespace {
class AboutDialog : public TZQFixture
{
protected:
    // The hook is kept outside the test object, and its lambda refers to locals of the test by
    // reference. It has to go before the fixture is torn down, or a later About call would run a
    // lambda whose variables are gone.
    void TearDown() override
    {
        ZQSetPackageAboutDlgHook(nullptr);
        TZQFixture::TearDown();
    }
    // Answers "(none)" when the component is missing or is no TLabel, so a missing label fails a
    // text comparison instead of being read through a null pointer.
    static String LabelText(TForm* Form, const char* Name)
    {
        auto* label = dynamic_cast<TLabel*>(Form->FindComponent(Name));
        return label ? label->GetCaption() : "(none)";
    }
};

struct TCloseCase
{
    const char* Name;
    WORD Key; // 0: a click on OK
};
} // namespace

TEST_F(AboutDialog, ShowsTheTextsModallyAndClosesByEnterEscOrOk)
{
    TForm* owner = NewForm();
    for (TCloseCase c : {TCloseCase{"Enter", VK_RETURN}, {"Esc", VK_ESCAPE}, {"OK", 0}}) {
        SCOPED_TRACE(c.Name);
        String text, file, extra, caption;
        bool shown = false;
        // ZQShowPackageAboutDlg returns only once the dialog is closed, so the checks and the
        // closing input are queued before the call and run while it is open. The texts are copied
        // to locals because the dialog no longer exists when they are compared.
        ZQLater(50, [&] {
            auto* dlg = dynamic_cast<TForm*>(Screen->GetActiveCustomForm());
            ASSERT_NE(dlg, nullptr);
            ASSERT_NE(dlg, owner);
            shown = dlg->GetVisible();
            caption = dlg->GetCaption();
            text = LabelText(dlg, "AboutText");
            file = LabelText(dlg, "ModuleFileName");
            extra = LabelText(dlg, "Extra");
            // Key 0 stands for no key: the third round clicks five pixels inside the top left
            // corner of the OK button.
            if (c.Key)
                Press(c.Key);
            else
                Click(dynamic_cast<TControl*>(dlg->FindComponent("OkButton")), 5, 5);
        });
        int before = Screen->GetCustomFormCount();
        ZQShowPackageAboutDlg("The package", "/lib/libzq.so", "Licensed to you");
        EXPECT_TRUE(shown);
        EXPECT_EQ(caption, "About");
        EXPECT_EQ(text, "The package");
        EXPECT_EQ(file, "/lib/libzq.so");
        EXPECT_EQ(extra, "Licensed to you");
        EXPECT_EQ(Screen->GetCustomFormCount(), before) << "the dialog is freed";
    }
}

TEST_F(AboutDialog, WithoutExtraThereIsNoExtraLine)
{
    // The create function hands the form to the caller and does not show it, so this test needs no
    // timer to close it.
    std::unique_ptr<TForm> dlg(ZQCreatePackageAboutDlg("Text", "File", ""));
    EXPECT_EQ(dlg->FindComponent("Extra"), nullptr);
    auto* ok = dynamic_cast<TButton*>(dlg->FindComponent("OkButton"));
    ASSERT_NE(ok, nullptr);
    auto* file = dynamic_cast<TLabel*>(dlg->FindComponent("ModuleFileName"));
    // Without the extra line the button must still start below the file label and end within the
    // client area.
    EXPECT_GT(ok->GetTop(), file->GetTop() + file->GetHeight());
    EXPECT_LE(ok->GetTop() + ok->GetHeight(), dlg->GetClientHeight());
}

TEST_F(AboutDialog, TheHookSeesTheCallAndNothingIsShown)
{
    std::vector<std::vector<String>> calls;
    ZQSetPackageAboutDlgHook([&](const String& A, const String& F, const String& E) {
        calls.push_back({A, F, E});
    });
    int before = Screen->GetCustomFormCount();
    // No closing input is queued here: if the hook did not take the call, the modal dialog would
    // wait for a user.
    ZQShowPackageAboutDlg("A", "F", "");
    EXPECT_EQ(Screen->GetCustomFormCount(), before);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (std::vector<String>{"A", "F", ""}));
}

TEST(ModuleFileName, NamesTheProgramOrTheLibraryThatHoldsAnAddress)
{
    char exe[PATH_MAX];
    ASSERT_NE(realpath("/proc/self/exe", exe), nullptr);
    // A static variable lies in the program's own image, so its address leads to the executable; a
    // null address is expected to do the same.
    static int inTheProgram = 0;
    EXPECT_EQ(ZQModuleFileName(&inTheProgram), String(exe));
    EXPECT_EQ(ZQModuleFileName(nullptr), String(exe));
    // Looked up in the C library itself: a sanitizer may put its own function in front.
    void* libcHandle = dlopen("libc.so.6", RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(libcHandle, nullptr);
    void* inLibc = dlsym(libcHandle, "gnu_get_libc_version");
    // This gives back only the reference taken by dlopen. The running program keeps the C library
    // loaded, so inLibc remains a valid address.
    dlclose(libcHandle);
    ASSERT_NE(inLibc, nullptr);
    String libc = ZQModuleFileName(inLibc);
    EXPECT_NE(libc.find("libc"), String::npos) << libc;
    EXPECT_EQ(libc.front(), '/');
    EXPECT_TRUE(std::filesystem::exists(libc));
    int onTheStack = 0;
    EXPECT_EQ(ZQModuleFileName(&onTheStack), "") << "a stack address belongs to no module";
}
