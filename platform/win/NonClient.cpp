// The default non-client area: borders, client edges, the caption bar and the window scroll bars'
// place; moving and sizing windows by their frame.
#include <algorithm>
#include <cstdio>

#include "platform/win/Gdi.h"
#include "platform/win/WindowObject.h"

namespace {
// Computes the geometry of a window's frame from its style bits and uses it to lay out, hit-test,
// paint and drag that frame. The small helpers give frame width, edge width, caption, close button
// and inner area in window coordinates, and the layout, hit-test and paint handlers build on the
// same helpers, so a change to one helper moves what is drawn and what reacts to the mouse
// together. Mouse presses arrive with a hit code, and those on the caption or sizing border start
// a tracking callback that repositions the window.
bool HasCaption(const TWindow* W)
{
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME combined, so both bits must be set; a non-zero test
    // would take a window with only a thin border for one with a caption.
    return (W->Style & WS_CAPTION) == WS_CAPTION;
}

// Width of the frame outside any client edge.
int FrameWidth(const TWindow* W)
{
    // The order matters because styles overlap: a sizable window with a caption also carries
    // WS_DLGFRAME and WS_BORDER, and must get the sizing width.
    if (W->Style & WS_THICKFRAME)
        return GetSystemMetrics(SM_CXFRAME);
    if ((W->Style & WS_DLGFRAME) || (W->ExStyle & WS_EX_DLGMODALFRAME))
        return GetSystemMetrics(SM_CXDLGFRAME);
    if (W->Style & WS_BORDER)
        return 1;
    return 0;
}

int EdgeWidth(const TWindow* W)
{
    return (W->ExStyle & WS_EX_CLIENTEDGE) ? 2 : (W->ExStyle & WS_EX_STATICEDGE) ? 1 : 0;
}

// The caption bar in window coordinates (empty without WS_CAPTION).
RECT CaptionRect(const TWindow* W)
{
    if (!HasCaption(W))
        return RECT{};
    int f = FrameWidth(W);
    // One row shorter than SM_CYCAPTION. DrawCaption fills the remaining row with the face colour,
    // and InnerRect still skips the full caption height.
    return Rect(f, f, W->Width() - f, f + GetSystemMetrics(SM_CYCAPTION) - 1);
}

RECT CloseButtonRect(const TWindow* W)
{
    RECT c = CaptionRect(W);
    if (TRegionData::IsEmptyRect(c) || !(W->Style & WS_SYSMENU))
        return RECT{};
    // The button keeps two pixels clear above, below and to the right, and is two pixels wider
    // than high: a caption 18 high gives a button of 16 by 14.
    int h = c.bottom - c.top - 4;
    return Rect(c.right - 2 - h - 2, c.top + 2, c.right - 2, c.top + 2 + h);
}

// The client area (without scroll bars) inside the frame, edge and caption, window coordinates.
RECT InnerRect(const TWindow* W)
{
    int f = FrameWidth(W) + EdgeWidth(W);
    RECT r = Rect(f, f, W->Width() - f, W->Height() - f);
    if (HasCaption(W))
        r.top += GetSystemMetrics(SM_CYCAPTION);
    return r;
}

bool In(const RECT& r, POINT p)
{
    // Right and bottom are exclusive, so adjoining rectangles never both claim a point.
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

void FillSolid(HDC dc, const RECT& r, COLORREF c)
{
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc, &r, b);
    DeleteObject(b);
}

void DrawCaption(TWindow* W, HDC dc)
{
    RECT c = CaptionRect(W);
    bool active = WM().Active == W->Handle;
    COLORREF from = GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    COLORREF to = GetSysColor(active ? COLOR_GRADIENTACTIVECAPTION : COLOR_GRADIENTINACTIVECAPTION);
    int w = std::max(1, int(c.right - c.left));
    // A horizontal gradient in bands of four pixels.
    for (int x = 0; x < w; x += 4) {
        // Integer interpolation from the left colour: with w = 200, a channel going from 0 to 100
        // is 50 at x = 100. w is at least 1, so the division holds for an empty caption.
        auto mix = [&](int a, int b) { return a + (b - a) * x / w; };
        COLORREF col = RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
                           mix(GetBValue(from), GetBValue(to)));
        // The last band is cut at the caption's right edge when the width is no multiple of four.
        FillSolid(dc, Rect(c.left + x, c.top, std::min(c.right, LONG(c.left + x + 4)), c.bottom), col);
    }
    FillSolid(dc, Rect(c.left, c.bottom, c.right, c.bottom + 1), GetSysColor(COLOR_BTNFACE));
    LOGFONT lf{};
    lf.lfHeight = -ZQScaleToScreen(12);
    lf.lfWeight = FW_BOLD;
    std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", "Tahoma");
    HFONT f = CreateFontIndirect(&lf);
    HGDIOBJ old = SelectObject(dc, f);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    RECT tr = c;
    tr.left += 4;
    RECT close = CloseButtonRect(W);
    // Ends the text two pixels before the button, so a long title gets its ellipsis there instead
    // of running under it.
    if (!TRegionData::IsEmptyRect(close))
        tr.right = close.left - 2;
    DrawText(dc, W->Text.c_str(), -1, &tr,
             DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
    // The font has to leave the DC before it is deleted.
    SelectObject(dc, old);
    DeleteObject(f);
    if (!TRegionData::IsEmptyRect(close))
        DrawFrameControl(dc, &close, DFC_CAPTION, DFCS_CAPTIONCLOSE);
}

// Moves or sizes a top-level window while the left button is held on its caption or frame.
void StartFrameTracking(TWindow* W, LRESULT Hit, POINT Start)
{
    HWND h = W->Handle;
    RECT startRect = W->Rect;
    // The callback keeps the handle rather than W and looks the window up on every message, since
    // the window may be destroyed during the drag. It returns false once the window is gone or the
    // button is released, and true otherwise.
    ZQBeginSysTrack([h, Hit, Start, startRect](UINT Msg, POINT Pt) {
        TWindow* w = ZQWindowOf(h);
        if (!w)
            return false;
        if (Msg == WM_LBUTTONUP)
            return false;
        if (Msg != WM_MOUSEMOVE)
            return true;
        int dx = Pt.x - Start.x, dy = Pt.y - Start.y;
        // Each move starts again from the rectangle at button-down, using the total mouse
        // distance, so clamping in one step leaves no error behind for the next.
        RECT r = startRect;
        if (Hit == HTCAPTION) {
            OffsetRect(&r, dx, dy);
        } else {
            if (Hit == HTLEFT || Hit == HTTOPLEFT || Hit == HTBOTTOMLEFT)
                r.left += dx;
            if (Hit == HTRIGHT || Hit == HTTOPRIGHT || Hit == HTBOTTOMRIGHT)
                r.right += dx;
            if (Hit == HTTOP || Hit == HTTOPLEFT || Hit == HTTOPRIGHT)
                r.top += dy;
            if (Hit == HTBOTTOM || Hit == HTBOTTOMLEFT || Hit == HTBOTTOMRIGHT)
                r.bottom += dy;
            MINMAXINFO mmi{};
            mmi.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMIN), GetSystemMetrics(SM_CYMIN)};
            mmi.ptMaxTrackSize = POINT{100000, 100000};
            // The window may tighten or widen the default limits before they are applied.
            SendMessage(h, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
            // Clamps the length by shifting only the moving side. Dragging the left side of
            // 100..300 by 150 gives 250..300; with a minimum of 120 the length 50 becomes 120 and
            // left ends at 180, while right stays at 300.
            auto clampSide = [](LONG& moving, LONG fixed, LONG minLen, LONG maxLen, bool movingIsLow) {
                LONG len = movingIsLow ? fixed - moving : moving - fixed;
                len = std::clamp(len, minLen, maxLen);
                moving = movingIsLow ? fixed - len : fixed + len;
            };
            if (r.left != startRect.left)
                clampSide(r.left, r.right, mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x, true);
            else
                clampSide(r.right, r.left, mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x, false);
            if (r.top != startRect.top)
                clampSide(r.top, r.bottom, mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y, true);
            else
                clampSide(r.bottom, r.top, mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y, false);
        }
        SetWindowPos(h, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return true;
    });
}
} // namespace

