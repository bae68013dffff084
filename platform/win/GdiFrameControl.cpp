// DrawFrameControl: push buttons, check boxes, radio buttons, scroll arrows, size grips, caption and
// menu glyphs, in the classic look. Every glyph is built from whole-pixel bars so it stays crisp at
// any size.
#include <algorithm>
#include <cmath>

#include "platform/win/Gdi.h"

namespace {

void Bar(HDC Dc, int L, int T, int R, int B, int Color)
{
    RECT r{L, T, R, B};
    FillRect(Dc, &r, GetSysColorBrush(Color));
}

void Deflate(RECT& R)
{
    R = RECT{R.left + 1, R.top + 1, R.right - 1, R.bottom - 1};
}

// A square of side S centred in R.
RECT CentredSquare(const RECT& R, int& S)
{
    S = std::min(R.right - R.left, R.bottom - R.top);
    int x = R.left + (R.right - R.left - S) / 2, y = R.top + (R.bottom - R.top - S) / 2;
    return RECT{x, y, x + S, y + S};
}

// The classic check mark in a G x G box: a V of one-pixel columns, each V+1 pixels tall, whose
// short arm ends V columns from the left.
void CheckMark(HDC Dc, int X, int Y, int G, int Color)
{
    int v = (2 * G + 3) / 7, t = v + 1, a = G - 1 - 2 * v;
    for (int c = 0; c < G; ++c) {
        int top = c <= v ? a + c : a + v - (c - v);
        Bar(Dc, X + c, Y + top, X + c + 1, Y + top + t, Color);
    }
}

// Pixels [A, B) of row Y inside the disc of diameter D (relative to its box).
bool DiscRow(int D, int Y, int& A, int& B)
{
    double r = D / 2.0, dy = (Y + 0.5 - r) / r;
    if (D <= 0 || dy * dy >= 1)
        return false;
    double hw = r * std::sqrt(1 - dy * dy);
    A = std::max(0, int(std::ceil(r - hw - 0.5)));
    B = std::min(D, int(std::floor(r + hw - 0.5)) + 1);
    return A < B;
}

void Disc(HDC Dc, int X, int Y, int D, int Color)
{
    for (int y = 0; y < D; ++y) {
        int a, b;
        if (DiscRow(D, y, a, b))
            Bar(Dc, X + a, Y + y, X + b, Y + y + 1, Color);
    }
}

// The one-pixel outline of a disc, top-left of the anti-diagonal in one colour, the rest in another.
void DiscRing(HDC Dc, int X, int Y, int D, int TopLeft, int BottomRight)
{
    for (int y = 0; y < D; ++y) {
        int a, b, pa, pb, na, nb;
        if (!DiscRow(D, y, a, b))
            continue;
        int ia = a + 1, ib = b - 1;
        if (DiscRow(D, y - 1, pa, pb) && DiscRow(D, y + 1, na, nb)) {
            ia = std::max({ia, pa, na});
            ib = std::min({ib, pb, nb});
        } else {
            ia = ib = b;
        }
        if (ia >= ib)
            ia = ib = b;
        int split = D - 1 - y;
        for (auto [s, e] : {std::pair{a, ia}, std::pair{ib, b}}) {
            int m = std::clamp(split, s, e);
            if (s < m)
                Bar(Dc, X + s, Y + y, X + m, Y + y + 1, TopLeft);
            if (m < e)
                Bar(Dc, X + m, Y + y, X + e, Y + y + 1, BottomRight);
        }
    }
}

enum TArrow { arUp, arDown, arLeft, arRight };

// A filled triangle of height H (base 2H - 1) centred in R.
void Arrow(HDC Dc, const RECT& R, TArrow Dir, int H, int Color)
{
    int base = 2 * H - 1;
    bool vertical = Dir == arUp || Dir == arDown;
    int bw = vertical ? base : H, bh = vertical ? H : base;
    int x = R.left + (R.right - R.left - bw) / 2, y = R.top + (R.bottom - R.top - bh) / 2;
    for (int i = 0; i < H; ++i) {
        int half = (Dir == arUp || Dir == arLeft) ? i : H - 1 - i;
        if (vertical)
            Bar(Dc, x + H - 1 - half, y + i, x + H + half, y + i + 1, Color);
        else
            Bar(Dc, x + i, y + H - 1 - half, x + i + 1, y + H + half, Color);
    }
}

int ArrowHeight(const RECT& R)
{
    return std::max(2, std::min(R.right - R.left, R.bottom - R.top) / 4);
}

// A glyph drawn normally, or embossed (highlight offset by one, shadow on top) when inactive.
template <class F> void Glyph(UINT State, int Color, F Draw)
{
    if (State & DFCS_INACTIVE) {
        Draw(1, COLOR_BTNHIGHLIGHT);
        Draw(0, COLOR_BTNSHADOW);
    } else {
        Draw(0, Color);
    }
}

HBRUSH CheckedFaceBrush()
{
    // The dither of a latched button: face and highlight pixels alternating.
    static HBRUSH brush = nullptr;
    if (!brush) {
        auto px = [](int C) {
            COLORREF c = GetSysColor(C);
            return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) |
                   GetBValue(c);
        };
        uint32_t bits[4] = {px(COLOR_BTNHIGHLIGHT), px(COLOR_BTNFACE), px(COLOR_BTNFACE),
                            px(COLOR_BTNHIGHLIGHT)};
        HBITMAP bmp = CreateBitmap(2, 2, 1, 32, bits);
        brush = CreatePatternBrush(bmp);
        DeleteObject(bmp);
    }
    return brush;
}

