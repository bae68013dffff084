// Device contexts: creation, the saved-state stack, modes, origins and clipping.
#include "platform/win/GdiDC.h"

#include <algorithm>

#include "platform/win/GdiFont.h"
#include "platform/win/Screen.h"
#include "platform/win/Window.h"

namespace {

// Calls Fn for the five object pointers of a state, so that taking and dropping references go over
// the same set. A new counted object in TDCState has to be added here, or SaveDC, RestoreDC and
// the destructor will miscount it.
template <class F> void ForEachObject(TDCState& S, F Fn)
{
    Fn(static_cast<TGdiObject*>(S.Pen));
    Fn(static_cast<TGdiObject*>(S.Brush));
    Fn(static_cast<TGdiObject*>(S.Font));
    Fn(static_cast<TGdiObject*>(S.Bitmap));
    Fn(static_cast<TGdiObject*>(S.Palette));
}

// Bitmap stays null. CreateCompatibleDC selects one afterwards through SetBitmap, while a surface
// DC gets its image directly.
void InitState(TDCState& S)
{
    S.Pen = ZQPenOf(GetStockObject(BLACK_PEN));
    S.Brush = ZQBrushOf(GetStockObject(WHITE_BRUSH));
    S.Font = ZQFontOf(GetStockObject(SYSTEM_FONT));
    S.Palette = ZQDefaultPalette();
}

RECT SurfaceBounds(cairo_surface_t* S)
{
    return RECT{0, 0, cairo_image_surface_get_width(S), cairo_image_surface_get_height(S)};
}

RECT NormalizedRect(int L, int T, int R, int B)
{
    return RECT{std::min(L, R), std::min(T, B), std::max(L, R), std::max(T, B)};
}

// The clip region to narrow: the current one, or everything the device allows.
TRegionData ClipBase(TGdiDC* D)
{
    return D->S.HasClip ? D->S.Clip : TRegionData(D->DeviceClip.Bounds());
}

// Stores a clip already in surface pixels and drops the cached visible region. The answer
// describes what remains visible, not the clip itself: a complex clip that leaves one rectangle on
// the surface is reported by that rectangle.
int SetClip(TGdiDC* D, TRegionData Clip)
{
    D->S.Clip = std::move(Clip);
    D->S.HasClip = true;
    D->ClipChanged();
    return ZQRegionKind(D->Visible());
}

BOOL SetPoint(POINT& Field, int X, int Y, POINT* Old)
{
    // The old value is copied out before the field is overwritten. Old may be null when the caller
    // has no use for it.
    if (Old)
        *Old = Field;
    Field = POINT{X, Y};
    return TRUE;
}

// Answers one of a DC's origins.
BOOL GetPoint(HDC Dc, POINT TDCState::*Field, POINT* Out)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d || !Out)
        return FALSE;
    *Out = d->S.*Field;
    return TRUE;
}

} // namespace

TGdiDC::~TGdiDC()
{
    // The mark is cleared only if it still names this DC, so a bitmap recorded as selected
    // elsewhere keeps its mark.
    if (S.Bitmap && S.Bitmap->SelectedInto == reinterpret_cast<HDC>(Handle))
        S.Bitmap->SelectedInto = nullptr;
    ForEachObject(S, [](TGdiObject* o) { ZQGdiRelease(o); });
    // Each saved state took its own references in SaveDC, so states that were never restored have
    // to give them back here.
    for (TDCState& s : Saved)
        ForEachObject(s, [](TGdiObject* o) { ZQGdiRelease(o); });
    if (Surface)
        cairo_surface_destroy(Surface);
}

