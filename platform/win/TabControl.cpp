// The tab control's window procedure: its items and the TCM_* messages, selection by mouse and
// keys with TCN_SELCHANGING / TCN_SELCHANGE to the parent, scrolling the row with its arrows,
// hot tracking, focus and font.
//
// The parent may destroy the control while it handles a notification, so every step after one
// looks the state up again by handle and stops when it is gone.
#include <algorithm>
#include <cstring>

#include "platform/win/TabControlState.h"
#include "platform/win/WindowObject.h"

namespace {
// Only its address matters: TabControlStateOf compares it with a window's ClassDataKind before
// casting the class data.
const char TabControlDataKind = 0;

// Asks for the whole client area without a background erase, since Paint fills all of it anyway.
void Redraw(const TTabControlState& S)
{
    InvalidateRect(S.Wnd, nullptr, FALSE);
}

// Answers the parent's result (for TCN_SELCHANGING: nonzero refuses the change).
LRESULT Notify(HWND Wnd, int Code)
{
    HWND parent = GetParent(Wnd);
    // Without a parent the answer is 0, which ChangeSelection takes as consent to the change.
    if (!parent)
        return 0;
    // The header can live on the stack because SendMessage returns only after the parent has
    // handled it.
    NMHDR hdr;
    hdr.hwndFrom = Wnd;
    hdr.idFrom = UINT_PTR(GetWindowLongPtr(Wnd, GWL_ID));
    hdr.code = Code;
    return SendMessage(parent, WM_NOTIFY, WPARAM(hdr.idFrom), reinterpret_cast<LPARAM>(&hdr));
}

bool ValidIndex(const TTabControlState& S, int Index)
{
    return Index >= 0 && Index < int(S.Items.size());
}

// Scrolls the row by as little as needed to bring tab Index into view. A tab left of the first
// shown one becomes the first; otherwise tabs are dropped from the left until its right edge is
// within the limit.
void EnsureVisible(TTabControlState& S, int Index)
{
    if (!ValidIndex(S, Index))
        return;
    if (Index < S.First)
        S.First = Index;
    // The right edge of the tab with S.First shown first, kept as the row scrolls: one walk over
    // the tabs, not one per step. The limit changes only when the arrows come.
    int right = TabItemRect(S, Index).right;
    int limit = TabRowLimit(S);
    // With three tabs of 60 and a limit of 112, tab 2 ends at 182. Dropping tab 0 gives 122,
    // dropping tab 1 gives 62, and First ends at 2. Stopping at Index keeps a tab wider than the
    // row from being scrolled out itself.
    while (S.First < Index && right > limit) {
        right -= TabItemWidth(S, S.First);
        ++S.First;
        if (S.First == 1)
            limit = TabRowLimit(S);
    }
}

// Selects Index as a user's choice: the parent may refuse it first and hears of it after.
void ChangeSelection(HWND Wnd, int Index)
{
    TTabControlState* s = TabControlStateOf(Wnd);
    // Choosing the tab that is already selected sends the parent nothing.
    if (!s || !ValidIndex(*s, Index) || Index == s->Cur)
        return;
    if (Notify(Wnd, TCN_SELCHANGING))
        return;
    // The parent may also have removed tabs while answering, so the index is checked again along
    // with the state.
    s = TabControlStateOf(Wnd);
    if (!s || !ValidIndex(*s, Index))
        return;
    s->Cur = s->Focus = Index;
    EnsureVisible(*s, Index);
    Redraw(*s);
    // This comes last, when the state is complete: the parent can query the new selection from its
    // handler, and nothing here touches the state afterwards.
    Notify(Wnd, TCN_SELCHANGE);
}

// Copies at most Max - 1 bytes, never cutting a UTF-8 sequence in two.
void CopyText(const std::string& Text, char* Dest, int Max)
{
    if (!Dest || Max <= 0)
        return;
    size_t n = std::min(Text.size(), size_t(Max - 1));
    // Text[n] is the first byte left out. If it is a continuation byte, the cut lies inside a
    // sequence, so n moves back to that sequence's lead byte. For a one-byte letter followed by a
    // two-byte one and Max 3, n goes from 2 to 1 and only the first letter is copied.
    if (n < Text.size())
        while (n > 0 && (uint8_t(Text[n]) & 0xC0) == 0x80)
            --n;
    std::memcpy(Dest, Text.data(), n);
    Dest[n] = 0;
}

// Takes over just the fields named in the mask. The cached width is dropped only when the text
// really changes; -1 makes the next layout measure it again.
void ApplyItem(TTabItem& Item, const TCITEM& Info)
{
    if ((Info.mask & TCIF_TEXT) && Info.pszText && Item.Text != Info.pszText) {
        Item.Text = Info.pszText;
        Item.TextWidth = -1;
    }
    if (Info.mask & TCIF_IMAGE)
        Item.Image = Info.iImage;
    if (Info.mask & TCIF_PARAM)
        Item.Param = Info.lParam;
}

LRESULT InsertItem(TTabControlState& S, int Index, const TCITEM* Info)
{
    if (!Info || Index < 0)
        return -1;
    // An index past the end appends, and the caller gets back the place actually used.
    Index = std::min(Index, int(S.Items.size()));
    TTabItem item;
    ApplyItem(item, *Info);
    S.Items.insert(S.Items.begin() + Index, item);
    if (S.Cur < 0)
        S.Cur = S.Focus = 0;
    else {
        // The selection stays on the same tab, not the same number: with tab 1 selected, inserting
        // at 0 makes it 2.
        if (Index <= S.Cur)
            ++S.Cur;
        if (Index <= S.Focus)
            ++S.Focus;
    }
    S.Hot = -1;
    Redraw(S);
    return Index;
}

// Where an index points once the tab at Index is gone: after deleting tab 1, 3 becomes 2, 0 stays
// 0, and 1 itself becomes -1, meaning none.
int AfterDelete(int Value, int Index)
{
    if (Value == Index)
        return -1;
    return Value > Index ? Value - 1 : Value;
}

LRESULT DeleteItem(TTabControlState& S, int Index)
{
    if (!ValidIndex(S, Index))
        return FALSE;
    S.Items.erase(S.Items.begin() + Index);
    S.Cur = AfterDelete(S.Cur, Index);
    S.Focus = AfterDelete(S.Focus, Index);
    S.Hot = -1;
    // The inner max keeps the upper bound at 0 when the last tab has gone, as clamp needs a range
    // that is not reversed.
    S.First = std::clamp(S.First, 0, std::max(0, int(S.Items.size()) - 1));
    // If the remaining tabs fit, the row goes back to its start, which also lets the arrows
    // disappear.
    if (S.First > 0 && TabRowFits(S))
        S.First = 0;
    Redraw(S);
    return TRUE;
}

LRESULT GetItem(const TTabControlState& S, int Index, TCITEM* Info)
{
    if (!Info || !ValidIndex(S, Index))
        return FALSE;
    const TTabItem& item = S.Items[size_t(Index)];
    if (Info->mask & TCIF_TEXT)
        CopyText(item.Text, Info->pszText, Info->cchTextMax);
    if (Info->mask & TCIF_IMAGE)
        Info->iImage = item.Image;
    if (Info->mask & TCIF_PARAM)
        Info->lParam = item.Param;
    return TRUE;
}

// Selection by the program: unlike ChangeSelection it sends the parent no notification. Returns
// the previous selection, or -1 for a bad index, which leaves the selection alone.
LRESULT SetCurSel(TTabControlState& S, int Index)
{
    if (!ValidIndex(S, Index))
        return -1;
    int previous = S.Cur;
    S.Cur = S.Focus = Index;
    EnsureVisible(S, Index);
    Redraw(S);
    return previous;
}

LRESULT HitTest(const TTabControlState& S, TCHITTESTINFO* Info)
{
    if (!Info)
        return -1;
    int index = TabHitTest(S, Info->pt);
    Info->flags = index >= 0 ? TCHT_ONITEM : TCHT_NOWHERE;
    return index;
}

void Scroll(TTabControlState& S, bool Right)
{
    if (Right && TabCanScrollRight(S))
        ++S.First;
    else if (!Right && S.First > 0)
        --S.First;
    else
        return;
    // The tabs have moved under the pointer, so the old hot index no longer fits; the next
    // WM_MOUSEMOVE finds the new one.
    S.Hot = -1;
    Redraw(S);
}

// The arrows are tried before the tabs, and a press on one scrolls without taking the focus or
// changing the selection.
void MouseDown(HWND Wnd, POINT Pt)
{
    TTabControlState* s = TabControlStateOf(Wnd);
    if (TabNeedsArrows(*s))
        for (bool right : {false, true}) {
            RECT r = TabArrowRect(*s, right);
            if (PtInRect(&r, Pt)) {
                Scroll(*s, right);
                return;
            }
        }
    int index = TabHitTest(*s, Pt);
    if (index < 0)
        return;
    if (!(GetWindowLong(Wnd, GWL_STYLE) & TCS_FOCUSNEVER) && GetFocus() != Wnd) {
        SetFocus(Wnd);
        // Whoever handled the focus change may have destroyed the control.
        if (!TabControlStateOf(Wnd))
            return;
    }
    // Goes by handle, not by s, because the focus change may have altered the state;
    // ChangeSelection checks the index afresh.
    ChangeSelection(Wnd, index);
}

// The index is kept whatever the style, but a repaint is asked for only with TCS_HOTTRACK, the one
// case where it shows.
void SetHot(TTabControlState& S, int Index)
{
    if (S.Hot == Index)
        return;
    S.Hot = Index;
    if (GetWindowLong(S.Wnd, GWL_STYLE) & TCS_HOTTRACK)
        Redraw(S);
}

// Moves one tab at a time and stops at either end. With nothing selected (Cur is -1), Right picks
// tab 0 and Left does nothing.
void KeyDown(HWND Wnd, WPARAM Key)
{
    TTabControlState* s = TabControlStateOf(Wnd);
    if (Key == VK_LEFT && s->Cur > 0)
        ChangeSelection(Wnd, s->Cur - 1);
    else if (Key == VK_RIGHT && s->Cur + 1 < int(s->Items.size()))
        ChangeSelection(Wnd, s->Cur + 1);
}

void SetFocused(TTabControlState& S, bool Focused)
{
    S.Focused = Focused;
    if (Focused && S.Focus < 0)
        S.Focus = S.Cur;
    Redraw(S);
}

// Hands the state to the window, together with the function that frees it. Clearing the kind as
// well makes later lookups answer null.
void CreateState(TWindow* W)
{
    auto* s = new TTabControlState;
    s->Wnd = W->Handle;
    W->ClassData = s;
    W->ClassDataKind = &TabControlDataKind;
    W->FreeClassData = [](TWindow* w) {
        delete static_cast<TTabControlState*>(w->ClassData);
        w->ClassData = nullptr;
        w->ClassDataKind = nullptr;
    };
}

// A device context given in WParam is drawn on directly; BeginPaint and EndPaint are used only
// when there is none.
void Paint(const TTabControlState& S, HDC Given)
{
    PAINTSTRUCT ps;
    HDC dc = Given ? Given : BeginPaint(S.Wnd, &ps);
    TabControlPaint(S, dc);
    if (!Given)
        EndPaint(S.Wnd, &ps);
}

// The signed macros matter, since client coordinates can be negative.
POINT PointOf(LPARAM LParam)
{
    return POINT{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
}

LRESULT TabControlProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    // The state is made here, ahead of the lookup below, so that the messages that follow find it.
    if (Msg == WM_NCCREATE) {
        if (TWindow* w = ZQWindowOf(Wnd))
            CreateState(w);
        return DefWindowProc(Wnd, Msg, WParam, LParam);
    }
    TTabControlState* s = TabControlStateOf(Wnd);
    if (!s)
        return DefWindowProc(Wnd, Msg, WParam, LParam);
    switch (Msg) {
    case WM_PAINT: Paint(*s, reinterpret_cast<HDC>(WParam)); return 0;
    case WM_ERASEBKGND: return 1; // painting covers every pixel
    case WM_SIZE:
        // A row that fits once the control is wide enough shows from its first tab again.
        if (s->First > 0 && TabRowFits(*s))
            s->First = 0;
        Redraw(*s);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: MouseDown(Wnd, PointOf(LParam)); return 0;
    case WM_MOUSEMOVE: SetHot(*s, TabHitTest(*s, PointOf(LParam))); return 0;
    case WM_MOUSELEAVE: SetHot(*s, -1); return 0;
    case WM_KEYDOWN: KeyDown(Wnd, WParam); return 0;
    // Asks a dialog to leave the arrow keys to the control, as KeyDown needs them.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS: SetFocused(*s, true); return 0;
    case WM_KILLFOCUS: SetFocused(*s, false); return 0;
    case WM_ENABLE: Redraw(*s); return 0;
    case WM_SETFONT:
        s->Font = reinterpret_cast<HFONT>(WParam);
        // Cached widths belong to the old font, so each tab must be measured again.
        for (TTabItem& item : s->Items)
            item.TextWidth = -1;
        if (LOWORD(uintptr_t(LParam)))
            Redraw(*s);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(TabControlFont(*s));
    case TCM_GETITEMCOUNT: return LRESULT(s->Items.size());
    case TCM_INSERTITEM: return InsertItem(*s, int(WParam), reinterpret_cast<const TCITEM*>(LParam));
    case TCM_DELETEITEM: return DeleteItem(*s, int(WParam));
    case TCM_DELETEALLITEMS:
        s->Items.clear();
        s->Cur = s->Focus = s->Hot = -1;
        s->First = 0;
        Redraw(*s);
        return TRUE;
    case TCM_GETITEM: return GetItem(*s, int(WParam), reinterpret_cast<TCITEM*>(LParam));
    case TCM_SETITEM:
        if (!LParam || !ValidIndex(*s, int(WParam)))
            return FALSE;
        ApplyItem(s->Items[WParam], *reinterpret_cast<const TCITEM*>(LParam));
        Redraw(*s);
        return TRUE;
    case TCM_GETCURSEL: return s->Cur;
    case TCM_SETCURSEL: return SetCurSel(*s, int(WParam));
    case TCM_GETCURFOCUS: return s->Focus;
    // Moving the focus selects too, by the user's path: the parent is notified and may refuse.
    case TCM_SETCURFOCUS: ChangeSelection(Wnd, int(WParam)); return 0;
    case TCM_GETITEMRECT:
        if (!LParam || !ValidIndex(*s, int(WParam)))
            return FALSE;
        *reinterpret_cast<RECT*>(LParam) = TabItemRect(*s, int(WParam));
        return TRUE;
    case TCM_HITTEST: return HitTest(*s, reinterpret_cast<TCHITTESTINFO*>(LParam));
    case TCM_ADJUSTRECT:
        if (auto* r = reinterpret_cast<RECT*>(LParam))
            *r = TabDisplayRect(*s, *r, WParam != 0);
        return 0;
    case TCM_GETIMAGELIST: return reinterpret_cast<LRESULT>(s->Images);
    case TCM_SETIMAGELIST: {
        const IZQTabImages* old = s->Images;
        s->Images = reinterpret_cast<const IZQTabImages*>(LParam);
        // No cached width needs dropping, because image widths are added at each layout.
        Redraw(*s);
        return reinterpret_cast<LRESULT>(old);
    }
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}
} // namespace

TTabControlState* TabControlStateOf(HWND Wnd)
{
    TWindow* w = ZQWindowOf(Wnd);
    return w && w->ClassDataKind == &TabControlDataKind ? static_cast<TTabControlState*>(w->ClassData)
                                                        : nullptr;
}

HFONT TabControlFont(const TTabControlState& S)
{
    return S.Font ? S.Font : GetStockObject(DEFAULT_GUI_FONT);
}

void ZQRegisterTabControlClass()
{
    WNDCLASS wc;
    // With CS_DBLCLKS the second of two quick clicks arrives as WM_LBUTTONDBLCLK, which the
    // procedure treats as another press.
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = TabControlProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = nullptr;
    wc.lpszClassName = WC_TABCONTROL;
    RegisterClass(&wc);
}
