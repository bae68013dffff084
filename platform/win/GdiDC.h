// Internal to the GDI: the device context object and its coordinate and clip helpers.
//
// Three coordinate systems meet here. Logical units are what drawing calls take. Device units are
// relative to the DC's device origin (a window's client or window area, a bitmap's top-left); clip
// regions are given in them. Surface pixels are positions in the cairo image the DC draws on:
// surface = Origin + device, device = ViewportOrg + (logical - WindowOrg).
#pragma once

#include "platform/win/GdiObjects.h"

struct TDCState
{
    TGdiPen* Pen = nullptr;
    TGdiBrush* Brush = nullptr;
    TGdiFont* Font = nullptr;
    TGdiBitmap* Bitmap = nullptr; // memory DCs only
    TGdiPalette* Palette = nullptr;
    COLORREF BkColor = RGB(255, 255, 255);
    COLORREF TextColor = RGB(0, 0, 0);
    int BkMode = OPAQUE;
    UINT TextAlign = TA_LEFT | TA_TOP;
    int Rop2 = R2_COPYPEN;
    int PolyFillMode = ALTERNATE;
    int StretchMode = BLACKONWHITE;
    POINT WindowOrg, ViewportOrg, BrushOrg, CurPos;
    bool HasClip = false;
    TRegionData Clip; // surface pixels
};

struct TGdiDC : TGdiObject
{
    TGdiDC() : TGdiObject(TGdiKind::DC) {}
    ~TGdiDC() override;

    cairo_surface_t* Surface = nullptr; // referenced
    POINT Origin;
    TRegionData DeviceClip; // surface pixels
    HWND Window = nullptr;
    bool Memory = false;
    TDCState S;
    std::vector<TDCState> Saved;

    // Logical to surface pixels.
    int SX(int X) const { return ZQClampToLong(int64_t(Origin.x) + S.ViewportOrg.x + X - S.WindowOrg.x); }
    int SY(int Y) const { return ZQClampToLong(int64_t(Origin.y) + S.ViewportOrg.y + Y - S.WindowOrg.y); }
    POINT ToSurface(POINT P) const { return POINT{SX(P.x), SY(P.y)}; }
    RECT ToSurface(const RECT& R) const { return RECT{SX(R.left), SY(R.top), SX(R.right), SY(R.bottom)}; }
    int LX(int X) const { return ZQClampToLong(int64_t(X) - Origin.x - S.ViewportOrg.x + S.WindowOrg.x); }
    int LY(int Y) const { return ZQClampToLong(int64_t(Y) - Origin.y - S.ViewportOrg.y + S.WindowOrg.y); }

    // What drawing may touch: the device clip narrowed by the clip region (surface pixels).
    const TRegionData& Visible();
    const RECT& VisibleBounds();
    void ClipChanged() { FVisibleValid = false; }

    // Select an object into the current state, keeping reference counts right.
    void Hold(TGdiObject* Obj) { ZQGdiAddRef(Obj); }
    void Drop(TGdiObject* Obj) { ZQGdiRelease(Obj); }
    void SetBitmap(TGdiBitmap* Bmp); // memory DCs: changes the surface and the device clip

private:
    bool FVisibleValid = false;
    TRegionData FVisible;
    RECT FVisibleBounds;
};

TGdiDC* ZQDCOf(HDC Dc);
// The font a DC draws with (its selection, else the DC default).
TGdiFont* ZQDCFont(TGdiDC* D);
