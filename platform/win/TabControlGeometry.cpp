// Where the tab control's tabs, arrows and display area lie. Painting, hit testing and
// TCM_GETITEMRECT/TCM_ADJUSTRECT all use these, so that what is drawn is what is hit.
#include "platform/win/TabControlState.h"

namespace {
// Space between the page frame and the display area, on every side.
constexpr int DisplayMargin = 4;
// TabFace in the painting code steps over an image by the same 3 pixels as a literal, so the two
// must change together.
constexpr int ImageGap = 3;

// Measures with the control's own font, and puts the old font back before the context is released.
int TextWidth(const TTabControlState& S, const std::string& Text)
{
    HDC dc = GetDC(S.Wnd);
    HGDIOBJ old = SelectObject(dc, TabControlFont(S));
    SIZE size{};
    GetTextExtentPoint32(dc, Text.c_str(), int(Text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(S.Wnd, dc);
    return size.cx;
}

int ItemWidth(const TTabControlState& S, const TTabItem& Item)
{
    // Measured on first need and kept in the item, even through a const reference, until a new
    // text or font resets it to -1.
    if (Item.TextWidth < 0)
        Item.TextWidth = TextWidth(S, Item.Text);
    int w = 2 * TabPadX + Item.TextWidth;
    if (S.Images && Item.Image >= 0)
        w += S.Images->ImageSize().cx + ImageGap;
    return w;
}

int ClientWidth(const TTabControlState& S)
{
    RECT r{};
    GetClientRect(S.Wnd, &r);
    return r.right;
}

int TotalWidth(const TTabControlState& S)
{
    int w = 0;
    for (const TTabItem& item : S.Items)
        w += ItemWidth(S, item);
    return w;
}
} // namespace

// Index must be valid; neither this nor TabItemRect checks it.
int TabItemWidth(const TTabControlState& S, int Index)
{
    return ItemWidth(S, S.Items[size_t(Index)]);
}

int TabItemHeight(const TTabControlState& S)
{
    HDC dc = GetDC(S.Wnd);
    HGDIOBJ old = SelectObject(dc, TabControlFont(S));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(S.Wnd, dc);
    // A font 13 high gives 19; images 16 high then raise the row to 20.
    int h = tm.tmHeight + 6;
    if (S.Images)
        h = std::max(h, int(S.Images->ImageSize().cy) + 4);
    return h;
}

int TabRowBottom(const TTabControlState& S)
{
    return TabRowTop + TabItemHeight(S);
}

// The row starts at x = 2 with tab First; tabs scrolled off lie to the left of it. With widths 50
// and 60 and First at 1, tab 0 starts at -48 and tab 1 at 2.
RECT TabItemRect(const TTabControlState& S, int Index)
{
    int x = 2;
    for (int i = 0; i < S.First && i < int(S.Items.size()); ++i)
        x -= ItemWidth(S, S.Items[size_t(i)]);
    for (int i = 0; i < Index; ++i)
        x += ItemWidth(S, S.Items[size_t(i)]);
    return RECT{x, TabRowTop, x + ItemWidth(S, S.Items[size_t(Index)]), TabRowBottom(S)};
}

bool TabRowFits(const TTabControlState& S)
{
    return (GetWindowLong(S.Wnd, GWL_STYLE) & TCS_MULTILINE) || 2 + TotalWidth(S) <= ClientWidth(S) - 2;
}

bool TabNeedsArrows(const TTabControlState& S)
{
    if (GetWindowLong(S.Wnd, GWL_STYLE) & TCS_MULTILINE)
        return false;
    // A scrolled row keeps its arrows even if the tabs would fit, so the user can get back to the
    // first tab.
    return S.First > 0 || !TabRowFits(S);
}

RECT TabArrowRect(const TTabControlState& S, bool Right)
{
    // The arrows are squares side by side at the right end. For a client width of 200 and a tab
    // height of 20, they span 164 to 182 and 182 to 200, and TabRowLimit is 162.
    int a = TabItemHeight(S) - 2;
    int right = ClientWidth(S) - (Right ? 0 : a);
    return RECT{right - a, TabRowTop, right, TabRowTop + a};
}

int TabRowLimit(const TTabControlState& S)
{
    if (TabNeedsArrows(S))
        return TabArrowRect(S, false).left - 2;
    return ClientWidth(S);
}

bool TabCanScrollRight(const TTabControlState& S)
{
    return !S.Items.empty() && TabItemRect(S, int(S.Items.size()) - 1).right > TabRowLimit(S);
}

int TabHitTest(const TTabControlState& S, POINT Pt)
{
    // The hidden part of a tab cut off at the limit does not count as a hit.
    if (Pt.x >= TabRowLimit(S))
        return -1;
    for (int i = S.First; i < int(S.Items.size()); ++i) {
        RECT r = TabItemRect(S, i);
        if (PtInRect(&r, Pt))
            return i;
    }
    return -1;
}

// Larger turns a display area into the window around it; otherwise the reverse. With the row
// bottom at 22, a 200 by 100 window at the origin gives 4, 26, 196, 96, and Larger turns that
// back.
RECT TabDisplayRect(const TTabControlState& S, RECT Window, bool Larger)
{
    int top = TabRowBottom(S) + DisplayMargin;
    if (Larger)
        return RECT{Window.left - DisplayMargin, Window.top - top, Window.right + DisplayMargin,
                    Window.bottom + DisplayMargin};
    return RECT{Window.left + DisplayMargin, Window.top + top, Window.right - DisplayMargin,
                Window.bottom - DisplayMargin};
}
