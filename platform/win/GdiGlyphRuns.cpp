// Shaped text: pango's glyph strings kept per face and text, drawn without shaping again.
#include "platform/win/GdiGlyphRuns.h"

#include <cstring>
#include <utility>

#include "platform/win/GdiRecentCache.h"

TShapedText::TShapedText(TFontFace* Face, std::string_view Text, bool Ligatures)
{
    PangoLayout* layout = ZQFaceLayout(Face, Text);
    if (!Ligatures) {
        PangoAttrList* attrs = pango_attr_list_new();
        pango_attr_list_insert(attrs, pango_attr_font_features_new("-liga,-clig,-dlig,-hlig"));
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
    // The layout's runs are in visual order, which is the order they are drawn in.
    for (GSList* l = line ? line->runs : nullptr; l; l = l->next) {
        auto* run = static_cast<PangoLayoutRun*>(l->data);
        TRun r;
        r.Font = PANGO_FONT(g_object_ref(run->item->analysis.font));
        r.Glyphs = pango_glyph_string_copy(run->glyphs);
        r.ByteOffset = run->item->offset;
        FRuns.push_back(r);
    }
    if (!Ligatures)
        pango_layout_set_attributes(layout, nullptr); // the face's layout measures without them
    FCodePointOfByte.assign(Text.size(), -1);
    int n = 0;
    for (size_t i = 0; i < Text.size(); ++i)
        if ((uint8_t(Text[i]) & 0xC0) != 0x80)
            FCodePointOfByte[i] = n++;
}

TShapedText::TShapedText(TShapedText&& Other) noexcept
    : FRuns(std::exchange(Other.FRuns, {})), FCodePointOfByte(std::move(Other.FCodePointOfByte))
{
}

TShapedText& TShapedText::operator=(TShapedText&& Other) noexcept
{
    if (this != &Other) {
        Release();
        FRuns = std::exchange(Other.FRuns, {});
        FCodePointOfByte = std::move(Other.FCodePointOfByte);
    }
    return *this;
}

TShapedText::~TShapedText()
{
    Release();
}

void TShapedText::Release()
{
    for (TRun& r : FRuns) {
        pango_glyph_string_free(r.Glyphs);
        g_object_unref(r.Font);
    }
    FRuns.clear();
}

void TShapedText::Show(cairo_t* Cr, double X, double Baseline) const
{
    int pen = 0; // pango units from X, summed exactly as a layout line sums its runs
    for (const TRun& r : FRuns) {
        cairo_move_to(Cr, X + double(pen) / PANGO_SCALE, Baseline);
        pango_cairo_show_glyph_string(Cr, r.Font, r.Glyphs);
        pen += pango_glyph_string_get_width(r.Glyphs);
    }
}

void TShapedText::ShowSpaced(cairo_t* Cr, double X, double Baseline, const int* Dx) const
{
    // Where each code point starts, in pango units from X.
    std::vector<int> starts;
    starts.reserve(FCodePointOfByte.size() + 1);
    int sum = 0;
    for (int cp : FCodePointOfByte)
        if (cp >= 0) {
            starts.push_back(sum);
            sum += Dx[cp] * PANGO_SCALE;
        }
    static PangoGlyphString* moved = pango_glyph_string_new();
    int pen = 0;
    for (const TRun& r : FRuns) {
        const PangoGlyphString* g = r.Glyphs;
        pango_glyph_string_set_size(moved, g->num_glyphs);
        std::memcpy(moved->glyphs, g->glyphs, sizeof(PangoGlyphInfo) * size_t(g->num_glyphs));
        std::memcpy(moved->log_clusters, g->log_clusters, sizeof(int) * size_t(g->num_glyphs));
        // A cluster's glyphs lie side by side; the whole cluster moves by one amount, so marks stay
        // on their base and the glyphs of a ligature stay together.
        int x = pen;
        for (int i = 0; i < g->num_glyphs;) {
            int cluster = g->log_clusters[i];
            size_t byte = size_t(r.ByteOffset + cluster);
            int cp = byte < FCodePointOfByte.size() ? FCodePointOfByte[byte] : -1;
            int shift = cp >= 0 && size_t(cp) < starts.size() ? starts[size_t(cp)] - x : 0;
            for (; i < g->num_glyphs && g->log_clusters[i] == cluster; ++i) {
                moved->glyphs[i].geometry.x_offset += shift;
                x += g->glyphs[i].geometry.width;
            }
        }
        cairo_move_to(Cr, X + double(pen) / PANGO_SCALE, Baseline);
        pango_cairo_show_glyph_string(Cr, r.Font, moved);
        pen += pango_glyph_string_get_width(r.Glyphs);
    }
}

namespace {
TRecentCache<TShapedText>& Cache()
{
    // Never destroyed, as the font system it refers to.
    static auto* cache = new TRecentCache<TShapedText>(4096);
    return *cache;
}
} // namespace

const TShapedText& ZQShapedText(TFontFace* Face, std::string_view Text, bool Ligatures)
{
    std::string key = ZQTextCacheKey(Face, Text);
    key += Ligatures ? '\1' : '\0'; // always the last byte, so keys stay apart
    if (const TShapedText* hit = Cache().Find(key))
        return *hit;
    return Cache().Put(key, TShapedText(Face, Text, Ligatures));
}

void ZQClearShapedTexts()
{
    Cache().Clear();
}
