// Internal to the GDI: fonts resolved through pango and fontconfig, their metrics, and the caches
// that make measuring cheap.
//
// A face is one resolved LOGFONT (height, weight, style, face name); every font object with the same
// LOGFONT shares it, and faces live as long as the process. Extents and character offsets of
// recently measured strings are cached by face and text.
#pragma once

#include <pango/pangocairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/win/Gdi.h"

struct TFontFace
{
    int Id = 0;
    LOGFONT Log;
    PangoFontDescription* Desc = nullptr;
    PangoLayout* Layout = nullptr; // for measuring and drawing, text set per use
    bool MetricsValid = false;
    TEXTMETRIC Metrics;
    int UnderlineOffset = 1; // below the baseline
    int UnderlineThickness = 1;
    int StrikeOffset = 3; // above the baseline
    int StrikeThickness = 1;
};

TFontFace* ZQFontFaceFor(const LOGFONT& Log);
const TEXTMETRIC& ZQFaceMetrics(TFontFace* Face);
const TFontFace& ZQFaceLines(TFontFace* Face); // metrics and the underline and strike-out lines
// The face's layout holding Text as one line (line breaks shown, not obeyed).
PangoLayout* ZQFaceLayout(TFontFace* Face, std::string_view Text);

// The key of Text in Face for the caches of measured and shaped text.
std::string ZQTextCacheKey(const TFontFace* Face, std::string_view Text);

SIZE ZQMeasureText(TFontFace* Face, std::string_view Text); // cx: advance width, cy: cell height
const std::vector<int>& ZQMeasureCharOffsets(TFontFace* Face, std::string_view Text);
// The name the face resolved to through fontconfig ("DejaVu Sans").
std::string ZQResolvedFamily(TFontFace* Face);

// Every default font of the system: the face name and the LOGFONT of a stock font.
LOGFONT ZQStockFontLog(int StockIndex);
