// The stock default palette: the platform's twenty static colours, in palette order.
#include <climits>

#include "platform/win/GdiDC.h"

namespace {

// Holds the default colour table and answers palette calls from it or from palettes a program
// supplies. The default palette is built on first use, and ZQPixelOf reads it to turn colour
// values into pixels; the nearest-colour search goes through that conversion too, so it accepts
// palette indices as well as RGB values.
constexpr PALETTEENTRY kDefaultPalette[20] = {
    {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},   {0, 0, 128, 0},
    {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0}, {192, 220, 192, 0}, {166, 202, 240, 0},
    {255, 251, 240, 0}, {160, 160, 164, 0}, {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},
    {255, 255, 0, 0},   {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0},
};

} // namespace

TGdiPalette* ZQDefaultPalette()
{
    static TGdiPalette* pal = nullptr;
    if (!pal) {
        auto p = std::make_unique<TGdiPalette>();
        p->Entries.assign(std::begin(kDefaultPalette), std::end(kDefaultPalette));
        p->Stock = true;
        // The raw pointer is taken before ownership moves to the registry, and it stays in use for
        // later calls.
        pal = p.get();
        ZQGdiRegister(std::move(p));
    }
    return pal;
}

uint32_t ZQPixelOf(COLORREF C)
{
    // A high byte of 1 marks a palette index, looked up in the default palette whatever the DC has
    // selected. 0x0100000D is entry 13, {255, 0, 0}, giving pixel 0xFF0000; an index past the end
    // gives black.
    if ((C & 0xFF000000u) == 0x01000000u) {
        const auto& e = ZQDefaultPalette()->Entries;
        size_t i = C & 0xFFFFu;
        if (i < e.size())
            return (uint32_t(e[i].peRed) << 16) | (uint32_t(e[i].peGreen) << 8) | e[i].peBlue;
        return 0;
    }
    return (uint32_t(GetRValue(C)) << 16) | (uint32_t(GetGValue(C)) << 8) | GetBValue(C);
}

UINT GetPaletteEntries(HPALETTE Palette, UINT Start, UINT Count, PALETTEENTRY* Entries)
{
    TGdiPalette* p = ZQPaletteOf(Palette);
    if (!p)
        return 0;
    UINT size = UINT(p->Entries.size());
    if (!Entries)
        return size;
    if (Start >= size)
        return 0;
    // Subtracting avoids the overflow Start + Count could have: 5 entries from 18 of 20 give 2.
    UINT n = Count < size - Start ? Count : size - Start;
    for (UINT i = 0; i < n; ++i)
        Entries[i] = p->Entries[Start + i];
    return n;
}

UINT GetNearestPaletteIndex(HPALETTE Palette, COLORREF Color)
{
    TGdiPalette* p = ZQPaletteOf(Palette);
    if (!p || p->Entries.empty())
        return CLR_INVALID;
    uint32_t px = ZQPixelOf(Color);
    int r = int(px >> 16), g = int((px >> 8) & 0xFF), b = int(px & 0xFF);
    UINT best = 0;
    long bestDist = LONG_MAX;
    for (UINT i = 0; i < p->Entries.size(); ++i) {
        const PALETTEENTRY& e = p->Entries[i];
        long dr = e.peRed - r, dg = e.peGreen - g, db = e.peBlue - b;
        long d = dr * dr + dg * dg + db * db;
        // Strictly less, so among equal distances the lowest index wins.
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

HPALETTE SelectPalette(HDC Dc, HPALETTE Palette, BOOL)
{
    TGdiDC* d = ZQDCOf(Dc);
    TGdiPalette* p = ZQPaletteOf(Palette);
    if (!d || !p)
        return nullptr;
    TGdiPalette* old = d->S.Palette;
    HGDIOBJ oldHandle = old ? old->Handle : nullptr;
    // The new palette is held before the old one is dropped, so selecting the same palette again
    // never releases it in between.
    d->Hold(p);
    d->S.Palette = p;
    d->Drop(old);
    return oldHandle;
}

// Every surface is true colour: there is nothing to realize.
UINT RealizePalette(HDC Dc)
{
    return ZQDCOf(Dc) ? 0 : GDI_ERROR;
}
