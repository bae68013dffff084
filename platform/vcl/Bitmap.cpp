/*
 * Keeps a 32-bit image in a GDI bitmap whose pixels are also reached directly through its cairo
 * surface. Drawing goes through a canvas whose memory DC is made on demand and dropped whenever
 * Reallocate replaces the bitmap. Resizing, assigning and loading all pass through Reallocate,
 * which leaves the call to Changed to them. Direct pixel access needs a cairo flush first, and
 * mark_dirty to announce writes.
 */
#include "platform/vcl/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/vcl/Canvas.h"
#include "platform/win/GdiSurface.h"

// The canvas of a bitmap: a memory DC with the bitmap selected, made when drawing starts.
class TBitmapCanvas : public TCanvas
{
public:
    explicit TBitmapCanvas(TBitmap* Bitmap) : FBitmap(Bitmap) {}
    ~TBitmapCanvas() override { FreeContext(); }

    // Drops the DC but keeps the canvas object, so pointers from GetCanvas and the brush survive a
    // resize. The old bitmap is selected back so that the caller can delete the current one.
    void FreeContext()
    {
        if (!FDC)
            return;
        SetHandle(nullptr);
        if (FOldBitmap)
            SelectObject(FDC, FOldBitmap);
        DeleteDC(std::exchange(FDC, nullptr));
        FOldBitmap = nullptr;
    }

protected:
    void CreateHandle() override
    {
        // An empty bitmap has no handle to select, so the DC then keeps its default bitmap.
        FDC = CreateCompatibleDC(nullptr);
        if (FBitmap->FHandle)
            FOldBitmap = SelectObject(FDC, FBitmap->FHandle);
        SetHandle(FDC);
    }

private:
    TBitmap* FBitmap;
    HDC FDC = nullptr;
    HGDIOBJ FOldBitmap = nullptr;
};

namespace {

uint32_t* RowOf(cairo_surface_t* s, int32_t Row)
{
    // The stride is in bytes and may exceed the row's pixels; size_t keeps the product from
    // overflowing 32 bits.
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) +
                                       size_t(Row) * cairo_image_surface_get_stride(s));
}

} // namespace

ZQ_IMPLEMENT_CLASS(TBitmap, TGraphic, ZQ_NO_PROPERTIES)

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int32_t AWidth, int32_t AHeight)
{
    Reallocate(AWidth, AHeight, false);
}

TBitmap::~TBitmap()
{
    // The canvas goes first, because its DC may still have FHandle selected.
    FCanvas.reset();
    if (FHandle)
        DeleteObject(FHandle);
}

TCanvas* TBitmap::GetCanvas()
{
    if (!FCanvas) {
        FCanvas = std::make_unique<TBitmapCanvas>(this);
        FCanvas->OnChange = [this](TObject*) { Changed(); };
    }
    return FCanvas.get();
}

void TBitmap::FreeCanvasContext()
{
    if (FCanvas)
        FCanvas->FreeContext();
}

// Negative sizes become 0, and FHandle is non-null only when both sides are positive. With
// KeepPixels, going from 4x3 to 6x2 copies 4 pixels in rows 0 and 1 and fills columns 4 and 5.
void TBitmap::Reallocate(int32_t AWidth, int32_t AHeight, bool KeepPixels)
{
    AWidth = std::max(AWidth, 0);
    AHeight = std::max(AHeight, 0);
    // The DC lets go of the old bitmap before it is deleted.
    FreeCanvasContext();
    HBITMAP old = std::exchange(FHandle, nullptr);
    if (AWidth > 0 && AHeight > 0) {
        FHandle = CreateBitmap(AWidth, AHeight, 1, 32, nullptr);
        cairo_surface_t* s = ZQBitmapSurface(FHandle);
        cairo_surface_flush(s);
        // New area takes the canvas's brush colour, or white if no canvas was ever requested.
        uint32_t fill =
            RGBToPixel(FCanvas ? COLORREF(ColorToRGB(FCanvas->GetBrush()->GetColor())) : 0xFFFFFF);
        cairo_surface_t* o = old && KeepPixels ? ZQBitmapSurface(old) : nullptr;
        if (o)
            cairo_surface_flush(o);
        int32_t keepW = o ? std::min(AWidth, FWidth) : 0;
        int32_t keepH = o ? std::min(AHeight, FHeight) : 0;
        for (int32_t y = 0; y < AHeight; ++y) {
            uint32_t* row = RowOf(s, y);
            int32_t from = 0;
            if (y < keepH) {
                std::memcpy(row, RowOf(o, y), size_t(keepW) * 4);
                from = keepW;
            }
            std::fill(row + from, row + AWidth, fill);
        }
        cairo_surface_mark_dirty(s);
    }
    if (old)
        DeleteObject(old);
    // Set last, since keepW and keepH are worked out from the old size.
    FWidth = AWidth;
    FHeight = AHeight;
}

void TBitmap::SetSize(int32_t AWidth, int32_t AHeight)
{
    // Clamped as in Reallocate, so asking for -5 when the size is 0 counts as no change.
    if (std::max(AWidth, 0) == FWidth && std::max(AHeight, 0) == FHeight)
        return;
    Reallocate(AWidth, AHeight, true);
    Changed();
}

