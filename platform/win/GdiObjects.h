// Internal to the GDI: the objects behind the handles, and the handle table.
//
// A handle is a slot index plus a generation number, so a stale or made-up handle is recognised and
// refused instead of followed. Objects selected into a DC (or held by a saved DC state) carry a
// reference count; DeleteObject on such an object only marks it, and it goes away with its last
// selection, so a DC never draws with freed memory.
#pragma once

#include <cairo.h>

#include <memory>
#include <vector>

#include "platform/win/Gdi.h"
#include "platform/win/Region.h"

struct TFontFace;

enum class TGdiKind : uint8_t { Pen = 1, Brush, Font, Bitmap, Region, Palette, DC };

struct TGdiObject
{
    explicit TGdiObject(TGdiKind K) : Kind(K) {}
    virtual ~TGdiObject() = default;
    TGdiObject(const TGdiObject&) = delete;
    TGdiObject& operator=(const TGdiObject&) = delete;

    const TGdiKind Kind;
    HGDIOBJ Handle = nullptr;
    bool Stock = false;
    bool PendingDelete = false;
    int Refs = 0; // selections into DCs, saved states included
};

struct TGdiPen : TGdiObject
{
    TGdiPen() : TGdiObject(TGdiKind::Pen) {}
    UINT Style = PS_SOLID;
    int Width = 1;
    COLORREF Color = 0;
};

struct TGdiBrush : TGdiObject
{
    TGdiBrush() : TGdiObject(TGdiKind::Brush) {}
    ~TGdiBrush() override;
    UINT Style = BS_SOLID;
    COLORREF Color = 0;
    int Hatch = 0;
    cairo_surface_t* Pattern = nullptr; // BS_PATTERN: a private copy of the bitmap
};

struct TGdiFont : TGdiObject
{
    TGdiFont() : TGdiObject(TGdiKind::Font) {}
    LOGFONT Log;
    TFontFace* Face = nullptr; // shared, owned by the font cache
};

struct TGdiBitmap : TGdiObject
{
    TGdiBitmap() : TGdiObject(TGdiKind::Bitmap) {}
    ~TGdiBitmap() override;
    cairo_surface_t* Surface = nullptr; // RGB24
    HDC SelectedInto = nullptr;         // a bitmap lives in one memory DC at a time
};

struct TGdiRegion : TGdiObject
{
    TGdiRegion() : TGdiObject(TGdiKind::Region) {}
    TRegionData Data;
};

struct TGdiPalette : TGdiObject
{
    TGdiPalette() : TGdiObject(TGdiKind::Palette) {}
    std::vector<PALETTEENTRY> Entries;
};

// Registers an object and answers its new handle (also stored in the object).
HGDIOBJ ZQGdiRegister(std::unique_ptr<TGdiObject> Obj);
// The live object behind a handle, or nullptr. Objects waiting for deletion are not live.
TGdiObject* ZQGdiLookup(const void* Handle);
void ZQGdiAddRef(TGdiObject* Obj);
void ZQGdiRelease(TGdiObject* Obj); // frees an object whose deletion was deferred
void ZQGdiDestroy(TGdiObject* Obj); // frees now and retires the handle

template <class T> T* ZQGdiAs(const void* Handle, TGdiKind Kind)
{
    TGdiObject* o = ZQGdiLookup(Handle);
    return o && o->Kind == Kind ? static_cast<T*>(o) : nullptr;
}
inline TGdiPen* ZQPenOf(const void* H)
{
    return ZQGdiAs<TGdiPen>(H, TGdiKind::Pen);
}
inline TGdiBrush* ZQBrushOf(const void* H)
{
    return ZQGdiAs<TGdiBrush>(H, TGdiKind::Brush);
}
inline TGdiFont* ZQFontOf(const void* H)
{
    return ZQGdiAs<TGdiFont>(H, TGdiKind::Font);
}
inline TGdiBitmap* ZQBitmapOf(const void* H)
{
    return ZQGdiAs<TGdiBitmap>(H, TGdiKind::Bitmap);
}
inline TGdiRegion* ZQRegionOf(const void* H)
{
    return ZQGdiAs<TGdiRegion>(H, TGdiKind::Region);
}
inline TGdiPalette* ZQPaletteOf(const void* H)
{
    return ZQGdiAs<TGdiPalette>(H, TGdiKind::Palette);
}

// The 1x1 bitmap a new memory DC holds.
TGdiBitmap* ZQDefaultBitmap();
TGdiPalette* ZQDefaultPalette();

// A region result (NULLREGION, SIMPLEREGION, COMPLEXREGION) for region data.
int ZQRegionKind(const TRegionData& R);

// COLORREF (0x00BBGGRR, or a PALETTEINDEX) to a pixel value 0x00RRGGBB, and back.
uint32_t ZQPixelOf(COLORREF C);
inline COLORREF ZQColorOfPixel(uint32_t P)
{
    return COLORREF(((P >> 16) & 0xFF) | (P & 0xFF00) | ((P & 0xFF) << 16));
}
