// How the tab control looks: a raised frame around the page area and a raised outline round each
// tab, open at its foot. The selected tab stands two pixels taller and wider than the others and
// its foot cuts through the frame's top edge, so the tab and its page read as one surface.
#include <algorithm>

#include "platform/win/TabControlState.h"

namespace {
void Line(HDC Dc, int Left, int Top, int Right, int Bottom, int SysColor)
{
    RECT r{Left, Top, Right, Bottom};
    if (r.right > r.left && r.bottom > r.top)
        FillRect(Dc, &r, GetSysColorBrush(SysColor));
}

// The outline of a tab: light on the left and top with a bevelled corner, shadows on the right.
void TabOutline(HDC Dc, RECT R)
{
    Line(Dc, R.left, R.top + 2, R.left + 1, R.bottom, COLOR_BTNHIGHLIGHT);
    Line(Dc, R.left + 1, R.top + 1, R.left + 2, R.top + 2, COLOR_BTNHIGHLIGHT);
    Line(Dc, R.left + 2, R.top, R.right - 2, R.top + 1, COLOR_BTNHIGHLIGHT);
    Line(Dc, R.right - 2, R.top + 1, R.right - 1, R.bottom, COLOR_BTNSHADOW);
    Line(Dc, R.right - 1, R.top + 2, R.right, R.bottom, COLOR_3DDKSHADOW);
    Line(Dc, R.right - 2, R.top + 1, R.right - 1, R.top + 2, COLOR_3DDKSHADOW);
}

void TabFace(const TTabControlState& S, HDC Dc, int Index, RECT R, bool Selected)
{
    const TTabItem& item = S.Items[size_t(Index)];
    bool hot = !Selected && Index == S.Hot && (GetWindowLong(S.Wnd, GWL_STYLE) & TCS_HOTTRACK);
    RECT content{R.left + TabPadX, R.top + 1, R.right - TabPadX, R.bottom};
    if (Selected)
        OffsetRect(&content, 0, -1);
    if (S.Images && item.Image >= 0) {
        SIZE is = S.Images->ImageSize();
        int y = content.top + (content.bottom - content.top - is.cy) / 2;
        S.Images->DrawImage(Dc, item.Image, content.left, y, IsWindowEnabled(S.Wnd) != 0);
        content.left += is.cx + 3;
    }
    bool enabled = IsWindowEnabled(S.Wnd) != 0;
    SetTextColor(Dc, GetSysColor(!enabled ? COLOR_GRAYTEXT : hot ? COLOR_HOTLIGHT : COLOR_BTNTEXT));
    DrawText(Dc, item.Text.c_str(), int(item.Text.size()), &content, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (S.Focused && Index == S.Focus) {
        RECT focus{R.left + 3, R.top + 3, R.right - 3, R.bottom - 1};
        if (Selected)
            OffsetRect(&focus, 0, -1);
        DrawFocusRect(Dc, &focus);
    }
}
} // namespace

void TabControlPaint(const TTabControlState& S, HDC Dc)
{
    RECT client{};
    GetClientRect(S.Wnd, &client);
    FillRect(Dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    int rowBottom = TabRowBottom(S);
    RECT frame{0, rowBottom, client.right, client.bottom};
    DrawEdge(Dc, &frame, EDGE_RAISED, BF_RECT);

    HGDIOBJ oldFont = SelectObject(Dc, TabControlFont(S));
    SetBkMode(Dc, TRANSPARENT);
    int limit = TabRowLimit(S);
    for (int i = S.First; i < int(S.Items.size()); ++i) {
        RECT r = TabItemRect(S, i);
        if (r.left >= limit)
            break;
        if (i == S.Cur)
            continue;
        TabOutline(Dc, r);
        TabFace(S, Dc, i, r, false);
    }
    if (S.Cur >= S.First && S.Cur < int(S.Items.size())) {
        RECT r = TabItemRect(S, S.Cur);
        if (r.left < limit) {
            RECT sel{r.left - 2, r.top - 2, r.right + 2, rowBottom + 1};
            RECT inside{sel.left + 1, sel.top + 1, sel.right - 2, rowBottom + 2};
            FillRect(Dc, &inside, GetSysColorBrush(COLOR_BTNFACE));
            TabOutline(Dc, sel);
            TabFace(S, Dc, S.Cur, sel, true);
        }
    }
    SelectObject(Dc, oldFont);

    if (TabNeedsArrows(S)) {
        // Tabs cut off by the arrows end where the row does.
        RECT rest{limit, 0, client.right, rowBottom};
        FillRect(Dc, &rest, GetSysColorBrush(COLOR_BTNFACE));
        RECT left = TabArrowRect(S, false), right = TabArrowRect(S, true);
        DrawFrameControl(Dc, &left, DFC_SCROLL, DFCS_SCROLLLEFT | (S.First > 0 ? 0 : DFCS_INACTIVE));
        DrawFrameControl(Dc, &right, DFC_SCROLL,
                         DFCS_SCROLLRIGHT | (TabCanScrollRight(S) ? 0 : DFCS_INACTIVE));
    }
}
