// Menu handles and their items.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>

#include "platform/win/MenuObject.h"

namespace {
// Keeps every menu in one table and gives callers numbers as handles, so a stale handle is simply
// not found instead of pointing at freed memory. Calls that take an item resolve it through
// FindItem, by index or by id, and then read or change it in place. Changes to items end in
// MenuChanged, which marks the windows with a bar for repainting. Submenus are linked by handle
// only, so each has its own table entry, and removing the item that shows one does not destroy it.
struct TMenuTable
{
    std::map<uintptr_t, std::unique_ptr<TMenuData>> Menus;
    // Only ever counts up, even across ZQResetMenus, so the handle of a destroyed menu is not
    // given to a later one.
    uintptr_t Next = 0x10000;
};

TMenuTable& Table()
{
    static TMenuTable t;
    return t;
}

HMENU NewMenu(bool Bar)
{
    auto& t = Table();
    uintptr_t h = t.Next++;
    auto m = std::make_unique<TMenuData>();
    m->IsBar = Bar;
    t.Menus[h] = std::move(m);
    return reinterpret_cast<HMENU>(h);
}

// The item that Position names: an index with MF_BYPOSITION, else an id searched through the
// submenus too (as the platform does). Answers the menu that holds it.
TMenuItemData* FindItem(HMENU Menu, UINT Position, UINT Flags, TMenuData** Holder = nullptr,
                        size_t* Index = nullptr)
{
    TMenuData* m = ZQMenuOf(Menu);
    if (!m)
        return nullptr;
    if (Flags & MF_BYPOSITION) {
        if (Position >= m->Items.size())
            return nullptr;
        if (Holder)
            *Holder = m;
        if (Index)
            *Index = Position;
        return &m->Items[Position];
    }
    // Depth first, and the first match wins: an id inside a submenu is found before the same id
    // further down this menu. Items that open a submenu never match by id; they are reached by
    // position only. The pointer returned points into the menu's item vector, so inserting or
    // erasing items there makes it invalid.
    for (size_t i = 0; i < m->Items.size(); ++i) {
        TMenuItemData& it = m->Items[i];
        if (!it.SubMenu && it.Id == Position) {
            if (Holder)
                *Holder = m;
            if (Index)
                *Index = i;
            return &it;
        }
        if (it.SubMenu)
            if (TMenuItemData* sub = FindItem(it.SubMenu, Position, Flags, Holder, Index))
                return sub;
    }
    return nullptr;
}

TMenuItemData MakeItem(UINT Flags, UINT_PTR Item, const char* Text)
{
    TMenuItemData it;
    // MF_BYPOSITION says how the caller's Position is read and is no property of the item, so it
    // is not stored.
    it.Flags = Flags & ~MF_BYPOSITION;
    if (Flags & MF_POPUP)
        it.SubMenu = reinterpret_cast<HMENU>(Item);
    else
        it.Id = UINT(Item);
    if (Text && !(Flags & MF_SEPARATOR))
        it.Text = Text;
    return it;
}

// Menus that show an item again after it changed: the bars of the windows that hold them.
void MenuChanged()
{
    // Marks every window with a bar, not just those showing the changed menu, which may be a
    // submenu deep below a bar.
    for (auto& [h, w] : WM().Windows)
        if (w->Menu) {
            w->NcPaintNeeded = true;
            ZQMarkScreenChanged();
        }
}
} // namespace

TMenuData* ZQMenuOf(HMENU Menu)
{
    auto& t = Table();
    auto it = t.Menus.find(reinterpret_cast<uintptr_t>(Menu));
    return it == t.Menus.end() ? nullptr : it->second.get();
}

void ZQResetMenus()
{
    Table().Menus.clear();
}

