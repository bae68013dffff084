// The gallery's buttons page as a user works it: Play plays the page's chime to its end with the
// status following, and a wave file dropped on the file name is what Play plays next.
#include "apps/gallery/ButtonsPage.h"
#include "apps/gallery/GalleryPageRegistry.h"
#include "base/ZQWinMMPlayer.h"
#include "controls/PackageFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaveFiles.h"

namespace {
// Drives the buttons page through simulated mouse clicks, a file drop and advanced clock time,
// then reads the recorded sound output. SetUp registers the gallery's classes before it makes the
// page, and the form's components are reached by name. A sound reaches its end when a test
// advances the time past its length.
class GalleryButtonsPage : public TZQPackageFixture
{
protected:
    void SetUp() override
    {
        TZQPackageFixture::SetUp();
        RegisterGalleryClasses();
        Page = std::make_unique<TButtonsPage>();
        Form = Page->GetForm();
        Form->Show();
        Pump();
        Player = dynamic_cast<TZQWinMMPlayer*>(Form->FindComponent("Player"));
        ASSERT_NE(Player, nullptr);
    }
    void TearDown() override
    {
        // The page and its form go while the fixture's environment still stands.
        Page.reset();
        TZQPackageFixture::TearDown();
    }
    void PressPlay()
    {
        TRect r = Player->ButtonRect(pbPlay);
        Click(Player, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    String Status() { return dynamic_cast<TLabel*>(Form->FindComponent("StatusLabel"))->GetCaption(); }

    std::unique_ptr<TButtonsPage> Page;
    TForm* Form = nullptr;
    TZQWinMMPlayer* Player = nullptr;
};
} // namespace

TEST_F(GalleryButtonsPage, PlayPlaysTheChimeToItsEnd)
{
    PressPlay();
    EXPECT_EQ(Status(), "The player is playing.");
    // The chime lasts 22050 samples at 22050 a second, 1000 ms, so 1200 ms goes past its end.
    AdvanceTime(1200);
    EXPECT_EQ(Status(), "Played to the end.");
    ASSERT_EQ(ZQSoundRecordings().size(), 1u);
    EXPECT_EQ(ZQSoundRecordings()[0].Played.size(), 22050u * 2) << "a second of 16-bit mono at 22050";
}

TEST_F(GalleryButtonsPage, ADroppedWaveFileIsPlayedNext)
{
    TTempFolder folder;
    String file = folder.File("dropped.wav");
    // 100 frames of two 8-bit channels make 200 bytes; at 1000 frames a second they last 100 ms,
    // within the 200 ms advanced below.
    std::string samples = ZQRampSamples(100, 2, 8);
    TTempFolder::WriteBytes(file, ZQWaveImage(2, 1000, 8, samples));
    auto* edit = dynamic_cast<TControl*>(Form->FindComponent("FileEdit"));
    DropFiles(edit, 10, 5, {file});
    EXPECT_EQ(Player->GetFileName(), file);
    PressPlay();
    AdvanceTime(200);
    ASSERT_EQ(ZQSoundRecordings().size(), 1u);
    EXPECT_EQ(std::string(ZQSoundRecordings()[0].Played.begin(), ZQSoundRecordings()[0].Played.end()),
              samples);
}
