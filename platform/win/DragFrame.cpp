// The drag frame: drawn on the composed screen rather than into any window, so it shows over
// every window and leaves nothing behind in their images when it goes.
#include <algorithm>

#include "platform/win/Screen.h"
#include "platform/win/WindowObject.h"

void ZQSetDragFrame(const RECT* Rect, int Width)
{
    auto& m = WM();
    RECT next = Rect && Width > 0 && !IsRectEmpty(Rect) ? *Rect : RECT{};
    int width = IsRectEmpty(&next) ? 0 : Width;
    if (EqualRect(&next, &m.DragFrame) && width == m.DragFrameWidth)
        return;
    m.DragFrame = next;
    m.DragFrameWidth = width;
    ZQMarkScreenChanged();
}

bool ZQGetDragFrame(RECT* Rect, int* Width)
{
    auto& m = WM();
    if (m.DragFrameWidth <= 0)
        return false;
    if (Rect)
        *Rect = m.DragFrame;
    if (Width)
        *Width = m.DragFrameWidth;
    return true;
}

void ZQPaintDragFrame(cairo_t* Cr)
{
    auto& m = WM();
    if (m.DragFrameWidth <= 0)
        return;
    const RECT& r = m.DragFrame;
    int w = std::min({m.DragFrameWidth, (r.right - r.left + 1) / 2, (r.bottom - r.top + 1) / 2});
    // Inverting white over the pixels is the platform's XOR frame: drawn twice, it is gone.
    cairo_save(Cr);
    cairo_set_operator(Cr, CAIRO_OPERATOR_DIFFERENCE);
    cairo_set_source_rgb(Cr, 1, 1, 1);
    cairo_set_fill_rule(Cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(Cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_rectangle(Cr, r.left + w, r.top + w, r.right - r.left - 2 * w, r.bottom - r.top - 2 * w);
    cairo_fill(Cr);
    cairo_restore(Cr);
}
