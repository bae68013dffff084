/*
 * Turns a RIFF WAVE image into a format block and whole sample frames, or throws an EZQException
 * with the reason. ZQLoadWaveFile reads the file into memory and passes it to ZQReadWave, which
 * walks the chunks and has ReadFormat check the format block. The format has to come before the
 * data, because the block align decides how much of the data is kept. Errors from the memory
 * reader carry the reason alone, and the file reader puts the file's name in front.
 */
#include "base/ZQWaveFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace {
constexpr WORD FormatExtensible = 0xFFFE;
// The tail of the PCM sub-format GUID of an extensible format block (the first two bytes are the
// format tag).
constexpr uint8_t PcmSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                          0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
// At most 4 bytes make a frame here, so the byte rate stays at or below 4,000,000 and its 32-bit
// product cannot overflow.
constexpr DWORD MaxSampleRate = 1000000;

[[noreturn]] void Fail(const String& What)
{
    throw EZQException(What);
}

uint16_t U16(const uint8_t* P)
{
    // Wave files are little-endian, so the value is put together byte by byte, whatever the
    // alignment of P. The caller has to know that the bytes are there.
    return uint16_t(P[0] | P[1] << 8);
}
uint32_t U32(const uint8_t* P)
{
    return uint32_t(P[0]) | uint32_t(P[1]) << 8 | uint32_t(P[2]) << 16 | uint32_t(P[3]) << 24;
}
String ChunkName(const uint8_t* P)
{
    // The id of a damaged chunk can hold control bytes, which become '?' so that the error message
    // stays readable.
    String s;
    for (int i = 0; i < 4; ++i)
        s += P[i] >= 0x20 && P[i] < 0x7F ? char(P[i]) : '?';
    return s;
}

WAVEFORMATEX ReadFormat(const uint8_t* P, uint32_t Size)
{
    if (Size < 16)
        Fail(Format("the format chunk holds %u bytes, fewer than the 16 a format needs", Size));
    WAVEFORMATEX f;
    WORD tag = U16(P);
    f.nChannels = U16(P + 2);
    f.nSamplesPerSec = U32(P + 4);
    f.nBlockAlign = U16(P + 12);
    f.wBitsPerSample = U16(P + 14);
    // An extensible block adds a 2-byte extension size at 16 and 22 bytes after it, hence the 40.
    // Of these, the valid bits are at 18 and the sub-format, with the real format tag in front, is
    // at 24.
    if (tag == FormatExtensible) {
        if (Size < 40 || U16(P + 16) < 22)
            Fail("the extensible format chunk is too short");
        if (U16(P + 24) != WAVE_FORMAT_PCM || std::memcmp(P + 26, PcmSubFormatTail, 14) != 0)
            Fail("the extensible format holds compressed data, which cannot be played");
        // Zero valid bits are accepted as not stated. Otherwise they must fill the sample: 12
        // valid bits in 16-bit samples are refused.
        if (U16(P + 18) != 0 && U16(P + 18) != f.wBitsPerSample)
            Fail(Format("%u valid bits in %u-bit samples cannot be played", unsigned(U16(P + 18)),
                        unsigned(f.wBitsPerSample)));
    } else if (tag != WAVE_FORMAT_PCM)
        Fail(Format("the wave data is compressed (format 0x%04X), which cannot be played", unsigned(tag)));
    if (f.nChannels < 1 || f.nChannels > 2)
        Fail(Format("%u channels cannot be played (mono and stereo can)", unsigned(f.nChannels)));
    if (f.wBitsPerSample != 8 && f.wBitsPerSample != 16)
        Fail(Format("%u-bit samples cannot be played (8 and 16 bits can)", unsigned(f.wBitsPerSample)));
    if (f.nSamplesPerSec == 0 || f.nSamplesPerSec > MaxSampleRate)
        Fail(Format("the sample rate %u is not a rate sound can be played at", f.nSamplesPerSec));
    // 16-bit stereo must give 2 * 16 / 8 = 4. Since channels and bits were checked above, the
    // block align is not zero from here on, and ZQReadWave and FrameCount can divide by it.
    if (f.nBlockAlign != f.nChannels * f.wBitsPerSample / 8)
        Fail(Format("the block align %u does not fit %u channels of %u bits", unsigned(f.nBlockAlign),
                    unsigned(f.nChannels), unsigned(f.wBitsPerSample)));
    // Extensible PCM is handed on as plain PCM too, and the byte rate is computed instead of taken
    // from the file.
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nAvgBytesPerSec = f.nSamplesPerSec * f.nBlockAlign;
    return f;
}
} // namespace

