// Menu tracking: the open menus (each a popup window of its own that never takes activation or
// the focus), the menu bar in keyboard mode, and what mouse and keys do meanwhile.
//
// While a menu is tracked, every mouse and key event goes to it:
//   pointer over an item        highlights it; an item with a submenu opens the submenu
//   button up on an item        chooses it (WM_COMMAND to the owner); a disabled item does nothing
//   press on another bar item   opens that item's menu; on the open one, closes it
//   press outside every menu    closes them all (the press is used up)
//   Up / Down                   previous / next item, past separators, round the end
//   Right                       opens the highlighted submenu, else the next bar item's menu
//   Left                        closes a submenu, else opens the previous bar item's menu
//   Enter                       chooses (or opens) the highlighted item
//   Esc                         closes one level; from the bar's top menu back to the bar
//   a letter                    the item with that accelerator; a beep when none has it
//   Alt, F10                    leave the menus
#include <algorithm>
#include <cctype>

#include "platform/win/Gdi.h"
#include "platform/win/MenuObject.h"

namespace {
constexpr const char* PopupClassName = "#32768";

struct TMenuLevel
{
    HMENU Menu = nullptr;
    HWND Window = nullptr;
    int Hot = -1;
};

struct TMenuTracking
{
    bool Active = false;
    HWND Owner = nullptr;     // receives WM_COMMAND
    HWND BarWindow = nullptr; // the window whose menu bar is tracked (popup menus: none)
    int BarHot = -1;
    std::vector<TMenuLevel> Levels;
    bool AltAlone = false; // Alt went down and nothing else since
};

TMenuTracking& T()
{
    static TMenuTracking t;
    return t;
}

LRESULT PopupWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);

void EnsurePopupClass()
{
    WNDCLASS wc{};
    if (GetClassInfo(nullptr, PopupClassName, &wc))
        return;
    wc = WNDCLASS{};
    wc.lpfnWndProc = PopupWndProc;
    wc.lpszClassName = PopupClassName;
    wc.style = CS_DBLCLKS;
    RegisterClass(&wc);
}

TMenuLevel* LevelOfWindow(HWND Wnd)
{
    for (auto& l : T().Levels)
        if (l.Window == Wnd)
            return &l;
    return nullptr;
}

LRESULT PopupWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    switch (Msg) {
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(Wnd, &ps);
        RECT r;
        GetClientRect(Wnd, &r);
        TMenuLevel* l = LevelOfWindow(Wnd);
        ZQPaintPopupMenu(l ? l->Menu : nullptr, l ? l->Hot : -1, dc, r);
        EndPaint(Wnd, &ps);
        return 0;
    }
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

TMenuData* BarMenu()
{
    TWindow* w = ZQWindowOf(T().BarWindow);
    return w ? ZQMenuOf(w->Menu) : nullptr;
}

void RepaintBar()
{
    if (TWindow* w = ZQWindowOf(T().BarWindow)) {
        w->NcPaintNeeded = true;
        ZQMarkScreenChanged();
    }
}

void CloseLevelsAbove(size_t Keep)
{
    auto& t = T();
    while (t.Levels.size() > Keep) {
        HWND w = t.Levels.back().Window;
        t.Levels.pop_back();
        DestroyWindow(w);
    }
}

void End()
{
    auto& t = T();
    if (!t.Active)
        return;
    CloseLevelsAbove(0);
    RepaintBar();
    HWND owner = t.Owner;
    t = TMenuTracking{};
    if (IsWindow(owner))
        SendMessage(owner, WM_EXITMENULOOP, 0, 0);
}

void Begin(HWND Owner, HWND BarWindow)
{
    End();
    auto& t = T();
    t.Active = true;
    t.Owner = Owner;
    t.BarWindow = BarWindow;
    SendMessage(Owner, WM_ENTERMENULOOP, BarWindow ? FALSE : TRUE, 0);
}

bool Selectable(const TMenuItemData& It)
{
    return !It.IsSeparator();
}

