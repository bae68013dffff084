// Fonts through pango and fontconfig: resolving LOGFONTs, metrics, measuring with caches.
#include "platform/win/GdiFont.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

// Keeps the values of recently used keys. Two generations stand in for an LRU list: when the young
// one is full it becomes the old one, and a hit in the old one moves the entry back.
template <class V> class TRecentCache
{
public:
    // Capacity limits one generation, not the total: with 1024, up to 1024 young and 1024 old
    // entries can be held at once.
    explicit TRecentCache(size_t Capacity) : FCapacity(Capacity) {}

    // The pointer leads into the cache itself, so a later Find, Put or Clear may move or drop what
    // it points to; use or copy the value before the next call.
    const V* Find(const std::string& Key)
    {
        if (auto it = FYoung.find(Key); it != FYoung.end())
            return &it->second;
        if (auto it = FOld.find(Key); it != FOld.end()) {
            // The value is taken out and its old entry erased before Put runs, because Put may
            // replace the whole old generation and destroy the entry while it is still being read.
            V v = std::move(it->second);
            FOld.erase(it);
            return &Put(Key, std::move(v));
        }
        return nullptr;
    }

    const V& Put(const std::string& Key, V Value)
    {
        // Turning the generations over drops whatever was still in the old one. With a capacity of
        // 1024, the 1025th new key makes the first 1024 old, and those not found again vanish at
        // the next turn.
        if (FYoung.size() >= FCapacity) {
            FOld = std::move(FYoung);
            // A moved-from map is valid but its contents are unspecified, so it is emptied
            // explicitly.
            FYoung.clear();
        }
        return FYoung.insert_or_assign(Key, std::move(Value)).first->second;
    }

    void Clear()
    {
        FYoung.clear();
        FOld.clear();
    }
    size_t Size() const { return FYoung.size() + FOld.size(); }

private:
    size_t FCapacity;
    std::unordered_map<std::string, V> FYoung, FOld;
};

struct TFontSystem
{
    TFontSystem()
    {
        Map = pango_cairo_font_map_new();
        // The resolution scales sizes given in points. Describe sets absolute pixel sizes, so the
        // faces made here do not depend on it.
        pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(Map), 96);
        Context = pango_font_map_create_context(Map);
        cairo_font_options_t* o = cairo_font_options_create();
        // Grayscale antialiasing for text only; hinted metrics keep every advance a whole pixel.
        cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_ON);
        pango_cairo_context_set_font_options(Context, o);
        // Pango copied the options into the context, so this reference can go.
        cairo_font_options_destroy(o);
        pango_context_set_round_glyph_positions(Context, TRUE);
        // Metrics are worked out for a language; a fixed one keeps them from changing with the
        // user's locale.
        Language = pango_language_from_string("en-us");
        pango_context_set_language(Context, Language);
    }

    PangoFontMap* Map = nullptr;
    PangoContext* Context = nullptr;
    PangoLanguage* Language = nullptr;
    // Held by pointer so that the TFontFace addresses handed out by ZQFontFaceFor stay put when
    // the map grows. Nothing erases an entry.
    std::unordered_map<std::string, std::unique_ptr<TFontFace>> Faces;
    std::unordered_map<std::string, double> CellRatios; // em / cell height per family and style
    // Ids are not reused, so a cached measurement cannot be mistaken for one of another face.
    int NextId = 1;
    TRecentCache<SIZE> Extents{8192};
    TRecentCache<std::vector<int>> Offsets{1024};
    // Shared by both caches, and not reset when these are cleared.
    uint64_t Hits = 0, Misses = 0;
};

TFontSystem& FS()
{
    // Never destroyed: fonts are used by whatever draws during static destruction.
    static TFontSystem* fs = new TFontSystem;
    return *fs;
}