const TRegionData& TGdiDC::Visible()
{
    // The region is rebuilt only after ClipChanged(). Code that alters DeviceClip, S.Clip,
    // S.HasClip or Surface must call that, or drawing goes on with the stale region.
    if (!FVisibleValid) {
        FVisible = DeviceClip;
        if (S.HasClip)
            FVisible.Intersect(S.Clip);
        // Whatever the window system says, nothing outside the image is ever touched.
        if (Surface)
            FVisible.Intersect(SurfaceBounds(Surface));
        else
            FVisible.Clear();
        // The bounds are cached with the region under one flag, which is why VisibleBounds() calls
        // Visible() first.
        FVisibleBounds = FVisible.Bounds();
        FVisibleValid = true;
    }
    return FVisible;
}

const RECT& TGdiDC::VisibleBounds()
{
    Visible();
    return FVisibleBounds;
}

// Bmp must not be null. The new bitmap is held before the old one is dropped, so selecting the
// bitmap that is already selected cannot bring its count to zero in between.
void TGdiDC::SetBitmap(TGdiBitmap* Bmp)
{
    HDC self = reinterpret_cast<HDC>(Handle);
    TGdiBitmap* old = S.Bitmap;
    Hold(Bmp);
    S.Bitmap = Bmp;
    if (old && old != Bmp && old->SelectedInto == self)
        old->SelectedInto = nullptr;
    // A stock bitmap can sit in many memory DCs at once, so it is not tied to a single one.
    if (!Bmp->Stock)
        Bmp->SelectedInto = self;
    Drop(old);
    // The DC holds a surface reference of its own besides the one on the bitmap. Taking the new
    // one before destroying the old one keeps the surface alive when both are the same.
    cairo_surface_reference(Bmp->Surface);
    if (Surface)
        cairo_surface_destroy(Surface);
    Surface = Bmp->Surface;
    // The device clip becomes the full area of the new bitmap. A clip region set by the caller
    // stays in S.Clip and is intersected with the new area on the next Visible().
    DeviceClip = TRegionData(SurfaceBounds(Surface));
    ClipChanged();
}

TGdiDC* ZQDCOf(HDC Dc)
{
    return ZQGdiAs<TGdiDC>(Dc, TGdiKind::DC);
}

TGdiFont* ZQDCFont(TGdiDC* D)
{
    return D->S.Font ? D->S.Font : ZQFontOf(GetStockObject(SYSTEM_FONT));
}

// ---- Creation ------------------------------------------------------------------------------------

HDC ZQCreateSurfaceDC(cairo_surface_t* Surface, POINT Origin, const TRegionData& DeviceClip, HWND Window)
{
    // Only image surfaces are accepted, since the bounds are read with cairo's image surface
    // functions.
    if (!Surface || cairo_surface_get_type(Surface) != CAIRO_SURFACE_TYPE_IMAGE)
        return nullptr;
    auto d = std::make_unique<TGdiDC>();
    // The DC takes its own reference and gives it back in the destructor; the caller still owns
    // the one it came with.
    d->Surface = cairo_surface_reference(Surface);
    d->Origin = Origin;
    d->DeviceClip = DeviceClip;
    d->Window = Window;
    InitState(d->S);
    return reinterpret_cast<HDC>(ZQGdiRegister(std::move(d)));
}

HWND ZQWindowFromDC(HDC Dc)
{
    TGdiDC* d = ZQDCOf(Dc);
    return d ? d->Window : nullptr;
}

cairo_surface_t* ZQDCSurface(HDC Dc)
{
    TGdiDC* d = ZQDCOf(Dc);
    return d ? d->Surface : nullptr;
}

// The DC passed in is ignored: every memory DC starts with the same default state and bitmap.
HDC CreateCompatibleDC(HDC)
{
    auto d = std::make_unique<TGdiDC>();
    // The raw pointer is kept because ownership moves to the handle table before the bitmap is
    // selected. SetBitmap works with the DC's handle, so registration has to come first.
    TGdiDC* raw = d.get();
    d->Memory = true;
    InitState(d->S);
    HDC h = reinterpret_cast<HDC>(ZQGdiRegister(std::move(d)));
    raw->SetBitmap(ZQDefaultBitmap());
    return h;
}

