// Geometry of windows: coordinates, moving, sizing, z-order and visibility.
#include <algorithm>

#include "platform/win/WindowObject.h"

// Places, stacks, shows and hides windows, keeping client rectangles, backing images and invalid
// regions in step. SetWindowPos is the main path: the window may edit the request, then the new
// place is stored, the client area measured, the uncovered parts invalidated and the result
// reported by messages. Child rectangles are relative to the parent's client area, so the
// coordinate functions sum up the parent chain. Sent messages can destroy a window, so its handle
// is looked up again before its TWindow is used further. The function here clamps rather than
// rejects: a width of -5 becomes 0.
RECT ZQWindowRect(LONG X, LONG Y, LONG Width, LONG Height)
{
    auto limit = [](LONG V, LONG Low) { return std::clamp(V, Low, ZQMaxWindowCoordinate); };
    return Bounds(limit(X, -ZQMaxWindowCoordinate), limit(Y, -ZQMaxWindowCoordinate), limit(Width, 0),
                  limit(Height, 0));
}

POINT ZQWindowOriginInBacking(TWindow* W)
{
    POINT p{0, 0};
    // Each step adds the window's offset in its parent's client area and that client area's offset
    // in the parent's window: a child at 10 in a parent with a 4 pixel frame lies at 14. The walk
    // ends at the top-level window, whose own corner is the image's origin.
    for (TWindow* w = W; w && w->IsChild() && w->Parent; w = w->Parent) {
        p.x = ZQSatAdd(p.x, ZQSatAdd(w->Rect.left, w->Parent->ClientRect.left));
        p.y = ZQSatAdd(p.y, ZQSatAdd(w->Rect.top, w->Parent->ClientRect.top));
    }
    return p;
}

POINT ZQClientOriginInBacking(TWindow* W)
{
    POINT p = ZQWindowOriginInBacking(W);
    return POINT{ZQSatAdd(p.x, W->ClientRect.left), ZQSatAdd(p.y, W->ClientRect.top)};
}

RECT ZQWindowRectOnScreen(TWindow* W)
{
    TWindow* top = ZQTopLevelOf(W);
    POINT o = ZQWindowOriginInBacking(W);
    // Only the top-level rectangle is in screen coordinates, so the backing offset is added to it.
    // For a top-level window that offset is zero and the result is its own rectangle.
    return Bounds(ZQSatAdd(top->Rect.left, o.x), ZQSatAdd(top->Rect.top, o.y), W->Width(), W->Height());
}

RECT ZQClientRectOnScreen(TWindow* W)
{
    RECT r = ZQWindowRectOnScreen(W);
    return RECT{ZQSatAdd(r.left, W->ClientRect.left), ZQSatAdd(r.top, W->ClientRect.top),
                ZQSatAdd(r.left, W->ClientRect.right), ZQSatAdd(r.top, W->ClientRect.bottom)};
}

bool ZQIsShown(TWindow* W)
{
    // Only child windows pass the question on to their parent; a popup's hidden owner does not
    // hide it here. A null window counts as not shown.
    for (TWindow* w = W; w; w = w->IsChild() ? w->Parent : nullptr)
        if (!w->IsVisibleFlag())
            return false;
    return W != nullptr;
}