std::string Lower(std::string S)
{
    // The parameter is unsigned char because tolower is undefined for negative values, which bytes
    // above 127 would be where char is signed.
    std::transform(S.begin(), S.end(), S.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return S;
}

// Face names of the platform that fontconfig would not know to be fixed-pitch.
std::string FamilyFor(const LOGFONT& L)
{
    std::string face = Lower(L.lfFaceName);
    static const char* const mono[] = {"consolas", "lucida console", "fixedsys",
                                       "terminal", "courier",        "courier new"};
    for (const char* m : mono)
        if (face == m)
            return "monospace";
    // These names stand for no particular font, so the pitch and family bits choose: "System" with
    // VARIABLE_PITCH | FF_SWISS passes both tests below and ends as sans-serif.
    if (face.empty() || face == "ms shell dlg" || face == "ms shell dlg 2" || face == "system") {
        if ((L.lfPitchAndFamily & 0x03) == FIXED_PITCH || (L.lfPitchAndFamily & 0xF0) == FF_MODERN)
            return "monospace";
        if ((L.lfPitchAndFamily & 0xF0) == FF_ROMAN)
            return "serif";
        return "sans-serif";
    }
    return L.lfFaceName;
}

// Zero and negative weights mean normal; the rest are held to 100..1000, so 50 becomes 100 and
// 1200 becomes 1000.
LONG WeightOf(const LOGFONT& L)
{
    return L.lfWeight <= 0 ? FW_NORMAL : std::clamp(L.lfWeight, LONG(100), LONG(1000));
}

// The caller owns the result: the measuring helpers free it, while ZQFontFaceFor leaves it with
// the face.
PangoFontDescription* Describe(const std::string& Family, LONG Weight, bool Italic, double EmPixels)
{
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, Family.c_str());
    pango_font_description_set_weight(d, PangoWeight(Weight));
    pango_font_description_set_style(d, Italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // Pango counts 1024 units to the pixel, so an em of 11 pixels is passed as 11264.
    pango_font_description_set_absolute_size(d, EmPixels * PANGO_SCALE);
    return d;
}

int CellHeight(const std::string& Family, LONG Weight, bool Italic, double Em)
{
    TFontSystem& fs = FS();
    PangoFontDescription* d = Describe(Family, Weight, Italic, Em);
    PangoFontMetrics* m = pango_context_get_metrics(fs.Context, d, fs.Language);
    // Must round exactly as ComputeMetrics does, or a face fitted by this height would report
    // another tmHeight. An ascent of 14.2 and a descent of 3.3 give 15 + 4 = 19, not the 18 of
    // their rounded sum.
    int cell = PANGO_PIXELS_CEIL(pango_font_metrics_get_ascent(m)) +
               PANGO_PIXELS_CEIL(pango_font_metrics_get_descent(m));
    pango_font_metrics_unref(m);
    pango_font_description_free(d);
    return cell;
}

// How many pixels of em one pixel of cell height buys, for the positive-height rule.
double CellRatio(const std::string& Family, LONG Weight, bool Italic)
{
    TFontSystem& fs = FS();
    std::string key = Family + '\n' + std::to_string(Weight) + (Italic ? "i" : "");
    if (auto it = fs.CellRatios.find(key); it != fs.CellRatios.end())
        return it->second;
    // A large em makes whole-pixel rounding of the metrics negligible in the ratio.
    constexpr double kReference = 1000;
    PangoFontDescription* d = Describe(Family, Weight, Italic, kReference);
    PangoFontMetrics* m = pango_context_get_metrics(fs.Context, d, fs.Language);
    double cell = double(pango_font_metrics_get_ascent(m) + pango_font_metrics_get_descent(m)) / PANGO_SCALE;
    pango_font_metrics_unref(m);
    pango_font_description_free(d);
    // A cell of 1164 pixels gives 1000 / 1164, about 0.859, so a cell height of 16 asks for an em
    // near 13.75. A font that reports no height falls back to em equal to cell height.
    double ratio = cell > 0 ? kReference / cell : 1.0;
    fs.CellRatios.emplace(key, ratio);
    return ratio;
}

// Built from normalised values so that equal requests share a face: weights 0 and 400 give the
// same key, as do "Arial" and "ARIAL". The name comes last, so a slash in it cannot be confused
// with the separators.
std::string FaceKey(const LOGFONT& L)
{
    std::string k = std::to_string(L.lfHeight) + '/' + std::to_string(WeightOf(L)) + '/' +
                    char('0' + (L.lfItalic != 0)) + char('0' + (L.lfUnderline != 0)) +
                    char('0' + (L.lfStrikeOut != 0)) + '/' + std::to_string(L.lfPitchAndFamily) + '/';
    return k + Lower(L.lfFaceName);
}

std::string MeasureKey(const TFontFace* F, std::string_view Text)
{
    // The id goes in as raw bytes of fixed length, so no separator is needed and the text may hold
    // any bytes.
    std::string k(reinterpret_cast<const char*>(&F->Id), sizeof F->Id);
    k.append(Text);
    return k;
}

int Pixels(int PangoUnits)
{
    // Rounds to the nearest pixel with halves away from zero: 1536 units are 1.5 pixels and give
    // 2, and -1536 gives -2.
    return int(std::lround(double(PangoUnits) / PANGO_SCALE));
}

void ComputeMetrics(TFontFace* F)
{
    TFontSystem& fs = FS();
    PangoFontMetrics* m = pango_context_get_metrics(fs.Context, F->Desc, fs.Language);
    TEXTMETRIC& t = F->Metrics;
    t = TEXTMETRIC{};
    t.tmAscent = PANGO_PIXELS_CEIL(pango_font_metrics_get_ascent(m));
    t.tmDescent = PANGO_PIXELS_CEIL(pango_font_metrics_get_descent(m));
    t.tmHeight = t.tmAscent + t.tmDescent;
    int em = int(std::lround(pango_font_description_get_size(F->Desc) / double(PANGO_SCALE)));
    // The part of the cell beyond the em: a height of 16 with an em of 13.75, rounded to 14,
    // leaves 2.
    t.tmInternalLeading = std::max(0, int(t.tmHeight) - em);
    // Pango reports a line height of 0 when it is unknown; the clamp turns that into no external
    // leading.
    t.tmExternalLeading = std::max(0, Pixels(pango_font_metrics_get_height(m)) - int(t.tmHeight));
    t.tmAveCharWidth = std::max(1, Pixels(pango_font_metrics_get_approximate_char_width(m)));
    t.tmWeight = WeightOf(F->Log);
    t.tmItalic = F->Log.lfItalic ? 1 : 0;
    t.tmUnderlined = F->Log.lfUnderline ? 1 : 0;
    t.tmStruckOut = F->Log.lfStrikeOut ? 1 : 0;
    t.tmCharSet = F->Log.lfCharSet;
    // Pango gives the position as a height above the baseline, normally negative for an underline,
    // hence the sign change. The minimum of 1 keeps the line off the baseline.
    F->UnderlineOffset = std::max(1, Pixels(-pango_font_metrics_get_underline_position(m)));
    F->UnderlineThickness = std::max(1, Pixels(pango_font_metrics_get_underline_thickness(m)));
    F->StrikeOffset = std::max(1, Pixels(pango_font_metrics_get_strikethrough_position(m)));
    F->StrikeThickness = std::max(1, Pixels(pango_font_metrics_get_strikethrough_thickness(m)));
    pango_font_metrics_unref(m);
    F->MetricsValid = true; // set before measuring below, which needs tmHeight

    // ZQMeasureText asks ZQFaceMetrics for the height first, so without the flag set above this
    // would recurse without end. The widest of four broad sample characters stands for the maximum
    // width.
    int widest = 0;
    for (const char* s : {"W", "M", "@", "m"})
        widest = std::max(widest, int(ZQMeasureText(F, s).cx));
    t.tmMaxCharWidth = widest;
    // A narrow and a broad letter with the same advance mark the face as fixed-pitch.
    bool fixed = ZQMeasureText(F, "i").cx == ZQMeasureText(F, "W").cx;
    // The platform sets this bit for variable-pitch fonts; TrueType and vector bits as for outlines.
    t.tmPitchAndFamily = BYTE((fixed ? 0 : 0x01) | 0x02 | 0x04);
}

} // namespace