BOOL DeleteDC(HDC Dc)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d)
        return FALSE;
    ZQGdiDestroy(d);
    return TRUE;
}

bool ZQSaveSurfacePng(cairo_surface_t* Surface, const char* Path)
{
    if (!Surface || !Path)
        return false;
    // Flushing completes drawing that cairo still has pending, so the file shows the finished
    // image.
    cairo_surface_flush(Surface);
    return cairo_surface_write_to_png(Surface, Path) == CAIRO_STATUS_SUCCESS;
}

// ---- Saved states --------------------------------------------------------------------------------

int SaveDC(HDC Dc)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d)
        return 0;
    // Copying the state copies bare pointers, so the copy needs a reference for each object. The
    // returned depth is the level RestoreDC accepts; 0 means failure.
    d->Saved.push_back(d->S);
    ForEachObject(d->Saved.back(), [](TGdiObject* o) { ZQGdiAddRef(o); });
    return int(d->Saved.size());
}

BOOL RestoreDC(HDC Dc, int SavedDC)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d)
        return FALSE;
    int n = int(d->Saved.size());
    // Negative levels count back from the newest. With three saved states, -1 gives 3, -3 gives 1,
    // and -4 gives 0, which is refused just like 0 or 4.
    int level = SavedDC < 0 ? n + SavedDC + 1 : SavedDC;
    if (level < 1 || level > n)
        return FALSE;
    TDCState restored = std::move(d->Saved[size_t(level - 1)]);
    // States above the chosen level are discarded with their references. With three saved and
    // level 2, index 2 is released here, index 1 is restored, and one state stays on the stack.
    for (size_t i = size_t(level); i < d->Saved.size(); ++i)
        ForEachObject(d->Saved[i], [](TGdiObject* o) { ZQGdiRelease(o); });
    // This also removes the restored entry. Its references are not released, because they now
    // belong to the local copy.
    d->Saved.resize(size_t(level - 1));

    // The restored state brings its own references; the bitmap goes through SetBitmap so the
    // surface follows it.
    TGdiBitmap* bitmap = restored.Bitmap;
    TDCState old = std::move(d->S);
    d->S = std::move(restored);
    // The current bitmap stays in place for the moment, so SetBitmap sees the real old selection
    // and can unmark and drop it. Clearing old.Bitmap keeps the last loop from releasing it a
    // second time.
    d->S.Bitmap = old.Bitmap;
    old.Bitmap = nullptr;
    if (d->Memory && bitmap && bitmap != d->S.Bitmap)
        d->SetBitmap(bitmap);
    // Gives back the saved state's reference. If the bitmap was switched, SetBitmap has taken its
    // own; if it was unchanged, the current selection already has one.
    ZQGdiRelease(bitmap);
    ForEachObject(old, [](TGdiObject* o) { ZQGdiRelease(o); });
    // Needed even when SetBitmap did not run, because the clip came back with the state.
    d->ClipChanged();
    return TRUE;
}

// The constant answers do not depend on Dc at all. Only the resolution does: a memory DC reports
// the size of its bitmap, and anything else, an invalid handle included, the size of the screen.
int GetDeviceCaps(HDC Dc, int Index)
{
    TGdiDC* d = ZQDCOf(Dc);
    switch (Index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return ZQScreenPixelsPerInch();
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case SIZEPALETTE: return 0;
    case RASTERCAPS: return 0x0001 | 0x0008 | 0x0800; // bit blits, bitmaps over 64K, stretching
    case HORZRES:
        if (d && d->Memory)
            return cairo_image_surface_get_width(d->Surface);
        return GetSystemMetrics(SM_CXSCREEN);
    case VERTRES:
        if (d && d->Memory)
            return cairo_image_surface_get_height(d->Surface);
        return GetSystemMetrics(SM_CYSCREEN);
    default: return 0;
    }
}

// ---- Modes ---------------------------------------------------------------------------------------

