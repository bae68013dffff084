// Update regions, WM_PAINT, device contexts of windows and the composed screen image.
#include <algorithm>

#include "platform/win/Gdi.h"
#include "platform/win/GdiObjects.h"
#include "platform/win/GdiSurface.h"
#include "platform/win/WindowObject.h"

namespace {
// Collects what needs repainting in each window's update region, hands out device contexts to
// paint it, and combines the results into one screen image. Invalidating adds to the region in
// client coordinates; PaintNow sends WM_PAINT, and BeginPaint takes the region and returns a DC
// clipped to the part both invalid and visible. A window and its descendants draw into the backing
// surface of their top-level window, so clipping alone keeps them off each other. ZQComposeScreen
// then copies these surfaces in stacking order. DCs are created per request and must be given back
// through EndPaint or ReleaseDC.
RECT ClientBounds(TWindow* W)
{
    return Rect(0, 0, W->ClientRect.Width(), W->ClientRect.Height());
}

// A null rectangle means the whole client area, and others are cut to it. The erase flag is set
// even if nothing is left after cutting, and a later call without Erase does not reset it.
void AddUpdate(TWindow* W, const RECT* R, bool Erase)
{
    RECT r = R ? TRegionData::IntersectRects(*R, ClientBounds(W)) : ClientBounds(W);
    if (!TRegionData::IsEmptyRect(r))
        W->Update.Add(r);
    if (Erase)
        W->EraseNeeded = true;
    ZQMarkScreenChanged();
}

// Paints W first and then, if asked, all its descendants. Message handlers may destroy windows, so
// after each message the window is found again by handle.
void PaintNow(TWindow* W, bool Children)
{
    HWND h = W->Handle;
    if (ZQIsShown(W) && (W->NcPaintNeeded || !W->Update.Empty() || W->InternalPaint)) {
        SendMessage(h, WM_PAINT, 0, 0);
        if (TWindow* w = ZQWindowOf(h)) {
            // Clears whatever is still pending, so a handler that never calls BeginPaint is not
            // asked again for the same update.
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
    // Handles are copied first because painting a child may change the list being walked.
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

// The result is in coordinates of the top-level backing surface. It starts from the window or
// client rectangle, is narrowed by each ancestor's client area, and loses covering siblings and
// W's own visible children.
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
        // Only siblings touching what is still visible matter, so the search uses the current
        // bounds, converted to the parent's client coordinates.
        RECT mine = rgn.Bounds();
        RECT mineInParent{mine.left - po.x, mine.top - po.y, mine.right - po.x, mine.bottom - po.y};
        TChildStack& stack = ZQChildStack(p); // sets w->StackIndex
        size_t first = holes.size();
        stack.Above(w->StackIndex, mineInParent, holes);
        // Shifts only the holes found in this round; earlier ones are already in backing
        // coordinates.
        for (size_t i = first; i < holes.size(); ++i)
            OffsetRect(&holes[i], po.x, po.y);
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
        // Without a window, every top-level window is invalidated.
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

// Works with the bounding box, so an L-shaped region also invalidates its notch. A null region, or
// one whose box cannot be read, stands for the whole client area.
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
    // The background request lasts as long as any part is still invalid.
    if (w->Update.Empty())
        w->EraseNeeded = false;
    return TRUE;
}

// FALSE means either no such window or nothing to update; for a valid window the rectangle is
// written in both cases.
BOOL GetUpdateRect(HWND Wnd, RECT* R, BOOL)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return FALSE;
    if (R)
        *R = w->Update.Bounds();
    return !w->Update.Empty();
}

int GetUpdateRgn(HWND Wnd, HRGN Rgn, BOOL)
{
    TWindow* w = ZQWindowOf(Wnd);
    TGdiRegion* r = ZQRegionOf(Rgn);
    if (!w || !r)
        return ERROR;
    r->Data = w->Update;
    size_t n = w->Update.Rects().size();
    return n == 0 ? NULLREGION : n == 1 ? SIMPLEREGION : COMPLEXREGION;
}

BOOL UpdateWindow(HWND Wnd)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return FALSE;
    PaintNow(w, true);
    return TRUE;
}

// The flags are handled in a fixed order: invalidate, internal paint, validate, and painting last,
// so that painting sees the result of the others. A region takes precedence over the rectangle
// when invalidating.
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
    // Children are painted too unless RDW_NOCHILDREN is given without RDW_ALLCHILDREN.
    if (Flags & RDW_UPDATENOW)
        PaintNow(w, (Flags & RDW_ALLCHILDREN) != 0 || !(Flags & RDW_NOCHILDREN));
    else if ((Flags & RDW_ERASENOW) && w->NcPaintNeeded) {
        // Only the frame is painted at once; erasing the client area waits for BeginPaint.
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
        // Reset before sending, so a BeginPaint nested in the frame painting does not send the
        // message again.
        w->NcPaintNeeded = false;
        SendMessage(Wnd, WM_NCPAINT, 1, 0);
        w = ZQWindowOf(Wnd);
        if (!w)
            return nullptr;
    }
    // The pending state is taken and cleared before the erase message goes out, so areas
    // invalidated from then on form a new region instead of mixing with this one.
    TRegionData update = w->Update;
    bool erase = w->EraseNeeded;
    w->Update.Clear();
    w->EraseNeeded = false;
    w->InternalPaint = false;
    POINT co = ZQClientOriginInBacking(w);
    TRegionData clip = ZQVisibleRegion(w, false);
    TRegionData inBacking = update;
    // From client to backing coordinates: with the client origin at (4, 23), an update of
    // 0,0..50,20 becomes 4,23..54,43.
    inBacking.Offset(co.x, co.y);
    clip.Intersect(inBacking);
    HDC dc = ZQCreateSurfaceDC(BackingOf(w), co, clip, Wnd);
    Paint->hdc = dc;
    Paint->rcPaint = update.Bounds();
    Paint->fErase = FALSE;
    // fErase stays TRUE only if erasing was requested and the handler returned zero, which leaves
    // the background to the painter.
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
        // Reached for a null or unknown handle. The surface is a single shared pixel, so drawing
        // here never shows on the screen.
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
        // Intersecting wins if both flags are set; with neither, the clip region has no effect.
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
    // At least one pixel each way: 0 by 600 becomes 1 by 600.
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

namespace {
// The topmost shown top-level window when it covers the whole screen, and nothing is drawn over
// the windows: then the screen is that window's image.
TWindow* WindowOverWholeScreen()
{
    auto& m = WM();
    RECT frame;
    int width;
    if (ZQGetDragFrame(&frame, &width))
        return nullptr;
    for (TWindow* t : m.TopLevel) {
        if (!t->IsVisibleFlag() || !t->Backing)
            continue;
        // The backing's own size is checked as well as the window's, since the surface is handed
        // out as the complete screen image.
        bool whole = t->Rect.left == 0 && t->Rect.top == 0 && t->Width() == m.ScreenSize.cx &&
                     t->Height() == m.ScreenSize.cy &&
                     cairo_image_surface_get_width(t->Backing) == m.ScreenSize.cx &&
                     cairo_image_surface_get_height(t->Backing) == m.ScreenSize.cy;
        // The first visible window with a backing decides; those below it are not considered.
        return whole ? t : nullptr;
    }
    return nullptr;
}
} // namespace

// The caller borrows the surface and must not destroy it. It should be used before the next call,
// which may release or redraw it.
cairo_surface_t* ZQComposeScreen()
{
    auto& m = WM();
    if (m.ScreenShown) {
        cairo_surface_destroy(m.ScreenShown);
        m.ScreenShown = nullptr;
    }
    // A window over the whole screen hides everything under it: as a compositor shows such a
    // window directly, its image is answered rather than copied (held until the next call, so
    // that it stays valid even if the window goes).
    if (TWindow* whole = WindowOverWholeScreen()) {
        cairo_surface_flush(whole->Backing);
        m.ScreenShown = cairo_surface_reference(whole->Backing);
        return m.ScreenShown;
    }
    if (!m.ScreenImage || cairo_image_surface_get_width(m.ScreenImage) != m.ScreenSize.cx ||
        cairo_image_surface_get_height(m.ScreenImage) != m.ScreenSize.cy) {
        if (m.ScreenImage)
            cairo_surface_destroy(m.ScreenImage);
        m.ScreenImage = cairo_image_surface_create(CAIRO_FORMAT_RGB24, m.ScreenSize.cx, m.ScreenSize.cy);
    }
    cairo_t* cr = cairo_create(m.ScreenImage);
    // The desktop shows only where no window covers it: painting it under the windows as well
    // would cost as much again as copying them.
    TRegionData desktop(Rect(0, 0, m.ScreenSize.cx, m.ScreenSize.cy));
    std::vector<RECT> windows;
    for (TWindow* t : m.TopLevel)
        if (t->IsVisibleFlag() && t->Backing)
            windows.push_back(t->Rect);
    desktop.SubtractMany(windows);
    COLORREF desk = GetSysColor(COLOR_BACKGROUND);
    cairo_set_source_rgb(cr, GetRValue(desk) / 255.0, GetGValue(desk) / 255.0, GetBValue(desk) / 255.0);
    for (const RECT& r : desktop.Rects())
        cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_fill(cr);
    // TopLevel runs from front to back, so walking it in reverse lets upper windows cover lower
    // ones.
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
    // Rows are a stride apart, which may exceed four bytes times the width. A pixel holds red in
    // bits 16 to 23, while COLORREF has red lowest: 0x00112233 comes back as 0x00332211.
    uint32_t px = *reinterpret_cast<const uint32_t*>(data + Y * cairo_image_surface_get_stride(s) + X * 4);
    return RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF);
}

bool ZQSaveScreenPng(const char* Path)
{
    return ZQSaveSurfacePng(ZQComposeScreen(), Path);
}
