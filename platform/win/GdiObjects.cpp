// The handle table, object creation and deletion, stock objects and GetObject.
#include "platform/win/GdiObjects.h"

#include <cstring>

#include "platform/win/GdiDC.h"
#include "platform/win/GdiFont.h"
#include "platform/win/Screen.h"

namespace {

// Turns opaque GDI handles into C++ objects and back, and creates, selects, queries and deletes
// those objects. A creation call builds an object and hands it to ZQGdiRegister, whose table owns
// it from then on; calls that receive a handle resolve it through ZQGdiLookup. Objects in use by a
// DC carry a reference count, so DeleteObject on one of them just marks it and ZQGdiRelease
// destroys it when the last reference goes. Stock objects stay outside this counting and are kept
// for the life of the process.
static_assert(sizeof(void*) == 8, "handles pack a slot and a generation into a pointer");

// Handle values start above every (HBRUSH)(COLOR_x + 1) a window class may hold instead of a brush.
constexpr uintptr_t kHandleBase = 0x10000;

struct TSlot
{
    std::unique_ptr<TGdiObject> Obj;
    // Outlives the object: it goes up when the slot is emptied, so handles to the former occupant
    // stop matching. Starting at 1 keeps the upper half of a new slot's handles non-zero, so a
    // plain 32-bit number cast to a handle does not match it.
    uint32_t Gen = 1;
};

struct TTable
{
    // Grows but never shrinks, so an index stays meaningful. Growth moves the slots, not the heap
    // objects they own, so a TGdiObject pointer survives it while a TSlot reference does not.
    std::vector<TSlot> Slots;
    std::vector<uint32_t> Free;
};

TTable& Table()
{
    // Never destroyed: stock objects must outlive whatever static object still draws at exit.
    static TTable* t = new TTable;
    return *t;
}

// Splits a handle into its lower half, the slot index plus kHandleBase, and its upper half, the
// generation: 0x100010003 gives index 3, generation 1. Null and small colour constants fail here.
// Success says nothing about the slot itself; callers still have to check the index against the
// table and compare generation or object.
bool Decode(const void* Handle, uint32_t& Index, uint32_t& Gen)
{
    uintptr_t v = reinterpret_cast<uintptr_t>(Handle);
    uintptr_t low = v & 0xFFFFFFFFu;
    if (low < kHandleBase)
        return false;
    Index = uint32_t(low - kHandleBase);
    Gen = uint32_t(v >> 32);
    return true;
}

// The object is marked as stock before it gets a handle, so reference counting and DeleteObject
// leave it alone from the start. The returned raw pointer stays usable because the table owns the
// object and stock is not freed.
template <class T> T* NewStock(HGDIOBJ& Slot, std::unique_ptr<T> Obj)
{
    T* raw = Obj.get();
    raw->Stock = true;
    Slot = ZQGdiRegister(std::move(Obj));
    return raw;
}

HGDIOBJ MakePen(UINT Style, int Width, COLORREF Color)
{
    auto p = std::make_unique<TGdiPen>();
    p->Style = Style & PS_STYLE_MASK;
    if (p->Style > PS_INSIDEFRAME)
        p->Style = PS_SOLID;
    // Zero and negative widths become one pixel, which also lets such a pen keep its dash style in
    // the test below.
    p->Width = Width < 1 ? 1 : Width;
    // Styled lines exist only one pixel wide; wider pens of those styles draw solid.
    if (p->Width > 1 && p->Style >= PS_DASH && p->Style <= PS_DASHDOTDOT)
        p->Style = PS_SOLID;
    p->Color = Color;
    return ZQGdiRegister(std::move(p));
}

HGDIOBJ MakeBrush(UINT Style, COLORREF Color, int Hatch)
{
    auto b = std::make_unique<TGdiBrush>();
    b->Style = Style;
    b->Color = Color;
    b->Hatch = Hatch;
    return ZQGdiRegister(std::move(b));
}

// Negative sizes become 0, and an empty image skips the clearing. When cairo refuses a size it
// returns a surface in an error state rather than null, which is what CreateCompatibleBitmap tests
// for.
cairo_surface_t* NewImage(int W, int H)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W < 0 ? 0 : W, H < 0 ? 0 : H);
    if (W > 0 && H > 0) {
        // Cairo requires a flush before its pixels are touched directly and a dirty mark
        // afterwards, or it may work from stale contents.
        cairo_surface_flush(s);
        std::memset(cairo_image_surface_get_data(s), 0, size_t(cairo_image_surface_get_stride(s)) * H);
        cairo_surface_mark_dirty(s);
    }
    return s;
}

} // namespace