// The next item from Hot in Step's direction that is no separator, round the end; -1 when none.
int NextItem(HMENU Menu, int Hot, int Step)
{
    TMenuData* m = ZQMenuOf(Menu);
    if (!m || m->Items.empty())
        return -1;
    int n = int(m->Items.size());
    int i = Hot < 0 ? (Step > 0 ? -1 : n) : Hot;
    for (int k = 0; k < n; ++k) {
        i = (i + Step + n) % n;
        if (Selectable(m->Items[size_t(i)]))
            return i;
    }
    return -1;
}

// Opens Menu at a screen point (moved to stay on the screen; Avoid is the rectangle of what
// opened it, which a menu that must move to the left clears).
void OpenLevel(HMENU Menu, POINT At, const RECT& Avoid, bool FromKeyboard, int IndexInParent)
{
    auto& t = T();
    SendMessage(t.Owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(Menu), MAKELPARAM(IndexInParent, 0));
    if (!t.Active || !IsMenu(Menu))
        return; // the owner closed the menus, or freed this one, while it was being set up
    EnsurePopupClass();
    SIZE size = ZQPopupMenuSize(Menu);
    SIZE screen = ZQScreenSize();
    if (At.x + size.cx > screen.cx)
        At.x = std::max(LONG(0), std::min(LONG(screen.cx - size.cx), LONG(Avoid.left - size.cx)));
    if (At.y + size.cy > screen.cy)
        At.y = std::max(LONG(0), LONG(screen.cy - size.cy));
    HWND owner = GetAncestorTopLevel(t.Owner);
    HWND wnd = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST, PopupClassName, "",
                              WS_POPUP, At.x, At.y, size.cx, size.cy, owner, nullptr, nullptr, nullptr);
    t.Levels.push_back(TMenuLevel{Menu, wnd, FromKeyboard ? NextItem(Menu, -1, 1) : -1});
    ShowWindow(wnd, SW_SHOWNA);
}

RECT ItemOnScreen(const TMenuLevel& L, int Index)
{
    std::vector<RECT> rects = ZQPopupItemRects(L.Menu);
    if (Index < 0 || size_t(Index) >= rects.size())
        return RECT{};
    RECT r = rects[size_t(Index)];
    POINT o{0, 0};
    ClientToScreen(L.Window, &o);
    OffsetRect(&r, o.x, o.y);
    return r;
}

void OpenSubMenuOf(size_t LevelIndex, bool FromKeyboard)
{
    auto& t = T();
    TMenuLevel& l = t.Levels[LevelIndex];
    TMenuData* m = ZQMenuOf(l.Menu);
    if (!m || l.Hot < 0)
        return;
    const TMenuItemData& it = m->Items[size_t(l.Hot)];
    if (!it.SubMenu || !it.IsEnabled())
        return;
    CloseLevelsAbove(LevelIndex + 1);
    RECT item = ItemOnScreen(l, l.Hot);
    RECT parent;
    GetWindowRect(l.Window, &parent);
    OpenLevel(it.SubMenu, POINT{parent.right - 3, item.top - 3}, parent, FromKeyboard, l.Hot);
}

void Invalidate(const TMenuLevel& L)
{
    InvalidateRect(L.Window, nullptr, FALSE);
}

