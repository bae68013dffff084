// Wave output on the recorder: buffers play in the clock's time and come back as done, pause holds
// them, reset returns them at once, and the calls refuse what the platform refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixture.h"
#include "platform/win/Windows.h"
#include "tests/support/TestWindows.h"

namespace {
// Each test plays buffers on a wave device while AdvanceTime moves the clock, then compares what
// was reported back with what the recorder kept as played. Open hands the device CALLBACK_Log
// together with the address of Log, so the device's messages end up in the fixture, where tests
// read them as Messages and Done. Write needs an open device and leaves header and data with the
// test, which has to keep both alive until the buffer returns. Two tests open the device
// themselves, to report to a window or to provoke refusals.
struct TCallbackLog
{
    std::vector<UINT> Messages;
    std::vector<WAVEHDR*> Done;
};

// Instance is the address of the log that Open passed along, which is how a free function finds
// the running test's record. Param1 is a header only for WOM_DONE, so other messages are kept by
// code alone.
void CALLBACK_Log(HWAVEOUT, UINT Msg, uintptr_t Instance, uintptr_t Param1, uintptr_t)
{
    auto* log = reinterpret_cast<TCallbackLog*>(Instance);
    log->Messages.push_back(Msg);
    if (Msg == WOM_DONE)
        log->Done.push_back(reinterpret_cast<WAVEHDR*>(Param1));
}

// The block size comes first because the byte rate is derived from it: Pcm(2, 1000, 16) gives 2 *
// 16 / 8 = 4 bytes a frame and 4000 bytes a second.
WAVEFORMATEX Pcm(int Channels, DWORD Rate, int Bits)
{
    WAVEFORMATEX f;
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nChannels = WORD(Channels);
    f.nSamplesPerSec = Rate;
    f.wBitsPerSample = WORD(Bits);
    f.nBlockAlign = WORD(Channels * Bits / 8);
    f.nAvgBytesPerSec = Rate * f.nBlockAlign;
    return f;
}

class WaveOut : public TZQFixture
{
protected:
    // A 16-bit stereo device at 1000 frames a second: 4 bytes a millisecond.
    void Open()
    {
        WAVEFORMATEX f = Pcm(2, 1000, 16);
        ASSERT_EQ(waveOutOpen(&Device, WAVE_MAPPER, &f, reinterpret_cast<uintptr_t>(&CALLBACK_Log),
                              reinterpret_cast<uintptr_t>(&Log), CALLBACK_FUNCTION),
                  MMSYSERR_NOERROR);
    }
    // The header points straight into Data, so neither may be moved, resized or destroyed while
    // the buffer is queued. Preparing has to come before writing; an unprepared header is refused
    // with WAVERR_UNPREPARED. A failing ASSERT here leaves this helper only, not the calling test.
    void Write(WAVEHDR& H, std::string& Data)
    {
        H.lpData = Data.data();
        H.dwBufferLength = DWORD(Data.size());
        ASSERT_EQ(waveOutPrepareHeader(Device, &H, sizeof(H)), MMSYSERR_NOERROR);
        ASSERT_EQ(waveOutWrite(Device, &H, sizeof(H)), MMSYSERR_NOERROR);
    }
    // On the device from Open, 4 bytes stand for one millisecond.
    DWORD PositionBytes()
    {
        MMTIME t;
        t.wType = TIME_BYTES;
        EXPECT_EQ(waveOutGetPosition(Device, &t, sizeof(t)), MMSYSERR_NOERROR);
        return t.u.cb;
    }
    HWAVEOUT Device = nullptr;
    // The device holds this object's address from Open onwards.
    TCallbackLog Log;
};
} // namespace