TGdiBrush::~TGdiBrush()
{
    if (Pattern)
        cairo_surface_destroy(Pattern);
}

TGdiBitmap::~TGdiBitmap()
{
    if (Surface)
        cairo_surface_destroy(Surface);
}

// Takes ownership of Obj, which must not be null, and reuses the most recently freed slot before
// growing the table.
HGDIOBJ ZQGdiRegister(std::unique_ptr<TGdiObject> Obj)
{
    TTable& t = Table();
    uint32_t index;
    if (!t.Free.empty()) {
        index = t.Free.back();
        t.Free.pop_back();
    } else {
        index = uint32_t(t.Slots.size());
        t.Slots.emplace_back();
    }
    TSlot& s = t.Slots[index];
    // The generation left by the slot's previous occupant goes into the handle. Slot 0 first
    // yields 0x100010000; after one destruction its next object gets 0x200010000, so the old value
    // no longer resolves.
    uintptr_t v = (uintptr_t(s.Gen) << 32) | (uintptr_t(index) + kHandleBase);
    Obj->Handle = reinterpret_cast<HGDIOBJ>(v);
    s.Obj = std::move(Obj);
    return s.Obj->Handle;
}

TGdiObject* ZQGdiLookup(const void* Handle)
{
    uint32_t index, gen;
    if (!Decode(Handle, index, gen))
        return nullptr;
    TTable& t = Table();
    if (index >= t.Slots.size() || t.Slots[index].Gen != gen || !t.Slots[index].Obj)
        return nullptr;
    TGdiObject* o = t.Slots[index].Obj.get();
    // An object awaiting deletion is hidden from handle users although it still exists; a DC that
    // has it selected reaches it through its own pointer.
    return o->PendingDelete ? nullptr : o;
}

void ZQGdiAddRef(TGdiObject* Obj)
{
    if (Obj && !Obj->Stock)
        ++Obj->Refs;
}

void ZQGdiRelease(TGdiObject* Obj)
{
    if (!Obj || Obj->Stock)
        return;
    // Reaching zero is not enough to destroy an object: without a pending delete it is merely
    // unselected and stays valid until DeleteObject.
    if (--Obj->Refs <= 0 && Obj->PendingDelete)
        ZQGdiDestroy(Obj);
}

void ZQGdiDestroy(TGdiObject* Obj)
{
    uint32_t index, gen;
    if (!Obj || !Decode(Obj->Handle, index, gen))
        return;
    TTable& t = Table();
    // The slot must still hold this very object, so one that was never registered, or whose slot
    // has another occupant, is left alone.
    if (index >= t.Slots.size() || t.Slots[index].Obj.get() != Obj)
        return;
    // Retire the handle before the destructor runs, so nothing can look the object up meanwhile.
    std::unique_ptr<TGdiObject> dying = std::move(t.Slots[index].Obj);
    ++t.Slots[index].Gen;
    t.Free.push_back(index);
    // The slot is already empty, renumbered and listed as free here, so a destructor that itself
    // registers or destroys objects finds a consistent table.
    dying.reset();
}

// Counts occupied slots, including stock objects and those awaiting deletion.
size_t ZQGdiObjectCount()
{
    TTable& t = Table();
    return t.Slots.size() - t.Free.size();
}