// With both bars visible each stops short of the other. For an inner area of 200 by 100 and bars
// 17 thick, the vertical bar covers x 183..200, y 0..83 and the horizontal one x 0..183, y
// 83..100. The maxima keep a bar from starting outside a very small inner area. A hidden bar gives
// an empty rectangle.
RECT ZQWindowScrollBarRect(TWindow* W, int Bar)
{
    RECT in = InnerRect(W);
    int sv = GetSystemMetrics(SM_CXVSCROLL), sh = GetSystemMetrics(SM_CYHSCROLL);
    bool v = W->VScroll.Visible, h = W->HScroll.Visible;
    if (Bar == SB_VERT && v)
        return Rect(std::max(in.left, in.right - sv), in.top, in.right,
                    h ? std::max(in.top, in.bottom - sh) : in.bottom);
    if (Bar == SB_HORZ && h)
        return Rect(in.left, std::max(in.top, in.bottom - sh),
                    v ? std::max(in.left, in.right - sv) : in.right, in.bottom);
    return RECT{};
}

LRESULT ZQDefNcCalcSize(TWindow* W, WPARAM, LPARAM LParam)
{
    // On entry this is the window rectangle, on return the client rectangle. NCCALCSIZE_PARAMS
    // begins with the same RECT, so the cast suits both forms of the message.
    RECT* r = reinterpret_cast<RECT*>(LParam);
    // The size comes from W and only the origin from *r, so W must already have its new size here.
    RECT inner = InnerRect(W);
    if (W->VScroll.Visible)
        inner.right -= GetSystemMetrics(SM_CXVSCROLL);
    if (W->HScroll.Visible)
        inner.bottom -= GetSystemMetrics(SM_CYHSCROLL);
    // A window smaller than its frame and bars gets an empty client area, never an inverted one.
    inner.right = std::max(inner.left, inner.right);
    inner.bottom = std::max(inner.top, inner.bottom);
    RECT out{r->left + inner.left, r->top + inner.top, r->left + inner.right, r->top + inner.bottom};
    *r = out;
    return 0;
}