// The body of a button: raised, pushed (sunken) or flat; answers the rect inside it.
RECT ButtonBody(HDC Dc, RECT R, UINT State, bool Soft)
{
    UINT soft = Soft ? BF_SOFT : 0;
    if (State & (DFCS_FLAT | DFCS_MONO)) {
        FrameRect(Dc, &R, GetSysColorBrush((State & DFCS_MONO) ? COLOR_WINDOWFRAME : COLOR_BTNSHADOW));
        Deflate(R);
        FillRect(Dc, &R, GetSysColorBrush(COLOR_BTNFACE));
        return R;
    }
    if (State & (DFCS_PUSHED | DFCS_CHECKED)) {
        DrawEdge(Dc, &R, EDGE_SUNKEN, BF_RECT | BF_ADJUST | soft);
        bool latched = (State & DFCS_CHECKED) && !(State & DFCS_PUSHED);
        FillRect(Dc, &R, latched ? CheckedFaceBrush() : GetSysColorBrush(COLOR_BTNFACE));
        return R;
    }
    DrawEdge(Dc, &R, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST | soft);
    return R;
}

void CheckBox(HDC Dc, const RECT& R, UINT State)
{
    int s;
    RECT box = CentredSquare(R, s);
    if (s <= 0)
        return;
    RECT inside = box;
    if (State & (DFCS_FLAT | DFCS_MONO)) {
        FrameRect(Dc, &inside, GetSysColorBrush((State & DFCS_MONO) ? COLOR_WINDOWFRAME : COLOR_BTNSHADOW));
        Deflate(inside);
    } else {
        DrawEdge(Dc, &inside, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    }
    bool grey =
        (State & (DFCS_PUSHED | DFCS_INACTIVE)) || ((State & DFCS_BUTTON3STATE) && (State & DFCS_CHECKED));
    FillRect(Dc, &inside, GetSysColorBrush(grey ? COLOR_BTNFACE : COLOR_WINDOW));
    if (!(State & DFCS_CHECKED))
        return;
    int g = std::max(3, s - 6);
    int color = (State & (DFCS_INACTIVE | DFCS_BUTTON3STATE)) ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT;
    CheckMark(Dc, box.left + (s - g) / 2, box.top + (s - g) / 2, g, color);
}

void RadioButton(HDC Dc, const RECT& R, UINT State)
{
    int s;
    RECT box = CentredSquare(R, s);
    if (s <= 0)
        return;
    if ((State & 0x1F) == DFCS_BUTTONRADIOMASK) {
        Disc(Dc, box.left, box.top, s, COLOR_WINDOWTEXT);
        return;
    }
    int fill = (State & (DFCS_PUSHED | DFCS_INACTIVE)) ? COLOR_BTNFACE : COLOR_WINDOW;
    if (State & (DFCS_FLAT | DFCS_MONO)) {
        int edge = (State & DFCS_MONO) ? COLOR_WINDOWFRAME : COLOR_BTNSHADOW;
        Disc(Dc, box.left, box.top, s, edge);
        Disc(Dc, box.left + 1, box.top + 1, s - 2, fill);
    } else {
        Disc(Dc, box.left + 2, box.top + 2, s - 4, fill);
        DiscRing(Dc, box.left, box.top, s, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
        DiscRing(Dc, box.left + 1, box.top + 1, s - 2, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
        // The inner ring leaves gaps next to the outer one on the diagonals; the fill covers them.
    }
    if (State & DFCS_CHECKED) {
        int d = std::max(2, s / 3);
        int o = (s - d) / 2;
        Disc(Dc, box.left + o, box.top + o, d, (State & DFCS_INACTIVE) ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT);
    }
}

void SizeGrip(HDC Dc, const RECT& R, UINT State)
{
    if (!(State & DFCS_TRANSPARENT))
        FillRect(Dc, &R, GetSysColorBrush(COLOR_BTNFACE));
    int s = std::min(R.right - R.left, R.bottom - R.top);
    bool right = (State & DFCS_SCROLLSIZEGRIPRIGHT) != 0;
    // Diagonal lines from the corner, in steps of four: a highlight line, then two shadow lines.
    for (int d = 1; d < s - 1 && d <= 12; ++d) {
        int kind = d % 4;
        if (kind == 0)
            continue;
        int color = kind == 1 ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW;
        for (int i = 0; i < d; ++i) {
            int y = R.bottom - 1 - i;
            int x = right ? R.left + (d - 1 - i) : R.right - 1 - (d - 1 - i);
            Bar(Dc, x, y, x + 1, y + 1, color);
        }
    }
}

void CaptionGlyph(HDC Dc, const RECT& R, UINT Kind, int Dx, int Color)
{
    int s = std::min(R.right - R.left, R.bottom - R.top);
    int g = std::max(4, s - 6 - ((s - 6) % 2 == 0 ? 0 : 1));
    int x = R.left + (R.right - R.left - g) / 2 + Dx, y = R.top + (R.bottom - R.top - g) / 2 + Dx;
    switch (Kind) {
    case DFCS_CAPTIONCLOSE:
        // Two-pixel diagonals crossing in the middle.
        for (int i = 0; i < g; ++i) {
            Bar(Dc, x + i, y + i, x + i + 2, y + i + 1, Color);
            Bar(Dc, x + g - 1 - i, y + i, x + g + 1 - i, y + i + 1, Color);
        }
        break;
    case DFCS_CAPTIONMIN: Bar(Dc, x, y + g - 2, x + g - 2, y + g, Color); break;
    case DFCS_CAPTIONMAX: {
        RECT f{x, y, x + g, y + g};
        FrameRect(Dc, &f, GetSysColorBrush(Color));
        Bar(Dc, x, y + 1, x + g, y + 2, Color);
        break;
    }
    case DFCS_CAPTIONRESTORE: {
        int h = g * 2 / 3;
        RECT back{x + g - h, y, x + g, y + h}, front{x, y + g - h, x + h, y + g};
        FrameRect(Dc, &back, GetSysColorBrush(Color));
        Bar(Dc, back.left, back.top + 1, back.right, back.top + 2, Color);
        FillRect(Dc, &front, GetSysColorBrush(COLOR_BTNFACE));
        FrameRect(Dc, &front, GetSysColorBrush(Color));
        Bar(Dc, front.left, front.top + 1, front.right, front.top + 2, Color);
        break;
    }
    default: break;
    }
}

} // namespace

BOOL DrawFrameControl(HDC Dc, RECT* Rect, UINT Type, UINT State)
{
    if (!Rect)
        return FALSE;
    RECT r = *Rect;
    UINT kind = State & 0x1F;
    switch (Type) {
    case DFC_BUTTON:
        if (kind == DFCS_BUTTONPUSH) {
            RECT inside = ButtonBody(Dc, r, State, true);
            if (State & DFCS_ADJUSTRECT)
                *Rect = inside;
        } else if (kind & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE | DFCS_BUTTONRADIOMASK)) {
            RadioButton(Dc, r, State);
        } else {
            CheckBox(Dc, r, State);
        }
        return TRUE;
    case DFC_SCROLL: {
        if (kind == DFCS_SCROLLSIZEGRIP || kind == DFCS_SCROLLSIZEGRIPRIGHT) {
            SizeGrip(Dc, r, State);
            return TRUE;
        }
        ButtonBody(Dc, r, State & ~DFCS_CHECKED, false);
        int shift = (State & DFCS_PUSHED) ? 1 : 0;
        TArrow dir = kind == DFCS_SCROLLUP      ? arUp
                     : kind == DFCS_SCROLLLEFT  ? arLeft
                     : kind == DFCS_SCROLLRIGHT ? arRight
                                                : arDown; // DFCS_SCROLLDOWN, DFCS_SCROLLCOMBOBOX
        int h = ArrowHeight(r);
        Glyph(State, COLOR_BTNTEXT, [&](int Dx, int Color) {
            RECT g{r.left + shift + Dx, r.top + shift + Dx, r.right + shift + Dx, r.bottom + shift + Dx};
            Arrow(Dc, g, dir, h, Color);
        });
        return TRUE;
    }
    case DFC_CAPTION: {
        ButtonBody(Dc, r, State & ~DFCS_CHECKED, false);
        int shift = (State & DFCS_PUSHED) ? 1 : 0;
        Glyph(State, COLOR_BTNTEXT, [&](int Dx, int Color) { CaptionGlyph(Dc, r, kind, shift + Dx, Color); });
        return TRUE;
    }
    case DFC_MENU: {
        // Menu glyphs are drawn in the menu text colour on whatever is there.
        int s;
        RECT box = CentredSquare(r, s);
        if (kind == DFCS_MENUCHECK) {
            int g = std::max(3, s - 6);
            CheckMark(Dc, box.left + (s - g) / 2, box.top + (s - g) / 2, g, COLOR_MENUTEXT);
        } else if (kind == DFCS_MENUBULLET) {
            int d = std::max(2, s / 3);
            Disc(Dc, box.left + (s - d) / 2, box.top + (s - d) / 2, d, COLOR_MENUTEXT);
        } else {
            Arrow(Dc, r, kind == DFCS_MENUARROWRIGHT ? arLeft : arRight, ArrowHeight(r), COLOR_MENUTEXT);
        }
        return TRUE;
    }
    default: return FALSE;
    }
}
