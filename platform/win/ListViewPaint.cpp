// The list view's geometry and painting. Every view lays its items in a grid of equal cells (see
// ListViewState.h); only the cells in the update rectangle are painted, each text with one call.
//
// One report row, left to right: [ state image ][ small image ][ label | sub-item | sub-item ... ]
// One icon cell: the large image centred at the top, the label centred below it (two lines).
// Small-icon and list cells: [ state image ][ small image ][ label ].
#include <algorithm>
#include <cstring>

#include "platform/win/ListViewState.h"

namespace {
// A null list gives 0 by 0, so callers can add the size to a layout sum without testing the handle
// first.
SIZE ListSize(HIMAGELIST L)
{
    SIZE s{0, 0};
    if (L)
        ImageList_GetIconSize(L, reinterpret_cast<int*>(&s.cx), reinterpret_cast<int*>(&s.cy));
    return s;
}

COLORREF Resolve(COLORREF C, int Sys)
{
    return C == TListState::CLR_NONE_LIST ? GetSysColor(Sys) : C;
}

RECT Client(const TListState& S)
{
    RECT c;
    GetClientRect(S.Wnd, &c);
    return c;
}

bool HasStateImages(const TListState& S)
{
    return S.StateImages || (S.ExStyle & LVS_EX_CHECKBOXES);
}

// A real state image list takes precedence over the check box style. The fixed 13 by 13 is the
// room for the box that DrawCheckBox draws when there is no list; with neither, the size is zero
// and adds nothing to row heights or cell widths.
SIZE StateSize(const TListState& S)
{
    if (S.StateImages)
        return ListSize(S.StateImages);
    return (S.ExStyle & LVS_EX_CHECKBOXES) ? SIZE{13, 13} : SIZE{0, 0};
}

// The cell of an item in client coordinates.
RECT CellRect(TListState& S, const TListGrid& G, int Item)
{
    int line = Item / G.PerLine, pos = Item % G.PerLine;
    if (G.ColumnMajor) {
        int x = (line - S.TopLine) * G.CellW;
        return RECT{x, G.Top + pos * G.CellH, x + G.CellW, G.Top + (pos + 1) * G.CellH};
    }
    // Only the report view shifts its cells sideways; ListScrollTo holds XOffset at 0 in the other
    // views.
    int x = pos * G.CellW - (ListView(S) == LVS_REPORT ? S.XOffset : 0);
    int y = G.Top + (line - S.TopLine) * G.CellH;
    return RECT{x, y, x + G.CellW, y + G.CellH};
}

// The rectangles are in client coordinates. PaintItem, ListItemRect and ListHitTest all take them
// from PartsOf, so what is drawn and what is hit stay in step.
struct TItemParts
{
    RECT State{}, Icon{}, Label{};
};

// The parts of an item in its cell; the label's width comes from its text, cut to the cell.
TItemParts PartsOf(TListState& S, int Item, const RECT& Cell, const std::string* Text)
{
    TItemParts p;
    int h = Cell.bottom - Cell.top;
    if (ListView(S) == LVS_ICON) {
        SIZE is = ListSize(S.LargeImages);
        // Without large images the icon keeps its usual room, so that labels line up.
        int iw = S.LargeImages ? int(is.cx) : 32, ih = S.LargeImages ? int(is.cy) : 32;
        int cx = (Cell.left + Cell.right) / 2;
        p.Icon = RECT{cx - iw / 2, Cell.top + 2, cx + iw / 2, Cell.top + 2 + ih};
        if (HasStateImages(S)) {
            SIZE ss = StateSize(S);
            p.State = RECT{p.Icon.left - ss.cx, p.Icon.bottom - ss.cy, p.Icon.left, p.Icon.bottom};
        }
        // The label is as wide as its text (two lines at most), centred under the icon.
        int full = Cell.right - Cell.left - 2;
        // The 6 pixels are margin around the text. In a cell 76 wide, full is 74: a 40 pixel text
        // gives a label 46 wide on one line, while a 100 pixel text measures 106 and so gets the
        // full 74 and two lines. A null Text takes the full width and one line.
        int measured = Text ? ListMeasure(S, *Text) + 6 : full;
        int tw = std::min(full, measured);
        int lines = measured > full ? 2 : 1;
        int top = p.Icon.bottom + 2;
        p.Label = RECT{cx - tw / 2, top, cx - tw / 2 + tw,
                       std::min<int>(Cell.bottom - 1, top + lines * S.Metrics.tmHeight + 2)};
        return p;
    }
    int x = Cell.left + 2;
    // The indent is counted in steps of one small image, but at least 16 pixels, so it still shows
    // when there is no image list. Owner-data lists are left out because no stored item is read
    // for them.
    if (ListView(S) == LVS_REPORT && ListValid(S, Item) && !ListOwnerData(S))
        x += S.Items[size_t(Item)].Indent * std::max<int>(16, ListSize(S.SmallImages).cx);
    if (HasStateImages(S)) {
        SIZE ss = StateSize(S);
        p.State = RECT{x, Cell.top + (h - ss.cy) / 2, x + ss.cx, Cell.top + (h - ss.cy) / 2 + ss.cy};
        x += ss.cx + 2;
    }
    if (S.SmallImages) {
        SIZE is = ListSize(S.SmallImages);
        p.Icon = RECT{x, Cell.top + (h - is.cy) / 2, x + is.cx, Cell.top + (h - is.cy) / 2 + is.cy};
        x += is.cx + 2;
    } else {
        // Without images the icon is empty but still holds its x position: the selection bounds
        // and the full-row highlight start at Icon.left, and the hit test compares against
        // Icon.right.
        p.Icon = RECT{x, Cell.top, x, Cell.bottom};
    }
    int right = Cell.right;
    if (ListView(S) == LVS_REPORT)
        right = std::min<int>(right, Cell.left + (S.Columns.empty() ? 0 : S.Columns[0].Width));
    int textRight = right;
    if (Text && ListView(S) != LVS_REPORT)
        textRight = std::min(right, x + ListMeasure(S, *Text) + 6);
    // When the first column is narrower than the indent and images before the label, x lies past
    // the column's edge. The max then gives an empty label rather than one with negative width.
    p.Label = RECT{x, Cell.top, std::max(x, textRight), Cell.bottom};
    return p;
}

// Text, image and state image of one row, asked once for an owner-data or callback row.
struct TRowData
{
    std::string Label;
    int Image = -1;
    UINT State = 0;
};

// Collects what PaintItem needs with at most one LVN_GETDISPINFO. The owner runs code during that
// notification and may delete items or destroy the window, so the caller has to check both again
// before it uses the item.
TRowData RowData(TListState& S, int Item)
{
    TRowData r;
    r.State = ListItemState(S, Item);
    if (!ListOwnerData(S)) {
        const TListItemData& d = S.Items[size_t(Item)];
        r.Image = d.Image;
        // When both text and image are stored, the row is complete and the owner is not asked.
        // Either one being a callback leads to the notification below.
        if (!d.TextCallback && d.Image != I_IMAGECALLBACK) {
            r.Label = d.Texts[0];
            return r;
        }
    }
    char buffer[1024] = "";
    NMLVDISPINFO di;
    di.item.mask = LVIF_TEXT | LVIF_IMAGE | (ListOwnerData(S) ? LVIF_STATE : 0);
    di.item.iItem = Item;
    di.item.pszText = buffer;
    di.item.cchTextMax = int(sizeof buffer);
    di.item.iImage = r.Image;
    di.item.stateMask = LVIS_STATEIMAGEMASK;
    di.item.lParam = ListItemParam(S, Item);
    ListNotify(S, LVN_GETDISPINFO, &di.hdr);
    // The owner may fill the buffer or point pszText at a string of its own. The buffer is read
    // with a bounded length, so a text that fills all 1024 bytes without a terminator does not run
    // past its end.
    if (di.item.pszText && di.item.pszText != LPSTR_TEXTCALLBACK)
        r.Label = di.item.pszText == buffer ? std::string(buffer, strnlen(buffer, sizeof buffer))
                                            : std::string(di.item.pszText);
    // Here only the image was a callback. The stored text replaces whatever the notification left
    // in the label. Validity is tested again because the owner may have removed the item
    // meanwhile.
    if (!ListOwnerData(S) && ListValid(S, Item) && !S.Items[size_t(Item)].TextCallback)
        r.Label = S.Items[size_t(Item)].Texts[0];
    r.Image = di.item.iImage;
    // Only the state image bits come from the owner's answer; selection, focus and the other bits
    // stay as ListItemState gave them.
    if (ListOwnerData(S))
        r.State = (r.State & ~LVIS_STATEIMAGEMASK) | (di.item.state & LVIS_STATEIMAGEMASK);
    return r;
}

void DrawCheckBox(HDC Dc, const RECT& R, bool Checked)
{
    RECT box = R;
    DrawFrameControl(Dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK | (Checked ? DFCS_CHECKED : 0));
}

void DrawStateImage(TListState& S, HDC Dc, const RECT& R, UINT State)
{
    // The state image number sits in bits 12 to 15 and counts from one, with 0 meaning no image.
    // State 0x2000 gives n = 2, which is image 1 of the list, or a checked box when the list view
    // draws its own.
    UINT n = (State & LVIS_STATEIMAGEMASK) >> 12;
    if (n == 0)
        return;
    if (S.StateImages)
        ImageList_Draw(S.StateImages, int(n) - 1, Dc, R.left, R.top, ILD_TRANSPARENT);
    else if (S.ExStyle & LVS_EX_CHECKBOXES)
        DrawCheckBox(Dc, R, n == 2);
}

UINT AlignOf(int Fmt)
{
    switch (Fmt & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: return DT_RIGHT;
    case LVCFMT_CENTER: return DT_CENTER;
    }
    return DT_LEFT;
}

void FillColor(HDC Dc, const RECT& R, COLORREF C)
{
    HBRUSH b = CreateSolidBrush(C);
    FillRect(Dc, &R, b);
    DeleteObject(b);
}

void PaintHeader(TListState& S, HDC Dc, const TListGrid& G)
{
    RECT c = Client(S);
    // The header scrolls with the rows: it starts at the same negative offset that CellRect
    // applies to report cells. x moves on before the visibility test, so skipped columns still
    // count towards the position of the later ones.
    int x = -S.XOffset;
    for (size_t k = 0; k < S.Columns.size(); ++k) {
        const TListColumnData& col = S.Columns[k];
        RECT r{x, 0, x + col.Width, G.Top};
        x += col.Width;
        if (r.right <= 0 || r.left >= c.right)
            continue;
        RECT face = r;
        UINT state = DFCS_BUTTONPUSH | (S.HeaderPressed == int(k) ? DFCS_PUSHED : 0);
        DrawFrameControl(Dc, &face, DFC_BUTTON, state);
        RECT tr{r.left + 6, r.top, r.right - 6, r.bottom};
        if (S.HeaderPressed == int(k))
            OffsetRect(&tr, 1, 1);
        SetBkMode(Dc, TRANSPARENT);
        SetTextColor(Dc, GetSysColor(COLOR_BTNTEXT));
        DrawText(Dc, col.Text.c_str(), int(col.Text.size()), &tr,
                 DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | AlignOf(col.Fmt));
    }
    // The strip right of the last column gets a blank button face, so the header reaches across
    // the whole window.
    if (x < c.right) {
        RECT rest{std::max(0, x), 0, c.right, G.Top};
        DrawFrameControl(Dc, &rest, DFC_BUTTON, DFCS_BUTTONPUSH);
    }
}

// Alive is set to false once the owner has destroyed the window from within a notification, and
// ListPaint then stops. An item that has merely vanished leaves it true, and painting goes on with
// the next one.
void PaintItem(TListState& S, HDC Dc, const TListGrid& G, int Item, bool& Alive)
{
    HWND wnd = S.Wnd;
    DWORD style = ListStyle(S);
    DWORD view = style & LVS_TYPEMASK;
    TRowData row = RowData(S, Item);
    // The window is tested before the item, so ListValid reads S only while the window still
    // exists.
    if (!IsWindow(wnd) || !ListValid(S, Item)) {
        Alive = IsWindow(wnd);
        return;
    }
    RECT cell = CellRect(S, G, Item);
    TItemParts p = PartsOf(S, Item, cell, &row.Label);
    bool selected = (row.State & LVIS_SELECTED) != 0;
    // Without the focus a selection shows only under LVS_SHOWSELALWAYS, and then in the button
    // face colour with normal window text. A drop target is always drawn in the full highlight
    // colours.
    bool showSel = selected && (S.Focused || (style & LVS_SHOWSELALWAYS));
    bool drop = (row.State & LVIS_DROPHILITED) != 0;
    bool highlight = showSel || drop;
    bool fullRow = view == LVS_REPORT && (S.ExStyle & LVS_EX_FULLROWSELECT);
    bool hot = Item == S.Hot && (S.ExStyle & LVS_EX_TRACKSELECT);
    COLORREF text = highlight ? GetSysColor(S.Focused || drop ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT)
                    : hot     ? GetSysColor(COLOR_HOTLIGHT)
                              : Resolve(S.TextColor, COLOR_WINDOWTEXT);
    COLORREF back = GetSysColor(S.Focused || drop ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
    RECT selRect = p.Label;
    if (view == LVS_REPORT) // as wide as the text, within the first column
        selRect.right = std::min<int>(p.Label.right, p.Label.left + ListMeasure(S, row.Label) + 6);
    // The full-row bar starts at the icon, which leaves the state image outside it, and runs to
    // the end of the last column. The focus rectangle at the end of this method uses the same
    // bounds.
    if (fullRow)
        selRect = RECT{p.Icon.left, cell.top, cell.left + ListTotalColumnWidth(S), cell.bottom};
    if (highlight)
        FillColor(Dc, selRect, back);
    else if (S.TextBkColor != TListState::CLR_NONE_LIST)
        FillColor(Dc, p.Label, S.TextBkColor);
    if (HasStateImages(S))
        DrawStateImage(S, Dc, p.State, row.State);
    HIMAGELIST images = view == LVS_ICON ? S.LargeImages : S.SmallImages;
    // A negative index means no image. The overlay bits of the item state have the same position
    // as the overlay index in the ImageList_Draw style, so they pass through without a shift.
    if (images && row.Image >= 0)
        ImageList_Draw(images, row.Image, Dc, p.Icon.left, p.Icon.top,
                       ILD_TRANSPARENT | (row.State & LVIS_OVERLAYMASK));
    SetBkMode(Dc, TRANSPARENT);
    SetTextColor(Dc, text);
    RECT tr{p.Label.left + 2, p.Label.top, p.Label.right - 2, p.Label.bottom};
    UINT fmt = DT_NOPREFIX | DT_END_ELLIPSIS;
    // DT_EDITCONTROL goes with the word break: a last line that would be only partly visible is
    // not drawn at all.
    if (view == LVS_ICON)
        fmt |= DT_CENTER | DT_WORDBREAK | DT_EDITCONTROL;
    else
        fmt |= DT_SINGLELINE | DT_VCENTER |
               (view == LVS_REPORT && !S.Columns.empty() ? AlignOf(S.Columns[0].Fmt) : DT_LEFT);
    // The label is left out while its edit box is open, so the old text does not show around the
    // box.
    if (S.Edit == nullptr || S.EditItem != Item)
        DrawText(Dc, row.Label.c_str(), int(row.Label.size()), &tr, fmt);
    if (view == LVS_REPORT) {
        RECT c = Client(S);
        int x = cell.left + (S.Columns.empty() ? 0 : S.Columns[0].Width);
        for (size_t k = 1; k < S.Columns.size() && x < c.right; ++k) {
            const TListColumnData& col = S.Columns[k];
            RECT sr{x + 6, cell.top, x + col.Width - 6, cell.bottom};
            // x moves on before the test below, so a column scrolled out to the left still shifts
            // those after it. Skipping it also saves asking for its text.
            x += col.Width;
            if (sr.right <= 0)
                continue;
            std::string sub = ListItemText(S, Item, col.SubItem);
            if (!IsWindow(wnd)) {
                Alive = false;
                return;
            }
            // The colour is set again for each sub-item, since the label may have been drawn
            // highlighted or hot. Only a full-row highlight carries its text colour over to the
            // sub-items.
            SetTextColor(Dc, fullRow && highlight ? text : Resolve(S.TextColor, COLOR_WINDOWTEXT));
            DrawText(Dc, sub.c_str(), int(sub.size()), &sr,
                     DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | AlignOf(col.Fmt));
        }
    }
    if (Item == S.Focus && S.Focused && S.Edit == nullptr)
        DrawFocusRect(Dc, &selRect);
}

void PaintGridLines(TListState& S, HDC Dc, const TListGrid& G, const RECT& Clip)
{
    COLORREF c = GetSysColor(COLOR_BTNFACE);
    RECT client = Client(S);
    int x = -S.XOffset;
    // Each line takes the last pixel inside its column, and the horizontal ones below take the
    // last pixel row of a cell. The vertical lines run to the bottom of the clip, past the last
    // item.
    for (const TListColumnData& col : S.Columns) {
        x += col.Width;
        if (x - 1 >= Clip.left && x - 1 < Clip.right)
            FillColor(Dc, RECT{x - 1, std::max<int>(G.Top, Clip.top), x, Clip.bottom}, c);
    }
    int right = std::min<int>(client.right, ListTotalColumnWidth(S) - S.XOffset);
    for (int y = G.Top + G.CellH - 1; y < Clip.bottom; y += G.CellH)
        if (y >= Clip.top)
            FillColor(Dc, RECT{std::max<int>(0, Clip.left), y, std::min<int>(right, Clip.right), y + 1}, c);
}
} // namespace

// Text measuring and row heights depend on this call: it selects the font into MeasureDc for
// ListMeasure and fills the Metrics that the layout reads. Only the handle is kept, so a font
// passed in must outlive its use here. A null font selects the stock GUI font.
void ListApplyFont(TListState& S, HFONT Font)
{
    S.Font = Font ? Font : HFONT(GetStockObject(DEFAULT_GUI_FONT));
    SelectObject(S.MeasureDc, S.Font);
    GetTextMetrics(S.MeasureDc, &S.Metrics);
    ListInvalidateAll(S);
}

int ListMeasure(TListState& S, const std::string& Text)
{
    SIZE sz{0, 0};
    GetTextExtentPoint32(S.MeasureDc, Text.c_str(), int(Text.size()), &sz);
    return sz.cx;
}

// The tallest of text, small image and state image decides. With a text height of 13, 16 pixel
// images and check boxes, the candidates are 17, 18 and 15, so a row is 18 high.
int ListRowHeight(const TListState& S)
{
    int h = S.Metrics.tmHeight + 4;
    h = std::max<int>(h, ListSize(S.SmallImages).cy + 2);
    h = std::max<int>(h, StateSize(S).cy + 2);
    return h;
}

int ListHeaderHeight(const TListState& S)
{
    if (ListView(S) != LVS_REPORT || (ListStyle(S) & LVS_NOCOLUMNHEADER))
        return 0;
    return S.Metrics.tmHeight + 8;
}

int ListTotalColumnWidth(const TListState& S)
{
    int w = 0;
    for (const TListColumnData& c : S.Columns)
        w += c.Width;
    return w;
}

// Works the grid out afresh from the window size, font, images, columns and item count. Nothing is
// cached, so a grid should not be kept across a change to any of these.
TListGrid ListLayout(TListState& S)
{
    TListGrid g;
    RECT c = Client(S);
    int n = ListCount(S);
    DWORD view = ListView(S);
    g.Top = ListHeaderHeight(S);
    switch (view) {
    case LVS_REPORT:
        // Cell sizes and PerLine are divisors here and in the hit test, so they are kept at 1 or
        // more even with no columns or a tiny window. VisibleLines may be 0, and callers raise it
        // to 1 where they need a line.
        g.CellW = std::max(1, ListTotalColumnWidth(S));
        g.CellH = ListRowHeight(S);
        break;
    case LVS_ICON: {
        SIZE is = ListSize(S.LargeImages);
        g.CellW = std::max<int>(76, is.cx + 20);
        // The icon cell leaves room for the tallest label that PartsOf can produce. With 32 pixel
        // images and a text height of 13 the cell is 68 high, and a two-line label ends at 64.
        g.CellH = std::max<int>(is.cy, 32) + 6 + 2 * S.Metrics.tmHeight + 4;
        break;
    }
    default:
        // Small-icon and list cells are as wide as a label of about twenty average characters.
        g.CellW = std::max<int>(40, int(S.Metrics.tmAveCharWidth) * 20) + ListSize(S.SmallImages).cx +
                  StateSize(S).cx + 8;
        g.CellH = ListRowHeight(S);
        break;
    }
    int height = std::max<int>(0, c.bottom - g.Top);
    if (view == LVS_LIST) {
        g.ColumnMajor = true;
        g.PerLine = std::max(1, height / g.CellH);
        g.VisibleLines = std::max(0, int(c.right) / g.CellW);
    } else {
        g.PerLine = view == LVS_REPORT ? 1 : std::max(1, int(c.right) / g.CellW);
        g.VisibleLines = height / g.CellH;
    }
    // Rounds up, so a partly filled last line counts: 23 items at 5 per line make 5 lines.
    g.Lines = (n + g.PerLine - 1) / g.PerLine;
    return g;
}

bool ListItemRect(TListState& S, int Item, int Code, RECT& R)
{
    if (!ListValid(S, Item))
        return false;
    TListGrid g = ListLayout(S);
    RECT cell = CellRect(S, g, Item);
    std::string label = ListView(S) == LVS_REPORT ? std::string() : ListItemText(S, Item, 0);
    // Fetching the label may call the owner, which can remove the item, so it is checked a second
    // time. The report view passes an empty label, because there the first column sets the label's
    // width.
    if (!ListValid(S, Item))
        return false;
    TItemParts p = PartsOf(S, Item, cell, &label);
    switch (Code) {
    case LVIR_ICON: R = p.Icon; break;
    case LVIR_LABEL: R = p.Label; break;
    case LVIR_SELECTBOUNDS:
        if (ListView(S) == LVS_ICON) {
            UnionRect(&R, &p.Icon, &p.Label);
        } else {
            R = p.Label;
            R.left = p.Icon.left;
        }
        break;
    default:
        R = cell;
        if (ListView(S) == LVS_ICON)
            UnionRect(&R, &p.Icon, &p.Label);
        else if (ListView(S) != LVS_REPORT)
            R.right = std::max(p.Label.right, p.Icon.right);
        break;
    }
    return true;
}

bool ListSubItemRect(TListState& S, int Item, int SubItem, RECT& R)
{
    if (!ListValid(S, Item) || ListView(S) != LVS_REPORT || SubItem < 0 || SubItem >= int(S.Columns.size()))
        return false;
    // Sub-item 0 gives only the label part, without the icon. The others span their whole column:
    // with widths 100, 60 and 80, sub-item 2 runs from 160 to 240 past the cell's left edge.
    if (SubItem == 0)
        return ListItemRect(S, Item, LVIR_LABEL, R);
    TListGrid g = ListLayout(S);
    RECT cell = CellRect(S, g, Item);
    int x = cell.left;
    for (int k = 0; k < SubItem; ++k)
        x += S.Columns[size_t(k)].Width;
    R = RECT{x, cell.top, x + S.Columns[size_t(SubItem)].Width, cell.bottom};
    return true;
}

int ListHeaderHitTest(const TListState& S, POINT Pt, bool& OnDivider)
{
    OnDivider = false;
    if (ListHeaderHeight(S) == 0 || Pt.y < 0 || Pt.y >= ListHeaderHeight(S))
        return -1;
    int x = -S.XOffset;
    for (size_t k = 0; k < S.Columns.size(); ++k) {
        int right = x + S.Columns[k].Width;
        // The divider is a few pixels either side of a column's right edge; the right one wins.
        if (Pt.x >= right - 4 && Pt.x < right + 4) {
            // Columns of zero width share this right edge. Taking the last of them lets a hidden
            // column be reached: with widths 50, 0 and 0, a point at x = 51 returns column 2.
            size_t last = k;
            while (last + 1 < S.Columns.size() && S.Columns[last + 1].Width == 0)
                ++last;
            OnDivider = true;
            return int(last);
        }
        if (Pt.x >= x && Pt.x < right)
            return int(k);
        x = right;
    }
    return -1;
}

// Returns the item, or -1 with Flags telling why. Outside the item area the direction flags can
// combine, such as LVHT_TOLEFT with LVHT_ABOVE, and a point on the header counts as above.
int ListHitTest(TListState& S, POINT Pt, UINT& Flags, int* SubItem)
{
    RECT c = Client(S);
    Flags = 0;
    if (SubItem)
        *SubItem = 0;
    TListGrid g = ListLayout(S);
    if (Pt.x < 0)
        Flags |= LVHT_TOLEFT;
    else if (Pt.x >= c.right)
        Flags |= LVHT_TORIGHT;
    if (Pt.y < g.Top)
        Flags |= LVHT_ABOVE;
    else if (Pt.y >= c.bottom)
        Flags |= LVHT_BELOW;
    if (Flags)
        return -1;
    int line, pos;
    if (g.ColumnMajor) {
        line = S.TopLine + Pt.x / g.CellW;
        pos = (Pt.y - g.Top) / g.CellH;
        // The strip below the last whole cell belongs to no item. At height 100 with cells 17
        // high, PerLine is 5, and a point 90 down gives position 5. Without this test it would be
        // taken for the first item of the next column.
        if (pos >= g.PerLine) {
            Flags = LVHT_NOWHERE;
            return -1;
        }
    } else {
        line = S.TopLine + (Pt.y - g.Top) / g.CellH;
        int x = Pt.x + (ListView(S) == LVS_REPORT ? S.XOffset : 0);
        pos = x / g.CellW;
        if (pos >= g.PerLine) {
            Flags = LVHT_NOWHERE;
            return -1;
        }
    }
    int item = line * g.PerLine + pos;
    if (!ListValid(S, item)) {
        Flags = LVHT_NOWHERE;
        return -1;
    }
    RECT cell = CellRect(S, g, item);
    std::string label = ListView(S) == LVS_REPORT ? std::string() : ListItemText(S, item, 0);
    if (!ListValid(S, item)) {
        Flags = LVHT_NOWHERE;
        return -1;
    }
    TItemParts p = PartsOf(S, item, cell, &label);
    if (ListView(S) == LVS_REPORT && SubItem) {
        int x = cell.left;
        for (size_t k = 0; k < S.Columns.size(); ++k) {
            if (Pt.x >= x && Pt.x < x + S.Columns[k].Width)
                *SubItem = int(k);
            x += S.Columns[k].Width;
        }
    }
    RECT iconAndLabel;
    UnionRect(&iconAndLabel, &p.Icon, &p.Label);
    // The state image has to be tested first: outside the icon view, the icon test that follows
    // accepts everything from the cell's left edge to the icon's right edge, check box included.
    if (HasStateImages(S) && PtInRect(&p.State, Pt))
        Flags = LVHT_ONITEMSTATEICON;
    else if (PtInRect(&p.Icon, Pt) || (Pt.x < p.Icon.right && ListView(S) != LVS_ICON && Pt.x >= cell.left))
        Flags = LVHT_ONITEMICON;
    else if (PtInRect(&p.Label, Pt))
        Flags = LVHT_ONITEMLABEL;
    else if (ListView(S) == LVS_ICON && PtInRect(&iconAndLabel, Pt))
        Flags = Pt.y < p.Label.top ? LVHT_ONITEMICON : LVHT_ONITEMLABEL; // the gap between them
    else if (ListView(S) == LVS_REPORT && (S.ExStyle & LVS_EX_FULLROWSELECT) &&
             Pt.x < cell.left + ListTotalColumnWidth(S))
        Flags = LVHT_ONITEMLABEL;
    else {
        Flags = LVHT_NOWHERE;
        return -1;
    }
    return item;
}

int ListCountPerPage(TListState& S)
{
    TListGrid g = ListLayout(S);
    if (ListView(S) == LVS_ICON || ListView(S) == LVS_SMALLICON)
        return ListCount(S);
    return std::max(1, g.VisibleLines * g.PerLine);
}

int ListTopIndex(TListState& S)
{
    if (ListView(S) == LVS_ICON || ListView(S) == LVS_SMALLICON)
        return 0;
    TListGrid g = ListLayout(S);
    return std::min(ListCount(S), S.TopLine * g.PerLine);
}

// Clamps both positions before storing them, so a call with the current values only brings them
// back into range after the content shrinks or the window grows. With 50 lines and 12 visible the
// highest top line is 38.
void ListScrollTo(TListState& S, int TopLine, int XOffset)
{
    TListGrid g = ListLayout(S);
    RECT c = Client(S);
    int maxTop = std::max(0, g.Lines - std::max(1, g.VisibleLines));
    TopLine = std::clamp(TopLine, 0, maxTop);
    int maxX = ListView(S) == LVS_REPORT ? std::max(0, ListTotalColumnWidth(S) - int(c.right)) : 0;
    XOffset = std::clamp(XOffset, 0, maxX);
    if (TopLine == S.TopLine && XOffset == S.XOffset)
        return;
    // An open edit box was placed for the old scroll position, so editing ends before the items
    // move.
    if (S.Edit)
        ListEndEdit(S, false);
    S.TopLine = TopLine;
    S.XOffset = XOffset;
    ListInvalidateAll(S);
}

bool ListEnsureVisible(TListState& S, int Item)
{
    if (!ListValid(S, Item))
        return false;
    TListGrid g = ListLayout(S);
    int line = Item / g.PerLine;
    int visible = std::max(1, g.VisibleLines);
    int top = S.TopLine;
    if (line < top)
        top = line;
    else if (line >= top + visible)
        top = line - visible + 1;
    ListScrollTo(S, top, S.XOffset);
    return true;
}

void ListUpdateScrollBars(TListState& S)
{
    TListGrid g = ListLayout(S);
    RECT c = Client(S);
    bool noScroll = ListStyle(S) & LVS_NOSCROLL;
    SCROLLINFO lines;
    lines.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    lines.nMin = 0;
    // The range is inclusive, and Windows limits the position to nMax - nPage + 1. For 50 lines
    // and 12 visible that is 49 - 12 + 1 = 38, the same limit as in ListScrollTo. A page that
    // covers the range hides the bar, which is how LVS_NOSCROLL gets 0 and 1.
    lines.nMax = noScroll ? 0 : std::max(0, g.Lines - 1);
    lines.nPage = noScroll ? 1 : UINT(std::max(1, g.VisibleLines));
    lines.nPos = S.TopLine;
    SCROLLINFO side;
    side.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    side.nMin = 0;
    side.nMax = ListView(S) == LVS_REPORT && !noScroll ? std::max(0, ListTotalColumnWidth(S) - 1) : 0;
    side.nPage = UINT(std::max<LONG>(1, c.right));
    side.nPos = S.XOffset;
    // In the list view the lines are columns, so the line range goes to the horizontal bar and the
    // vertical one gets an empty range.
    if (g.ColumnMajor) {
        SetScrollInfo(S.Wnd, SB_HORZ, &lines, TRUE);
        SCROLLINFO none = side;
        none.nMax = 0;
        SetScrollInfo(S.Wnd, SB_VERT, &none, TRUE);
    } else {
        SetScrollInfo(S.Wnd, SB_VERT, &lines, TRUE);
        SetScrollInfo(S.Wnd, SB_HORZ, &side, TRUE);
    }
}

void ListInvalidateItem(TListState& S, int Item)
{
    if (!S.Redraw || !ListValid(S, Item))
        return;
    TListGrid g = ListLayout(S);
    RECT r = CellRect(S, g, Item);
    // A report cell is shifted by XOffset and may end before the window does, so the whole width
    // of the row is repainted.
    if (ListView(S) == LVS_REPORT)
        r.left = 0, r.right = Client(S).right;
    InvalidateRect(S.Wnd, &r, TRUE);
}

void ListInvalidateAll(TListState& S)
{
    if (S.Redraw)
        InvalidateRect(S.Wnd, nullptr, TRUE);
}

// With a device context given, the whole client area is painted into it and BeginPaint and
// EndPaint are not called. Otherwise only the update rectangle is painted.
void ListPaint(TListState& S, HDC Given)
{
    HWND wnd = S.Wnd;
    // The scroll bars first: showing or hiding one changes the client area painted below.
    ListUpdateScrollBars(S);
    // Passing the current position clamps it again. This comes before BeginPaint, so an
    // invalidation it causes is taken up by this same paint.
    ListScrollTo(S, S.TopLine, S.XOffset);
    PAINTSTRUCT ps;
    HDC dc = Given ? Given : BeginPaint(wnd, &ps);
    if (!dc || !IsWindow(wnd)) {
        if (dc && !Given)
            EndPaint(wnd, &ps);
        return;
    }
    RECT clip = Given ? Client(S) : ps.rcPaint;
    FillColor(dc, clip, Resolve(S.BkColor, COLOR_WINDOW));
    SelectObject(dc, S.Font);
    TListGrid g = ListLayout(S);
    RECT c = Client(S);
    // The visible items: the lines that cross the update rectangle.
    int firstLine, lastLine;
    if (g.ColumnMajor) {
        firstLine = S.TopLine + std::max<int>(0, clip.left) / g.CellW;
        lastLine = S.TopLine + (std::max<int>(0, clip.right) + g.CellW - 1) / g.CellW;
    } else {
        // The first line rounds down and the last, which is exclusive, rounds up. With the header
        // 20 high, rows of 17 and a clip from 40 to 80, the lines are 1 up to but not including 4,
        // counted from TopLine.
        firstLine = S.TopLine + std::max<int>(0, clip.top - g.Top) / g.CellH;
        lastLine = S.TopLine + (std::max<int>(0, clip.bottom - g.Top) + g.CellH - 1) / g.CellH;
    }
    int first = firstLine * g.PerLine;
    int last = std::min(ListCount(S), lastLine * g.PerLine);
    // An owner-data list hears the range before any row is asked for, so that it can load the rows
    // together. iTo is inclusive, hence the minus one.
    if (ListOwnerData(S) && first < last) {
        NMLVCACHEHINT hint;
        hint.iFrom = first;
        hint.iTo = last - 1;
        ListNotify(S, LVN_ODCACHEHINT, &hint.hdr);
    }
    bool alive = IsWindow(wnd);
    if (alive) {
        int save = SaveDC(dc);
        RECT items{0, g.Top, c.right, c.bottom};
        // Keeps item drawing out of the header area. The clip is undone before the header is
        // painted, which would otherwise be cut away.
        IntersectClipRect(dc, items.left, items.top, items.right, items.bottom);
        // The count is read again on each pass because PaintItem can run the owner's code, which
        // may delete items. alive comes first, so S is not read after the window is gone.
        for (int i = first; alive && i < last && i < ListCount(S); ++i)
            PaintItem(S, dc, g, i, alive);
        RestoreDC(dc, save);
    }
    if (alive && ListView(S) == LVS_REPORT) {
        if (S.ExStyle & LVS_EX_GRIDLINES)
            PaintGridLines(S, dc, g, clip);
        if (g.Top > 0 && clip.top < g.Top)
            PaintHeader(S, dc, g);
    }
    if (!Given)
        EndPaint(wnd, &ps);
}