LRESULT ZQDefNcHitTest(TWindow* W, POINT ScreenPt)
{
    RECT wr = ZQWindowRectOnScreen(W);
    POINT p{ScreenPt.x - wr.left, ScreenPt.y - wr.top};
    if (!In(Rect(0, 0, W->Width(), W->Height()), p))
        return HTNOWHERE;
    if (In(W->ClientRect, p))
        return HTCLIENT;
    if (In(ZQWindowScrollBarRect(W, SB_VERT), p))
        return HTVSCROLL;
    if (In(ZQWindowScrollBarRect(W, SB_HORZ), p))
        return HTHSCROLL;
    // The close button lies inside the caption, so it has to be tested first.
    if (In(CloseButtonRect(W), p))
        return HTCLOSE;
    if (In(CaptionRect(W), p))
        return HTCAPTION;
    if ((W->Style & WS_THICKFRAME) && !W->IsChild()) {
        int f = FrameWidth(W), corner = GetSystemMetrics(SM_CYCAPTION);
        bool left = p.x < f, right = p.x >= W->Width() - f, top = p.y < f, bottom = p.y >= W->Height() - f;
        bool nearLeft = p.x < corner, nearRight = p.x >= W->Width() - corner;
        bool nearTop = p.y < corner, nearBottom = p.y >= W->Height() - corner;
        // Corners come before sides and reach a caption height along each side. With a frame of 4
        // and a reach of 19, the point (10, 2) is HTTOPLEFT but (50, 2) is HTTOP.
        if ((top && nearLeft) || (left && nearTop))
            return HTTOPLEFT;
        if ((top && nearRight) || (right && nearTop))
            return HTTOPRIGHT;
        if ((bottom && nearLeft) || (left && nearBottom))
            return HTBOTTOMLEFT;
        if ((bottom && nearRight) || (right && nearBottom))
            return HTBOTTOMRIGHT;
        if (left)
            return HTLEFT;
        if (right)
            return HTRIGHT;
        if (top)
            return HTTOP;
        if (bottom)
            return HTBOTTOM;
    }
    // What remains is a frame that cannot be sized, the client edge, or the square between two
    // scroll bars.
    return HTBORDER;
}

