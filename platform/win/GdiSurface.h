// What the window system needs from the GDI to hand out device contexts on its backing images.
#pragma once

#include <cairo.h>

#include "platform/win/Gdi.h"
#include "platform/win/Region.h"

// A device context drawing into Surface (a CAIRO_FORMAT_ARGB32 or RGB24 image surface, which the DC
// references until it is deleted). Origin: the surface position of logical (0,0) and of device
// (0,0). DeviceClip: the surface pixels drawing may touch; SelectClipRgn, IntersectClipRect and the
// like can only narrow it. Free it with DeleteDC.
HDC ZQCreateSurfaceDC(cairo_surface_t* Surface, POINT Origin, const TRegionData& DeviceClip,
                      HWND Window = nullptr);
HWND ZQWindowFromDC(HDC Dc); // the window given at creation (nullptr for memory DCs)

// The pixels of a bitmap (RGB24, owned by the bitmap), for the framework's TBitmap. Whoever writes
// to them directly calls cairo_surface_mark_dirty afterwards.
cairo_surface_t* ZQBitmapSurface(HBITMAP Bitmap);
cairo_surface_t* ZQDCSurface(HDC Dc); // the surface a DC draws on (its bitmap's for memory DCs)

bool ZQSaveSurfacePng(cairo_surface_t* Surface, const char* Path);
