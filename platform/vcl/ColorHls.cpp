/*
 * Converts between RGB bytes and whole-number hue, luminance and saturation, computing in
 * fractions from 0 to 1 with hue as 0 to 6. There are fewer HLS triples than RGB colours, so a
 * round trip can change a colour slightly.
 */
#include "platform/vcl/ColorHls.h"

#include <algorithm>
#include <cmath>

namespace {
int Channel(TColor Color, int Shift)
{
    return int((uint32_t(Color) >> Shift) & 0xFF);
}

// One channel of the HSL model: M1 and M2 bound the channel, Hue (0..6) places it between them.
double HueToChannel(double M1, double M2, double Hue)
{
    // The callers shift hue by 2 either way, so one turn is enough to bring it back into range.
    if (Hue < 0)
        Hue += 6;
    if (Hue >= 6)
        Hue -= 6;
    if (Hue < 1)
        return M1 + (M2 - M1) * Hue;
    if (Hue < 3)
        return M2;
    if (Hue < 4)
        return M1 + (M2 - M1) * (4 - Hue);
    return M1;
}

int ToByte(double V)
{
    return std::clamp(int(std::lround(V * 255.0)), 0, 255);
}
} // namespace

THlsColor ColorRGBToHLS(TColor Color)
{
    double r = Channel(Color, 0) / 255.0, g = Channel(Color, 8) / 255.0, b = Channel(Color, 16) / 255.0;
    double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    THlsColor hls;
    double lum = (hi + lo) / 2;
    hls.Lum = int(std::lround(lum * HlsMax));
    // Returning here also keeps the divisions below from meeting a zero delta, or a zero divisor
    // for black and white.
    if (hi == lo)
        return hls; // a grey: no saturation, the undefined hue
    double delta = hi - lo;
    double sat = lum <= 0.5 ? delta / (hi + lo) : delta / (2 - hi - lo);
    hls.Sat = int(std::lround(sat * HlsMax));
    double hue = hi == r ? (g - b) / delta : hi == g ? 2 + (b - r) / delta : 4 + (r - g) / delta;
    if (hue < 0)
        hue += 6;
    // Rounding can reach 240, which is hue 0 again: 5.99 gives 239.6, rounds to 240 and becomes 0.
    hls.Hue = int(std::lround(hue * HlsMax / 6)) % HlsMax;
    return hls;
}

TColor ColorHLSToRGB(const THlsColor& Hls)
{
    double lum = std::clamp(Hls.Lum, 0, HlsMax) / double(HlsMax);
    double sat = std::clamp(Hls.Sat, 0, HlsMax) / double(HlsMax);
    // Adding HlsMax makes a negative remainder positive, so -1 becomes 239.
    double hue = (((Hls.Hue % HlsMax) + HlsMax) % HlsMax) * 6.0 / HlsMax;
    double r = lum, g = lum, b = lum;
    if (sat > 0) {
        double m2 = lum <= 0.5 ? lum * (1 + sat) : lum + sat - lum * sat;
        double m1 = 2 * lum - m2;
        // Red and blue sit a third of the circle from green. Hue 0 at full saturation gives red M2
        // and the other two M1.
        r = HueToChannel(m1, m2, hue + 2);
        g = HueToChannel(m1, m2, hue);
        b = HueToChannel(m1, m2, hue - 2);
    }
    return TColor(ToByte(r) | ToByte(g) << 8 | ToByte(b) << 16);
}
