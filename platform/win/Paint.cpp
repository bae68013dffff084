// Update regions, WM_PAINT, device contexts of windows and the composed screen image.
#include <algorithm>

#include "platform/win/Gdi.h"
#include "platform/win/GdiSurface.h"
#include "platform/win/WindowObject.h"

namespace {
RECT ClientBounds(TWindow* W)
{
    return Rect(0, 0, W->ClientRect.Width(), W->ClientRect.Height());
}

void AddUpdate(TWindow* W, const RECT* R, bool Erase)
{
    RECT r = R ? TRegionData::IntersectRects(*R, ClientBounds(W)) : ClientBounds(W);
    if (!TRegionData::IsEmptyRect(r))
        W->Update.Add(r);
    if (Erase)
        W->EraseNeeded = true;
    ZQMarkScreenChanged();
}

void PaintNow(TWindow* W, bool Children)
{
    HWND h = W->Handle;
    if (ZQIsShown(W) && (W->NcPaintNeeded || !W->Update.Empty() || W->InternalPaint)) {
        SendMessage(h, WM_PAINT, 0, 0);
        if (TWindow* w = ZQWindowOf(h)) {
            w->Update.Clear();
            w->NcPaintNeeded = false;
            w->InternalPaint = false;
        }
    }
    if (!Children)
        return;
    TWindow* w = ZQWindowOf(h);
    if (!w)
        return;
    std::vector<HWND> kids;
    for (TWindow* c : w->Children)
        kids.push_back(c->Handle);
    for (HWND k : kids)
        if (TWindow* c = ZQWindowOf(k))
            PaintNow(c, true);
}

cairo_surface_t* BackingOf(TWindow* W)
{
    TWindow* top = ZQTopLevelOf(W);
    ZQEnsureBacking(top);
    return top->Backing;
}
} // namespace

TRegionData ZQVisibleRegion(TWindow* W, bool WholeWindow)
{
    POINT wo = ZQWindowOriginInBacking(W);
    RECT own =
        WholeWindow ? Bounds(wo.x, wo.y, W->Width(), W->Height()) : ZQShifted(W->ClientRect, wo.x, wo.y);
    TRegionData rgn(own);
    // Inside every ancestor's client area, and not under siblings above W or above an ancestor.
    std::vector<RECT> holes;
    for (TWindow* w = W; w->IsChild() && w->Parent; w = w->Parent) {
        TWindow* p = w->Parent;
        POINT po = ZQClientOriginInBacking(p);
        rgn.Intersect(Bounds(po.x, po.y, p->ClientRect.Width(), p->ClientRect.Height()));
        RECT mine = rgn.Bounds();
        for (TWindow* s : p->Children) {
            if (s == w)
                break;
            RECT sr = ZQShifted(s->Rect, po.x, po.y);
            if (s->IsVisibleFlag() && !TRegionData::IsEmptyRect(TRegionData::IntersectRects(sr, mine)))
                holes.push_back(sr);
        }
    }
    // Never over its own children, which show only inside its client area: a child that sticks
    // out leaves the frame around the client area to its window. Children out of sight make no
    // holes, which keeps this cheap for a window scrolled over many children.
    POINT co = ZQClientOriginInBacking(W);
    RECT client = Bounds(co.x, co.y, W->ClientRect.Width(), W->ClientRect.Height());
    for (TWindow* c : W->Children) {
        if (!c->IsVisibleFlag())
            continue;
        RECT hole = TRegionData::IntersectRects(ZQShifted(c->Rect, co.x, co.y), client);
        if (!TRegionData::IsEmptyRect(hole))
            holes.push_back(hole);
    }
    rgn.SubtractMany(holes);
    return rgn;
}

BOOL InvalidateRect(HWND Wnd, const RECT* R, BOOL Erase)
{
    if (!Wnd) {
        for (TWindow* t : WM().TopLevel)
            ZQInvalidateWhole(t, true);
        return TRUE;
    }
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return FALSE;
    AddUpdate(w, R, Erase);
    return TRUE;
}