// Compares the summed area of the rectangles with that of their bounding box, which relies on them
// not overlapping. Two 10x10 squares side by side sum to 200 and fill a 20x10 box, so they are
// simple; with the second one 10x5 the sum is 150 and the region is complex.
int ZQRegionKind(const TRegionData& R)
{
    if (R.Empty())
        return NULLREGION;
    RECT b = R.Bounds();
    int64_t area = 0;
    for (const RECT& r : R.Rects())
        area += int64_t(r.right - r.left) * (r.bottom - r.top);
    return area == int64_t(b.right - b.left) * (b.bottom - b.top) ? SIMPLEREGION : COMPLEXREGION;
}

TGdiBitmap* ZQDefaultBitmap()
{
    static HGDIOBJ handle = nullptr;
    static TGdiBitmap* bmp = nullptr;
    if (!bmp) {
        auto b = std::make_unique<TGdiBitmap>();
        b->Surface = NewImage(1, 1);
        bmp = NewStock(handle, std::move(b));
    }
    return bmp;
}

// ---- Pens and brushes ---------------------------------------------------------------------------

HPEN CreatePen(int Style, int Width, COLORREF Color)
{
    return MakePen(UINT(Style), Width, Color);
}

HPEN CreatePenIndirect(const LOGPEN* Pen)
{
    return Pen ? MakePen(Pen->lopnStyle, Pen->lopnWidth.x, Pen->lopnColor) : nullptr;
}

HBRUSH CreateSolidBrush(COLORREF Color)
{
    return MakeBrush(BS_SOLID, Color, 0);
}

HBRUSH CreateHatchBrush(int Hatch, COLORREF Color)
{
    if (Hatch < HS_HORIZONTAL || Hatch > HS_DIAGCROSS)
        return nullptr;
    return MakeBrush(BS_HATCHED, Color, Hatch);
}

HBRUSH CreatePatternBrush(HBITMAP Bitmap)
{
    TGdiBitmap* src = ZQBitmapOf(Bitmap);
    if (!src)
        return nullptr;
    int w = cairo_image_surface_get_width(src->Surface), h = cairo_image_surface_get_height(src->Surface);
    if (w <= 0 || h <= 0)
        return nullptr;
    auto b = std::make_unique<TGdiBrush>();
    b->Style = BS_PATTERN;
    // The pixels are copied, so the brush does not depend on the source bitmap, which may be
    // changed or deleted afterwards.
    b->Pattern = NewImage(w, h);
    cairo_t* cr = cairo_create(b->Pattern);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, src->Surface, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(b->Pattern);
    return ZQGdiRegister(std::move(b));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* Brush)
{
    if (!Brush)
        return nullptr;
    switch (Brush->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(Brush->lbColor);
    // This is the shared stock brush, not a new object; DeleteObject on it reports success and
    // does nothing.
    case BS_NULL: return GetStockObject(NULL_BRUSH);
    case BS_HATCHED: return CreateHatchBrush(int(Brush->lbHatch), Brush->lbColor);
    case BS_PATTERN: return CreatePatternBrush(reinterpret_cast<HBITMAP>(Brush->lbHatch));
    default: return nullptr;
    }
}

// ---- Fonts ---------------------------------------------------------------------------------------

HFONT CreateFontIndirect(const LOGFONT* Font)
{
    if (!Font)
        return nullptr;
    auto f = std::make_unique<TGdiFont>();
    f->Log = *Font;
    // The caller's name may fill the whole array, so it is terminated before the face lookup reads
    // it. CreateFont also relies on this when it cuts a long name.
    f->Log.lfFaceName[LF_FACESIZE - 1] = 0;
    f->Face = ZQFontFaceFor(f->Log);
    return ZQGdiRegister(std::move(f));
}