namespace {

// Stores a value and returns the previous one, converting between the field type T and the API
// type V. Value is not checked here, so setters with a limited range test it before calling.
template <class T, class V> V Exchange(HDC Dc, T TDCState::*Field, V Value, V Failure)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d)
        return Failure;
    V old = V(d->S.*Field);
    d->S.*Field = T(Value);
    return old;
}

template <class T, class V> V Read(HDC Dc, T TDCState::*Field, V Failure)
{
    TGdiDC* d = ZQDCOf(Dc);
    return d ? V(d->S.*Field) : Failure;
}

} // namespace

int SetBkMode(HDC Dc, int Mode)
{
    if (Mode != OPAQUE && Mode != TRANSPARENT)
        return 0;
    return Exchange(Dc, &TDCState::BkMode, Mode, 0);
}
int GetBkMode(HDC Dc)
{
    return Read(Dc, &TDCState::BkMode, 0);
}
COLORREF SetBkColor(HDC Dc, COLORREF Color)
{
    // Failure is CLR_INVALID rather than 0, since 0 is a valid colour, black.
    return Exchange(Dc, &TDCState::BkColor, Color, CLR_INVALID);
}
COLORREF GetBkColor(HDC Dc)
{
    return Read(Dc, &TDCState::BkColor, CLR_INVALID);
}
COLORREF SetTextColor(HDC Dc, COLORREF Color)
{
    return Exchange(Dc, &TDCState::TextColor, Color, CLR_INVALID);
}
COLORREF GetTextColor(HDC Dc)
{
    return Read(Dc, &TDCState::TextColor, CLR_INVALID);
}
UINT SetTextAlign(HDC Dc, UINT Align)
{
    // Zero is a valid alignment (left and top), so failure needs the separate value GDI_ERROR.
    return Exchange(Dc, &TDCState::TextAlign, Align, GDI_ERROR);
}
UINT GetTextAlign(HDC Dc)
{
    return Read(Dc, &TDCState::TextAlign, GDI_ERROR);
}

int SetROP2(HDC Dc, int Mode)
{
    // The ROP2 codes are consecutive, so a range test covers them. A refused mode leaves the state
    // as it was.
    if (Mode < R2_BLACK || Mode > R2_WHITE)
        return 0;
    return Exchange(Dc, &TDCState::Rop2, Mode, 0);
}
int GetROP2(HDC Dc)
{
    return Read(Dc, &TDCState::Rop2, 0);
}

int SetPolyFillMode(HDC Dc, int Mode)
{
    if (Mode != ALTERNATE && Mode != WINDING)
        return 0;
    return Exchange(Dc, &TDCState::PolyFillMode, Mode, 0);
}
int GetPolyFillMode(HDC Dc)
{
    return Read(Dc, &TDCState::PolyFillMode, 0);
}

int SetStretchBltMode(HDC Dc, int Mode)
{
    if (Mode < BLACKONWHITE || Mode > HALFTONE)
        return 0;
    return Exchange(Dc, &TDCState::StretchMode, Mode, 0);
}
int GetStretchBltMode(HDC Dc)
{
    return Read(Dc, &TDCState::StretchMode, 0);
}

int SetMapMode(HDC Dc, int Mode)
{
    // MM_TEXT is the only mode, so one logical unit is one pixel and conversions are plain
    // offsets. The previous mode returned on success is therefore MM_TEXT too.
    return ZQDCOf(Dc) && Mode == MM_TEXT ? MM_TEXT : 0;
}
int GetMapMode(HDC Dc)
{
    return ZQDCOf(Dc) ? MM_TEXT : 0;
}

BOOL SetBrushOrgEx(HDC Dc, int X, int Y, POINT* Old)
{
    TGdiDC* d = ZQDCOf(Dc);
    return d ? SetPoint(d->S.BrushOrg, X, Y, Old) : FALSE;
}

