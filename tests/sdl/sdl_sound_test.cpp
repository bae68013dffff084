// The presenter's sound driver, on SDL's disk audio driver (which writes what it plays to a file
// in real time): a wave buffer reaches the file whole and comes back done.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/sdl/SdlSound.h"
#include "platform/win/Windows.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWindows.h"
#include "tests/support/WaveFiles.h"

// Plays a short wave buffer through the waveOut calls with SDL's disk driver behind them, waits
// for the done flag and then looks for the samples in the file that was written.
TEST(SdlSound, ABufferIsPlayedWholeAndComesBackDone)
{
    TTempFolder folder;
    std::string out = folder.File("played.raw");
    // SDL reads these variables when its audio starts, so they must be set before the driver is
    // first used.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    ZQResetWindowSystem();
    ZQSetSoundDriver(&ZQSdlSoundDriver());
    ASSERT_GE(waveOutGetNumDevs(), 1u) << SDL_GetError();

    WAVEFORMATEX f;
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nChannels = 1;
    f.nSamplesPerSec = 8000;
    f.wBitsPerSample = 8;
    f.nBlockAlign = 1;
    f.nAvgBytesPerSec = 8000;
    HWAVEOUT device = nullptr;
    ASSERT_EQ(waveOutOpen(&device, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    // 1600 samples of one byte at 8000 a second last 0.2 s. The header points into this string, so
    // it must stay alive and unchanged until the buffer is done.
    std::string samples = ZQRampSamples(1600, 1, 8); // 200 ms
    WAVEHDR h;
    h.lpData = samples.data();
    h.dwBufferLength = DWORD(samples.size());
    ASSERT_EQ(waveOutPrepareHeader(device, &h, sizeof(h)), MMSYSERR_NOERROR);
    ASSERT_EQ(waveOutWrite(device, &h, sizeof(h)), MMSYSERR_NOERROR);
    auto start = std::chrono::steady_clock::now();
    // The time limit turns a buffer that never comes back into a failed check instead of a hang.
    while (!(h.dwFlags & WHDR_DONE) && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        ZQPumpWindowMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(h.dwFlags & WHDR_DONE);
    // The bound is below the 200 ms of sound to leave room for timing differences.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150))
        << "played in real time";
    waveOutUnprepareHeader(device, &h, sizeof(h));
    EXPECT_EQ(waveOutClose(device), MMSYSERR_NOERROR);
    ZQSetSoundDriver(nullptr);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Searching, not comparing, allows for other bytes before or after the sound in the file.
    EXPECT_NE(TTempFolder::ReadBytes(out).find(samples), std::string::npos)
        << "the file holds the sound whole";
}
