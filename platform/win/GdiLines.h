// Internal to the GDI: stroking lines with the DC's pen.
#pragma once

#include "platform/win/GdiRaster.h"

// Strokes the polyline through Pts (surface pixels) with the DC's pen and ROP2 mode. One-pixel pens
// step from pixel to pixel and leave out the last point of an open line, as LineTo does; a closed
// line returns to its first point and draws every vertex once. Dash patterns run on across the
// vertices, their gaps painted in the background colour in OPAQUE mode. Wider pens are solid with
// round ends and joins.
void ZQStrokePolyline(TGdiDC* D, TRaster& R, const POINT* Pts, int Count, bool Closed);

// An A8 image covering Bounds (surface pixels), cleared, with a cairo context translated so that
// surface coordinates can be used directly and antialiasing off. Null when Bounds is empty.
struct TShapeMask
{
    explicit TShapeMask(const RECT& Bounds);
    ~TShapeMask();
    TShapeMask(const TShapeMask&) = delete;
    TShapeMask& operator=(const TShapeMask&) = delete;

    RECT Bounds;
    cairo_surface_t* Surface = nullptr;
    cairo_t* Cr = nullptr;
};
