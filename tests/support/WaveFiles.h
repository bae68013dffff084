// Wave file images for tests: a RIFF WAVE with one format chunk and one data chunk, and the
// sample data a test can recognise again (a ramp over every byte).
#pragma once

#include <cstdint>
#include <string>

inline void ZQPutLE(std::string& S, uint32_t V, int Bytes)
{
    for (int i = 0; i < Bytes; ++i)
        S += char((V >> (8 * i)) & 0xFF);
}

// Frames * Channels * Bits / 8 bytes of recognisable data.
inline std::string ZQRampSamples(uint32_t Frames, int Channels, int Bits)
{
    std::string s;
    for (uint32_t i = 0; i < Frames * uint32_t(Channels * Bits / 8); ++i)
        s += char((i * 7 + 3) & 0xFF);
    return s;
}

// A PCM wave image around Samples. BlockAlign 0: the right one.
inline std::string ZQWaveImage(int Channels, uint32_t Rate, int Bits, const std::string& Samples,
                               int BlockAlign = 0)
{
    int align = BlockAlign ? BlockAlign : Channels * Bits / 8;
    std::string fmt;
    ZQPutLE(fmt, 1, 2);
    ZQPutLE(fmt, uint32_t(Channels), 2);
    ZQPutLE(fmt, Rate, 4);
    ZQPutLE(fmt, Rate * uint32_t(align), 4);
    ZQPutLE(fmt, uint32_t(align), 2);
    ZQPutLE(fmt, uint32_t(Bits), 2);
    std::string body = "WAVE";
    body += "fmt ";
    ZQPutLE(body, uint32_t(fmt.size()), 4);
    body += fmt;
    body += "data";
    ZQPutLE(body, uint32_t(Samples.size()), 4);
    body += Samples;
    if (Samples.size() % 2)
        body += '\0';
    std::string riff = "RIFF";
    ZQPutLE(riff, uint32_t(body.size()), 4);
    return riff + body;
}