BOOL GetBrushOrgEx(HDC Dc, POINT* Org)
{
    return GetPoint(Dc, &TDCState::BrushOrg, Org);
}

// ---- Origins -------------------------------------------------------------------------------------

BOOL SetWindowOrgEx(HDC Dc, int X, int Y, POINT* Old)
{
    TGdiDC* d = ZQDCOf(Dc);
    // Moving the origin does not invalidate the visible region, because the clip is stored in
    // surface pixels and stays where it is.
    return d ? SetPoint(d->S.WindowOrg, X, Y, Old) : FALSE;
}

BOOL GetWindowOrgEx(HDC Dc, POINT* Org)
{
    return GetPoint(Dc, &TDCState::WindowOrg, Org);
}

BOOL OffsetWindowOrgEx(HDC Dc, int Dx, int Dy, POINT* Old)
{
    TGdiDC* d = ZQDCOf(Dc);
    // The new origin is computed before SetPoint writes Old. From (10, 5), an offset of (3, -2)
    // stores (13, 3) and reports (10, 5).
    return d ? SetPoint(d->S.WindowOrg, d->S.WindowOrg.x + Dx, d->S.WindowOrg.y + Dy, Old) : FALSE;
}

BOOL SetViewportOrgEx(HDC Dc, int X, int Y, POINT* Old)
{
    TGdiDC* d = ZQDCOf(Dc);
    return d ? SetPoint(d->S.ViewportOrg, X, Y, Old) : FALSE;
}

BOOL GetViewportOrgEx(HDC Dc, POINT* Org)
{
    return GetPoint(Dc, &TDCState::ViewportOrg, Org);
}

BOOL OffsetViewportOrgEx(HDC Dc, int Dx, int Dy, POINT* Old)
{
    TGdiDC* d = ZQDCOf(Dc);
    return d ? SetPoint(d->S.ViewportOrg, d->S.ViewportOrg.x + Dx, d->S.ViewportOrg.y + Dy, Old) : FALSE;
}

BOOL LPtoDP(HDC Dc, POINT* Pts, int Count)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d || !Pts)
        return FALSE;
    // The result is in device units, so Origin is left out, unlike in SX and SY. With WindowOrg.x
    // 100 and ViewportOrg.x 20, logical 130 becomes 50. A Count of zero or less changes nothing
    // and still succeeds.
    for (int i = 0; i < Count; ++i)
        Pts[i] = POINT{Pts[i].x - d->S.WindowOrg.x + d->S.ViewportOrg.x,
                       Pts[i].y - d->S.WindowOrg.y + d->S.ViewportOrg.y};
    return TRUE;
}

BOOL DPtoLP(HDC Dc, POINT* Pts, int Count)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d || !Pts)
        return FALSE;
    // The exact reverse of LPtoDP: with the same origins, device 50 becomes logical 130 again.
    for (int i = 0; i < Count; ++i)
        Pts[i] = POINT{Pts[i].x + d->S.WindowOrg.x - d->S.ViewportOrg.x,
                       Pts[i].y + d->S.WindowOrg.y - d->S.ViewportOrg.y};
    return TRUE;
}

// ---- Clipping ------------------------------------------------------------------------------------

int SelectClipRgn(HDC Dc, HRGN Rgn)
{
    return ExtSelectClipRgn(Dc, Rgn, RGN_COPY);
}