char32_t ZQMenuAccelerator(const std::string& Text)
{
    // Stops one short of the end, so a trailing & marks nothing. "Cut && &Paste" skips the pair
    // and answers 'p'; 0 means no accelerator.
    for (size_t i = 0; i + 1 < Text.size(); ++i) {
        if (Text[i] != '&')
            continue;
        if (Text[i + 1] == '&') {
            ++i;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(Text[i + 1]);
        return c < 0x80 ? char32_t(std::tolower(c)) : char32_t(c);
    }
    return 0;
}

HMENU CreateMenu()
{
    return NewMenu(true);
}

HMENU CreatePopupMenu()
{
    return NewMenu(false);
}

BOOL IsMenu(HMENU Menu)
{
    return ZQMenuOf(Menu) != nullptr;
}

BOOL DestroyMenu(HMENU Menu)
{
    TMenuData* m = ZQMenuOf(Menu);
    if (!m)
        return FALSE;
    // The handles are copied first because the erase below frees the menu together with its items.
    std::vector<HMENU> subs;
    for (auto& it : m->Items)
        if (it.SubMenu)
            subs.push_back(it.SubMenu);
    Table().Menus.erase(reinterpret_cast<uintptr_t>(Menu));
    for (HMENU s : subs)
        DestroyMenu(s);
    // The bar's handle is already stale here; SetMenu accepts the null that replaces it and
    // reframes the window.
    for (auto& [h, w] : WM().Windows)
        if (w->Menu == Menu)
            SetMenu(w->Handle, nullptr);
    return TRUE;
}

BOOL AppendMenu(HMENU Menu, UINT Flags, UINT_PTR Item, const char* Text)
{
    TMenuData* m = ZQMenuOf(Menu);
    if (!m)
        return FALSE;
    m->Items.push_back(MakeItem(Flags, Item, Text));
    MenuChanged();
    return TRUE;
}

BOOL InsertMenu(HMENU Menu, UINT Position, UINT Flags, UINT_PTR Item, const char* Text)
{
    TMenuData* holder = ZQMenuOf(Menu);
    size_t index = holder ? holder->Items.size() : 0;
    if (!holder)
        return FALSE;
    // Position -1 appends. Otherwise FindItem moves holder and index to the item found, so an id
    // inside a submenu inserts into that submenu, in front of the item. Position 7 by index in a
    // menu of 3 items gives index 3, the end.
    if (Position != UINT(-1) && !FindItem(Menu, Position, Flags, &holder, &index)) {
        holder = ZQMenuOf(Menu);
        index = holder->Items.size(); // past the end: appended, as on the platform
    }
    holder->Items.insert(holder->Items.begin() + std::ptrdiff_t(index), MakeItem(Flags, Item, Text));
    MenuChanged();
    return TRUE;
}

// Replaces the item as a whole: a check mark or grayed state is lost unless Flags names it again.
BOOL ModifyMenu(HMENU Menu, UINT Position, UINT Flags, UINT_PTR Item, const char* Text)
{
    TMenuItemData* it = FindItem(Menu, Position, Flags);
    if (!it)
        return FALSE;
    *it = MakeItem(Flags, Item, Text);
    MenuChanged();
    return TRUE;
}

BOOL RemoveMenu(HMENU Menu, UINT Position, UINT Flags)
{
    TMenuData* holder = nullptr;
    size_t index = 0;
    if (!FindItem(Menu, Position, Flags, &holder, &index))
        return FALSE;
    holder->Items.erase(holder->Items.begin() + std::ptrdiff_t(index));
    MenuChanged();
    return TRUE;
}

BOOL DeleteMenu(HMENU Menu, UINT Position, UINT Flags)
{
    TMenuItemData* it = FindItem(Menu, Position, Flags);
    if (!it)
        return FALSE;
    // Read before RemoveMenu, whose erase makes the item pointer invalid.
    HMENU sub = it->SubMenu;
    RemoveMenu(Menu, Position, Flags);
    if (sub)
        DestroyMenu(sub);
    return TRUE;
}

int GetMenuItemCount(HMENU Menu)
{
    TMenuData* m = ZQMenuOf(Menu);
    return m ? int(m->Items.size()) : -1;
}

UINT GetMenuItemID(HMENU Menu, int Position)
{
    TMenuItemData* it = Position < 0 ? nullptr : FindItem(Menu, UINT(Position), MF_BYPOSITION);
    return it && !it->SubMenu ? it->Id : UINT(-1);
}

HMENU GetSubMenu(HMENU Menu, int Position)
{
    TMenuItemData* it = Position < 0 ? nullptr : FindItem(Menu, UINT(Position), MF_BYPOSITION);
    return it ? it->SubMenu : nullptr;
}

// Answers the flags as stored, MF_POPUP included. A submenu's item must be asked for with
// MF_BYPOSITION, as the search by id passes over it.
UINT GetMenuState(HMENU Menu, UINT Item, UINT Flags)
{
    TMenuItemData* it = FindItem(Menu, Item, Flags);
    return it ? it->Flags : UINT(-1);
}

int GetMenuString(HMENU Menu, UINT Item, char* Buffer, int MaxCount, UINT Flags)
{
    TMenuItemData* it = FindItem(Menu, Item, Flags);
    if (!it)
        return 0;
    int n = int(it->Text.size());
    // Without a buffer the full length is answered, so a caller can size one. Otherwise the text
    // is cut to leave room for the terminator: "Open" with MaxCount 3 gives "Op" and 2.
    if (!Buffer || MaxCount <= 0)
        return n;
    n = std::min(n, MaxCount - 1);
    std::memcpy(Buffer, it->Text.data(), size_t(n));
    Buffer[n] = 0;
    return n;
}

// Check carries both the new state and MF_BYPOSITION for the lookup. Answers MF_CHECKED or 0, or
// -1 when there is no such item.
DWORD CheckMenuItem(HMENU Menu, UINT Item, UINT Check)
{
    TMenuItemData* it = FindItem(Menu, Item, Check);
    if (!it)
        return DWORD(-1);
    DWORD old = it->Flags & MF_CHECKED;
    it->Flags = (it->Flags & ~MF_CHECKED) | (Check & MF_CHECKED);
    MenuChanged();
    return old;
}

BOOL EnableMenuItem(HMENU Menu, UINT Item, UINT Enable)
{
    TMenuItemData* it = FindItem(Menu, Item, Enable);
    if (!it)
        return -1;
    // The former bits are the answer: graying an enabled item gives 0, and enabling it again gives
    // MF_GRAYED.
    BOOL old = BOOL(it->Flags & (MF_GRAYED | MF_DISABLED));
    it->Flags = (it->Flags & ~(MF_GRAYED | MF_DISABLED)) | (Enable & (MF_GRAYED | MF_DISABLED));
    MenuChanged();
    return old;
}

BOOL SetMenu(HWND Wnd, HMENU Menu)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w || w->IsChild() || (Menu && !IsMenu(Menu)))
        return FALSE;
    // The same menu again needs no new frame. A replaced menu is not destroyed and stays with the
    // caller.
    if (w->Menu == Menu)
        return TRUE;
    w->Menu = Menu;
    // The client area moves by the bar's height: the window is framed anew, as SWP_FRAMECHANGED does.
    SetWindowPos(Wnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

HMENU GetMenu(HWND Wnd)
{
    TWindow* w = ZQWindowOf(Wnd);
    return w ? w->Menu : nullptr;
}

BOOL DrawMenuBar(HWND Wnd)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return FALSE;
    w->NcPaintNeeded = true;
    ZQMarkScreenChanged();
    return TRUE;
}