BOOL InvalidateRgn(HWND Wnd, HRGN Rgn, BOOL Erase)
{
    RECT box;
    if (Rgn && GetRgnBox(Rgn, &box) != 0)
        return InvalidateRect(Wnd, &box, Erase);
    return InvalidateRect(Wnd, nullptr, Erase);
}

BOOL ValidateRect(HWND Wnd, const RECT* R)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return FALSE;
    if (R)
        w->Update.Subtract(*R);
    else
        w->Update.Clear();
    if (w->Update.Empty())
        w->EraseNeeded = false;
    return TRUE;
}

BOOL GetUpdateRect(HWND Wnd, RECT* R, BOOL)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return FALSE;
    if (R)
        *R = w->Update.Bounds();
    return !w->Update.Empty();
}

BOOL UpdateWindow(HWND Wnd)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return FALSE;
    PaintNow(w, true);
    return TRUE;
}

BOOL RedrawWindow(HWND Wnd, const RECT* R, HRGN Rgn, UINT Flags)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return FALSE;
    if (Flags & RDW_INVALIDATE) {
        if (Rgn)
            InvalidateRgn(Wnd, Rgn, (Flags & RDW_ERASE) != 0);
        else
            AddUpdate(w, R, (Flags & RDW_ERASE) != 0);
        if (Flags & RDW_FRAME)
            w->NcPaintNeeded = true;
        if (Flags & RDW_ALLCHILDREN)
            for (TWindow* c : w->Children)
                if (c->IsVisibleFlag())
                    ZQInvalidateWhole(c, (Flags & RDW_FRAME) != 0);
    }
    if (Flags & RDW_INTERNALPAINT)
        w->InternalPaint = true;
    if (Flags & RDW_VALIDATE) {
        ValidateRect(Wnd, R);
        if (Flags & RDW_NOFRAME)
            w->NcPaintNeeded = false;
    }
    if (Flags & RDW_UPDATENOW)
        PaintNow(w, (Flags & RDW_ALLCHILDREN) != 0 || !(Flags & RDW_NOCHILDREN));
    else if ((Flags & RDW_ERASENOW) && w->NcPaintNeeded) {
        SendMessage(Wnd, WM_NCPAINT, 1, 0);
        if (TWindow* a = ZQWindowOf(Wnd))
            a->NcPaintNeeded = false;
    }
    return TRUE;
}

HDC BeginPaint(HWND Wnd, PAINTSTRUCT* Paint)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w || !Paint)
        return nullptr;
    if (w->NcPaintNeeded) {
        w->NcPaintNeeded = false;
        SendMessage(Wnd, WM_NCPAINT, 1, 0);
        w = ZQWindowOf(Wnd);
        if (!w)
            return nullptr;
    }
    TRegionData update = w->Update;
    bool erase = w->EraseNeeded;
    w->Update.Clear();
    w->EraseNeeded = false;
    w->InternalPaint = false;
    POINT co = ZQClientOriginInBacking(w);
    TRegionData clip = ZQVisibleRegion(w, false);
    TRegionData inBacking = update;
    inBacking.Offset(co.x, co.y);
    clip.Intersect(inBacking);
    HDC dc = ZQCreateSurfaceDC(BackingOf(w), co, clip, Wnd);
    Paint->hdc = dc;
    Paint->rcPaint = update.Bounds();
    Paint->fErase = FALSE;
    if (erase)
        Paint->fErase = SendMessage(Wnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    ZQMarkScreenChanged();
    return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* Paint)
{
    if (Paint && Paint->hdc)
        DeleteDC(Paint->hdc);
    return TRUE;
}

HDC GetDC(HWND Wnd)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w) {
        // The screen DC: a scratch surface the size of the screen, good for measuring text.
        static cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
        return ZQCreateSurfaceDC(scratch, POINT{0, 0}, TRegionData(Rect(0, 0, 1, 1)), nullptr);
    }
    POINT co = ZQClientOriginInBacking(w);
    ZQMarkScreenChanged();
    return ZQCreateSurfaceDC(BackingOf(w), co, ZQVisibleRegion(w, false), Wnd);
}

