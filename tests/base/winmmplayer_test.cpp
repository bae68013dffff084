// The wave player: its buttons play, pause and stop a file on the recording device, its events
// follow the state, and a file that cannot be played is reported with its name.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "base/ZQCtlUtils.h"
#include "base/ZQWinMMPlayer.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/Streaming.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaveFiles.h"

namespace {
// Each test writes a generated sound to a temporary folder, gives its name to a player on a form
// and works the player by clicks, keys or direct calls. Time passes only through AdvanceTime, and
// the recording device keeps the bytes it was given, so a test can compare them with the generated
// samples. The two event handlers collect the state changes in order and count the sounds that
// reached their end. They are connected in SetUp, before a test touches the player.
class WinMMPlayer : public TZQFixture
{
protected:
    void SetUp() override
    {
        TZQFixture::SetUp();
        Form = NewForm();
        Player = new TZQWinMMPlayer(Form);
        Player->SetParent(Form);
        Player->SetBounds(10, 10, 90, 30);
        Player->OnStateChange = [this](TObject*) { States.push_back(Player->GetState()); };
        Player->OnDone = [this](TObject*) { ++Done; };
    }
    // A sound of Ms milliseconds at 1000 frames a second.
    std::string Sound(uint32_t Ms, int Channels, int Bits, const char* Name = "sound.wav")
    {
        // At 1000 frames a second one frame lasts one millisecond: 100 ms of mono 8-bit sound is
        // 100 bytes, 400 ms of stereo 16-bit sound is 400 * 2 * 2 = 1600. Each call replaces
        // Samples, so Played can be compared only with the sound written last.
        Samples = ZQRampSamples(Ms, Channels, Bits);
        String file = Folder.File(Name);
        TTempFolder::WriteBytes(file, ZQWaveImage(Channels, 1000, Bits, Samples));
        return file;
    }
    void PressButton(TZQPlayerButton B)
    {
        // The click goes to the middle of the rectangle that the player itself reports, so the
        // tests don't depend on the layout.
        TRect r = Player->ButtonRect(B);
        Click(Player, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    static std::string Played(size_t Index = 0)
    {
        // Index counts openings of the device, one recording for each. An index past the end gives
        // the fallback, so a missing recording fails a comparison instead of reading outside the
        // list.
        const auto& rec = ZQSoundRecordings();
        return Index < rec.size() ? std::string(rec[Index].Played.begin(), rec[Index].Played.end()) : "";
    }

    TTempFolder Folder;
    TForm* Form = nullptr;
    TZQWinMMPlayer* Player = nullptr;
    std::vector<TZQPlayerState> States;
    int Done = 0;
    std::string Samples;
};
} // namespace

TEST_F(WinMMPlayer, PlayButtonPlaysTheWholeFileAndStopsAtItsEnd)
{
    Player->SetFileName(Sound(100, 1, 8));
    EXPECT_TRUE(Player->ButtonEnabled(pbPlay));
    EXPECT_FALSE(Player->ButtonEnabled(pbPause));
    PressButton(pbPlay);
    EXPECT_EQ(Player->GetState(), psPlaying);
    EXPECT_FALSE(Player->ButtonEnabled(pbPlay));
    EXPECT_TRUE(Player->ButtonEnabled(pbPause));
    EXPECT_TRUE(Player->ButtonEnabled(pbStop));
    EXPECT_EQ(Player->GetLength(), 100u);
    // The sound lasts 100 ms; the other 50 leave the player time to notice the end and report it.
    AdvanceTime(150);
    EXPECT_EQ(Player->GetState(), psStopped);
    EXPECT_EQ(States, (std::vector<TZQPlayerState>{psPlaying, psStopped}));
    EXPECT_EQ(Done, 1);
    ASSERT_EQ(ZQSoundRecordings().size(), 1u);
    EXPECT_EQ(Played(), Samples);
    EXPECT_EQ(ZQSoundRecordings()[0].Format.nSamplesPerSec, 1000u);
    EXPECT_TRUE(ZQSoundRecordings()[0].Closed);
}

TEST_F(WinMMPlayer, PauseHoldsTheSoundAndPauseOrPlayGoesOnWithoutLosingAnything)
{
    Player->SetFileName(Sound(400, 2, 16));
    PressButton(pbPlay);
    AdvanceTime(100);
    PressButton(pbPause);
    EXPECT_EQ(Player->GetState(), psPaused);
    uint32_t held = Player->GetPosition();
    // The position need not match the time exactly, so 80 to 120 ms will do here. Once paused it
    // must not move at all, which the exact comparison below checks.
    EXPECT_NEAR(double(held), 100, 20);
    // The pause is longer than the whole 400 ms sound, so a device that ran on would reach the
    // end.
    AdvanceTime(1000);
    EXPECT_EQ(Player->GetPosition(), held);
    PressButton(pbPause); // again: goes on
    EXPECT_EQ(Player->GetState(), psPlaying);
    AdvanceTime(100);
    PressButton(pbPause);
    PressButton(pbPlay); // Play goes on after a pause too
    EXPECT_EQ(Player->GetState(), psPlaying);
    // About 200 of the 400 ms have played by now, so this is enough for the rest.
    AdvanceTime(400);
    EXPECT_EQ(Player->GetState(), psStopped);
    EXPECT_EQ(States,
              (std::vector<TZQPlayerState>{psPlaying, psPaused, psPlaying, psPaused, psPlaying, psStopped}));
    EXPECT_EQ(Done, 1);
    EXPECT_EQ(Played(), Samples) << "every byte once, in order";
}

TEST_F(WinMMPlayer, StopEndsTheSoundAndTheNextPlayStartsFromTheBeginning)
{
    Player->SetFileName(Sound(400, 1, 16));
    PressButton(pbPlay);
    AdvanceTime(50);
    PressButton(pbStop);
    EXPECT_EQ(Player->GetState(), psStopped);
    EXPECT_EQ(Player->GetPosition(), 0u);
    EXPECT_EQ(Done, 0) << "a stopped sound did not play to its end";
    // The byte count is taken after Stop; 500 ms more would finish the 400 ms sound if the device
    // were still fed.
    size_t before = Played(0).size();
    AdvanceTime(500);
    EXPECT_EQ(Played(0).size(), before) << "nothing plays after Stop";
    EXPECT_FALSE(Player->ButtonEnabled(pbStop));
    PressButton(pbPlay);
    AdvanceTime(500);
    // Play after Stop opens the device anew. The second recording holds the whole sound, where
    // resuming would have given only the rest.
    ASSERT_EQ(ZQSoundRecordings().size(), 2u);
    EXPECT_EQ(Played(1), Samples);
    EXPECT_EQ(Done, 1);
}

TEST_F(WinMMPlayer, AFileThatCannotBePlayedRaisesAnErrorNamingIt)
{
    String missing = Folder.File("missing.wav");
    String broken = Folder.File("broken.wav");
    // This file exists and holds samples, but in 24 bits, which the player refuses. The loop thus
    // covers both a file that cannot be opened and a format that cannot be played.
    TTempFolder::WriteBytes(broken, ZQWaveImage(1, 1000, 24, ZQRampSamples(10, 1, 24)));
    for (const String& name : {missing, broken}) {
        Player->SetFileName(name);
        try {
            Player->Play();
            ADD_FAILURE() << name << " played";
        } catch (const EZQException& e) {
            // rfind with position 0 can match only at the very start, so this checks the beginning
            // of the message and leaves the reason after the colon open.
            EXPECT_EQ(e.Message().rfind("Cannot play \"" + name + "\": ", 0), 0u) << e.Message();
        }
        // Through the button, the application's exception handling gets it.
        String reported;
        // The handler refers to a variable of this loop pass, so it is taken off again right after
        // the press.
        Application->OnException = [&](TObject*, Exception& E) { reported = E.Message(); };
        PressButton(pbPlay);
        Application->OnException = nullptr;
        EXPECT_NE(reported.find(name), String::npos) << reported;
        EXPECT_EQ(Player->GetState(), psStopped);
    }
    EXPECT_TRUE(States.empty());
    EXPECT_TRUE(ZQSoundRecordings().empty()) << "no device was opened";
    // Without a file name there is nothing to play: the button cannot be pressed.
    Player->SetFileName("");
    EXPECT_FALSE(Player->ButtonEnabled(pbPlay));
}

TEST_F(WinMMPlayer, KeysMoveAmongTheEnabledButtonsAndSpacePressesOne)
{
    auto* before = new TButton(Form);
    before->SetParent(Form);
    before->SetBounds(200, 10, 60, 25);
    // The first place in the tab order puts this button ahead of the player, so one Tab from it
    // enters the player.
    before->SetTabOrder(0);
    Player->SetFileName(Sound(1000, 1, 8));
    before->SetFocus();
    Press(VK_TAB);
    ASSERT_TRUE(Player->Focused());
    EXPECT_EQ(Player->GetFocusedButton(), pbPlay);
    Press(VK_RIGHT); // Pause and Stop cannot be pressed yet
    EXPECT_EQ(Player->GetFocusedButton(), pbPlay);
    Press(VK_SPACE);
    EXPECT_EQ(Player->GetState(), psPlaying);
    // While the sound plays, Play is disabled and Pause enabled, so the same key that did nothing
    // before now moves on.
    Press(VK_RIGHT);
    EXPECT_EQ(Player->GetFocusedButton(), pbPause);
    Press(VK_SPACE);
    EXPECT_EQ(Player->GetState(), psPaused);
    Press(VK_RIGHT);
    Press(VK_SPACE);
    EXPECT_EQ(Player->GetState(), psStopped);
    EXPECT_TRUE(Player->Focused()) << "arrows stay in the player";
}

TEST_F(WinMMPlayer, ANewFileNameStopsTheSoundThatPlays)
{
    Player->SetFileName(Sound(1000, 1, 8));
    Player->Play();
    Player->SetFileName(Sound(1000, 1, 8, "other.wav"));
    EXPECT_EQ(Player->GetState(), psStopped);
    EXPECT_EQ(States, (std::vector<TZQPlayerState>{psPlaying, psStopped}));
    Player->SetFileName(Player->GetFileName());
    EXPECT_EQ(States.size(), 2u) << "the same name changes nothing";
}

TEST_F(WinMMPlayer, GlyphsAreBlackWhereAButtonCanBePressedAndGreyWhereNot)
{
    Player->SetFileName(Sound(1000, 1, 8));
    Pump();
    // The glyphs of Play and Stop cover the middle of their buttons, so one pixel there tells the
    // glyph's colour.
    auto centre = [&](TZQPlayerButton B) {
        TRect r = Player->ButtonRect(B);
        return Pixel(Player, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
    EXPECT_EQ(centre(pbPlay), COLORREF(ColorToRGB(clBtnText)));
    EXPECT_EQ(centre(pbStop), COLORREF(ColorToRGB(clBtnShadow)));
    Player->Play();
    // The new state shows only after a repaint, so the messages have to be handled before the
    // pixels are read.
    Pump();
    EXPECT_EQ(centre(pbStop), COLORREF(ColorToRGB(clBtnText)));
    EXPECT_EQ(centre(pbPlay), COLORREF(ColorToRGB(clBtnShadow)));
}

TEST_F(WinMMPlayer, AFormFileKeepsTheFileNameAndNoAbout)
{
    // The reader creates components by class name, so the class must be registered before the text
    // is read back.
    RegisterClass(TZQWinMMPlayer::StaticClass());
    Form->SetName("Source");
    Player->SetName("Player1");
    // The quotes inside the name have to be escaped in the form text and restored on reading.
    Player->SetFileName("/music/a 'quoted' name.wav");
    Player->SetAbout("x");
    // Setting the text has no effect: the property still gives the fixed one, and nothing of it
    // goes into the form file.
    EXPECT_EQ(Player->GetAbout(), ZQAboutText());
    String text = WriteComponentToText(Form);
    EXPECT_EQ(text.find("About"), String::npos) << text;
    auto* copy = new TForm(Application);
    ReadComponentFromText(text, copy);
    auto* p2 = dynamic_cast<TZQWinMMPlayer*>(copy->FindComponent("Player1"));
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(p2->GetFileName(), Player->GetFileName());
    EXPECT_EQ(p2->GetState(), psStopped);
}

namespace {
// A sound system without a device.
class TNoDevice : public IZQSoundDriver
{
public:
    UINT DeviceCount() override { return 0; }
    // The stream argument stays untouched and only the code tells of the failure; the test expects
    // the message for this same code.
    MMRESULT Open(const WAVEFORMATEX&, std::unique_ptr<IZQSoundStream>&) override
    {
        return MMSYSERR_NODRIVER;
    }
};
} // namespace

TEST_F(WinMMPlayer, WithoutASoundDeviceTheErrorSaysSo)
{
    TNoDevice none;
    // The guard is declared after the driver and so destroyed before it. The player's sound system
    // therefore lets go of the driver while it still exists, even if an unexpected exception ends
    // the test early.
    struct TDriverGuard
    {
        ~TDriverGuard() { ZQSetSoundDriver(nullptr); }
    } guard;
    ZQSetSoundDriver(&none);
    Player->SetFileName(Sound(100, 1, 8));
    try {
        Player->Play();
        ADD_FAILURE() << "played without a device";
    } catch (const EZQException& e) {
        EXPECT_EQ(e.Message(),
                  "Cannot play \"" + Player->GetFileName() + "\": " + ZQWaveOutErrorText(MMSYSERR_NODRIVER));
    }
    // The driver is taken out here already, because the same player has to play once more below.
    ZQSetSoundDriver(nullptr);
    EXPECT_EQ(Player->GetState(), psStopped);
    // The failed start must not show as a short change to playing and back.
    EXPECT_TRUE(States.empty());
    Player->Play(); // the recorder is back
    EXPECT_EQ(Player->GetState(), psPlaying);
}
