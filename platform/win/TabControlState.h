// The tab control's state and geometry, shared by its window procedure and its painting.
#pragma once

#include <string>
#include <vector>

#include "platform/win/TabControl.h"
#include "platform/win/Windows.h"

struct TTabItem
{
    std::string Text;
    int Image = -1;
    LPARAM Param = 0;
    // The text's width in the control's font, measured on first need: measuring is slow, and
    // laying out a row of many tabs asks for every width again and again.
    mutable int TextWidth = -1;
};

struct TTabControlState
{
    HWND Wnd = nullptr;
    std::vector<TTabItem> Items;
    int Cur = -1;   // the selected tab
    int Focus = -1; // the tab with the focus mark (the selected one unless moved apart)
    int Hot = -1;   // the tab under the pointer, for TCS_HOTTRACK
    int First = 0;  // the first tab shown when the row is scrolled
    bool Focused = false;
    HFONT Font = nullptr;
    const IZQTabImages* Images = nullptr;
};

TTabControlState* TabControlStateOf(HWND Wnd);
HFONT TabControlFont(const TTabControlState& S);

// Geometry, in client coordinates. The row of tabs runs from TabRowTop to TabRowBottom; the page
// area below it is framed by a raised edge; the display area lies inside that frame.
constexpr int TabRowTop = 2;
constexpr int TabPadX = 6;
int TabItemHeight(const TTabControlState& S);
int TabRowBottom(const TTabControlState& S);
int TabItemWidth(const TTabControlState& S, int Index);
// The rectangle of tab Index as the row is scrolled now (it may lie left of the client area).
RECT TabItemRect(const TTabControlState& S, int Index);
// Whether the tabs need the scroll arrows, where those are, and where the row is cut off.
bool TabNeedsArrows(const TTabControlState& S);
// Whether every tab fits in the row shown from the first one, without arrows.
bool TabRowFits(const TTabControlState& S);
RECT TabArrowRect(const TTabControlState& S, bool Right);
int TabRowLimit(const TTabControlState& S);
bool TabCanScrollRight(const TTabControlState& S);
int TabHitTest(const TTabControlState& S, POINT Pt);
RECT TabDisplayRect(const TTabControlState& S, RECT Window, bool Larger);

void TabControlPaint(const TTabControlState& S, HDC Dc);
