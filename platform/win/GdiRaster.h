// Internal to the GDI: the pixel engine under every shape and blit.
//
// Drawing ends in spans of surface pixels painted through the DC's visible region with a raster
// operation. Raster operations are the platform's ternary codes over pattern (P), source (S) and
// destination (D); a binary ROP2 mode is the ternary code that ignores S. Working on the pixels
// directly gives exact, aliased results and the XOR modes cairo does not have.
#pragma once

#include <cairo.h>

#include "platform/win/GdiDC.h"

// What a brush or pen paints at a surface pixel.
struct TPaintSource
{
    enum TKind { None, Solid, Hatch, Pattern };
    TKind Kind = None;
    uint32_t Color = 0; // 0x00RRGGBB
    int HatchStyle = 0;
    bool OpaqueGaps = false; // hatch gaps in Gap, else left alone
    uint32_t Gap = 0;
    const uint8_t* PatData = nullptr;
    int PatStride = 0, PatW = 0, PatH = 0;
    int OrgX = 0, OrgY = 0; // surface position of the pattern's origin

    bool At(int X, int Y, uint32_t& C) const;
};

TPaintSource ZQSolidSource(COLORREF C);
// A brush as the DC paints it: hatch gaps follow the DC's background mode and colour, and
// patterns start at the DC's brush origin. Brush may be (HBRUSH)(COLOR_x + 1).
TPaintSource ZQBrushSource(TGdiDC* D, TGdiBrush* B);
TGdiBrush* ZQBrushFromHandle(HBRUSH Brush); // resolves system colour brushes too

uint8_t ZQRop3OfRop2(int Rop2);
constexpr uint8_t ZQRop3(DWORD Rop)
{
    return uint8_t(Rop >> 16);
}
bool ZQRopUsesSource(uint8_t Rop);
bool ZQRopUsesPattern(uint8_t Rop);
constexpr uint8_t kRopPatCopy = 0xF0;
constexpr uint8_t kRopSrcCopy = 0xCC;
constexpr uint8_t kRopDstInvert = 0x55;

// Direct, clipped access to a DC's pixels for the lifetime of the object.
class TRaster
{
public:
    explicit TRaster(TGdiDC* D);
    ~TRaster();
    TRaster(const TRaster&) = delete;
    TRaster& operator=(const TRaster&) = delete;

    // [X0, X1) of row Y, in surface pixels.
    void Span(int Y, int X0, int X1, const TPaintSource& P, uint8_t Rop);
    void Rect(const RECT& R, const TPaintSource& P, uint8_t Rop);
    void Pixel(int X, int Y, const TPaintSource& P, uint8_t Rop) { Span(Y, X, X + 1, P, Rop); }
    // Rows of an A8 mask whose top-left pixel lies at (Left, Top): every non-zero pixel is painted.
    void Mask(int Left, int Top, cairo_surface_t* A8, const TPaintSource& P, uint8_t Rop);
    // Source pixels for R, row-major with SrcStride words per row. With Key set, source pixels of that
    // value are skipped.
    void Blit(const RECT& R, const uint32_t* Src, int SrcStride, const TPaintSource& P, uint8_t Rop,
              const uint32_t* Key = nullptr);

    bool Visible(int X, int Y) const;
    uint32_t Get(int X, int Y) const; // 0x00RRGGBB; the pixel must exist
    const RECT& Bounds() const { return FBounds; }

private:
    uint32_t* Row(int Y) const { return reinterpret_cast<uint32_t*>(FData + size_t(Y) * FStride); }

    TGdiDC* FDC;
    uint8_t* FData = nullptr;
    int FStride = 0;
    const TRegionData& FClip;
    RECT FBounds;
    bool FDirty = false;
};

// Copies surface pixels R (clamped to the surface) into Out, row-major; answers the copied rect.
RECT ZQReadPixels(cairo_surface_t* S, const RECT& R, std::vector<uint32_t>& Out);
