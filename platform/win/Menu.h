// Menus of the window system: menu handles with their items, the menu bar of a top-level window
// (drawn and hit-tested in its non-client area) and popup menus tracked by the window system,
// with the platform's names and numbers. A chosen item arrives at the owner window as
// WM_COMMAND with the item's id.
#pragma once

#include "platform/win/WinConsts.h"
#include "platform/win/WinTypes.h"

constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MFT_RADIOCHECK = 0x0200; // a checked item shows a bullet instead of a check mark

constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;

constexpr UINT WM_INITMENUPOPUP = 0x0117;
constexpr UINT WM_MENUSELECT = 0x011F;
constexpr UINT WM_EXITMENULOOP = 0x0212;
constexpr WPARAM SC_KEYMENU = 0xF100;
constexpr LRESULT HTMENU = 5;

HMENU CreateMenu();           // a menu bar
HMENU CreatePopupMenu();      // a drop-down or popup menu
BOOL DestroyMenu(HMENU Menu); // and its submenus
BOOL IsMenu(HMENU Menu);

// Item is an id, or the submenu (cast) with MF_POPUP. Text may hold a tab: what follows it
// (the shortcut) is drawn right-aligned. An & marks the accelerator, && is a plain &.
BOOL AppendMenu(HMENU Menu, UINT Flags, UINT_PTR Item, const char* Text);
BOOL InsertMenu(HMENU Menu, UINT Position, UINT Flags, UINT_PTR Item, const char* Text);
BOOL ModifyMenu(HMENU Menu, UINT Position, UINT Flags, UINT_PTR Item, const char* Text);
BOOL RemoveMenu(HMENU Menu, UINT Position, UINT Flags); // keeps a submenu alive
BOOL DeleteMenu(HMENU Menu, UINT Position, UINT Flags); // destroys a submenu
int GetMenuItemCount(HMENU Menu);                       // -1 for a stale handle
UINT GetMenuItemID(HMENU Menu, int Position);           // -1 for a submenu
HMENU GetSubMenu(HMENU Menu, int Position);
UINT GetMenuState(HMENU Menu, UINT Item, UINT Flags); // -1 when there is no such item
int GetMenuString(HMENU Menu, UINT Item, char* Buffer, int MaxCount, UINT Flags);
DWORD CheckMenuItem(HMENU Menu, UINT Item, UINT Check); // answers the former state
BOOL EnableMenuItem(HMENU Menu, UINT Item, UINT Enable);

BOOL SetMenu(HWND Wnd, HMENU Menu); // a top-level window's menu bar; the frame is recomputed
HMENU GetMenu(HWND Wnd);
BOOL DrawMenuBar(HWND Wnd);

// Opens Menu at a screen point and returns at once; the menu tracks the mouse and keys until an
// item is chosen (WM_COMMAND to Owner) or the menu is closed.
BOOL TrackPopupMenu(HMENU Menu, UINT Flags, int X, int Y, int Reserved, HWND Owner, const RECT* Ignored);
BOOL EndMenu();
// The screen rectangle of an item of Wnd's menu bar, or of an open menu (Wnd may then be null).
BOOL GetMenuItemRect(HWND Wnd, HMENU Menu, UINT Item, RECT* Rect);
// Whether a menu is open or the menu bar has the keyboard.
bool ZQMenuIsTracking();
