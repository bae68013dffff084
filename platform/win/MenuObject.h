// Inside the window system: menu objects, the geometry that painting and hit testing share, and
// the menu tracking that the input functions and the non-client code call.
#pragma once

#include <string>
#include <vector>

#include "platform/win/Menu.h"
#include "platform/win/WindowObject.h"

struct TMenuItemData
{
    UINT Id = 0;
    UINT Flags = 0; // MF_* and MFT_RADIOCHECK
    std::string Text;
    HMENU SubMenu = nullptr;

    bool IsSeparator() const { return (Flags & MF_SEPARATOR) != 0; }
    bool IsEnabled() const { return (Flags & (MF_GRAYED | MF_DISABLED)) == 0; }
};

struct TMenuData
{
    bool IsBar = false;
    std::vector<TMenuItemData> Items;
};

TMenuData* ZQMenuOf(HMENU Menu); // nullptr for a stale handle
void ZQResetMenus();

// The accelerator letter of a text (after a single &), folded to lower case; 0 when none.
char32_t ZQMenuAccelerator(const std::string& Text);

// ---- Geometry ---------------------------------------------------------------------------------
// The menu bar in window coordinates (empty when the window has no menu bar).
RECT ZQMenuBarRect(TWindow* W);
// Rectangles of the bar's items, window coordinates.
std::vector<RECT> ZQMenuBarItemRects(TWindow* W);
// Size of a popup menu's window and the rectangles of its items in its client coordinates.
SIZE ZQPopupMenuSize(HMENU Menu);
std::vector<RECT> ZQPopupItemRects(HMENU Menu);

// ---- Painting ---------------------------------------------------------------------------------
void ZQPaintMenuBar(TWindow* W, HDC WindowDc);
void ZQPaintPopupMenu(HMENU Menu, int Hot, HDC Dc, const RECT& Client);
HFONT ZQMenuFont(); // created once per resolution, owned by the menu code

// ---- Tracking ---------------------------------------------------------------------------------
int ZQMenuBarHotItem(TWindow* W); // the highlighted bar item of W, -1 when none
// The input functions offer their events here first; true when a menu took them.
bool ZQMenuTrackMouse(UINT Msg, POINT ScreenPt);
bool ZQMenuTrackKey(UINT Msg, WORD VirtKey);
bool ZQMenuTrackChar(char32_t Ch);
// Whether the last key to go down was Alt (its release then opens the bar); asking clears it.
bool ZQMenuAltWasAlone();
// A press on W's menu bar at a screen point; SC_KEYMENU with a letter (0: the bar itself).
void ZQMenuBarPress(TWindow* W, POINT ScreenPt);
void ZQMenuKeyMenu(TWindow* W, char32_t Letter);
void ZQMenuResetTracking();