void TBitmap::Assign(TPersistent* Source)
{
    // Reallocate would delete the very pixels about to be copied.
    if (Source == this)
        return;
    if (!Source) {
        Reallocate(0, 0, false);
        Changed();
        return;
    }
    auto* b = dynamic_cast<TBitmap*>(Source);
    if (!b) {
        TGraphic::Assign(Source);
        return;
    }
    Reallocate(b->FWidth, b->FHeight, false);
    // Both bitmaps have the same size here, so a handle on this side means the source has one too.
    if (FHandle) {
        cairo_surface_t* src = ZQBitmapSurface(b->FHandle);
        cairo_surface_t* dst = ZQBitmapSurface(FHandle);
        cairo_surface_flush(src);
        cairo_surface_flush(dst);
        for (int32_t y = 0; y < FHeight; ++y)
            std::memcpy(RowOf(dst, y), RowOf(src, y), size_t(FWidth) * 4);
        cairo_surface_mark_dirty(dst);
    }
    // Written to the fields directly, not through the setters, so that Changed runs once for the
    // whole assignment.
    FPixelFormat = b->FPixelFormat;
    FTransparent = b->FTransparent;
    FTransparentColor = b->FTransparentColor;
    FTransparentMode = b->FTransparentMode;
    Changed();
}

// The pointer is good until the bitmap is next reallocated. Writing through it does not call
// Changed.
uint32_t* TBitmap::GetScanLine(int32_t Row)
{
    if (!FHandle || Row < 0 || Row >= FHeight)
        throw EInvalidGraphicOperation("Scan line index out of range");
    cairo_surface_t* s = ZQBitmapSurface(FHandle);
    // Finish what the GDI drew, and tell cairo that the caller may write to the pixels.
    cairo_surface_flush(s);
    cairo_surface_mark_dirty(s);
    return RowOf(s, Row);
}

// Does no range check: the caller makes sure that FHandle exists and the position is inside.
COLORREF TBitmap::PixelAt(int32_t X, int32_t Y) const
{
    cairo_surface_t* s = ZQBitmapSurface(FHandle);
    cairo_surface_flush(s);
    return PixelToRGB(RowOf(s, Y)[X]);
}

void TBitmap::SetPixelFormat(TPixelFormat Value)
{
    if (Value == FPixelFormat)
        return;
    // Only the recorded format changes; the pixels stay 32 bits wide.
    FPixelFormat = Value;
    Changed();
}

TColor TBitmap::GetTransparentColor() const
{
    if (FTransparentMode == tmFixed)
        return FTransparentColor;
    if (!FHandle)
        return clDefault;
    // Auto mode takes the bottom left pixel: (0, 2) in a bitmap 3 rows high.
    return TColor(PixelAt(0, FHeight - 1));
}

void TBitmap::SetTransparentColor(TColor Value)
{
    if (Value == FTransparentColor)
        return;
    FTransparentColor = Value;
    // The colour decides the mode: clDefault means automatic, anything else is fixed.
    FTransparentMode = Value == clDefault ? tmAuto : tmFixed;
    Changed();
}

// An empty bitmap has no colour to fix, so asking for tmFixed leaves it in tmAuto.
void TBitmap::SetTransparentMode(TTransparentMode Value)
{
    if (Value == FTransparentMode)
        return;
    // Fixing the mode keeps the colour that auto mode showed.
    SetTransparentColor(Value == tmAuto ? clDefault : GetTransparentColor());
}

void TBitmap::Draw(TCanvas* ACanvas, const TRect& Rect)
{
    HDC dst = ACanvas->GetHandle();
    HDC src = GetCanvas()->GetHandle();
    // Both calls scale the whole bitmap to Rect; the target's copy mode counts only in the opaque
    // case.
    if (GetTransparent())
        TransparentBlt(dst, Rect.left, Rect.top, Rect.Width(), Rect.Height(), src, 0, 0, FWidth, FHeight,
                       UINT(ColorToRGB(GetTransparentColor())));
    else
        StretchBlt(dst, Rect.left, Rect.top, Rect.Width(), Rect.Height(), src, 0, 0, FWidth, FHeight,
                   DWORD(ACanvas->GetCopyMode()));
}

void TBitmap::LoadFromFile(const String& FileName)
{
    cairo_surface_t* png = cairo_image_surface_create_from_png(FileName.c_str());
    // cairo returns a surface object even on failure, so it is released on the throwing paths too.
    // The status is checked before any member changes, and a failed load keeps the old image.
    TScopeGuard release([png] { cairo_surface_destroy(png); });
    switch (cairo_surface_status(png)) {
    case CAIRO_STATUS_SUCCESS: break;
    case CAIRO_STATUS_FILE_NOT_FOUND:
    case CAIRO_STATUS_READ_ERROR: throw EFOpenError("Cannot open file \"" + FileName + "\"");
    default: throw EInvalidGraphic("\"" + FileName + "\" is not a valid PNG image");
    }
    bool alpha = cairo_image_surface_get_format(png) == CAIRO_FORMAT_ARGB32;
    FTransparentMode = tmAuto;
    FTransparentColor = clDefault;
    Reallocate(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png), false);
    if (FHandle) {
        // Translucent pixels are laid over the white of a new bitmap, as the GDI keeps no alpha.
        cairo_t* cr = cairo_create(ZQBitmapSurface(FHandle));
        // Painted explicitly because Reallocate may have filled the bitmap with the canvas's brush
        // colour instead.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_surface(cr, png, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    FPixelFormat = alpha ? pf32bit : pf24bit;
    Changed();
}

void TBitmap::SaveToFile(const String& FileName)
{
    if (!FHandle)
        throw EInvalidGraphicOperation("Cannot save an empty bitmap");
    if (!ZQSaveSurfacePng(ZQBitmapSurface(FHandle), FileName.c_str()))
        throw EFCreateError("Cannot create file \"" + FileName + "\"");
}
