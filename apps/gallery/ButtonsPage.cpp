// The page of the base package's buttons and wave player: a push button that shows the package's
// About dialog, an image button whose frame shows under the pointer, and a player for a short tone
// that the page writes, or for a wave file dropped on the file name.
#include "apps/gallery/ButtonsPage.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "apps/gallery/GalleryPageRegistry.h"
#include "base/ZQAboutDialog.h"
#include "base/ZQButton.h"
#include "base/ZQCtlUtils.h"
#include "base/ZQGraphicButton.h"
#include "base/ZQWinMMPlayer.h"
#include "controls/ZQEdit.h"

static const TGalleryPageRegistration Registration{45, "Buttons and sound", MakeGalleryPage<TButtonsPage>};

namespace {
// Appends the low Bytes bytes of V, least significant first, whatever the byte order of the
// machine: PutLE(S, 22050, 4) appends hex 22 56 00 00. Bytes may be at most 4, since shifting a
// 32-bit value by 32 is undefined.
void PutLE(std::string& S, uint32_t V, int Bytes)
{
    for (int i = 0; i < Bytes; ++i)
        S += char((V >> (8 * i)) & 0xFF);
}

// A second of a falling two-note chime, 16-bit mono at 22050 frames a second.
std::string ToneWave()
{
    const uint32_t rate = 22050;
    std::string samples;
    for (uint32_t i = 0; i < rate; ++i) {
        double t = double(i) / rate;
        double f = t < 0.5 ? 880 : 660;
        // Falls from 1 to 0 within each half second: 0.5 at t = 0.25, then back to 1 at t = 0.5,
        // where the second note starts.
        double fade = 1 - std::fmod(t, 0.5) * 2;
        // Going through int16_t keeps the sign bits of the negative half-waves: -1 is stored as FF
        // FF. The peak of 9000 fits 16 bits.
        PutLE(samples, uint32_t(int16_t(9000 * fade * std::sin(2 * M_PI * f * t))) & 0xFFFF, 2);
    }
    // The body is built first because the RIFF header holds its length, which leaves out the
    // header's own 8 bytes. With 44100 bytes of samples the body is 8 + 4 + 16 + 4 + 4 + 44100 =
    // 44136 bytes long.
    std::string body = "WAVEfmt ";
    PutLE(body, 16, 4);
    PutLE(body, 1, 2);
    PutLE(body, 1, 2);
    PutLE(body, rate, 4);
    PutLE(body, rate * 2, 4);
    PutLE(body, 2, 2);
    PutLE(body, 16, 2);
    body += "data";
    PutLE(body, uint32_t(samples.size()), 4);
    body += samples;
    std::string riff = "RIFF";
    PutLE(riff, uint32_t(body.size()), 4);
    return riff + body;
}

// Any state other than playing or paused reads as stopped.
const char* StateName(TZQPlayerState S)
{
    switch (S) {
    case psPlaying: return "playing";
    case psPaused: return "paused";
    default: return "stopped";
    }
}
} // namespace

TButtonsPage::TButtonsPage()
{
    std::error_code ec;
    auto dir = std::filesystem::temp_directory_path(ec);
    // The process id keeps two galleries running at once from overwriting or removing each other's
    // tone.
    FToneFile = (dir / ("zq-gallery-chime-" + std::to_string(::getpid()) + ".wav")).string();
    // The temporary stream closes at the end of this statement, so the whole tone is written
    // before Load.
    std::ofstream(FToneFile, std::ios::binary) << ToneWave();
    Load("ButtonsPage");
}

TButtonsPage::~TButtonsPage()
{
    std::error_code ec;
    // With an error code, a file that is already gone or cannot be removed throws nothing out of
    // the destructor.
    std::filesystem::remove(FToneFile, ec);
}

void TButtonsPage::RegisterHandlers(TForm* Form)
{
    auto status = [this](const String& Text) {
        if (auto* label = Find<TLabel>("StatusLabel"))
            label->SetCaption(Text);
    };
    Form->RegisterMethod("PageCreate", TNotifyEvent([this, status](TObject*) {
                             if (auto* edit = Find<TZQEdit>("FileEdit"))
                                 edit->SetText(FToneFile);
                             status("Press Play, or drop a wave file on the file name.");
                         }));
    // Passes on the text as it stands, without checking that it names a file.
    Form->RegisterMethod("FileEditChange", TNotifyEvent([this](TObject*) {
                             auto* edit = Find<TZQEdit>("FileEdit");
                             auto* player = Find<TZQWinMMPlayer>("Player");
                             if (edit && player)
                                 player->SetFileName(edit->GetText());
                         }));
    Form->RegisterMethod("PlayerStateChange", TNotifyEvent([status](TObject* Sender) {
                             if (auto* player = dynamic_cast<TZQWinMMPlayer*>(Sender))
                                 status(String("The player is ") + StateName(player->GetState()) + ".");
                         }));
    Form->RegisterMethod("PlayerDone", TNotifyEvent([status](TObject*) { status("Played to the end."); }));
    Form->RegisterMethod("AboutButtonClick", TNotifyEvent([](TObject*) {
                             ZQShowPackageAboutDlg(ZQAboutText(), ZQModuleFileName(nullptr), String());
                         }));
    Form->RegisterMethod("ImageButtonClick",
                         TNotifyEvent([status](TObject*) { status("The image button was clicked."); }));
}
