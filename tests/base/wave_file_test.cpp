// The wave file reader: the formats it plays, and damaged or hostile images that it refuses with a
// message saying what is wrong.
#include <gtest/gtest.h>

#include "base/ZQWaveFile.h"
#include "tests/support/NamedCases.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaveFiles.h"

namespace {
// The length is passed separately, so images may contain zero bytes or be empty.
TZQWaveSound Read(const std::string& Image)
{
    return ZQReadWave(reinterpret_cast<const uint8_t*>(Image.data()), Image.size());
}

struct TFormatCase
{
    const char* Name;
    int Channels;
    uint32_t Rate;
    int Bits;
};
ZQ_PRINTS_CASE_NAME(TFormatCase)

class WaveFormats : public ::testing::TestWithParam<TFormatCase>
{
};

TEST_P(WaveFormats, ReadsTheSamplesAndTheFormat)
{
    const TFormatCase& c = GetParam();
    // 101 frames is an odd count, so 8-bit mono gives an odd number of data bytes. For 16-bit
    // stereo a frame takes 2 * 16 / 8 = 4 bytes and the samples 404.
    std::string samples = ZQRampSamples(101, c.Channels, c.Bits);
    TZQWaveSound s = Read(ZQWaveImage(c.Channels, c.Rate, c.Bits, samples));
    EXPECT_EQ(s.Format.wFormatTag, WAVE_FORMAT_PCM);
    EXPECT_EQ(s.Format.nChannels, c.Channels);
    EXPECT_EQ(s.Format.nSamplesPerSec, c.Rate);
    EXPECT_EQ(s.Format.wBitsPerSample, c.Bits);
    EXPECT_EQ(s.Format.nBlockAlign, c.Channels * c.Bits / 8);
    EXPECT_EQ(s.Format.nAvgBytesPerSec, c.Rate * uint32_t(c.Channels * c.Bits / 8));
    EXPECT_EQ(std::string(s.Samples.begin(), s.Samples.end()), samples);
    EXPECT_EQ(s.FrameCount(), 101u);
}

const TFormatCase FormatCases[] = {
    {"8-bit mono 8000", 1, 8000, 8},       {"8-bit stereo 11025", 2, 11025, 8},
    {"16-bit mono 22050", 1, 22050, 16},   {"16-bit stereo 44100", 2, 44100, 16},
    {"16-bit stereo 96000", 2, 96000, 16}, {"8-bit mono at 1 Hz", 1, 1, 8},
};
INSTANTIATE_TEST_SUITE_P(Pcm, WaveFormats, ::testing::ValuesIn(FormatCases), TZQCaseName());

struct TBadCase
{
    const char* Name;
    std::string Image;
    const char* Says; // a part of the message
};
ZQ_PRINTS_CASE_NAME(TBadCase)

// A valid image with the 4 bytes at Offset replaced by V.
std::string Patched(std::string Image, size_t Offset, uint32_t V, int Bytes = 4)
{
    // Image is a by-value copy, so the caller's string stays intact. Exactly as many bytes are
    // written as replaced, so the offsets of later fields do not move.
    std::string le;
    ZQPutLE(le, V, Bytes);
    Image.replace(Offset, size_t(Bytes), le);
    return Image;
}

std::vector<TBadCase> BadCases()
{
    const std::string good = ZQWaveImage(2, 8000, 16, ZQRampSamples(10, 2, 16));
    // Offsets in the image: RIFF size 4, fmt chunk size 16, format tag 20, channels 22, rate 24,
    // block align 32, bits 34, data chunk size 40, samples from 44.
    std::string noData = good.substr(0, 36);
    // The RIFF size leaves out the first 8 bytes: 36 - 8 = 28. It is corrected so that the missing
    // chunk is the only fault and not hidden behind a size error.
    noData = Patched(noData, 4, uint32_t(noData.size() - 8));
    // The explicit length of 4 is needed because the size contains zero bytes, which would end a
    // plain literal. The dashes hold the place of the RIFF size, patched next to 48 - 8 = 40. The
    // 24 bytes from offset 12 are the format chunk with its header.
    std::string dataFirst = "RIFF----WAVEdata" + std::string("\x04\0\0\0", 4) + "abcd" + good.substr(12, 24);
    dataFirst = Patched(dataFirst, 4, uint32_t(dataFirst.size() - 8));
    // Offset 12 starts the format chunk and 36 ends it, so joining these parts repeats that chunk
    // before the data.
    std::string twoFormats = good.substr(0, 36) + good.substr(12);
    twoFormats = Patched(twoFormats, 4, uint32_t(twoFormats.size() - 8));
    // Each image should have a single fault. Six channels therefore get a matching block align of
    // 6 * 16 / 8 = 12, and 24-bit samples one of 2 * 24 / 8 = 6. Otherwise the block align could
    // be reported instead.
    return {
        {"empty", "", "not a wave file"},
        {"not RIFF", "RIFX" + good.substr(4), "not a wave file"},
        {"not WAVE", good.substr(0, 8) + "AVI " + good.substr(12), "not a wave file"},
        {"cut off", good.substr(0, good.size() - 10), "cut off"},
        {"RIFF size below its form type", Patched(good, 4, 2), "fewer bytes"},
        {"chunk larger than the file", Patched(good, 40, 0x7FFFFFF0), "\"data\" claims"},
        {"chunk size at the maximum", Patched(good, 40, 0xFFFFFFFF), "\"data\" claims"},
        {"format chunk too short", Patched(good, 16, 12), "fewer than the 16"},
        {"compressed", Patched(good, 20, 0x55, 2), "compressed (format 0x0055)"},
        {"no channels", Patched(good, 22, 0, 2), "0 channels"},
        {"six channels", Patched(Patched(good, 22, 6, 2), 32, 12, 2), "6 channels"},
        {"24-bit", Patched(Patched(good, 34, 24, 2), 32, 6, 2), "24-bit samples"},
        {"rate 0", Patched(good, 24, 0), "sample rate 0"},
        {"block align wrong", Patched(good, 32, 3, 2), "block align 3"},
        {"block align 0", Patched(good, 32, 0, 2), "block align 0"},
        {"no data chunk", noData, "no data chunk"},
        {"data before format", dataFirst, "before the format chunk"},
        {"two format chunks", twoFormats, "two format chunks"},
    };
}

class BadWaves : public ::testing::TestWithParam<TBadCase>
{
};

TEST_P(BadWaves, AreRefusedWithTheReason)
{
    const TBadCase& c = GetParam();
    try {
        Read(c.Image);
        ADD_FAILURE() << "read without an error";
    } catch (const EZQException& e) {
        // Only a fragment has to match, so the rest of the wording may change. The full message is
        // printed when it does not.
        EXPECT_NE(e.Message().find(c.Says), String::npos) << e.Message();
    }
}
INSTANTIATE_TEST_SUITE_P(Damaged, BadWaves, ::testing::ValuesIn(BadCases()), TZQCaseName());
} // namespace