void ZQEnsureBacking(TWindow* W)
{
    // A child draws into its top-level window's image, so one of its own, left from a time as a
    // top-level window, is released.
    if (W->IsChild()) {
        if (W->Backing) {
            cairo_surface_destroy(W->Backing);
            W->Backing = nullptr;
        }
        return;
    }
    // At least one pixel each way, so that a window of zero size still has an image to draw into.
    int w = std::max(1, W->Width()), h = std::max(1, W->Height());
    if (W->Backing && cairo_image_surface_get_width(W->Backing) == w &&
        cairo_image_surface_get_height(W->Backing) == h)
        return;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    if (W->Backing) {
        // Keep what was drawn; the newly exposed part is invalidated by the caller.
        cairo_t* cr = cairo_create(s);
        // The old pixels stay anchored at the top left corner, and must be copied before the old
        // surface is destroyed.
        cairo_set_source_surface(cr, W->Backing, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(W->Backing);
    }
    W->Backing = s;
}

void ZQRecalcClientRect(TWindow* W)
{
    NCCALCSIZE_PARAMS p;
    p.rgrc[0] = W->Rect;
    HWND h = W->Handle;
    // With FALSE the message carries a single rectangle: the window's rectangle goes in and the
    // client area comes back, both in the parent's coordinates.
    SendMessage(h, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&p.rgrc[0]));
    if (!ZQWindowOf(h))
        return; // the window procedure destroyed its window
    RECT c = p.rgrc[0];
    // Frames larger than the window would turn the rectangle inside out; it becomes empty instead.
    c.right = std::max(c.left, c.right);
    c.bottom = std::max(c.top, c.bottom);
    // Stored relative to the window, so a plain move leaves it valid: a window at 100 whose client
    // area starts at 104 keeps 4.
    W->ClientRect = RECT{ZQSatSub(c.left, W->Rect.left), ZQSatSub(c.top, W->Rect.top),
                         ZQSatSub(c.right, W->Rect.left), ZQSatSub(c.bottom, W->Rect.top)};
}

void ZQInvalidateWhole(TWindow* W, bool Frame)
{
    RECT client =
        Rect(0, 0, W->ClientRect.right - W->ClientRect.left, W->ClientRect.bottom - W->ClientRect.top);
    // The full client area replaces whatever was invalid before, since it covers it.
    W->Update.Clear();
    W->Update.Add(client);
    W->EraseNeeded = true;
    if (Frame)
        W->NcPaintNeeded = true;
    // A child outside the client area cannot be seen; it is invalidated when it comes into view
    // (moving or scrolling it does that).
    for (TWindow* c : W->Children)
        if (c->IsVisibleFlag() && !TRegionData::IsEmptyRect(TRegionData::IntersectRects(c->Rect, client)))
            ZQInvalidateWhole(c, true);
    ZQMarkScreenChanged();
}

void ZQInvalidateUncovered(TWindow* W, const RECT& OldRectInParent)
{
    // Comes before the early return because a top-level window needs the screen recomposed too.
    ZQMarkScreenChanged();
    if (!W->IsChild() || !W->Parent)
        return; // other top-level windows keep their own images; the screen is recomposed
    TWindow* p = W->Parent;
    // The parent's client area under the old rectangle...
    RECT inClient = OldRectInParent;
    RECT pc = Rect(0, 0, p->ClientRect.right - p->ClientRect.left, p->ClientRect.bottom - p->ClientRect.top);
    RECT r = TRegionData::IntersectRects(inClient, pc);
    if (!TRegionData::IsEmptyRect(r)) {
        p->Update.Add(r);
        p->EraseNeeded = true;
    }
    // ...and the siblings below the window that it covered.
    auto& sib = p->Children;
    auto it = std::find(sib.begin(), sib.end(), W);
    if (it == sib.end())
        return;
    // The front of the list is the top, so the entries after W lie below it. W must already be in
    // its current place in the list.
    for (auto s = it + 1; s != sib.end(); ++s) {
        TWindow* b = *s;
        if (!b->IsVisibleFlag())
            continue;
        RECT i = TRegionData::IntersectRects(OldRectInParent, b->Rect);
        if (TRegionData::IsEmptyRect(i))
            continue;
        b->NcPaintNeeded = true;
        // Moves the overlap from the parent's client coordinates into the sibling's: 50 in the
        // parent, with the sibling at 30 and a 2 pixel frame, becomes 18. Parts over the frame may
        // come out negative; NcPaintNeeded covers those.
        RECT ic =
            Rect(i.left - b->Rect.left - b->ClientRect.left, i.top - b->Rect.top - b->ClientRect.top,
                 i.right - b->Rect.left - b->ClientRect.left, i.bottom - b->Rect.top - b->ClientRect.top);
        b->Update.Add(ic);
        b->EraseNeeded = true;
        // The sibling's visible children are invalidated whole, without testing them against the
        // uncovered part.
        for (TWindow* c : b->Children)
            if (c->IsVisibleFlag())
                ZQInvalidateWhole(c, true);
    }
}

