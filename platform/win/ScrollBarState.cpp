// The rules that change a scroll bar's state, and where a bar's state and rectangle are found.
#include <algorithm>
#include <strings.h>

#include "platform/win/ScrollBarPaint.h"
#include "platform/win/ScrollBarState.h"

namespace {
// A range needs a bar when there is something to scroll: more positions than one page shows.
bool RangeNeeded(const TScrollBarState& S)
{
    return S.Min != S.Max && int64_t(S.Max) - S.Min >= int64_t(S.Page);
}

void Clamp(TScrollBarState& S)
{
    // Wide ranges overflow int arithmetic, hence the 64-bit sums.
    int64_t count = int64_t(S.Max) - S.Min + 1;
    S.Page = UINT(std::min<int64_t>(S.Page, count));
    int64_t maxPos = std::max<int64_t>(S.Min, int64_t(S.Max) - std::max<int64_t>(int64_t(S.Page) - 1, 0));
    S.Pos = int(std::clamp<int64_t>(S.Pos, S.Min, maxPos));
    S.TrackPos = int(std::clamp<int64_t>(S.TrackPos, S.Min, maxPos));
}
} // namespace

const char ZQScrollBarDataKind = 0;

// A control made from a copy of the SCROLLBAR class (a framework control) is one too: the state
// the class's procedure made tells, not the class name.
bool ZQIsScrollBarControl(const TWindow* W)
{
    return W && W->ClassData && W->ClassDataKind == &ZQScrollBarDataKind;
}

TScrollBarState* ZQScrollBarStateOf(TWindow* W, int Bar)
{
    if (!W)
        return nullptr;
    switch (Bar) {
    case SB_HORZ: return &W->HScroll;
    case SB_VERT: return &W->VScroll;
    case SB_CTL: return ZQIsScrollBarControl(W) ? static_cast<TScrollBarState*>(W->ClassData) : nullptr;
    }
    return nullptr;
}

const TScrollBarState* ZQScrollBarState(HWND Wnd, int Bar)
{
    return ZQScrollBarStateOf(ZQWindowOf(Wnd), Bar);
}

bool ZQScrollBarVertical(const TWindow* W, int Bar)
{
    return Bar == SB_CTL ? (W->Style & SBS_VERT) != 0 : Bar == SB_VERT;
}

RECT ZQScrollBarRectOnScreen(TWindow* W, int Bar)
{
    if (Bar == SB_CTL)
        return ZQClientRectOnScreen(W);
    RECT r = ZQWindowScrollBarRect(W, Bar);
    RECT wr = ZQWindowRectOnScreen(W);
    OffsetRect(&r, wr.left, wr.top);
    return r;
}

bool ZQScrollBarUsable(TWindow* W, int Bar)
{
    const TScrollBarState* s = ZQScrollBarStateOf(W, Bar);
    return s && !(W->Style & WS_DISABLED) && s->DisabledArrows != ESB_DISABLE_BOTH;
}

bool ZQScrollArrowDisabled(const TScrollBarState& S, int Code)
{
    return (Code == SB_LINEUP && (S.DisabledArrows & ESB_DISABLE_LTUP)) ||
           (Code == SB_LINEDOWN && (S.DisabledArrows & ESB_DISABLE_RTDN));
}

void ZQApplyScrollInfo(TScrollBarState& S, const SCROLLINFO& Info, bool WindowBar)
{
    if (Info.fMask & SIF_RANGE) {
        S.Min = Info.nMin;
        S.Max = std::max(Info.nMin, Info.nMax); // an inverted range counts as empty
    }
    if (Info.fMask & SIF_PAGE)
        S.Page = Info.nPage;
    if (Info.fMask & SIF_POS)
        S.Pos = Info.nPos;
    Clamp(S);
    // Only calls that touch range or page (or ask about it) decide whether the bar is needed, so
    // that moving the position never makes a bar appear or vanish.
    if (!(Info.fMask & (SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL)))
        return;
    if (RangeNeeded(S)) {
        // Re-enable a bar that an unneeded range disabled; arrows an owner disabled one by one stay.
        if (S.DisabledArrows == ESB_DISABLE_BOTH)
            S.DisabledArrows = ESB_ENABLE_BOTH;
        if (WindowBar)
            S.Visible = true;
    } else if (Info.fMask & SIF_DISABLENOSCROLL) {
        S.DisabledArrows = ESB_DISABLE_BOTH;
        if (WindowBar)
            S.Visible = true;
    } else if (WindowBar) {
        S.Visible = false;
    }
}

bool ZQValidScrollInfoSize(const SCROLLINFO& Info)
{
    // The platform also takes the older record without nTrackPos.
    return Info.cbSize == sizeof(SCROLLINFO) || Info.cbSize == sizeof(SCROLLINFO) - sizeof(int);
}

bool ZQReadScrollInfo(const TScrollBarState& S, SCROLLINFO& Info)
{
    if (!ZQValidScrollInfoSize(Info) || !(Info.fMask & SIF_ALL))
        return false;
    if (Info.fMask & SIF_RANGE) {
        Info.nMin = S.Min;
        Info.nMax = S.Max;
    }
    if (Info.fMask & SIF_PAGE)
        Info.nPage = S.Page;
    if (Info.fMask & SIF_POS)
        Info.nPos = S.Pos;
    if ((Info.fMask & SIF_TRACKPOS) && Info.cbSize == sizeof(SCROLLINFO))
        Info.nTrackPos = S.Tracking ? S.TrackPos : S.Pos;
    return true;
}

bool ZQSetScrollArrows(TScrollBarState& S, UINT Arrows)
{
    Arrows &= ESB_DISABLE_BOTH;
    if (S.DisabledArrows == Arrows)
        return false;
    S.DisabledArrows = Arrows;
    return true;
}

bool ZQScrollBarNotify(HWND Wnd, int Bar, WORD Code, int Pos)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return false;
    UINT msg = ZQScrollBarVertical(w, Bar) ? WM_VSCROLL : WM_HSCROLL;
    if (Bar == SB_CTL)
        SendMessage(GetParent(Wnd), msg, MAKEWPARAM(Code, Pos), reinterpret_cast<LPARAM>(Wnd));
    else
        SendMessage(Wnd, msg, MAKEWPARAM(Code, Pos), 0);
    return IsWindow(Wnd);
}

void ZQRedrawScrollBar(HWND Wnd, int Bar)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return;
    if (Bar == SB_CTL) {
        InvalidateRect(Wnd, nullptr, FALSE);
        return;
    }
    // A window's bar lies in its non-client area; drawing it at once spares repainting the frame.
    if (!ZQIsShown(w) || TRegionData::IsEmptyRect(ZQWindowScrollBarRect(w, Bar)))
        return;
    HDC dc = GetWindowDC(Wnd);
    ZQPaintWindowScrollBar(w, dc, Bar);
    ReleaseDC(Wnd, dc);
}