// The largest face made: heights come from outside (form files), and the text library measures
// in 1/1024 pixel in 32-bit integers, which a line in a face of millions of pixels would overflow.
constexpr double MaxEmPixels = 2048;

TFontFace* ZQFontFaceFor(const LOGFONT& Log)
{
    TFontSystem& fs = FS();
    std::string key = FaceKey(Log);
    if (auto it = fs.Faces.find(key); it != fs.Faces.end())
        return it->second.get();
    auto f = std::make_unique<TFontFace>();
    f->Id = fs.NextId++;
    f->Log = Log;
    std::string family = FamilyFor(Log);
    LONG weight = WeightOf(Log);
    // The sign of lfHeight chooses its meaning: negative is the em size, positive the height of
    // the whole cell, zero the default. Negating as a double keeps even the lowest LONG from
    // overflowing.
    double em;
    if (Log.lfHeight < 0)
        em = std::min(-double(Log.lfHeight), MaxEmPixels);
    else if (Log.lfHeight > MaxEmPixels)
        em = MaxEmPixels;
    else if (Log.lfHeight > 0) {
        // Ascent and descent round up to whole pixels each; step the em down until the cell fits.
        bool italic = Log.lfItalic != 0;
        em = Log.lfHeight * CellRatio(family, weight, italic);
        // Gives up after eight steps, 2 pixels in all, or once the em is down to 1, so the cell
        // can still end up taller than asked. If 13.75 gives a cell of 17 for a height of 16, 13.5
        // is tried next.
        for (int i = 0; i < 8 && em > 1 && CellHeight(family, weight, italic, em) > Log.lfHeight; ++i)
            em -= 0.25;
    } else
        em = 11; // the platform's default UI size
    f->Desc = Describe(family, weight, Log.lfItalic != 0, em);
    f->Layout = pango_layout_new(fs.Context);
    pango_layout_set_font_description(f->Layout, f->Desc);
    pango_layout_set_single_paragraph_mode(f->Layout, TRUE);
    // Keeps the base direction from being guessed from the first letters of each text.
    pango_layout_set_auto_dir(f->Layout, FALSE);
    // Taken before the move below empties f.
    TFontFace* raw = f.get();
    fs.Faces.emplace(std::move(key), std::move(f));
    return raw;
}