BOOL SetWindowPos(HWND Wnd, HWND InsertAfter, int X, int Y, int Cx, int Cy, UINT Flags)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return FALSE;
    WINDOWPOS wp;
    wp.hwnd = Wnd;
    wp.hwndInsertAfter = InsertAfter;
    // Fields the flags exclude are filled with current values, so a WM_WINDOWPOSCHANGING handler
    // sees a complete request. From here on wp counts, including its flags, because the handler
    // may have changed it.
    wp.x = (Flags & SWP_NOMOVE) ? w->Rect.left : X;
    wp.y = (Flags & SWP_NOMOVE) ? w->Rect.top : Y;
    wp.cx = (Flags & SWP_NOSIZE) ? w->Width() : std::max(0, Cx);
    wp.cy = (Flags & SWP_NOSIZE) ? w->Height() : std::max(0, Cy);
    wp.flags = Flags;
    if (!(Flags & SWP_NOSENDCHANGING))
        SendMessage(Wnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
    if (!ZQWindowOf(Wnd))
        return FALSE;
    // The old state is read after the message, since its handler may have moved or resized the
    // window itself.
    RECT old = w->Rect;
    bool wasShown = ZQIsShown(w);
    RECT oldClient = w->ClientRect;
    RECT nr = ZQWindowRect(wp.x, wp.y, wp.cx, wp.cy);
    // Compared after clamping, so a request that is limited to the present rectangle counts as no
    // change.
    bool moved = nr.left != old.left || nr.top != old.top;
    bool sized = nr.Width() != old.Width() || nr.Height() != old.Height();
    bool zorder = !(wp.flags & SWP_NOZORDER);
    if (zorder) {
        auto& list = (w->IsChild() && w->Parent) ? w->Parent->Children : WM().TopLevel;
        // Taken out before it is inserted again, so the window stands in its list only once.
        list.erase(std::remove(list.begin(), list.end(), w), list.end());
        if (wp.hwndInsertAfter == HWND_BOTTOM)
            list.push_back(w);
        else if (wp.hwndInsertAfter == HWND_TOP || wp.hwndInsertAfter == HWND_TOPMOST ||
                 wp.hwndInsertAfter == HWND_NOTOPMOST) {
            if (!w->IsChild()) {
                if (wp.hwndInsertAfter == HWND_TOPMOST)
                    w->ExStyle |= WS_EX_TOPMOST;
                if (wp.hwndInsertAfter == HWND_NOTOPMOST)
                    w->ExStyle &= ~WS_EX_TOPMOST;
                // Topmost windows stay in front of the others: with two topmost windows leading
                // the list, a normal window goes in at index 2. HWND_TOP leaves the topmost style
                // as it is.
                auto pos = list.begin();
                if (!(w->ExStyle & WS_EX_TOPMOST))
                    while (pos != list.end() && ((*pos)->ExStyle & WS_EX_TOPMOST))
                        ++pos;
                list.insert(pos, w);
            } else
                list.insert(list.begin(), w);
        } else {
            TWindow* after = ZQWindowOf(wp.hwndInsertAfter);
            // Goes directly below the named window. A handle that is stale or not in this list
            // puts the window at the front.
            auto pos = std::find(list.begin(), list.end(), after);
            list.insert(pos == list.end() ? list.begin() : pos + 1, w);
        }
    }
    w->Rect = nr;
    // Marked before the client area is measured, because that sends a message whose handler may
    // ask for child positions. It is marked again below, once the visibility flag is final.
    ZQMarkStackingChanged();
    if (sized || (wp.flags & SWP_FRAMECHANGED)) {
        ZQRecalcClientRect(w);
        if (!ZQWindowOf(Wnd))
            return TRUE;
    }
    ZQEnsureBacking(w);
    // Uses the visibility from before the change: a window that was not shown covered nothing.
    if (wasShown && (moved || sized || zorder))
        ZQInvalidateUncovered(w, old);
    if (wp.flags & SWP_SHOWWINDOW)
        w->Style |= WS_VISIBLE;
    // Tested after SWP_SHOWWINDOW, so hiding wins when both flags are set.
    if (wp.flags & SWP_HIDEWINDOW)
        w->Style &= ~WS_VISIBLE;
    ZQMarkStackingChanged();
    if (ZQIsShown(w) && (sized || moved || zorder || (wp.flags & (SWP_FRAMECHANGED | SWP_SHOWWINDOW))) &&
        !(wp.flags & SWP_NOREDRAW))
        ZQInvalidateWhole(w, true);
    ZQMarkScreenChanged();
    if (moved || sized)
        ZQNotifyTopLevel(w, ztcBounds);
    if (zorder)
        ZQNotifyTopLevel(w, ztcZOrder);
    if (wp.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW))
        ZQNotifyTopLevel(w, w->IsVisibleFlag() ? ztcShown : ztcHidden);
    SendMessage(Wnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
    if (!ZQWindowOf(Wnd))
        return TRUE;
    // A changed frame can alter the client size while the outer size stays the same, and that is
    // reported as well.
    if (sized || oldClient.Width() != w->ClientRect.Width() || oldClient.Height() != w->ClientRect.Height())
        SendMessage(Wnd, WM_SIZE, 0, MAKELPARAM(w->ClientRect.Width(), w->ClientRect.Height()));
    // Reports the client area's corner, not the window's: a window at 100 with a 4 pixel frame
    // sends 104.
    if (moved && ZQWindowOf(Wnd))
        SendMessage(Wnd, WM_MOVE, 0,
                    MAKELPARAM(w->Rect.left + w->ClientRect.left, w->Rect.top + w->ClientRect.top));
    return TRUE;
}