void ZQDefNcPaint(TWindow* W)
{
    if (!ZQIsShown(W))
        return;
    HDC dc = GetWindowDC(W->Handle);
    RECT r = Rect(0, 0, W->Width(), W->Height());
    int f = FrameWidth(W);
    if ((W->Style & (WS_THICKFRAME | WS_DLGFRAME)) || (W->ExStyle & WS_EX_DLGMODALFRAME)) {
        // A raised two-pixel edge, then face-coloured pixels up to the frame width.
        RECT e = r;
        DrawEdge(dc, &e, EDGE_RAISED, BF_RECT | BF_ADJUST);
        // DrawEdge has already moved the rectangle in by two, so a frame of 4 gets two more rings.
        for (int i = 2; i < f; ++i) {
            HBRUSH b = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
            FrameRect(dc, &e, b);
            DeleteObject(b);
            InflateRect(&e, -1, -1);
        }
        r = e;
    } else if (W->Style & WS_BORDER) {
        HBRUSH b = CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME));
        FrameRect(dc, &r, b);
        DeleteObject(b);
        InflateRect(&r, -1, -1);
    }
    if (HasCaption(W))
        DrawCaption(W, dc);
    RECT edge = InnerRect(W);
    // Growing the inner area by the edge width gives the edge's outer bounds, just inside frame
    // and caption.
    InflateRect(&edge, EdgeWidth(W), EdgeWidth(W));
    if (W->ExStyle & WS_EX_CLIENTEDGE)
        DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
    else if (W->ExStyle & WS_EX_STATICEDGE)
        DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
    if (W->VScroll.Visible || W->HScroll.Visible)
        ZQPaintWindowScrollBars(W, dc);
    if (W->VScroll.Visible && W->HScroll.Visible) {
        RECT v = ZQWindowScrollBarRect(W, SB_VERT), h = ZQWindowScrollBarRect(W, SB_HORZ);
        FillSolid(dc, Rect(v.left, h.top, v.right, h.bottom), GetSysColor(COLOR_BTNFACE));
    }
    ReleaseDC(W->Handle, dc);
}

// Non-client mouse messages of the default window procedure.
LRESULT ZQDefNcMouse(TWindow* W, UINT Msg, WPARAM Hit, POINT ScreenPt)
{
    switch (Msg) {
    case WM_NCLBUTTONDOWN:
        if (Hit == HTVSCROLL || Hit == HTHSCROLL) {
            ZQWindowScrollBarMouse(W, Msg, ScreenPt);
            return 0;
        }
        // The sizing codes from HTLEFT to HTBOTTOMRIGHT are consecutive, so a range test covers
        // all eight.
        if (!W->IsChild() && (Hit == HTCAPTION || (Hit >= HTLEFT && Hit <= HTBOTTOMRIGHT)))
            StartFrameTracking(W, LRESULT(Hit), ScreenPt);
        return 0;
    case WM_NCLBUTTONUP:
        // Closing happens on release, so a press on the button has no effect by itself.
        if (Hit == HTCLOSE)
            SendMessage(W->Handle, WM_SYSCOMMAND, 0xF060 /* SC_CLOSE */, 0);
        return 0;
    case WM_NCLBUTTONDBLCLK:
        // Passed on as a plain press, so that rapid clicks on a scroll bar all count.
        if (Hit == HTVSCROLL || Hit == HTHSCROLL)
            ZQWindowScrollBarMouse(W, WM_NCLBUTTONDOWN, ScreenPt);
        return 0;
    }
    return 0;
}