const TEXTMETRIC& ZQFaceMetrics(TFontFace* Face)
{
    if (!Face->MetricsValid)
        ComputeMetrics(Face);
    return Face->Metrics;
}

const TFontFace& ZQFaceLines(TFontFace* Face)
{
    // The underline and strike-out fields are filled together with the metrics, so these must be
    // brought up to date first.
    ZQFaceMetrics(Face);
    return *Face;
}

// Each face has a single layout, so the next call for the same face, including one made by
// measuring, replaces the text. Finish with the layout before measuring anything else in that
// face.
PangoLayout* ZQFaceLayout(TFontFace* Face, std::string_view Text)
{
    if (g_utf8_validate(Text.data(), gssize(Text.size()), nullptr)) {
        pango_layout_set_text(Face->Layout, Text.data(), int(Text.size()));
    } else {
        // Broken sequences become U+FFFD replacement characters. The layout keeps its own copy of
        // the text, so the repaired string is freed at once.
        gchar* valid = g_utf8_make_valid(Text.data(), gssize(Text.size()));
        pango_layout_set_text(Face->Layout, valid, -1);
        g_free(valid);
    }
    return Face->Layout;
}

SIZE ZQMeasureText(TFontFace* Face, std::string_view Text)
{
    TFontSystem& fs = FS();
    // Fetched before the layout is used, because computing metrics measures sample letters through
    // that same layout.
    LONG height = ZQFaceMetrics(Face).tmHeight;
    if (Text.empty())
        return SIZE{0, height};
    std::string key = MeasureKey(Face, Text);
    if (const SIZE* hit = fs.Extents.Find(key)) {
        ++fs.Hits;
        return *hit;
    }
    ++fs.Misses;
    int w = 0;
    // The layout's own height is ignored: cy is the face's cell height, whatever fallback fonts
    // the text pulls in.
    pango_layout_get_size(ZQFaceLayout(Face, Text), &w, nullptr);
    return fs.Extents.Put(key, SIZE{Pixels(w), height});
}

