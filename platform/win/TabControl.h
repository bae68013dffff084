// The tab control window class ("SysTabControl32"): one row of tabs along the top over a raised
// page area. The selected tab is drawn raised and open at its foot, joined to the page area. When
// the tabs do not fit, a pair of scroll arrows at the right end of the row scrolls them. A click
// on a tab or Left/Right on the focused control selects another tab; the parent hears
// TCN_SELCHANGING first (answering TRUE refuses) and TCN_SELCHANGE after, through WM_NOTIFY.
// With TCS_HOTTRACK the tab under the pointer draws its caption in the hot-light colour.
// Texts travel as UTF-8 (the TCM_* numbers are the platform's narrow ones).
#pragma once

#include "platform/win/CommCtrl.h"

constexpr const char* WC_TABCONTROL = "SysTabControl32";

constexpr DWORD TCS_HOTTRACK = 0x0040;
constexpr DWORD TCS_MULTILINE = 0x0200;
constexpr DWORD TCS_FOCUSNEVER = 0x8000;

constexpr UINT TCIF_TEXT = 0x0001;
constexpr UINT TCIF_IMAGE = 0x0002;
constexpr UINT TCIF_PARAM = 0x0008;

struct TCITEM
{
    UINT mask = 0;
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    char* pszText = nullptr; // UTF-8
    int cchTextMax = 0;      // bytes, with the terminating zero
    int iImage = -1;
    LPARAM lParam = 0;
};

constexpr UINT TCHT_NOWHERE = 0x0001;
constexpr UINT TCHT_ONITEMICON = 0x0002;
constexpr UINT TCHT_ONITEMLABEL = 0x0004;
constexpr UINT TCHT_ONITEM = TCHT_ONITEMICON | TCHT_ONITEMLABEL;

struct TCHITTESTINFO
{
    POINT pt{};
    UINT flags = 0;
};

constexpr UINT TCM_FIRST = 0x1300;
constexpr UINT TCM_GETIMAGELIST = TCM_FIRST + 2;
constexpr UINT TCM_SETIMAGELIST = TCM_FIRST + 3;
constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4;
constexpr UINT TCM_GETITEM = TCM_FIRST + 5;
constexpr UINT TCM_SETITEM = TCM_FIRST + 6;
constexpr UINT TCM_INSERTITEM = TCM_FIRST + 7;
constexpr UINT TCM_DELETEITEM = TCM_FIRST + 8;
constexpr UINT TCM_DELETEALLITEMS = TCM_FIRST + 9;
constexpr UINT TCM_GETITEMRECT = TCM_FIRST + 10;
constexpr UINT TCM_GETCURSEL = TCM_FIRST + 11;
constexpr UINT TCM_SETCURSEL = TCM_FIRST + 12;
constexpr UINT TCM_HITTEST = TCM_FIRST + 13;
constexpr UINT TCM_ADJUSTRECT = TCM_FIRST + 40;
constexpr UINT TCM_GETCURFOCUS = TCM_FIRST + 47;
constexpr UINT TCM_SETCURFOCUS = TCM_FIRST + 48;

constexpr int TCN_FIRST = -550;
constexpr int TCN_KEYDOWN = TCN_FIRST - 0;
constexpr int TCN_SELCHANGE = TCN_FIRST - 1;
constexpr int TCN_SELCHANGING = TCN_FIRST - 2;

// Draws the tabs' images: the window system keeps no image lists of its own yet, so whoever sets
// one through TCM_SETIMAGELIST hands in this interface (lParam), and keeps it alive while set.
class IZQTabImages
{
public:
    virtual ~IZQTabImages() = default;
    virtual SIZE ImageSize() const = 0;
    virtual void DrawImage(HDC Dc, int Index, int X, int Y, bool Enabled) const = 0;
};

void ZQRegisterTabControlClass();