TEST(WaveFile, SkipsOtherChunksAndDropsAPartFrameAtTheEnd)
{
    std::string samples = ZQRampSamples(5, 2, 16) + "xyz"; // 20 bytes and 3 of a sixth frame
    std::string image = ZQWaveImage(2, 8000, 16, samples);
    // A LIST chunk of odd size (with its pad byte) between the format and the data.
    std::string list = "LIST" + std::string("\x03\0\0\0", 4) + "abc" + std::string(1, '\0');
    // Goes in at 36, between format and data. The chunk states 3 bytes but occupies 4 with its
    // padding, so a reader that ignores the pad byte would look for the data chunk one byte too
    // early.
    image.insert(36, list);
    // The RIFF size has to grow by the 12 inserted bytes to match the image again.
    image = Patched(image, 4, uint32_t(image.size() - 8));
    TZQWaveSound s = Read(image);
    // 23 data bytes hold 23 / 4 = 5 whole frames, and the 3 left over are dropped.
    EXPECT_EQ(s.FrameCount(), 5u);
    EXPECT_EQ(std::string(s.Samples.begin(), s.Samples.end()), samples.substr(0, 20));
}

TEST(WaveFile, ErrorsOfAFileNameTheFile)
{
    TTempFolder folder;
    String missing = folder.File("missing.wav");
    String text = folder.File("text.wav");
    TTempFolder::WriteBytes(text, "just some text");
    for (const String& name : {missing, text}) {
        try {
            ZQLoadWaveFile(name);
            ADD_FAILURE() << name << " read";
        } catch (const EZQException& e) {
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix. Both the missing file and the unreadable one must name the path there.
            EXPECT_EQ(e.Message().rfind("Cannot play \"" + name + "\": ", 0), 0u) << e.Message();
        }
    }
    String good = folder.File("good.wav");
    TTempFolder::WriteBytes(good, ZQWaveImage(1, 8000, 8, ZQRampSamples(8000, 1, 8)));
    // 8000 frames at 8000 per second last 1000 ms.
    EXPECT_EQ(ZQLoadWaveFile(good).DurationMs(), 1000u);
}
