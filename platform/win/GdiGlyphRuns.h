// Internal to the GDI: text shaped once and drawn many times.
//
// Shaping (font selection and fallback, glyph lookup, positioning) is most of the cost of drawing
// a string. A shaped text keeps pango's glyph strings with their fonts, cached by face and text
// like the measurements, so drawing a string again is one glyph call per run of one font.
#pragma once

#include <pango/pangocairo.h>

#include <string_view>
#include <vector>

#include "platform/win/GdiFont.h"

class TShapedText
{
public:
    TShapedText() = default;
    // Without Ligatures no two characters become one glyph, so each keeps a place of its own.
    TShapedText(TFontFace* Face, std::string_view Text, bool Ligatures);
    TShapedText(TShapedText&& Other) noexcept;
    TShapedText& operator=(TShapedText&& Other) noexcept;
    TShapedText(const TShapedText&) = delete;
    TShapedText& operator=(const TShapedText&) = delete;
    ~TShapedText();

    // The glyphs with the left end of their baseline at (X, Baseline), in the cairo context's
    // current source and clip.
    void Show(cairo_t* Cr, double X, double Baseline) const;
    // The same glyphs, each cluster moved so that code point i starts at X + Dx[0] + ... + Dx[i-1]
    // pixels; Dx holds one advance per code point of the text this was shaped from, which must
    // have been valid UTF-8.
    void ShowSpaced(cairo_t* Cr, double X, double Baseline, const int* Dx) const;

private:
    struct TRun
    {
        PangoFont* Font = nullptr;          // referenced
        PangoGlyphString* Glyphs = nullptr; // owned
        int ByteOffset = 0;                 // of the run's first byte in the text
    };
    void Release();

    std::vector<TRun> FRuns;
    std::vector<int> FCodePointOfByte; // for ShowSpaced: code point index of each lead byte
};

// The shaped form of Text in Face, from the cache; valid until the next call. Broken UTF-8 is shown
// with replacement characters. Text drawn with advances of its own is shaped without ligatures,
// as the platform draws such text: one glyph per character, where the advances put it.
const TShapedText& ZQShapedText(TFontFace* Face, std::string_view Text, bool Ligatures);
void ZQClearShapedTexts();
