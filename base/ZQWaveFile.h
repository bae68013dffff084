// Wave files: the PCM sound of a RIFF WAVE image (8 or 16 bits, mono or stereo, any rate). Every
// size and count in the file is checked against the bytes that are really there, so a damaged or
// hostile file gives an EZQException that says what is wrong, never a read outside the data.
#pragma once

#include <cstdint>
#include <vector>

#include "base/ZQException.h"
#include "platform/win/MMSystem.h"

struct TZQWaveSound
{
    WAVEFORMATEX Format;          // WAVE_FORMAT_PCM, its block align and byte rate filled in
    std::vector<uint8_t> Samples; // whole frames only
    uint32_t FrameCount() const { return uint32_t(Samples.size() / Format.nBlockAlign); }
    uint32_t DurationMs() const { return uint32_t(uint64_t(FrameCount()) * 1000 / Format.nSamplesPerSec); }
};

// Reads a wave image from memory. A trailing part of a frame at the end of the data is dropped.
TZQWaveSound ZQReadWave(const uint8_t* Data, size_t Size);
// Reads a wave file; the message of the EZQException names the file.
TZQWaveSound ZQLoadWaveFile(const String& FileName);