BOOL MoveWindow(HWND Wnd, int X, int Y, int Width, int Height, BOOL Repaint)
{
    return SetWindowPos(Wnd, nullptr, X, Y, Width, Height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (Repaint ? 0 : SWP_NOREDRAW));
}

BOOL ShowWindow(HWND Wnd, int Cmd)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return FALSE;
    // The result is the visibility before the call, not success or failure.
    bool was = w->IsVisibleFlag();
    bool show = Cmd != SW_HIDE;
    // Nothing to redraw or announce, but showing a visible top-level window again still activates
    // it unless the command asks otherwise.
    if (show == was) {
        if (show && !w->IsChild() && Cmd != SW_SHOWNA && Cmd != SW_SHOWNOACTIVATE)
            ZQActivate(Wnd, WA_ACTIVE);
        return was;
    }
    SendMessage(Wnd, WM_SHOWWINDOW, show, 0);
    if (!ZQWindowOf(Wnd))
        return was;
    if (show) {
        w->Style |= WS_VISIBLE;
        ZQMarkStackingChanged();
        if (ZQIsShown(w))
            ZQInvalidateWhole(w, true);
        ZQMarkScreenChanged();
        ZQNotifyTopLevel(w, ztcShown);
        if (!w->IsChild() && Cmd != SW_SHOWNA && Cmd != SW_SHOWNOACTIVATE && !(w->ExStyle & WS_EX_NOACTIVATE))
            ZQActivate(Wnd, WA_ACTIVE);
    } else {
        // Must be read before the style bit is cleared, since ZQIsShown would then answer false
        // and the uncovered area would not be repainted.
        bool shown = ZQIsShown(w);
        w->Style &= ~WS_VISIBLE;
        ZQMarkStackingChanged();
        if (shown)
            ZQInvalidateUncovered(w, w->Rect);
        ZQNotifyTopLevel(w, ztcHidden);
        auto& m = WM();
        // Hiding a window takes the focus and capture from it and its children; the windows
        // that lose them may destroy this one.
        if (m.Capture && (m.Capture == Wnd || IsChild(Wnd, m.Capture)))
            ReleaseCapture();
        if (m.Focus && (m.Focus == Wnd || IsChild(Wnd, m.Focus)))
            SetFocus(nullptr);
        if (!ZQWindowOf(Wnd))
            return was;
        if (!w->IsChild() && m.Active == Wnd) {
            // Activate the owner, or the next visible top-level window.
            HWND next = nullptr;
            if (w->Owner && ZQIsShown(w->Owner))
                next = w->Owner->Handle;
            else
                for (TWindow* t : m.TopLevel)
                    if (t != w && t->IsVisibleFlag() && !(t->ExStyle & WS_EX_NOACTIVATE)) {
                        next = t->Handle;
                        break;
                    }
            ZQActivate(next, WA_ACTIVE);
        }
    }
    // Sent without a WINDOWPOS, unlike in SetWindowPos.
    SendMessage(Wnd, WM_WINDOWPOSCHANGED, 0, 0);
    return was;
}