TEST_F(WaveOut, BuffersPlayInTheClocksTimeAndComeBackDoneInOrder)
{
    Open();
    std::string a(400, 'a'), b(200, 'b'); // 100 ms and 50 ms
    WAVEHDR ha, hb;
    Write(ha, a);
    Write(hb, b);
    EXPECT_TRUE(ha.dwFlags & WHDR_INQUEUE);
    AdvanceTime(60);
    EXPECT_TRUE(Log.Done.empty());
    // 60 ms at 4 bytes each make 240; the tolerance of 40 bytes allows 10 ms either way.
    EXPECT_NEAR(double(PositionBytes()), 240, 40);
    // Now at 120 ms: the first buffer ended at 100, the second runs until 150.
    AdvanceTime(60);
    ASSERT_EQ(Log.Done.size(), 1u);
    EXPECT_EQ(Log.Done[0], &ha);
    EXPECT_TRUE(ha.dwFlags & WHDR_DONE);
    EXPECT_FALSE(ha.dwFlags & WHDR_INQUEUE);
    AdvanceTime(60);
    ASSERT_EQ(Log.Done.size(), 2u);
    EXPECT_EQ(Log.Done[1], &hb);
    // The position stops at the 400 + 200 bytes written, though 180 ms of clock would make 720.
    EXPECT_EQ(PositionBytes(), 600u);
    const TZQSoundRecording& rec = ZQSoundRecordings().back();
    EXPECT_EQ(std::string(rec.Played.begin(), rec.Played.end()), a + b);
    EXPECT_EQ(rec.Format.nChannels, 2);
    // Unpreparing works because the buffer is done; a queued one answers WAVERR_STILLPLAYING.
    EXPECT_EQ(waveOutUnprepareHeader(Device, &ha, sizeof(ha)), MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutClose(Device), MMSYSERR_NOERROR);
    EXPECT_TRUE(ZQSoundRecordings().back().Closed);
    EXPECT_EQ(Log.Messages.front(), UINT(WOM_OPEN));
    EXPECT_EQ(Log.Messages.back(), UINT(WOM_CLOSE));
}

TEST_F(WaveOut, PauseHoldsThePositionAndRestartGoesOn)
{
    Open();
    std::string a(400, 'a');
    WAVEHDR h;
    Write(h, a);
    AdvanceTime(20);
    ASSERT_EQ(waveOutPause(Device), MMSYSERR_NOERROR);
    DWORD held = PositionBytes();
    // Five times the buffer's whole length, so a clock still running would finish it.
    AdvanceTime(500);
    EXPECT_EQ(PositionBytes(), held);
    EXPECT_TRUE(Log.Done.empty());
    ASSERT_EQ(waveOutRestart(Device), MMSYSERR_NOERROR);
    // About 80 ms of the buffer remain after the first 20, and 150 covers them.
    AdvanceTime(150);
    EXPECT_EQ(Log.Done.size(), 1u);
    EXPECT_EQ(ZQSoundRecordings().back().Played.size(), 400u);
}

TEST_F(WaveOut, ResetReturnsEveryBufferAtOnceAndRewinds)
{
    Open();
    std::string a(400, 'a'), b(400, 'b');
    WAVEHDR ha, hb;
    Write(ha, a);
    Write(hb, b);
    AdvanceTime(30);
    // The refused close leaves the device open, so the calls below still work on it.
    EXPECT_EQ(waveOutClose(Device), WAVERR_STILLPLAYING);
    EXPECT_EQ(waveOutUnprepareHeader(Device, &ha, sizeof(ha)), WAVERR_STILLPLAYING);
    ASSERT_EQ(waveOutReset(Device), MMSYSERR_NOERROR);
    // Both headers come back without the clock moving, including hb, which had not begun to play.
    EXPECT_EQ(Log.Done.size(), 2u);
    EXPECT_EQ(PositionBytes(), 0u);
    size_t played = ZQSoundRecordings().back().Played.size();
    // Only about 30 ms, some 120 bytes, of the first buffer were played.
    EXPECT_LT(played, 400u);
    AdvanceTime(300);
    EXPECT_EQ(ZQSoundRecordings().back().Played.size(), played) << "nothing plays after a reset";
    EXPECT_EQ(Log.Done.size(), 2u) << "no buffer comes back twice";
    EXPECT_EQ(waveOutClose(Device), MMSYSERR_NOERROR);
}

