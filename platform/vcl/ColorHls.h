// Hue, luminance and saturation as the colour dialog shows them: each from 0 to 240 (hue 0 to
// 239, wrapping), with an undefined hue of 160 for greys.
#pragma once

#include "platform/vcl/Color.h"

constexpr int HlsMax = 240;

struct THlsColor
{
    int Hue = 160;
    int Lum = 0;
    int Sat = 0;
    bool operator==(const THlsColor&) const = default;
};

// Both take and give RGB colours ($00BBGGRR).
THlsColor ColorRGBToHLS(TColor Color);
TColor ColorHLSToRGB(const THlsColor& Hls);