BOOL IsWindowVisible(HWND Wnd)
{
    return ZQIsShown(ZQWindowOf(Wnd));
}

BOOL IsWindowEnabled(HWND Wnd)
{
    TWindow* w = ZQWindowOf(Wnd);
    return w && !(w->Style & WS_DISABLED);
}

BOOL EnableWindow(HWND Wnd, BOOL Enable)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return FALSE;
    bool wasDisabled = (w->Style & WS_DISABLED) != 0;
    // Any nonzero Enable counts as true. Without a change no WM_ENABLE is sent.
    if (bool(Enable) == !wasDisabled)
        return wasDisabled;
    if (Enable)
        w->Style &= ~WS_DISABLED;
    else {
        w->Style |= WS_DISABLED;
        auto& m = WM();
        // A disabled window must not keep the keyboard, even through one of its children.
        if (m.Focus == Wnd || IsChild(Wnd, m.Focus))
            SetFocus(nullptr);
        if (m.Capture == Wnd)
            ReleaseCapture();
    }
    SendMessage(Wnd, WM_ENABLE, Enable, 0);
    return wasDisabled;
}

BOOL GetWindowRect(HWND Wnd, RECT* R)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w || !R)
        return FALSE;
    *R = ZQWindowRectOnScreen(w);
    return TRUE;
}

BOOL GetClientRect(HWND Wnd, RECT* R)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w || !R)
        return FALSE;
    *R = Rect(0, 0, w->ClientRect.Width(), w->ClientRect.Height());
    return TRUE;
}

BOOL ClientToScreen(HWND Wnd, POINT* Pt)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w || !Pt)
        return FALSE;
    RECT c = ZQClientRectOnScreen(w);
    Pt->x += c.left;
    Pt->y += c.top;
    return TRUE;
}

BOOL ScreenToClient(HWND Wnd, POINT* Pt)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w || !Pt)
        return FALSE;
    RECT c = ZQClientRectOnScreen(w);
    Pt->x -= c.left;
    Pt->y -= c.top;
    return TRUE;
}

// A null window stands for the screen, whose origin is zero. With From at (100, 50) and To at (30,
// 20), each point shifts by (70, 30), and that shift is also returned, packed into two words.
int MapWindowPoints(HWND From, HWND To, POINT* Pts, UINT Count)
{
    POINT o{0, 0};
    if (From)
        ClientToScreen(From, &o);
    POINT t{0, 0};
    if (To)
        ClientToScreen(To, &t);
    int dx = o.x - t.x, dy = o.y - t.y;
    for (UINT i = 0; i < Count; ++i) {
        Pts[i].x += dx;
        Pts[i].y += dy;
    }
    return MAKELPARAM(dx, dy);
}

HWND ChildWindowFromPoint(HWND Parent, POINT Pt)
{
    TWindow* p = ZQWindowOf(Parent);
    if (!p)
        return nullptr;
    // Runs from the top of the z-order, so the first hit is the uppermost child. Right and bottom
    // edges lie outside, and only direct children are tried. Pt is in the parent's client
    // coordinates; without a hit the parent is returned, even for a point outside it.
    for (TWindow* c : p->Children)
        if (c->IsVisibleFlag() && Pt.x >= c->Rect.left && Pt.x < c->Rect.right && Pt.y >= c->Rect.top &&
            Pt.y < c->Rect.bottom)
            return c->Handle;
    return Parent;
}

HWND WindowFromPoint(POINT Pt)
{
    LRESULT hit;
    return ZQHitTestWindow(Pt, &hit);
}

// Goes through SetWindowPos, so a normal window still ends up below the topmost ones.
BOOL BringWindowToTop(HWND Wnd)
{
    return SetWindowPos(Wnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL IsIconic(HWND)
{
    return FALSE;
}
BOOL IsZoomed(HWND Wnd)
{
    TWindow* w = ZQWindowOf(Wnd);
    return w && (w->Style & WS_MAXIMIZE);
}
