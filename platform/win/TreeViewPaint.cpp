// The tree view's geometry and painting: rows of equal height, each item indented by its level,
// with its lines, expand button, state image, image (with overlay) and label. Only the rows in
// the update rectangle are painted, and custom draw (NM_CUSTOMDRAW) may change or replace each.
//
// One row, left to right (x grows with the level; "column" is the indent just left of the item):
//   [ lines of the ancestors ][ column: line and button ][ state image ][ image ][ label ]
#include <algorithm>

#include "platform/win/TreeViewState.h"
#include "platform/win/WindowObject.h"

namespace {
// Gives 1 when top-level items get a column of their own, which takes TVS_LINESATROOT together
// with lines or buttons. An item's level plus this shift is the number of columns to its left;
// where the sum is below 1 there is no column to hold a line or button, and the drawing and
// hit-test code checks for that.
int RootShift(const TTreeState& S)
{
    DWORD st = TreeStyle(S);
    return (st & TVS_LINESATROOT) && (st & (TVS_HASLINES | TVS_HASBUTTONS)) ? 1 : 0;
}

// A null list yields 0 by 0, so callers can add the size or take a maximum without testing the
// list first.
SIZE ListSize(HIMAGELIST L)
{
    SIZE s{0, 0};
    if (L)
        ImageList_GetIconSize(L, reinterpret_cast<int*>(&s.cx), reinterpret_cast<int*>(&s.cy));
    return s;
}

int StateNumber(const TTreeItem* I)
{
    // The state image number sits in bits 12 to 15, so 0x2000 gives 2. Zero means the item has no
    // state image.
    return int((I->State & TVIS_STATEIMAGEMASK) >> 12);
}

// Centre of the column of an item of Level (its button), in client x.
int ColumnCentre(const TTreeState& S, int Level)
{
    // With Indent 19, a shift of 1 and no scrolling, level 1 gives 1 * 19 + 9 = 28, while
    // TreeItemX puts the item itself at 38. Both subtract XOffset, so they scroll together.
    return (Level + RootShift(S) - 1) * S.Indent + S.Indent / 2 - S.XOffset;
}

// Works for rows outside the view too: a row above TopRow gets a negative top. With TopRow 10 and
// height 18, row 12 spans y 36 to 54.
RECT RowRect(const TTreeState& S, int Row)
{
    RECT c;
    GetClientRect(S.Wnd, &c);
    int h = TreeItemHeight(S);
    int top = (Row - S.TopRow) * h;
    return RECT{0, top, c.right, top + h};
}

struct TItemParts
{
    // A part the item does not have stays an empty rectangle at 0, 0, so test for the image list
    // or state number before relying on State or Image.
    RECT State{}, Image{}, Label{};
    int Left = 0; // where the item's own parts begin
};

// Shared by painting and hit testing, so that clicks land on what is drawn. x moves right past
// each part present: with Left 38, no state image, a 16 pixel image and text 50 wide, the image
// spans 38 to 54 and the label 57 to 111.
TItemParts PartsOf(TTreeState& S, TTreeItem* I, const RECT& Row)
{
    TItemParts p;
    p.Left = TreeItemX(S, I);
    int x = p.Left;
    int h = Row.bottom - Row.top;
    SIZE ss = ListSize(S.StateImages);
    // An item without a state number takes no room here, so its image moves left. The room for the
    // normal image, in contrast, is reserved whenever the tree has an image list.
    if (S.StateImages && StateNumber(I) > 0) {
        p.State = RECT{x, Row.top + (h - ss.cy) / 2, x + ss.cx, Row.top + (h - ss.cy) / 2 + ss.cy};
        x += ss.cx;
    }
    SIZE is = ListSize(S.Images);
    if (S.Images) {
        p.Image = RECT{x, Row.top + (h - is.cy) / 2, x + is.cx, Row.top + (h - is.cy) / 2 + is.cy};
        x += is.cx + 3;
    }
    int w = TreeMeasureText(S, I);
    // The 4 extra pixels are padding around the text, which PaintRow starts 2 pixels in.
    p.Label = RECT{x, Row.top, x + w + 4, Row.bottom};
    return p;
}

void DottedLine(HDC Dc, int X1, int Y1, int X2, int Y2, COLORREF Color)
{
    // Every other pixel, in a phase fixed to the client area, so lines of rows drawn apart join.
    if (X1 == X2) {
        // Starts on the first pixel whose x + y is even: for x 28 and y 37 the sum is odd, so the
        // first dot is at y 38. The end coordinate is excluded.
        for (int y = Y1 + ((Y1 + X1) & 1); y < Y2; y += 2)
            SetPixel(Dc, X1, y, Color);
    } else {
        for (int x = X1 + ((X1 + Y1) & 1); x < X2; x += 2)
            SetPixel(Dc, x, Y1, Color);
    }
}

void DrawLines(TTreeState& S, HDC Dc, TTreeItem* I, const RECT& Row)
{
    if (!(TreeStyle(S) & TVS_HASLINES))
        return;
    COLORREF c = GetSysColor(COLOR_GRAYTEXT);
    int mid = (Row.top + Row.bottom) / 2;
    if (I->Level + RootShift(S) >= 1) {
        int cx = ColumnCentre(S, I->Level);
        // The very first top-level item has nothing to connect to above, so its vertical line
        // starts at the middle of the row.
        bool above = I->Prev || I->Parent != &S.Root;
        // A last sibling stops at mid + 1; since the end is excluded, that still includes the
        // pixel where the horizontal line branches off.
        DottedLine(Dc, cx, above ? Row.top : mid, cx, I->Next ? Row.bottom : mid + 1, c);
        DottedLine(Dc, cx, mid, TreeItemX(S, I), mid, c);
    }
    // An ancestor with a later sibling needs its line carried through this row to reach that
    // sibling. Columns of ancestors that are last among their siblings stay blank.
    for (TTreeItem* a = I->Parent; a && a != &S.Root; a = a->Parent)
        if (a->Next && a->Level + RootShift(S) >= 1) {
            int ax = ColumnCentre(S, a->Level);
            DottedLine(Dc, ax, Row.top, ax, Row.bottom, c);
        }
}

// Must run after DrawLines: the filled box covers the lines that cross the middle of the column.
void DrawButton(TTreeState& S, HDC Dc, TTreeItem* I, const RECT& Row)
{
    if (!(TreeStyle(S) & TVS_HASBUTTONS) || !TreeHasChildren(I) || I->Level + RootShift(S) < 1)
        return;
    int cx = ColumnCentre(S, I->Level), cy = (Row.top + Row.bottom) / 2;
    // Right and bottom edges are excluded, so this is a 9 by 9 box centred on cx, cy. The minus is
    // 5 by 1 and the plus adds a 1 by 5 bar, both on the same centre.
    RECT box{cx - 4, cy - 4, cx + 5, cy + 5};
    FillRect(Dc, &box, GetSysColorBrush(COLOR_WINDOW));
    FrameRect(Dc, &box, GetSysColorBrush(COLOR_BTNSHADOW));
    RECT minus{cx - 2, cy, cx + 3, cy + 1};
    FillRect(Dc, &minus, GetSysColorBrush(COLOR_WINDOWTEXT));
    if (!(I->State & TVIS_EXPANDED)) {
        RECT plus{cx, cy - 2, cx + 1, cy + 3};
        FillRect(Dc, &plus, GetSysColorBrush(COLOR_WINDOWTEXT));
    }
}

// The image to show; the parent tells it for items inserted with I_IMAGECALLBACK.
int ImageOf(TTreeState& S, TTreeItem* I, bool Selected)
{
    int index = Selected ? I->SelectedImage : I->Image;
    if (index != I_IMAGECALLBACK)
        return index;
    NMTVDISPINFO di;
    TreeFillItem(I, di.item, TVIF_HANDLE | TVIF_PARAM | TVIF_STATE);
    // Asks for just the one image needed. The answer is returned without being stored in the item
    // here, so the parent is asked again at the next paint.
    di.item.mask |= Selected ? TVIF_SELECTEDIMAGE : TVIF_IMAGE;
    TreeNotify(S, TVN_GETDISPINFO, &di.hdr);
    return Selected ? di.item.iSelectedImage : di.item.iImage;
}

// False when asking for the image deleted the item (or destroyed the window).
bool DrawImages(TTreeState& S, HDC Dc, TTreeItem* I, const TItemParts& P)
{
    // The state number is used directly as the list index, so image 0 of the state list is not
    // drawn.
    if (S.StateImages && StateNumber(I) > 0)
        ImageList_Draw(S.StateImages, StateNumber(I), Dc, P.State.left, P.State.top, ILD_TRANSPARENT);
    if (S.Images) {
        int index = ImageOf(S, I, (I->State & TVIS_SELECTED) != 0);
        // The parent's handler may have deleted the item during the notification, so the pointer
        // is checked before its State is read again.
        if (!TreeItemOf(S, reinterpret_cast<HTREEITEM>(I)))
            return false;
        // The overlay index has the same bit position in the item state and in the ImageList_Draw
        // flags, so it can be passed on without shifting.
        UINT overlay = I->State & TVIS_OVERLAYMASK;
        ImageList_Draw(S.Images, index, Dc, P.Image.left, P.Image.top, ILD_TRANSPARENT | overlay);
    }
    return true;
}

// CLR_NONE_TREE marks a colour that was not set; the system colour Sys then stands in, read afresh
// at each call.
COLORREF Resolve(COLORREF C, int Sys)
{
    return C == TTreeState::CLR_NONE_TREE ? GetSysColor(Sys) : C;
}

// Prepares colours and font, lets the parent adjust them through cd, then draws from the
// background outwards to the label and focus rectangle. WantPost is written when ItemDraw is set,
// so the caller must initialise it.
void PaintRow(TTreeState& S, HDC Dc, TTreeItem* I, const RECT& Row, bool ItemDraw, LRESULT& WantPost)
{
    DWORD style = TreeStyle(S);
    bool selected = (I->State & TVIS_SELECTED) != 0;
    // Without focus the selection is hidden unless TVS_SHOWSELALWAYS is set. The handler is still
    // told CDIS_SELECTED, which follows the real state.
    bool showSel = selected && (S.Focused || (style & TVS_SHOWSELALWAYS));
    bool drop = I == S.DropHilite || (I->State & TVIS_DROPHILITED);
    bool hot = I == S.Hot && (style & TVS_TRACKSELECT);
    NMTVCUSTOMDRAW cd;
    cd.nmcd.hdc = Dc;
    cd.nmcd.rc = Row;
    cd.nmcd.dwItemSpec = reinterpret_cast<DWORD_PTR>(I);
    cd.nmcd.lItemlParam = I->Param;
    cd.nmcd.uItemState =
        (selected ? CDIS_SELECTED : 0) | (I == S.Caret && S.Focused ? CDIS_FOCUS : 0) | (hot ? CDIS_HOT : 0);
    cd.iLevel = I->Level;
    bool highlight = showSel || drop;
    // Focus or a drop target gives the full highlight colours; a selection shown without focus
    // gets the grey button face with normal text. Highlight takes precedence over hot.
    cd.clrText = highlight ? GetSysColor(S.Focused || drop ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT)
                 : hot     ? GetSysColor(COLOR_HOTLIGHT)
                           : Resolve(S.TextColor, COLOR_WINDOWTEXT);
    cd.clrTextBk = highlight ? GetSysColor(S.Focused || drop ? COLOR_HIGHLIGHT : COLOR_BTNFACE)
                             : Resolve(S.BkColor, COLOR_WINDOW);
    HFONT font = (I->State & TVIS_BOLD) ? S.BoldFont : hot ? S.UnderlineFont : S.Font;
    SelectObject(Dc, font);
    // Whatever a handler or the drawing below changes in the DC must not leak into the next row,
    // so each return after this point restores it.
    int saved = SaveDC(Dc);
    if (ItemDraw) {
        cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
        LRESULT r = TreeNotify(S, NM_CUSTOMDRAW, &cd.nmcd.hdr);
        if (!TreeItemOf(S, reinterpret_cast<HTREEITEM>(I))) {
            RestoreDC(Dc, saved);
            return;
        }
        WantPost = r & CDRF_NOTIFYPOSTPAINT;
        if (r & CDRF_SKIPDEFAULT) {
            RestoreDC(Dc, saved);
            return;
        }
        // The handler's font is kept only when it reports CDRF_NEWFONT; otherwise the row's own
        // font is selected again.
        if (!(r & CDRF_NEWFONT))
            SelectObject(Dc, font);
    }
    TItemParts p = PartsOf(S, I, Row);
    DrawLines(S, Dc, I, Row);
    DrawButton(S, Dc, I, Row);
    if (!DrawImages(S, Dc, I, p)) {
        RestoreDC(Dc, saved);
        return;
    }
    RECT label = p.Label;
    // The bar runs to the right edge only in a tree without lines. It widens the fill, text and
    // focus rectangles but leaves the start of the text in place.
    if ((style & TVS_FULLROWSELECT) && !(style & TVS_HASLINES))
        label.right = std::max(label.right, Row.right);
    // TreePaint has already filled the background, so the label needs its own fill only for a
    // highlight or when the handler changed clrTextBk.
    if (highlight || cd.clrTextBk != Resolve(S.BkColor, COLOR_WINDOW)) {
        HBRUSH b = CreateSolidBrush(cd.clrTextBk);
        FillRect(Dc, &label, b);
        DeleteObject(b);
    }
    SetBkMode(Dc, TRANSPARENT);
    SetTextColor(Dc, cd.clrText);
    const std::string& text = TreeItemText(S, I);
    RECT tr{p.Label.left + 2, Row.top, label.right, Row.bottom};
    DrawText(Dc, text.c_str(), int(text.size()), &tr, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
    if (I == S.Caret && S.Focused && S.Edit == nullptr)
        DrawFocusRect(Dc, &label);
    // Restored before the post-paint notification, so the handler does not see the text colour and
    // background mode set above.
    RestoreDC(Dc, saved);
    if (ItemDraw && WantPost) {
        cd.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT;
        TreeNotify(S, NM_CUSTOMDRAW, &cd.nmcd.hdr);
    }
}
} // namespace

// The bold and underlined variants are created here and replaced on each call, while the previous
// S.Font is not deleted here and remains its supplier's concern. A null Font selects the stock GUI
// font.
void TreeApplyFont(TTreeState& S, HFONT Font)
{
    if (S.BoldFont)
        DeleteObject(S.BoldFont);
    if (S.UnderlineFont)
        DeleteObject(S.UnderlineFont);
    S.Font = Font ? Font : HFONT(GetStockObject(DEFAULT_GUI_FONT));
    LOGFONT lf;
    GetObject(S.Font, sizeof lf, &lf);
    LOGFONT bold = lf, under = lf;
    bold.lfWeight = FW_BOLD;
    under.lfUnderline = 1;
    S.BoldFont = CreateFontIndirect(&bold);
    S.UnderlineFont = CreateFontIndirect(&under);
    SelectObject(S.MeasureDc, S.Font);
    GetTextMetrics(S.MeasureDc, &S.Metrics);
    // Walks the whole tree without recursion, collapsed branches included: down to the first
    // child, else on to the next sibling, climbing until one exists. Reaching the root ends the
    // walk. A width of -1 means not measured.
    for (TTreeItem* i = S.Root.FirstChild; i;) {
        i->TextWidth = -1;
        if (i->FirstChild) {
            i = i->FirstChild;
            continue;
        }
        while (i && !i->Next)
            i = i->Parent == &S.Root ? nullptr : i->Parent;
        if (i)
            i = i->Next;
    }
    // The old maximum was measured in the old font; painting builds it up again as rows are
    // measured.
    S.MaxTextRight = 0;
    TreeRowsChanged(S);
}

int TreeItemHeight(const TTreeState& S)
{
    // A height set explicitly is used as it is, even if odd or smaller than the images.
    if (S.ItemHeight > 0)
        return S.ItemHeight;
    // For example, a text height of 13 gives 16, a 16 pixel image raises it to 17, and rounding
    // makes it 18.
    int h = S.Metrics.tmHeight + 3;
    h = std::max<int>(h, ListSize(S.Images).cy + 1);
    h = std::max<int>(h, ListSize(S.StateImages).cy + 1);
    return h + (h & 1); // even, as the platform keeps it, so dotted lines line up
}

int TreeVisibleCount(const TTreeState& S)
{
    RECT c;
    GetClientRect(S.Wnd, &c);
    // Counts whole rows: 100 pixels at height 18 give 5, and the partly visible sixth is left out,
    // so scrolling to the end shows the last row completely.
    return std::max(0, int(c.bottom) / TreeItemHeight(S));
}

int TreeItemX(const TTreeState& S, const TTreeItem* Item)
{
    return (Item->Level + RootShift(S)) * S.Indent - S.XOffset;
}

int TreeMeasureText(TTreeState& S, TTreeItem* I)
{
    // Callback text can differ from one request to the next, so its width is measured anew each
    // time instead of taken from the cache.
    if (I->TextWidth >= 0 && !I->TextCallback)
        return I->TextWidth;
    const std::string& t = TreeItemText(S, I);
    SIZE sz{0, 0};
    SelectObject(S.MeasureDc, (I->State & TVIS_BOLD) ? S.BoldFont : S.Font);
    GetTextExtentPoint32(S.MeasureDc, t.c_str(), int(t.size()), &sz);
    I->TextWidth = sz.cx;
    return sz.cx;
}

bool TreeItemRect(TTreeState& S, TTreeItem* Item, bool TextOnly, RECT& R)
{
    // Called before Row is read, because the row numbers belong to the current row list. A
    // negative Row means the item has no row; R is then left untouched.
    TreeRows(S);
    if (!Item || Item->Row < 0)
        return false;
    RECT row = RowRect(S, Item->Row);
    if (!TextOnly) {
        R = row;
        return true;
    }
    R = PartsOf(S, Item, row).Label;
    return true;
}

// Outside the client area the flags can combine, such as above and to the left, and no item is
// returned. Inside, exactly one flag is set.
TTreeItem* TreeHitTest(TTreeState& S, POINT Pt, UINT& Flags)
{
    RECT c;
    GetClientRect(S.Wnd, &c);
    Flags = 0;
    if (Pt.x < 0)
        Flags |= TVHT_TOLEFT;
    else if (Pt.x >= c.right)
        Flags |= TVHT_TORIGHT;
    if (Pt.y < 0)
        Flags |= TVHT_ABOVE;
    else if (Pt.y >= c.bottom)
        Flags |= TVHT_BELOW;
    if (Flags)
        return nullptr;
    const auto& rows = TreeRows(S);
    int row = S.TopRow + Pt.y / TreeItemHeight(S);
    if (row >= int(rows.size())) {
        Flags = TVHT_NOWHERE;
        return nullptr;
    }
    TTreeItem* I = rows[size_t(row)];
    RECT rr = RowRect(S, row);
    TItemParts p = PartsOf(S, I, rr);
    if (Pt.x < p.Left) {
        // The whole indent column counts as the button, not just the 9 pixel box, which makes it
        // easier to hit.
        bool button = (TreeStyle(S) & TVS_HASBUTTONS) && TreeHasChildren(I) && I->Level + RootShift(S) >= 1 &&
                      Pt.x >= p.Left - S.Indent;
        Flags = button ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
    } else if (S.StateImages && StateNumber(I) > 0 && Pt.x < p.State.right) {
        Flags = TVHT_ONITEMSTATEICON;
    } else if (S.Images && Pt.x < p.Image.right + 3) {
        Flags = TVHT_ONITEMICON;
    } else if (Pt.x < p.Label.right) {
        Flags = TVHT_ONITEMLABEL;
    } else {
        Flags = TVHT_ONITEMRIGHT;
    }
    return I;
}

void TreeUpdateScrollBars(TTreeState& S)
{
    if (!S.ScrollDirty)
        return;
    // Cleared before the work, so a nested call during SetScrollInfo returns at once unless
    // something has marked the bars dirty again.
    S.ScrollDirty = false;
    const auto& rows = TreeRows(S);
    SCROLLINFO v;
    v.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    v.nMin = 0;
    // The range is inclusive. With 30 rows and 5 visible it is 0 to 29, and the page size limits
    // the thumb to 25, the same as maxTop.
    v.nMax = std::max(0, int(rows.size()) - 1);
    v.nPage = UINT(TreeVisibleCount(S));
    v.nPos = S.TopRow;
    SetScrollInfo(S.Wnd, SB_VERT, &v, TRUE);
    RECT c;
    // Read after the vertical bar is set, since showing that bar narrows the client area.
    GetClientRect(S.Wnd, &c);
    SCROLLINFO h;
    h.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    h.nMin = 0;
    h.nMax = std::max(0, S.MaxTextRight - 1);
    h.nPage = UINT(std::max<LONG>(0, c.right));
    h.nPos = S.XOffset;
    SetScrollInfo(S.Wnd, SB_HORZ, &h, TRUE);
    // Showing or hiding a bar changes the client area, and with it how many rows fit.
    int maxTop = std::max(0, int(rows.size()) - TreeVisibleCount(S));
    int maxX = std::max(0, S.MaxTextRight - int(c.right));
    if (S.TopRow > maxTop || S.XOffset > maxX)
        TreeScrollTo(S, std::min(S.TopRow, maxTop), std::min(S.XOffset, maxX));
}

void TreeScrollTo(TTreeState& S, int TopRow, int XOffset)
{
    const auto& rows = TreeRows(S);
    RECT c;
    GetClientRect(S.Wnd, &c);
    int maxTop = std::max(0, int(rows.size()) - TreeVisibleCount(S));
    // The limit keeps the last page full; if all rows fit, it is 0.
    TopRow = std::clamp(TopRow, 0, maxTop);
    XOffset = std::clamp(XOffset, 0, std::max(0, S.MaxTextRight - int(c.right)));
    if (TopRow == S.TopRow && XOffset == S.XOffset)
        return;
    S.TopRow = TopRow;
    S.XOffset = XOffset;
    // Top must name the same row as TopRow, so the two change together.
    S.Top = rows.empty() ? nullptr : rows[size_t(TopRow)];
    TreeHideToolTip(S);
    if (S.Edit)
        TreeEndEdit(S, false);
    SetScrollPos(S.Wnd, SB_VERT, TopRow, TRUE);
    SetScrollPos(S.Wnd, SB_HORZ, XOffset, TRUE);
    TreeInvalidateAll(S);
}

void TreeInvalidateItem(TTreeState& S, TTreeItem* Item)
{
    if (!S.Redraw || !Item)
        return;
    // While the row list is out of date, Item->Row may point at the wrong place, so the whole
    // window is invalidated instead.
    if (S.RowsDirty) {
        TreeInvalidateAll(S);
        return;
    }
    if (Item->Row < 0)
        return;
    RECT r = RowRect(S, Item->Row);
    InvalidateRect(S.Wnd, &r, TRUE);
}

void TreeInvalidateAll(TTreeState& S)
{
    if (S.Redraw)
        InvalidateRect(S.Wnd, nullptr, TRUE);
}

void TreePaint(TTreeState& S, HDC Given)
{
    // Done before BeginPaint because it can scroll the tree or resize the client area, which would
    // make the update rectangle outdated.
    TreeUpdateScrollBars(S);
    PAINTSTRUCT ps;
    // With a DC supplied by the caller the whole client area is painted, and BeginPaint and
    // EndPaint are both left out.
    HDC dc = Given ? Given : BeginPaint(S.Wnd, &ps);
    RECT clip;
    if (Given)
        GetClientRect(S.Wnd, &clip);
    else
        clip = ps.rcPaint;
    NMTVCUSTOMDRAW cd;
    cd.nmcd.hdc = dc;
    GetClientRect(S.Wnd, &cd.nmcd.rc);
    cd.nmcd.dwDrawStage = CDDS_PREPAINT;
    LRESULT pre = TreeNotify(S, NM_CUSTOMDRAW, &cd.nmcd.hdr);
    if (!(pre & CDRF_SKIPDEFAULT)) {
        HBRUSH bk = CreateSolidBrush(Resolve(S.BkColor, COLOR_WINDOW));
        FillRect(dc, &clip, bk);
        DeleteObject(bk);
        const auto& rows = TreeRows(S);
        int h = TreeItemHeight(S);
        int first = S.TopRow + std::max<int>(0, clip.top) / h;
        // Rounded up and exclusive, so partly covered rows are included. With TopRow 10, height 18
        // and a clip from 20 to 50, first is 11 and last is 13, which paints rows 11 and 12.
        int last = S.TopRow + (std::max<int>(0, clip.bottom) + h - 1) / h;
        bool itemDraw = (pre & CDRF_NOTIFYITEMDRAW) != 0;
        int widest = S.MaxTextRight;
        for (int r = first; r < last && r < int(rows.size()); ++r) {
            TTreeItem* item = rows[size_t(r)];
            RECT row = RowRect(S, r);
            LRESULT post = 0;
            PaintRow(S, dc, item, row, itemDraw, post);
            // Handlers run by PaintRow may have changed the list, so the item is measured only if
            // S.Rows still holds it at this row. Adding XOffset back makes the width independent
            // of scrolling.
            if (r < int(S.Rows.size()) && S.Rows[size_t(r)] == item)
                widest = std::max(widest, TreeItemX(S, item) + S.XOffset + TreeMeasureText(S, item) + 8 +
                                              int(ListSize(S.Images).cx) + int(ListSize(S.StateImages).cx));
            if (S.RowsDirty)
                break; // a custom-draw handler changed the tree: the next paint shows it
        }
        if (widest != S.MaxTextRight) {
            // Painting can only raise this value, as widest starts from it; rows not yet painted
            // may be wider still.
            S.MaxTextRight = widest;
            S.ScrollDirty = true;
        }
    }
    if (pre & CDRF_NOTIFYPOSTPAINT) {
        cd.nmcd.dwDrawStage = CDDS_POSTPAINT;
        TreeNotify(S, NM_CUSTOMDRAW, &cd.nmcd.hdr);
    }
    if (!Given)
        EndPaint(S.Wnd, &ps);
    // A wider row becomes known only by painting it, so the horizontal range is corrected here,
    // after the paint has ended.
    if (S.ScrollDirty)
        TreeUpdateScrollBars(S);
}