TEST_F(WaveOut, DoneBuffersReachACallbackWindowAsPostedMessages)
{
    // Static because the lambda can capture nothing if it is to serve as a window procedure;
    // cleared because it outlives a single run of the test.
    static std::vector<std::pair<UINT, LPARAM>> seen;
    seen.clear();
    ZQRegisterTestWindowClass("ZQWaveOutTest", [](HWND W, UINT M, WPARAM Wp, LPARAM Lp) -> LRESULT {
        if (M >= MM_WOM_OPEN && M <= MM_WOM_DONE)
            seen.push_back({M, Lp});
        return DefWindowProc(W, M, Wp, Lp);
    });
    HWND wnd =
        CreateWindowEx(0, "ZQWaveOutTest", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // One byte a frame at 8000 frames a second is 8 bytes a millisecond, so the 80 bytes below
    // last 10 ms.
    WAVEFORMATEX f = Pcm(1, 8000, 8);
    ASSERT_EQ(waveOutOpen(&Device, 0, &f, reinterpret_cast<uintptr_t>(wnd), 0, CALLBACK_WINDOW),
              MMSYSERR_NOERROR);
    std::string a(80, 'x');
    WAVEHDR h;
    Write(h, a);
    AdvanceTime(30);
    // Posted messages reach the window procedure only when the queue is pumped.
    Pump();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, UINT(MM_WOM_OPEN));
    EXPECT_EQ(seen[1].first, UINT(MM_WOM_DONE));
    EXPECT_EQ(seen[1].second, reinterpret_cast<LPARAM>(&h));
    EXPECT_EQ(waveOutClose(Device), MMSYSERR_NOERROR);
    DestroyWindow(wnd);
}

TEST_F(WaveOut, RefusesWhatThePlatformRefuses)
{
    WAVEFORMATEX good = Pcm(2, 44100, 16);
    WAVEFORMATEX badAlign = good;
    badAlign.nBlockAlign = 3;
    // Its block size of 4 agrees with its other fields, so it is the 32-bit samples that are
    // refused.
    WAVEFORMATEX float32 = Pcm(1, 44100, 32);
    WAVEFORMATEX compressed = good;
    compressed.wFormatTag = 2;
    HWAVEOUT d = nullptr;
    EXPECT_EQ(waveOutOpen(&d, WAVE_MAPPER, &badAlign, 0, 0, CALLBACK_NULL), WAVERR_BADFORMAT);
    EXPECT_EQ(waveOutOpen(&d, WAVE_MAPPER, &float32, 0, 0, CALLBACK_NULL), WAVERR_BADFORMAT);
    EXPECT_EQ(waveOutOpen(&d, WAVE_MAPPER, &compressed, 0, 0, CALLBACK_NULL), WAVERR_BADFORMAT);
    EXPECT_EQ(waveOutOpen(&d, 7, &good, 0, 0, CALLBACK_NULL), MMSYSERR_BADDEVICEID);
    // A query needs no place for a handle, hence the null pointer.
    EXPECT_EQ(waveOutOpen(nullptr, WAVE_MAPPER, &good, 0, 0, WAVE_FORMAT_QUERY), MMSYSERR_NOERROR);
    EXPECT_TRUE(ZQSoundRecordings().empty()) << "a query opens no device";
    ASSERT_EQ(waveOutOpen(&d, WAVE_MAPPER, &good, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    std::string a(8, 'a');
    WAVEHDR h;
    h.lpData = a.data();
    h.dwBufferLength = 8;
    EXPECT_EQ(waveOutWrite(d, &h, sizeof(h)), WAVERR_UNPREPARED);
    EXPECT_EQ(waveOutClose(d), MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutClose(d), MMSYSERR_INVALHANDLE);
    EXPECT_EQ(waveOutPause(d), MMSYSERR_INVALHANDLE);
    char text[16];
    EXPECT_EQ(waveOutGetErrorText(WAVERR_BADFORMAT, text, sizeof(text)), MMSYSERR_NOERROR);
    // 16 bytes hold 15 characters and the terminator, so the text is expected cut to that length.
    EXPECT_EQ(std::string(text), ZQWaveOutErrorText(WAVERR_BADFORMAT).substr(0, 15));
}
