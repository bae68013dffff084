// The scroll bar painter. Every bar of the window system, the control and a window's own bars,
// is drawn here, so they all look alike.
#include "platform/win/ScrollBarPaint.h"
#include "platform/win/Gdi.h"
#include "platform/win/ScrollBarTrack.h"

namespace {
uint32_t Pixel(COLORREF c)
{
    return 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

// The platform's track: a pixel checkerboard of two colours.
void FillChecked(HDC Dc, const RECT& R, int Light, int Dark)
{
    if (TRegionData::IsEmptyRect(R))
        return;
    uint32_t a = Pixel(GetSysColor(Light)), b = Pixel(GetSysColor(Dark));
    const uint32_t bits[4] = {a, b, b, a};
    HBITMAP bmp = CreateBitmap(2, 2, 1, 32, bits);
    HBRUSH brush = CreatePatternBrush(bmp);
    FillRect(Dc, &R, brush);
    DeleteObject(brush);
    DeleteObject(bmp);
}

void DrawArrow(HDC Dc, const RECT& R, UINT Kind, bool Inactive, bool Pushed)
{
    if (TRegionData::IsEmptyRect(R))
        return;
    RECT r = R;
    DrawFrameControl(Dc, &r, DFC_SCROLL, Kind | (Inactive ? DFCS_INACTIVE : 0) | (Pushed ? DFCS_PUSHED : 0));
}

void DrawThumb(HDC Dc, const RECT& R)
{
    RECT r = R;
    FillRect(Dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(Dc, &r, EDGE_RAISED, BF_RECT);
}
} // namespace

void ZQDrawScrollBar(HDC Dc, const RECT& R, bool Vertical, const TScrollBarState& S, int PressedPart,
                     bool Enabled)
{
    TZQScrollBarParts p = ZQScrollBarParts(R, Vertical, S);
    bool active = Enabled && S.DisabledArrows != ESB_DISABLE_BOTH;
    DrawArrow(Dc, p.LineUp, Vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT,
              !active || (S.DisabledArrows & ESB_DISABLE_LTUP), PressedPart == zsbLineUp);
    DrawArrow(Dc, p.LineDown, Vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT,
              !active || (S.DisabledArrows & ESB_DISABLE_RTDN), PressedPart == zsbLineDown);
    if (!active || TRegionData::IsEmptyRect(p.Thumb)) {
        FillChecked(Dc, p.Track, COLOR_BTNHIGHLIGHT, COLOR_SCROLLBAR);
        return;
    }
    // A held page area turns dark, so the user sees which way the bar pages.
    auto page = [&](const RECT& r, int part) {
        FillChecked(Dc, r, PressedPart == part ? COLOR_3DDKSHADOW : COLOR_BTNHIGHLIGHT, COLOR_SCROLLBAR);
    };
    page(p.PageUp, zsbPageUp);
    page(p.PageDown, zsbPageDown);
    DrawThumb(Dc, p.Thumb);
}

void ZQPaintWindowScrollBar(TWindow* W, HDC WindowDc, int Bar)
{
    RECT r = ZQWindowScrollBarRect(W, Bar);
    if (TRegionData::IsEmptyRect(r))
        return;
    const TScrollBarState& s = Bar == SB_VERT ? W->VScroll : W->HScroll;
    ZQDrawScrollBar(WindowDc, r, Bar == SB_VERT, s, ZQScrollBarPushedPart(W->Handle, Bar),
                    !(W->Style & WS_DISABLED));
}