// Chooses an item: the menus close first, then the owner hears of it.
void Choose(const TMenuItemData& It)
{
    if (!It.IsEnabled() || It.IsSeparator())
        return;
    UINT id = It.Id;
    HWND owner = T().Owner;
    End();
    PostMessage(owner, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

// The bar item Index becomes the highlighted one; Open drops its menu down.
void SelectBarItem(int Index, bool Open, bool FromKeyboard)
{
    auto& t = T();
    TMenuData* bar = BarMenu();
    TWindow* w = ZQWindowOf(t.BarWindow);
    if (!bar || !w || Index < 0 || size_t(Index) >= bar->Items.size())
        return;
    CloseLevelsAbove(0);
    t.BarHot = Index;
    RepaintBar();
    if (!Open)
        return;
    const TMenuItemData& it = bar->Items[size_t(Index)];
    if (!it.SubMenu) {
        if (!FromKeyboard)
            Choose(it);
        return;
    }
    if (!it.IsEnabled())
        return;
    std::vector<RECT> rects = ZQMenuBarItemRects(w);
    RECT r = rects[size_t(Index)];
    RECT wr = ZQWindowRectOnScreen(w);
    OffsetRect(&r, wr.left, wr.top);
    OpenLevel(it.SubMenu, POINT{r.left, r.bottom}, r, FromKeyboard, Index);
}

int BarItemAt(POINT ScreenPt)
{
    TWindow* w = ZQWindowOf(T().BarWindow);
    if (!w)
        return -1;
    RECT wr = ZQWindowRectOnScreen(w);
    std::vector<RECT> rects = ZQMenuBarItemRects(w);
    POINT p{ScreenPt.x - wr.left, ScreenPt.y - wr.top};
    for (size_t i = 0; i < rects.size(); ++i)
        if (PtInRect(&rects[i], p))
            return int(i);
    return -1;
}

bool OnBar(POINT ScreenPt)
{
    TWindow* w = ZQWindowOf(T().BarWindow);
    if (!w)
        return false;
    RECT r = ZQMenuBarRect(w);
    RECT wr = ZQWindowRectOnScreen(w);
    OffsetRect(&r, wr.left, wr.top);
    return PtInRect(&r, ScreenPt);
}

// The menus are still what they were: the owner and every open menu exist.
bool StillValid()
{
    auto& t = T();
    if (!IsWindow(t.Owner) || (t.BarWindow && !BarMenu()))
        return false;
    for (auto& l : t.Levels)
        if (!IsMenu(l.Menu) || !IsWindow(l.Window))
            return false;
    return true;
}

void MoveHot(TMenuLevel& L, int Index)
{
    if (L.Hot == Index)
        return;
    L.Hot = Index;
    Invalidate(L);
}

void MouseOnLevel(size_t LevelIndex, UINT Msg, POINT ScreenPt)
{
    auto& t = T();
    TMenuLevel& l = t.Levels[LevelIndex];
    std::vector<RECT> rects = ZQPopupItemRects(l.Menu);
    POINT p = ScreenPt;
    ScreenToClient(l.Window, &p);
    int item = -1;
    for (size_t i = 0; i < rects.size(); ++i)
        if (PtInRect(&rects[i], p))
            item = int(i);
    TMenuData* m = ZQMenuOf(l.Menu);
    if (item < 0 || !m)
        return;
    const TMenuItemData& it = m->Items[size_t(item)];
    if (it.IsSeparator())
        return;
    switch (Msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        if (l.Hot == item && t.Levels.size() > LevelIndex + 1)
            return; // its submenu is open already
        CloseLevelsAbove(LevelIndex + 1);
        MoveHot(t.Levels[LevelIndex], item);
        OpenSubMenuOf(LevelIndex, false);
        return;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        if (!it.SubMenu)
            Choose(it);
        return;
    }
}

// The index of the first item of Menu whose accelerator is Letter, -1 when none.
int ItemWithAccelerator(HMENU Menu, char32_t Letter)
{
    TMenuData* m = ZQMenuOf(Menu);
    if (!m)
        return -1;
    for (size_t i = 0; i < m->Items.size(); ++i)
        if (!m->Items[i].IsSeparator() && ZQMenuAccelerator(m->Items[i].Text) == Letter)
            return int(i);
    return -1;
}

int BarItemWithAccelerator(char32_t Letter)
{
    TMenuData* bar = BarMenu();
    if (!bar)
        return -1;
    for (size_t i = 0; i < bar->Items.size(); ++i)
        if (ZQMenuAccelerator(bar->Items[i].Text) == Letter)
            return int(i);
    return -1;
}

// Enter on the top menu's highlighted item, or on the bar item when no menu is open.
void Activate()
{
    auto& t = T();
    if (t.Levels.empty()) {
        SelectBarItem(t.BarHot, true, true);
        return;
    }
    TMenuLevel& l = t.Levels.back();
    TMenuData* m = ZQMenuOf(l.Menu);
    if (!m || l.Hot < 0)
        return;
    const TMenuItemData& it = m->Items[size_t(l.Hot)];
    if (it.SubMenu)
        OpenSubMenuOf(t.Levels.size() - 1, true);
    else
        Choose(it);
}

void Letter(char32_t Ch)
{
    auto& t = T();
    if (t.Levels.empty()) {
        int i = BarItemWithAccelerator(Ch);
        if (i < 0)
            MessageBeep(MB_OK);
        else
            SelectBarItem(i, true, true);
        return;
    }
    int i = ItemWithAccelerator(t.Levels.back().Menu, Ch);
    if (i < 0) {
        MessageBeep(MB_OK);
        return;
    }
    MoveHot(t.Levels.back(), i);
    Activate();
}

void StepBar(int Step)
{
    auto& t = T();
    TMenuData* bar = BarMenu();
    if (!bar || bar->Items.empty())
        return;
    int n = int(bar->Items.size());
    bool open = !t.Levels.empty();
    SelectBarItem(((t.BarHot < 0 ? 0 : t.BarHot) + Step + n) % n, open, true);
}

void Key(WORD Vk)
{
    auto& t = T();
    switch (Vk) {
    case VK_ESCAPE:
        if (t.Levels.empty() || (t.Levels.size() == 1 && !t.BarWindow))
            End();
        else
            CloseLevelsAbove(t.Levels.size() - 1);
        return;
    case VK_MENU:
    case VK_F10: End(); return;
    case VK_UP:
    case VK_DOWN:
        if (t.Levels.empty()) {
            SelectBarItem(t.BarHot, true, true);
            return;
        }
        MoveHot(t.Levels.back(), NextItem(t.Levels.back().Menu, t.Levels.back().Hot, Vk == VK_DOWN ? 1 : -1));
        return;
    case VK_RIGHT: {
        if (!t.Levels.empty()) {
            TMenuLevel& l = t.Levels.back();
            TMenuData* m = ZQMenuOf(l.Menu);
            if (m && l.Hot >= 0 && m->Items[size_t(l.Hot)].SubMenu && m->Items[size_t(l.Hot)].IsEnabled()) {
                OpenSubMenuOf(t.Levels.size() - 1, true);
                return;
            }
        }
        StepBar(1);
        return;
    }
    case VK_LEFT:
        if (t.Levels.size() > 1) {
            CloseLevelsAbove(t.Levels.size() - 1);
            return;
        }
        StepBar(-1);
        return;
    case VK_RETURN: Activate(); return;
    }
    if ((Vk >= 'A' && Vk <= 'Z') || (Vk >= '0' && Vk <= '9'))
        Letter(char32_t(std::tolower(Vk)));
}
} // namespace

bool ZQMenuIsTracking()
{
    return T().Active;
}

int ZQMenuBarHotItem(TWindow* W)
{
    auto& t = T();
    return t.Active && W && t.BarWindow == W->Handle ? t.BarHot : -1;
}

bool ZQMenuTrackMouse(UINT Msg, POINT ScreenPt)
{
    auto& t = T();
    if (!t.Active)
        return false;
    if (!StillValid()) {
        End();
        return false;
    }
    for (size_t i = t.Levels.size(); i-- > 0;) {
        RECT r;
        GetWindowRect(t.Levels[i].Window, &r);
        if (PtInRect(&r, ScreenPt)) {
            MouseOnLevel(i, Msg, ScreenPt);
            return true;
        }
    }
    if (OnBar(ScreenPt)) {
        int i = BarItemAt(ScreenPt);
        if (i < 0)
            return true;
        if (Msg == WM_MOUSEMOVE && !t.Levels.empty() && i != t.BarHot)
            SelectBarItem(i, true, false);
        else if (Msg == WM_LBUTTONDOWN && i == t.BarHot && !t.Levels.empty())
            End();
        else if (Msg == WM_LBUTTONDOWN)
            SelectBarItem(i, true, false);
        return true;
    }
    if (Msg == WM_LBUTTONDOWN || Msg == WM_RBUTTONDOWN || Msg == WM_MBUTTONDOWN)
        End();
    return true;
}

bool ZQMenuTrackKey(UINT Msg, WORD VirtKey)
{
    auto& t = T();
    bool down = Msg == WM_KEYDOWN || Msg == WM_SYSKEYDOWN;
    if (!t.Active) {
        if (down)
            t.AltAlone = VirtKey == VK_MENU || VirtKey == VK_LMENU || VirtKey == VK_RMENU;
        return false;
    }
    if (!StillValid()) {
        End();
        return false;
    }
    if (down)
        Key(VirtKey == VK_LMENU || VirtKey == VK_RMENU ? VK_MENU : VirtKey);
    return true;
}

bool ZQMenuTrackChar(char32_t)
{
    return T().Active; // letters acted on their keys already
}

bool ZQMenuAltWasAlone()
{
    bool alone = T().AltAlone;
    T().AltAlone = false;
    return alone;
}

void ZQMenuBarPress(TWindow* W, POINT ScreenPt)
{
    if (!ZQMenuOf(W->Menu))
        return;
    Begin(W->Handle, W->Handle);
    int i = BarItemAt(ScreenPt);
    if (i < 0)
        End();
    else
        SelectBarItem(i, true, false);
}

void ZQMenuKeyMenu(TWindow* W, char32_t Letter)
{
    TMenuData* bar = ZQMenuOf(W->Menu);
    if (!bar || bar->Items.empty())
        return;
    Begin(W->Handle, W->Handle);
    if (Letter == 0) {
        SelectBarItem(0, false, true);
        return;
    }
    int i = BarItemWithAccelerator(Letter);
    if (i < 0) {
        End();
        MessageBeep(MB_OK);
        return;
    }
    SelectBarItem(i, true, true);
}

void ZQMenuResetTracking()
{
    auto& t = T();
    for (auto& l : t.Levels)
        if (IsWindow(l.Window))
            DestroyWindow(l.Window);
    t = TMenuTracking{};
}

BOOL TrackPopupMenu(HMENU Menu, UINT Flags, int X, int Y, int, HWND Owner, const RECT*)
{
    if (!IsMenu(Menu) || !IsWindow(Owner))
        return FALSE;
    Begin(Owner, nullptr);
    SIZE size = ZQPopupMenuSize(Menu);
    if (Flags & TPM_RIGHTALIGN)
        X -= size.cx;
    else if (Flags & TPM_CENTERALIGN)
        X -= size.cx / 2;
    OpenLevel(Menu, POINT{X, Y}, RECT{X, Y, X, Y}, false, 0);
    if (T().Levels.empty())
        End();
    return TRUE;
}

BOOL EndMenu()
{
    End();
    return TRUE;
}

BOOL GetMenuItemRect(HWND Wnd, HMENU Menu, UINT Item, RECT* Rect)
{
    if (!Rect)
        return FALSE;
    TWindow* w = ZQWindowOf(Wnd);
    if (w && w->Menu == Menu) {
        std::vector<RECT> rects = ZQMenuBarItemRects(w);
        if (Item >= rects.size())
            return FALSE;
        RECT wr = ZQWindowRectOnScreen(w);
        *Rect = rects[Item];
        OffsetRect(Rect, wr.left, wr.top);
        return TRUE;
    }
    for (const TMenuLevel& l : T().Levels)
        if (l.Menu == Menu) {
            *Rect = ItemOnScreen(l, int(Item));
            return !IsRectEmpty(Rect);
        }
    return FALSE;
}
