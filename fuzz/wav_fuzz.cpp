// Feeds arbitrary bytes to the wave file reader. A read must either raise the base package's
// exception or give a sound the device can take: a PCM format whose block align fits its channels
// and bits, whole frames only, and no more sample bytes than the input holds after the smallest
// possible header.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/ZQWaveFile.h"

namespace {
void Check(bool Condition, const char* What)
{
    if (!Condition) {
        std::fprintf(stderr, "wav_fuzz: %s\n", What);
        std::abort();
    }
}
// RIFF header 12, format chunk 8 + 16, data chunk header 8.
constexpr size_t SmallestHeader = 44;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    TZQWaveSound s;
    try {
        s = ZQReadWave(Data, Size);
    } catch (const EZQException&) {
        return 0;
    }
    const WAVEFORMATEX& f = s.Format;
    Check(f.wFormatTag == WAVE_FORMAT_PCM, "not PCM");
    Check(f.nChannels == 1 || f.nChannels == 2, "channel count out of range");
    Check(f.wBitsPerSample == 8 || f.wBitsPerSample == 16, "sample size out of range");
    Check(f.nSamplesPerSec > 0, "rate 0");
    Check(f.nBlockAlign == f.nChannels * f.wBitsPerSample / 8, "block align does not fit");
    Check(f.nAvgBytesPerSec == f.nSamplesPerSec * f.nBlockAlign, "byte rate does not fit");
    Check(s.Samples.size() % f.nBlockAlign == 0, "a part of a frame");
    Check(s.Samples.size() + SmallestHeader <= Size, "more samples than the input holds");
    return 0;
}