int ExtSelectClipRgn(HDC Dc, HRGN Rgn, int Mode)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d)
        return ERROR;
    // A null region means "no clip" and makes sense only for a copy, where it reopens the whole
    // device clip.
    if (!Rgn) {
        if (Mode != RGN_COPY)
            return ERROR;
        d->S.HasClip = false;
        d->S.Clip.Clear();
        d->ClipChanged();
        return ZQRegionKind(d->Visible());
    }
    TGdiRegion* r = ZQRegionOf(Rgn);
    if (!r)
        return ERROR;
    TRegionData add = r->Data;
    // Clip regions arrive in device units, so only Origin is added; the window and viewport
    // origins play no part. The shift is applied to a copy, which leaves the caller's region
    // alone.
    add.Offset(d->Origin.x, d->Origin.y);
    TRegionData base = ClipBase(d);
    switch (Mode) {
    case RGN_COPY: return SetClip(d, std::move(add));
    case RGN_AND: base.Intersect(add); break;
    case RGN_OR: base.Add(add); break;
    case RGN_DIFF: base.Subtract(add); break;
    // Exclusive or is built as the union minus the overlap, so the overlap has to be saved before
    // base grows.
    case RGN_XOR: {
        TRegionData both = base;
        both.Intersect(add);
        base.Add(add);
        base.Subtract(both);
        break;
    }
    // Nothing has been stored by this point, so an unknown mode leaves the clip untouched.
    default: return ERROR;
    }
    return SetClip(d, std::move(base));
}

int IntersectClipRect(HDC Dc, int Left, int Top, int Right, int Bottom)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d)
        return ERROR;
    TRegionData base = ClipBase(d);
    // The corners are logical here, unlike the device units of a clip region. They are ordered
    // after conversion, so Left 30 and Right 10 cover the same pixels as 10 and 30.
    base.Intersect(NormalizedRect(d->SX(Left), d->SY(Top), d->SX(Right), d->SY(Bottom)));
    return SetClip(d, std::move(base));
}

int ExcludeClipRect(HDC Dc, int Left, int Top, int Right, int Bottom)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d)
        return ERROR;
    TRegionData base = ClipBase(d);
    base.Subtract(NormalizedRect(d->SX(Left), d->SY(Top), d->SX(Right), d->SY(Bottom)));
    return SetClip(d, std::move(base));
}

int OffsetClipRgn(HDC Dc, int Dx, int Dy)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d)
        return ERROR;
    // Without a clip region there is nothing to move; the device clip itself stays put.
    if (d->S.HasClip) {
        d->S.Clip.Offset(Dx, Dy);
        d->ClipChanged();
    }
    return ZQRegionKind(d->Visible());
}

int GetClipBox(HDC Dc, RECT* Rect)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d || !Rect)
        return ERROR;
    const TRegionData& v = d->Visible();
    if (v.Empty()) {
        *Rect = RECT{};
        return NULLREGION;
    }
    // Visible() is still valid here, so this second call does not rebuild the region v refers to.
    // The bounds go back to logical units for the caller.
    RECT b = d->VisibleBounds();
    *Rect = RECT{d->LX(b.left), d->LY(b.top), d->LX(b.right), d->LY(b.bottom)};
    return ZQRegionKind(v);
}

int GetClipRgn(HDC Dc, HRGN Rgn)
{
    TGdiDC* d = ZQDCOf(Dc);
    TGdiRegion* r = ZQRegionOf(Rgn);
    if (!d || !r)
        return -1;
    // The three answers are -1 for a bad handle, 0 for no clip region, with Rgn left unchanged,
    // and 1 when Rgn was filled.
    if (!d->S.HasClip)
        return 0;
    // Returns the clip as it was set, not narrowed to the visible part, and shifts it back from
    // surface pixels to device units.
    r->Data = d->S.Clip;
    r->Data.Offset(-d->Origin.x, -d->Origin.y);
    return 1;
}

BOOL RectVisible(HDC Dc, const RECT* Rect)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d || !Rect)
        return FALSE;
    RECT s = NormalizedRect(d->SX(Rect->left), d->SY(Rect->top), d->SX(Rect->right), d->SY(Rect->bottom));
    // True as soon as part of the rectangle is visible; it need not be visible as a whole.
    return d->Visible().Intersects(s);
}

BOOL PtVisible(HDC Dc, int X, int Y)
{
    TGdiDC* d = ZQDCOf(Dc);
    return d && d->Visible().Contains(POINT{d->SX(X), d->SY(Y)});
}