HDC GetWindowDC(HWND Wnd)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return GetDC(nullptr);
    POINT wo = ZQWindowOriginInBacking(w);
    ZQMarkScreenChanged();
    return ZQCreateSurfaceDC(BackingOf(w), wo, ZQVisibleRegion(w, true), Wnd);
}

HDC GetDCEx(HWND Wnd, HRGN Clip, DWORD Flags)
{
    HDC dc = (Flags & DCX_WINDOW) ? GetWindowDC(Wnd) : GetDC(Wnd);
    if (dc && Clip) {
        if (Flags & DCX_INTERSECTRGN)
            ExtSelectClipRgn(dc, Clip, RGN_AND);
        else if (Flags & DCX_EXCLUDERGN)
            ExtSelectClipRgn(dc, Clip, RGN_DIFF);
    }
    return dc;
}

int ReleaseDC(HWND, HDC Dc)
{
    if (Dc)
        DeleteDC(Dc);
    return 1;
}

HWND WindowFromDC(HDC Dc)
{
    return ZQWindowFromDC(Dc);
}

BOOL LockWindowUpdate(HWND)
{
    return TRUE;
}

// ---- The screen ------------------------------------------------------------------------------

void ZQScreenSetSize(int Width, int Height)
{
    auto& m = WM();
    m.ScreenSize = SIZE{std::max(1, Width), std::max(1, Height)};
    ZQMarkScreenChanged();
}

SIZE ZQScreenSize()
{
    return WM().ScreenSize;
}
uint64_t ZQScreenGeneration()
{
    return WM().Generation;
}

cairo_surface_t* ZQComposeScreen()
{
    auto& m = WM();
    if (!m.ScreenImage || cairo_image_surface_get_width(m.ScreenImage) != m.ScreenSize.cx ||
        cairo_image_surface_get_height(m.ScreenImage) != m.ScreenSize.cy) {
        if (m.ScreenImage)
            cairo_surface_destroy(m.ScreenImage);
        m.ScreenImage = cairo_image_surface_create(CAIRO_FORMAT_RGB24, m.ScreenSize.cx, m.ScreenSize.cy);
    }
    cairo_t* cr = cairo_create(m.ScreenImage);
    COLORREF desk = GetSysColor(COLOR_BACKGROUND);
    cairo_set_source_rgb(cr, GetRValue(desk) / 255.0, GetGValue(desk) / 255.0, GetBValue(desk) / 255.0);
    cairo_paint(cr);
    for (auto it = m.TopLevel.rbegin(); it != m.TopLevel.rend(); ++it) {
        TWindow* t = *it;
        if (!t->IsVisibleFlag() || !t->Backing)
            continue;
        cairo_surface_flush(t->Backing);
        cairo_set_source_surface(cr, t->Backing, t->Rect.left, t->Rect.top);
        cairo_rectangle(cr, t->Rect.left, t->Rect.top, t->Width(), t->Height());
        cairo_fill(cr);
    }
    ZQPaintDragFrame(cr);
    cairo_destroy(cr);
    cairo_surface_flush(m.ScreenImage);
    return m.ScreenImage;
}

COLORREF ZQScreenPixel(int X, int Y)
{
    cairo_surface_t* s = ZQComposeScreen();
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    if (X < 0 || Y < 0 || X >= w || Y >= h)
        return 0xFFFFFFFF; // CLR_INVALID
    const uint8_t* data = cairo_image_surface_get_data(s);
    uint32_t px = *reinterpret_cast<const uint32_t*>(data + Y * cairo_image_surface_get_stride(s) + X * 4);
    return RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF);
}

bool ZQSaveScreenPng(const char* Path)
{
    return ZQSaveSurfacePng(ZQComposeScreen(), Path);
}