// Gives the right edge of each code point in pixels from the start: three letters 7 pixels wide
// give 7, 14, 21. The reference points into the cache, so copy the vector if it must outlast
// further measuring.
const std::vector<int>& ZQMeasureCharOffsets(TFontFace* Face, std::string_view Text)
{
    TFontSystem& fs = FS();
    std::string key = MeasureKey(Face, Text);
    if (const std::vector<int>* hit = fs.Offsets.Find(key)) {
        ++fs.Hits;
        return *hit;
    }
    ++fs.Misses;
    // Byte index to code point number, so the iterator's visits land in logical order.
    std::vector<int> cpOfByte(Text.size() + 1, -1);
    // Bytes of the form 10xxxxxx continue a code point and keep -1. For "aé", bytes 61 C3 A9, the
    // map is 0, 1, -1, -1 and n is 2.
    int n = 0;
    for (size_t i = 0; i < Text.size(); ++i)
        if ((uint8_t(Text[i]) & 0xC0) != 0x80)
            cpOfByte[i] = n++;
    std::vector<int> edges(size_t(n), 0);
    if (n > 0 && g_utf8_validate(Text.data(), gssize(Text.size()), nullptr)) {
        PangoLayoutIter* it = pango_layout_get_iter(ZQFaceLayout(Face, Text));
        do {
            int index = pango_layout_iter_get_index(it);
            // Skips positions that start no code point of the text, such as the end. In a
            // do-while, continue jumps to the condition, so the iterator still moves on.
            if (index < 0 || size_t(index) >= Text.size() || cpOfByte[size_t(index)] < 0)
                continue;
            PangoRectangle r;
            pango_layout_iter_get_char_extents(it, &r);
            // Edges are stored by code point number because the iterator walks in visual order,
            // which differs from text order in right-to-left runs.
            edges[size_t(cpOfByte[size_t(index)])] = Pixels(r.x + r.width);
        } while (pango_layout_iter_next_char(it));
        pango_layout_iter_free(it);
    } else if (n > 0) {
        // Broken UTF-8: measure prefixes, so every byte sequence still gets a position.
        for (size_t i = 0, k = 0; i <= Text.size(); ++i)
            if (i == Text.size() || (i > 0 && cpOfByte[i] >= 0))
                edges[k++] = int(ZQMeasureText(Face, Text.substr(0, i)).cx);
    }
    return fs.Offsets.Put(key, std::move(edges));
}

std::string ZQResolvedFamily(TFontFace* Face)
{
    // Loading the font makes fontconfig choose a real one, whose name may differ from the family
    // asked for; if nothing loads, the requested name is returned.
    PangoFont* font = pango_context_load_font(FS().Context, Face->Desc);
    if (!font)
        return pango_font_description_get_family(Face->Desc);
    PangoFontDescription* d = pango_font_describe(font);
    // Copied into a string because the name belongs to the description freed next.
    std::string family = pango_font_description_get_family(d);
    pango_font_description_free(d);
    g_object_unref(font);
    return family;
}

LOGFONT ZQStockFontLog(int StockIndex)
{
    LOGFONT lf;
    auto set = [&](const char* Face, LONG Height, LONG Weight, BYTE Pitch) {
        std::strncpy(lf.lfFaceName, Face, LF_FACESIZE - 1);
        lf.lfHeight = Height;
        lf.lfWeight = Weight;
        lf.lfPitchAndFamily = Pitch;
    };
    // Positive heights here are cell heights, while the -11 of the default case is an em size, the
    // same em ZQFontFaceFor picks for height zero.
    switch (StockIndex) {
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT: set("System", 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS); break;
    case ANSI_VAR_FONT: set("MS Sans Serif", 13, FW_NORMAL, VARIABLE_PITCH | FF_SWISS); break;
    case ANSI_FIXED_FONT: set("Courier", 13, FW_NORMAL, FIXED_PITCH | FF_MODERN); break;
    case OEM_FIXED_FONT: set("Terminal", 12, FW_NORMAL, FIXED_PITCH | FF_MODERN); break;
    case SYSTEM_FIXED_FONT: set("Fixedsys", 15, FW_NORMAL, FIXED_PITCH | FF_MODERN); break;
    default: set("MS Shell Dlg", -11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS); break;
    }
    return lf;
}

// Faces and cell ratios survive, so TFontFace pointers stay valid and metrics are recomputed at
// next use. References obtained from ZQMeasureCharOffsets do not survive.
void ZQClearTextMeasureCache()
{
    TFontSystem& fs = FS();
    fs.Extents.Clear();
    fs.Offsets.Clear();
    for (auto& [key, face] : fs.Faces)
        face->MetricsValid = false;
}

TZQTextCacheStats ZQTextMeasureCacheStats()
{
    TFontSystem& fs = FS();
    // The entry count covers both generations of both caches, so it can reach 2 * 8192 + 2 * 1024
    // = 18432.
    return TZQTextCacheStats{fs.Hits, fs.Misses, fs.Extents.Size() + fs.Offsets.Size()};
}

#if defined(__SANITIZE_ADDRESS__)
#define ZQ_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports the sanitizer through __has_feature. The test is nested because a preprocessor
// without that feature could not parse the call in the #elif itself.
#define ZQ_LEAK_CHECKED 1
#endif
#endif
#ifdef ZQ_LEAK_CHECKED
// The font system lives until exit on purpose. Fontconfig stores its pointers as offsets, which the
// leak checker cannot follow, so everything it allocated would be reported as lost.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
#endif