TZQWaveSound ZQReadWave(const uint8_t* Data, size_t Size)
{
    if (Size < 12 || std::memcmp(Data, "RIFF", 4) != 0 || std::memcmp(Data + 8, "WAVE", 4) != 0)
        Fail("it is not a wave file (no RIFF WAVE header)");
    // The RIFF size leaves out its own 8-byte header. The sum is taken in 64 bits, as a claim near
    // 4 GiB would wrap in 32. Bytes after this end are not looked at.
    uint64_t end = uint64_t(U32(Data + 4)) + 8;
    if (end > Size)
        Fail(Format("the file is cut off: its header claims %llu bytes, %zu are there",
                    static_cast<unsigned long long>(end), Size));
    if (end < 12)
        Fail("the RIFF header claims fewer bytes than its own form type");
    TZQWaveSound sound;
    bool haveFormat = false, haveData = false;
    uint64_t at = 12;
    // A rest shorter than a chunk header after the last chunk is padding and ignored.
    while (end - at >= 8) {
        const uint8_t* header = Data + at;
        uint32_t size = U32(header + 4);
        at += 8;
        // Here at is never beyond end, so the subtraction cannot wrap, and a chunk that passes
        // lies wholly inside the data.
        if (size > end - at)
            Fail(Format("the chunk \"%s\" claims %u bytes, only %llu are left", ChunkName(header).c_str(),
                        size, static_cast<unsigned long long>(end - at)));
        const uint8_t* body = Data + at;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            if (haveFormat)
                Fail("the file has two format chunks");
            sound.Format = ReadFormat(body, size);
            haveFormat = true;
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (!haveFormat)
                Fail("the data chunk comes before the format chunk");
            if (haveData)
                Fail("the file has two data chunks");
            // With a block align of 4, a chunk of 10 bytes keeps 8. An empty chunk is accepted and
            // gives no samples.
            uint32_t whole = size - size % sound.Format.nBlockAlign;
            sound.Samples.assign(body, body + whole);
            haveData = true;
        }
        // Chunks start at even offsets: a body of 5 bytes moves on by 6. Chunks with other ids are
        // skipped this way too.
        at += size + (size & 1);
        if (at > end) // the pad byte of the last chunk may be missing
            at = end;
    }
    if (!haveFormat)
        Fail("the file has no format chunk");
    if (!haveData)
        Fail("the file has no data chunk");
    return sound;
}

TZQWaveSound ZQLoadWaveFile(const String& FileName)
{
    // It always throws; the return type is there so that callers can write "return fail(...)".
    auto fail = [&](const String& Why) -> TZQWaveSound {
        throw EZQException("Cannot play \"" + FileName + "\": " + Why);
    };
    if (FileName.empty())
        return fail("no file is named");
    std::ifstream in(FileName, std::ios::binary | std::ios::ate);
    if (!in)
        return fail(std::strerror(errno));
    // The stream was opened at its end, so the position is the file's size.
    std::streamoff size = in.tellg();
    // A RIFF image holds at most 4 GiB and 8 bytes.
    if (size < 0 || uint64_t(size) > uint64_t(UINT32_MAX) + 8)
        return fail("the file is too large for a wave file");
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size))
        return fail("the file cannot be read");
    try {
        return ZQReadWave(bytes.data(), bytes.size());
    } catch (const EZQException& e) {
        return fail(e.what());
    }
}
