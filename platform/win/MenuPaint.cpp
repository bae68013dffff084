// Geometry and painting of the menu bar and of popup menus. Hit testing and painting share the
// item rectangles computed here.
#include <algorithm>
#include <cstdio>

#include "platform/win/DisabledText.h"
#include "platform/win/Gdi.h"
#include "platform/win/MenuObject.h"

namespace {
// Turns menus into item rectangles and then into pixels. Both rectangle functions add an entry for
// each item, in item order, so one index serves the rectangles and Items alike. Text is measured
// with the same cached font that painting selects, which keeps widths and drawing in step. For a
// popup, the total size is worked out first and the items take their width from it. A stale menu
// handle yields empty results.
struct TMenuFontCache
{
    HFONT Font = nullptr;
    int PixelsPerInch = 0;
};

TMenuFontCache& FontCache()
{
    static TMenuFontCache c;
    return c;
}

// A memory DC with the menu font selected, for measuring.
class TMeasureDC
{
public:
    TMeasureDC() : FDc(CreateCompatibleDC(nullptr)) { FOld = SelectObject(FDc, ZQMenuFont()); }
    ~TMeasureDC()
    {
        // The old font goes back before the DC is deleted, so the shared font is left free for
        // ZQMenuFont to delete later.
        SelectObject(FDc, FOld);
        DeleteDC(FDc);
    }
    // A copy would delete the same DC twice.
    TMeasureDC(const TMeasureDC&) = delete;
    TMeasureDC& operator=(const TMeasureDC&) = delete;
    HDC Dc() const { return FDc; }

private:
    HDC FDc;
    HGDIOBJ FOld;
};

// The caption (before a tab) and the shortcut text (after it).
std::string CaptionPart(const std::string& Text)
{
    // Without a tab, find returns npos and substr keeps the whole text. "Open\tCtrl+O" splits into
    // "Open" and "Ctrl+O".
    return Text.substr(0, Text.find('\t'));
}

std::string ShortCutPart(const std::string& Text)
{
    size_t tab = Text.find('\t');
    // The npos test is needed: npos + 1 wraps to 0 and would return the whole caption as a
    // shortcut.
    return tab == std::string::npos ? std::string() : Text.substr(tab + 1);
}

// Prefix must match how the text is drawn later: with it, a single & marks the accelerator and
// adds no width.
SIZE TextSize(HDC Dc, const std::string& Text, bool Prefix)
{
    RECT r{0, 0, 0, 0};
    if (!Text.empty())
        DrawText(Dc, Text.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE | (Prefix ? 0 : DT_NOPREFIX));
    return SIZE{r.right - r.left, r.bottom - r.top};
}

int BarItemPadding()
{
    return ZQScaleToScreen(7);
}

int PopupBorder()
{
    return 3; // a raised two-pixel edge and one pixel of face
}

int ItemHeight(HDC Dc)
{
    TEXTMETRIC tm{};
    GetTextMetrics(Dc, &tm);
    // With a scale of one, a font 13 high gives the minimum row of 19, and one 16 high gives 22.
    return std::max(int(tm.tmHeight) + ZQScaleToScreen(6), ZQScaleToScreen(19));
}

int SeparatorHeight()
{
    return ZQScaleToScreen(8);
}

void Fill(HDC Dc, const RECT& R, int SysColor)
{
    FillRect(Dc, &R, GetSysColorBrush(SysColor));
}

void DrawItemText(HDC Dc, const std::string& Text, RECT R, UINT Align, bool Enabled, bool Hot)
{
    UINT fmt = DT_SINGLELINE | DT_VCENTER | Align;
    // Keeps the highlight already filled in behind the letters.
    SetBkMode(Dc, TRANSPARENT);
    if (Enabled) {
        SetTextColor(Dc, GetSysColor(Hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
        DrawText(Dc, Text.c_str(), -1, &R, fmt);
    } else if (Hot) {
        SetTextColor(Dc, GetSysColor(COLOR_GRAYTEXT));
        DrawText(Dc, Text.c_str(), -1, &R, fmt);
    } else {
        ZQDrawDisabledText(Dc, Text.c_str(), -1, &R, fmt, GetSysColor(COLOR_GRAYTEXT));
    }
}
} // namespace

HFONT ZQMenuFont()
{
    auto& c = FontCache();
    if (c.Font && c.PixelsPerInch == ZQScreenPixelsPerInch())
        return c.Font;
    // The resolution changed, so handles returned earlier die here; callers fetch the font for
    // each use and don't keep it.
    if (c.Font)
        DeleteObject(c.Font);
    LOGFONT lf{};
    // A negative height asks for the character height, without internal leading.
    lf.lfHeight = -ZQScaleToScreen(11);
    lf.lfWeight = FW_NORMAL;
    std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", "Tahoma");
    c.Font = CreateFontIndirect(&lf);
    c.PixelsPerInch = ZQScreenPixelsPerInch();
    return c.Font;
}

std::vector<RECT> ZQMenuBarItemRects(TWindow* W)
{
    std::vector<RECT> rects;
    RECT bar = ZQMenuBarRect(W);
    TMenuData* m = ZQMenuOf(W->Menu);
    if (!m || TRegionData::IsEmptyRect(bar))
        return rects;
    TMeasureDC dc;
    int x = bar.left;
    for (const TMenuItemData& it : m->Items) {
        // Items touch without gaps: a caption 30 wide with padding 7 takes 44, and the next item
        // starts there.
        int w = TextSize(dc.Dc(), CaptionPart(it.Text), true).cx + 2 * BarItemPadding();
        rects.push_back(RECT{x, bar.top, x + w, bar.bottom});
        x += w;
    }
    return rects;
}

std::vector<RECT> ZQPopupItemRects(HMENU Menu)
{
    std::vector<RECT> rects;
    TMenuData* m = ZQMenuOf(Menu);
    if (!m)
        return rects;
    SIZE size = ZQPopupMenuSize(Menu);
    TMeasureDC dc;
    int h = ItemHeight(dc.Dc()), b = PopupBorder();
    int y = b;
    for (const TMenuItemData& it : m->Items) {
        int ih = it.IsSeparator() ? SeparatorHeight() : h;
        // Rows of 19, a separator of 8 and 19 again, from border 3, span 3-22, 22-30 and 30-49.
        rects.push_back(RECT{b, y, size.cx - b, y + ih});
        y += ih;
    }
    return rects;
}

SIZE ZQPopupMenuSize(HMENU Menu)
{
    TMenuData* m = ZQMenuOf(Menu);
    if (!m)
        return SIZE{};
    TMeasureDC dc;
    int h = ItemHeight(dc.Dc());
    int textW = 0, shortCutW = 0, height = 0;
    for (const TMenuItemData& it : m->Items) {
        if (it.IsSeparator()) {
            height += SeparatorHeight();
            continue;
        }
        height += h;
        // Captions and shortcuts keep separate maxima, since the widest of each may belong to
        // different items.
        textW = std::max(textW, int(TextSize(dc.Dc(), CaptionPart(it.Text), true).cx));
        shortCutW = std::max(shortCutW, int(TextSize(dc.Dc(), ShortCutPart(it.Text), false).cx));
    }
    // Check column, caption, a gap and the shortcuts, the submenu arrow column.
    int width = h + textW + (shortCutW ? ZQScaleToScreen(24) + shortCutW : 0) + h;
    // An empty menu still gets a visible window: with rows of 19 and no scaling, 86 by 15.
    return SIZE{std::max(width, ZQScaleToScreen(80)) + 2 * PopupBorder(),
                std::max(height, h / 2) + 2 * PopupBorder()};
}

void ZQPaintMenuBar(TWindow* W, HDC Dc)
{
    RECT bar = ZQMenuBarRect(W);
    TMenuData* m = ZQMenuOf(W->Menu);
    if (!m || TRegionData::IsEmptyRect(bar))
        return;
    Fill(Dc, bar, COLOR_MENU);
    HGDIOBJ old = SelectObject(Dc, ZQMenuFont());
    std::vector<RECT> rects = ZQMenuBarItemRects(W);
    int hot = ZQMenuBarHotItem(W);
    for (size_t i = 0; i < rects.size(); ++i) {
        const TMenuItemData& it = m->Items[i];
        bool isHot = int(i) == hot;
        if (isHot)
            Fill(Dc, rects[i], COLOR_HIGHLIGHT);
        DrawItemText(Dc, CaptionPart(it.Text), rects[i], DT_CENTER, it.IsEnabled(), isHot);
    }
    SelectObject(Dc, old);
}

void ZQPaintPopupMenu(HMENU Menu, int Hot, HDC Dc, const RECT& Client)
{
    TMenuData* m = ZQMenuOf(Menu);
    // Background and edge come before the menu check, so a popup window whose menu is gone still
    // gets painted.
    Fill(Dc, Client, COLOR_MENU);
    RECT edge = Client;
    DrawEdge(Dc, &edge, EDGE_RAISED, BF_RECT);
    if (!m)
        return;
    HGDIOBJ old = SelectObject(Dc, ZQMenuFont());
    std::vector<RECT> rects = ZQPopupItemRects(Menu);
    for (size_t i = 0; i < rects.size(); ++i) {
        const TMenuItemData& it = m->Items[i];
        RECT r = rects[i];
        if (it.IsSeparator()) {
            // Centres the two-pixel line: a row from 22 to 30 gives 25 to 27.
            int mid = (r.top + r.bottom) / 2 - 1;
            RECT line{r.left + 1, mid, r.right - 1, mid + 2};
            DrawEdge(Dc, &line, EDGE_ETCHED, BF_TOP);
            continue;
        }
        bool isHot = int(i) == Hot;
        if (isHot)
            Fill(Dc, r, COLOR_HIGHLIGHT);
        // The check and arrow columns are as wide as the row is high, matching the two h terms in
        // ZQPopupMenuSize.
        int col = r.bottom - r.top;
        if (it.Flags & MF_CHECKED) {
            RECT mark{r.left, r.top, r.left + col, r.bottom};
            DrawFrameControl(Dc, &mark, DFC_MENU,
                             (it.Flags & MFT_RADIOCHECK) ? DFCS_MENUBULLET : DFCS_MENUCHECK);
        }
        // Caption and shortcut share this rectangle from opposite ends; the measured width keeps
        // them apart.
        RECT text{r.left + col, r.top, r.right - col, r.bottom};
        DrawItemText(Dc, CaptionPart(it.Text), text, DT_LEFT, it.IsEnabled(), isHot);
        std::string shortCut = ShortCutPart(it.Text);
        if (!shortCut.empty())
            DrawItemText(Dc, shortCut, text, DT_RIGHT | DT_NOPREFIX, it.IsEnabled(), isHot);
        if (it.SubMenu) {
            RECT arrow{r.right - col, r.top, r.right, r.bottom};
            // A column of 19 shrinks by 4 on each side, leaving an arrow of 11.
            InflateRect(&arrow, -col / 4, -col / 4);
            DrawFrameControl(Dc, &arrow, DFC_MENU, DFCS_MENUARROW);
        }
    }
    SelectObject(Dc, old);
}
