/*
 * Pairs a cairo RGB24 image with a DC that draws on it, and reads results back from the image
 * memory. Clear paints with a cairo context of its own, so neither the DC's clip nor its origins
 * limit it. The scanning methods all go through At and use surface coordinates. Count, InkBounds
 * and CountDark trim Area to the image, but Picture and At do not, so their coordinates must lie
 * inside it.
 */
#include "gdi_canvas.h"

#include <algorithm>

TGdiCanvas::TGdiCanvas(int W, int H) : TGdiCanvas(W, H, POINT{0, 0}, TRegionData(RECT{0, 0, W, H})) {}

TGdiCanvas::TGdiCanvas(int W, int H, POINT Origin, const TRegionData& DeviceClip) : FW(W), FH(H)
{
    Surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    Clear(kWhite);
    Dc = ZQCreateSurfaceDC(Surface, Origin, DeviceClip, nullptr);
}

TGdiCanvas::~TGdiCanvas()
{
    // The DC draws on Surface, so it is released first.
    DeleteDC(Dc);
    cairo_surface_destroy(Surface);
}

void TGdiCanvas::Clear(COLORREF C)
{
    cairo_t* cr = cairo_create(Surface);
    cairo_set_source_rgb(cr, GetRValue(C) / 255.0, GetGValue(C) / 255.0, GetBValue(C) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
}

COLORREF TGdiCanvas::At(int X, int Y) const
{
    cairo_surface_flush(Surface);
    const uint8_t* row =
        cairo_image_surface_get_data(Surface) + size_t(Y) * cairo_image_surface_get_stride(Surface);
    // The pixel word holds red in bits 16 to 23, while a COLORREF holds it in the lowest byte:
    // 0x00FF0000 here becomes 0x000000FF.
    uint32_t p = reinterpret_cast<const uint32_t*>(row)[X];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

int TGdiCanvas::Count(COLORREF C, RECT Area) const
{
    int n = 0;
    for (int y = std::max(0, int(Area.top)); y < std::min(FH, int(Area.bottom)); ++y)
        for (int x = std::max(0, int(Area.left)); x < std::min(FW, int(Area.right)); ++x)
            n += At(x, y) == C;
    return n;
}

RECT TGdiCanvas::InkBounds(COLORREF Background, RECT Area) const
{
    // Starts inside out so that the first hit sets all four edges: a lone pixel at (3, 4) gives
    // {3, 4, 4, 5}. If left never changes, nothing was found and a zero rectangle is returned.
    RECT b{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int y = std::max(0, int(Area.top)); y < std::min(FH, int(Area.bottom)); ++y)
        for (int x = std::max(0, int(Area.left)); x < std::min(FW, int(Area.right)); ++x)
            if (At(x, y) != Background)
                b = RECT{std::min(b.left, LONG(x)), std::min(b.top, LONG(y)), std::max(b.right, LONG(x + 1)),
                         std::max(b.bottom, LONG(y + 1))};
    return b.left == INT32_MAX ? RECT{} : b;
}

std::string TGdiCanvas::Picture(RECT Area, COLORREF Ink) const
{
    std::string s;
    for (int y = Area.top; y < Area.bottom; ++y) {
        for (int x = Area.left; x < Area.right; ++x)
            s += At(x, y) == Ink ? '#' : '.';
        s += '\n';
    }
    return s;
}

RECT TGdiCanvas::Bounds(COLORREF C) const
{
    // Same inside-out start as in InkBounds, but matching C over the whole image.
    RECT b{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int y = 0; y < FH; ++y)
        for (int x = 0; x < FW; ++x)
            if (At(x, y) == C)
                b = RECT{std::min(b.left, LONG(x)), std::min(b.top, LONG(y)), std::max(b.right, LONG(x + 1)),
                         std::max(b.bottom, LONG(y + 1))};
    return b.left == INT32_MAX ? RECT{} : b;
}

int TGdiCanvas::CountDark(RECT Area) const
{
    int n = 0;
    for (int y = std::max(0, int(Area.top)); y < std::min(FH, int(Area.bottom)); ++y)
        for (int x = std::max(0, int(Area.left)); x < std::min(FW, int(Area.right)); ++x) {
            COLORREF c = At(x, y);
            n += GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128;
        }
    return n;
}