HFONT CreateFont(int Height, int Width, int Escapement, int Orientation, int Weight, DWORD Italic,
                 DWORD Underline, DWORD StrikeOut, DWORD CharSet, DWORD OutPrecision, DWORD ClipPrecision,
                 DWORD Quality, DWORD PitchAndFamily, const char* FaceName)
{
    LOGFONT lf;
    lf.lfHeight = Height;
    lf.lfWidth = Width;
    lf.lfEscapement = Escapement;
    lf.lfOrientation = Orientation;
    lf.lfWeight = Weight;
    // Compared with zero before narrowing, since a flag value such as 256 would become 0 in a
    // BYTE.
    lf.lfItalic = BYTE(Italic != 0);
    lf.lfUnderline = BYTE(Underline != 0);
    lf.lfStrikeOut = BYTE(StrikeOut != 0);
    lf.lfCharSet = BYTE(CharSet);
    lf.lfOutPrecision = BYTE(OutPrecision);
    lf.lfClipPrecision = BYTE(ClipPrecision);
    lf.lfQuality = BYTE(Quality);
    lf.lfPitchAndFamily = BYTE(PitchAndFamily);
    if (FaceName)
        std::strncpy(lf.lfFaceName, FaceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

// ---- Bitmaps -------------------------------------------------------------------------------------

HBITMAP CreateCompatibleBitmap(HDC, int Width, int Height)
{
    if (Width < 0 || Height < 0)
        return nullptr;
    auto b = std::make_unique<TGdiBitmap>();
    b->Surface = NewImage(Width, Height);
    if (cairo_surface_status(b->Surface) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    return ZQGdiRegister(std::move(b));
}

HBITMAP CreateBitmap(int Width, int Height, UINT Planes, UINT BitsPerPixel, const void* Bits)
{
    if (Planes != 1 || (BitsPerPixel != 32 && BitsPerPixel != 1))
        return nullptr;
    HBITMAP h = CreateCompatibleBitmap(nullptr, Width, Height);
    TGdiBitmap* b = ZQBitmapOf(h);
    // Without source bits the bitmap is returned as created, cleared to zero; a failed creation
    // passes its null handle on.
    if (!b || !Bits || Width == 0 || Height == 0)
        return h;
    auto* dst = cairo_image_surface_get_data(b->Surface);
    int stride = cairo_image_surface_get_stride(b->Surface);
    auto* src = static_cast<const uint8_t*>(Bits);
    for (int y = 0; y < Height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(dst + size_t(y) * stride);
        if (BitsPerPixel == 32) {
            std::memcpy(row, src + size_t(y) * Width * 4, size_t(Width) * 4);
        } else {
            // One-bit rows are padded to whole 16-bit words: a width of 17 takes (32 / 16) * 2 = 4
            // bytes. Within a byte the top bit is the leftmost pixel, so x = 10 reads mask 0x20 of
            // byte 1.
            const uint8_t* bits = src + size_t(y) * (((Width + 15) / 16) * 2);
            for (int x = 0; x < Width; ++x)
                row[x] = (bits[x / 8] & (0x80 >> (x % 8))) ? 0xFFFFFFu : 0;
        }
    }
    cairo_surface_mark_dirty(b->Surface);
    return h;
}

cairo_surface_t* ZQBitmapSurface(HBITMAP Bitmap)
{
    TGdiBitmap* b = ZQBitmapOf(Bitmap);
    return b ? b->Surface : nullptr;
}

// ---- Selection, deletion, queries ---------------------------------------------------------------

HGDIOBJ SelectObject(HDC Dc, HGDIOBJ Obj)
{
    TGdiDC* d = ZQDCOf(Dc);
    TGdiObject* o = ZQGdiLookup(Obj);
    if (!d || !o)
        return nullptr;
    auto swap = [&](auto*& Slot, auto* New) -> HGDIOBJ {
        auto* old = Slot;
        // Read before the old object is dropped, because releasing the last reference to one
        // marked for deletion destroys it. The handle returned for such an object no longer
        // resolves.
        HGDIOBJ oldHandle = old ? old->Handle : nullptr;
        d->Hold(New);
        Slot = New;
        d->Drop(old);
        return oldHandle;
    };
    switch (o->Kind) {
    case TGdiKind::Pen: return swap(d->S.Pen, static_cast<TGdiPen*>(o));
    case TGdiKind::Brush: return swap(d->S.Brush, static_cast<TGdiBrush*>(o));
    case TGdiKind::Font: return swap(d->S.Font, static_cast<TGdiFont*>(o));
    case TGdiKind::Palette: return swap(d->S.Palette, static_cast<TGdiPalette*>(o));
    case TGdiKind::Bitmap: {
        auto* b = static_cast<TGdiBitmap*>(o);
        // Bitmaps go into memory DCs alone, and a non-stock one into a single DC at a time;
        // selecting it again into the same DC is allowed.
        if (!d->Memory || (b->SelectedInto && b->SelectedInto != Dc && !b->Stock))
            return nullptr;
        HGDIOBJ old = d->S.Bitmap ? d->S.Bitmap->Handle : nullptr;
        d->SetBitmap(b);
        return old;
    }
    // For a region the result is SelectClipRgn's integer code cast to a handle, not a previous
    // object, so it must not be selected back.
    case TGdiKind::Region: return reinterpret_cast<HGDIOBJ>(intptr_t(SelectClipRgn(Dc, Obj)));
    case TGdiKind::DC: return nullptr;
    }
    return nullptr;
}

BOOL DeleteObject(HGDIOBJ Obj)
{
    TGdiObject* o = ZQGdiLookup(Obj);
    if (!o || o->Kind == TGdiKind::DC)
        return FALSE;
    if (o->Stock)
        return TRUE;
    // A pen still held by one DC is just marked here; selecting another pen there lets its count
    // fall to 0 and ends it. Meanwhile the handle is already dead, so a second DeleteObject
    // returns FALSE.
    if (o->Refs > 0) {
        o->PendingDelete = true;
        return TRUE;
    }
    ZQGdiDestroy(o);
    return TRUE;
}

int GetObject(HGDIOBJ Obj, int Size, void* Buffer)
{
    TGdiObject* o = ZQGdiLookup(Obj);
    if (!o)
        return 0;
    // A null Buffer asks for the size needed. A buffer that is too small gets 0 and no partial
    // copy.
    auto put = [&](const auto& Value) -> int {
        int n = int(sizeof(Value));
        if (!Buffer)
            return n;
        if (Size < n)
            return 0;
        std::memcpy(Buffer, &Value, size_t(n));
        return n;
    };
    switch (o->Kind) {
    case TGdiKind::Pen: {
        auto* p = static_cast<TGdiPen*>(o);
        LOGPEN lp;
        lp.lopnStyle = p->Style;
        lp.lopnWidth = POINT{p->Width, 0};
        lp.lopnColor = p->Color;
        return put(lp);
    }
    case TGdiKind::Brush: {
        auto* b = static_cast<TGdiBrush*>(o);
        LOGBRUSH lb;
        lb.lbStyle = b->Style;
        lb.lbColor = b->Color;
        lb.lbHatch = uintptr_t(b->Hatch);
        return put(lb);
    }
    case TGdiKind::Font: return put(static_cast<TGdiFont*>(o)->Log);
    case TGdiKind::Bitmap: {
        cairo_surface_t* s = static_cast<TGdiBitmap*>(o)->Surface;
        BITMAP bm;
        bm.bmWidth = cairo_image_surface_get_width(s);
        bm.bmHeight = cairo_image_surface_get_height(s);
        bm.bmWidthBytes = cairo_image_surface_get_stride(s);
        // Points straight into the surface, so it is valid no longer than the bitmap, and rows
        // must be stepped by bmWidthBytes.
        bm.bmBits = cairo_image_surface_get_data(s);
        return put(bm);
    }
    case TGdiKind::Palette: {
        WORD n = WORD(static_cast<TGdiPalette*>(o)->Entries.size());
        return put(n);
    }
    default: return 0;
    }
}

DWORD GetObjectType(HGDIOBJ Obj)
{
    TGdiObject* o = ZQGdiLookup(Obj);
    if (!o)
        return 0;
    switch (o->Kind) {
    case TGdiKind::Pen: return OBJ_PEN;
    case TGdiKind::Brush: return OBJ_BRUSH;
    case TGdiKind::Font: return OBJ_FONT;
    case TGdiKind::Bitmap: return OBJ_BITMAP;
    case TGdiKind::Region: return OBJ_REGION;
    case TGdiKind::Palette: return OBJ_PAL;
    case TGdiKind::DC: return static_cast<TGdiDC*>(o)->Memory ? OBJ_MEMDC : OBJ_DC;
    }
    return 0;
}

HGDIOBJ GetStockObject(int Index)
{
    static HGDIOBJ stock[DEFAULT_GUI_FONT + 1] = {};
    if (Index < 0 || Index > DEFAULT_GUI_FONT || Index == 9)
        return nullptr;
    static int fontPpi[DEFAULT_GUI_FONT + 1] = {};
    // A reference into the cache, so the NewStock calls below fill the cached entry by writing h.
    HGDIOBJ& h = stock[Index];
    // A stock font is made for the screen's resolution; one made for another stays valid for the
    // DCs holding it, as stock objects are never freed.
    bool isFont = Index >= OEM_FIXED_FONT && Index != DEFAULT_PALETTE;
    if (h && isFont && fontPpi[Index] != ZQScreenPixelsPerInch())
        h = nullptr;
    if (h)
        return h;
    switch (Index) {
    case WHITE_BRUSH:
    case LTGRAY_BRUSH:
    case GRAY_BRUSH:
    case DKGRAY_BRUSH:
    case BLACK_BRUSH: {
        static const COLORREF colors[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                                          RGB(64, 64, 64), RGB(0, 0, 0)};
        auto b = std::make_unique<TGdiBrush>();
        // Indexes the table with the stock constant itself, so the colours must stay in the order
        // of the brush constants, starting at WHITE_BRUSH.
        b->Color = colors[Index];
        NewStock(h, std::move(b));
        break;
    }
    case NULL_BRUSH: {
        auto b = std::make_unique<TGdiBrush>();
        b->Style = BS_NULL;
        NewStock(h, std::move(b));
        break;
    }
    case WHITE_PEN:
    case BLACK_PEN:
    case NULL_PEN: {
        auto p = std::make_unique<TGdiPen>();
        p->Style = Index == NULL_PEN ? PS_NULL : PS_SOLID;
        p->Color = Index == WHITE_PEN ? RGB(255, 255, 255) : RGB(0, 0, 0);
        NewStock(h, std::move(p));
        break;
    }
    case DEFAULT_PALETTE: h = ZQDefaultPalette()->Handle; break;
    default: {
        auto f = std::make_unique<TGdiFont>();
        f->Log = ZQStockFontLog(Index);
        // The height is scaled before the face is chosen, and the resolution is recorded so that a
        // later change of it makes a new font.
        f->Log.lfHeight = ZQScaleToScreen(f->Log.lfHeight);
        f->Face = ZQFontFaceFor(f->Log);
        fontPpi[Index] = ZQScreenPixelsPerInch();
        NewStock(h, std::move(f));
        break;
    }
    }
    return h;
}

HGDIOBJ GetCurrentObject(HDC Dc, UINT ObjType)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d)
        return nullptr;
    TGdiObject* o = nullptr;
    switch (ObjType) {
    case OBJ_PEN: o = d->S.Pen; break;
    case OBJ_BRUSH: o = d->S.Brush; break;
    case OBJ_FONT: o = ZQDCFont(d); break;
    case OBJ_BITMAP: o = d->S.Bitmap; break;
    case OBJ_PAL: o = d->S.Palette; break;
    default: break;
    }
    return o ? o->Handle : nullptr;
}
