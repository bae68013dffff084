// The default window procedure: what a window does with a message its own procedure passes on.
#include <algorithm>
#include <cstring>

#include "platform/win/Gdi.h"
#include "platform/win/MenuObject.h"

LRESULT ZQDefNcMouse(TWindow* W, UINT Msg, WPARAM Hit, POINT ScreenPt);

namespace {
// The background brush of the window's class, or null when the class has none; WM_ERASEBKGND then
// leaves the erasing undone.
HBRUSH ClassBrush(const TWindow* W)
{
    HBRUSH b = W->Class->Info.hbrBackground;
    uintptr_t v = reinterpret_cast<uintptr_t>(b);
    // Small values are no handles but a colour index plus one, which keeps index 0 apart from
    // null: a class registered with 6 gets the brush of system colour 5.
    if (v > 0 && v <= 31)
        return GetSysColorBrush(int(v - 1)); // (HBRUSH)(COLOR_x + 1)
    return b;
}

// Opposite borders and corners share a two-headed cursor. Any other hit gets the arrow, and so
// does the client area of a class without a cursor.
int CursorForHit(LRESULT Hit)
{
    switch (Hit) {
    case HTLEFT:
    case HTRIGHT: return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM: return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return IDC_SIZENESW;
    }
    return IDC_ARROW;
}
} // namespace

HBRUSH ZQAskControlColor(HWND Wnd, HDC Dc, UINT CtlColorMsg)
{
    WPARAM dc = reinterpret_cast<WPARAM>(Dc);
    LPARAM wnd = reinterpret_cast<LPARAM>(Wnd);
    // GetParent can answer the owner of a popup, so the style is tested first: only a child asks
    // its parent for colours.
    HWND parent = (GetWindowLong(Wnd, GWL_STYLE) & WS_CHILD) ? GetParent(Wnd) : nullptr;
    LRESULT answer = parent ? SendMessage(parent, CtlColorMsg, dc, wnd) : 0;
    // The parent may have destroyed the window while answering, hence the IsWindow test; in that
    // case the brush returned is null.
    if (!answer && IsWindow(Wnd))
        answer = DefWindowProc(Wnd, CtlColorMsg, dc, wnd);
    return reinterpret_cast<HBRUSH>(answer);
}

// The keys that open menus: F10 and a lone Alt the menu bar, Alt and a letter the bar item with
// that accelerator, Shift+F10 and the menu key the context menu.
LRESULT ZQDefMenuKey(TWindow* W, UINT Msg, WORD Vk)
{
    // Menu bar commands go to the top-level window, which may be an ancestor of the one with the
    // focus. Alt+F arrives as 'F' and is sent on as 'f'; F10 and a lone Alt send 0, which is no
    // letter.
    HWND top = ZQTopLevelOf(W)->Handle;
    bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    // Tested before plain F10, which would otherwise take the key with Shift down as well. The
    // LPARAM of -1 tells the receiver that the menu was asked for by key, so there is no mouse
    // position.
    if (Msg == WM_SYSKEYDOWN && Vk == VK_F10 && shift)
        SendMessage(W->Handle, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(W->Handle), LPARAM(-1));
    else if (Msg == WM_SYSKEYDOWN && Vk == VK_F10)
        SendMessage(top, WM_SYSCOMMAND, SC_KEYMENU, 0);
    else if (Msg == WM_SYSKEYDOWN && ((Vk >= 'A' && Vk <= 'Z') || (Vk >= '0' && Vk <= '9')))
        SendMessage(top, WM_SYSCOMMAND, SC_KEYMENU, LPARAM(Vk >= 'A' && Vk <= 'Z' ? Vk - 'A' + 'a' : Vk));
    else if (Msg == WM_SYSKEYUP && (Vk == VK_MENU || Vk == VK_LMENU || Vk == VK_RMENU) && ZQMenuAltWasAlone())
        SendMessage(top, WM_SYSCOMMAND, SC_KEYMENU, 0);
    else if (Msg == WM_KEYUP && Vk == VK_APPS)
        SendMessage(W->Handle, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(W->Handle), LPARAM(-1));
    return 0;
}

LRESULT DefWindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return 0;
    switch (Msg) {
    // FALSE here would make the creation of the window fail.
    case WM_NCCREATE: return TRUE;
    case WM_NCCALCSIZE: return ZQDefNcCalcSize(w, WParam, LParam);
    case WM_NCHITTEST: return ZQDefNcHitTest(w, POINT{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)});
    case WM_NCPAINT: ZQDefNcPaint(w); return 0;
    case WM_NCACTIVATE:
        // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME. Comparing with the whole
        // value keeps a window with just a border from passing as one with a caption.
        if ((w->Style & WS_CAPTION) == WS_CAPTION) {
            w->NcPaintNeeded = true;
            ZQMarkScreenChanged();
        }
        return TRUE;
    // The empty pair still matters: it validates the update region, without which WM_PAINT would
    // keep coming.
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(Wnd, &ps);
        EndPaint(Wnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: {
        HBRUSH b = ClassBrush(w);
        // The answer 0 tells BeginPaint that the background is still to be erased.
        if (!b)
            return 0;
        RECT r;
        GetClientRect(Wnd, &r);
        FillRect(reinterpret_cast<HDC>(WParam), &r, b);
        return 1;
    }
    case WM_SETTEXT:
        w->Text = LParam ? reinterpret_cast<const char*>(LParam) : "";
        if ((w->Style & WS_CAPTION) == WS_CAPTION) {
            w->NcPaintNeeded = true;
            ZQMarkScreenChanged();
        }
        ZQNotifyTopLevel(w, ztcText);
        return TRUE;
    case WM_GETTEXT: {
        char* buf = reinterpret_cast<char*>(LParam);
        int max = int(WParam);
        if (!buf || max <= 0)
            return 0;
        // One byte is kept for the terminating zero, which the answer doesn't count: "hello" into
        // 4 bytes gives "hel" and 3.
        int n = std::min<int>(int(w->Text.size()), max - 1);
        std::memcpy(buf, w->Text.data(), size_t(n));
        buf[n] = 0;
        return n;
    }
    case WM_GETTEXTLENGTH: return LRESULT(w->Text.size());
    case WM_SETCURSOR: {
        // The parent may set the cursor for its children.
        if (w->IsChild() && w->Parent && SendMessage(w->Parent->Handle, WM_SETCURSOR, WParam, LParam))
            return TRUE;
        if (!(w = ZQWindowOf(Wnd)))
            return TRUE; // the parent destroyed this window
        // Hit codes can be negative, so the word is sign-extended: 0xFFFF becomes -1,
        // HTTRANSPARENT.
        LRESULT hit = int16_t(LOWORD(uintptr_t(LParam)));
        // A class cursor belongs to the window's own client area, not to its children's.
        if (hit == HTCLIENT && reinterpret_cast<HWND>(WParam) != Wnd)
            return FALSE;
        if (hit == HTCLIENT && w->Class->Info.hCursor) {
            SetCursor(w->Class->Info.hCursor);
            return TRUE;
        }
        SetCursor(LoadCursor(nullptr, CursorForHit(hit)));
        return FALSE;
    }
    case WM_MOUSEACTIVATE:
        if (w->IsChild() && w->Parent) {
            // The parent's answer wins when it isn't 0. A parent that passes the message on to
            // this procedure answers MA_ACTIVATE or MA_NOACTIVATE, neither of them 0, so the style
            // of the topmost such window decides for its children.
            LRESULT r = SendMessage(w->Parent->Handle, WM_MOUSEACTIVATE, WParam, LParam);
            if (r)
                return r;
            if (!(w = ZQWindowOf(Wnd)))
                return MA_NOACTIVATEANDEAT; // the parent destroyed this window
        }
        return (w->ExStyle & WS_EX_NOACTIVATE) ? MA_NOACTIVATE : MA_ACTIVATE;
    case WM_ACTIVATE:
        if (LOWORD(WParam) != WA_INACTIVE && !w->IsChild())
            SetFocus(Wnd);
        return 0;
    case WM_MOUSEWHEEL:
    case WM_CONTEXTMENU:
        // Unhandled, they travel up to the parent.
        if (w->IsChild() && w->Parent)
            return SendMessage(w->Parent->Handle, Msg, WParam, LParam);
        return 0;
    case WM_RBUTTONUP: {
        POINT p{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
        // WM_CONTEXTMENU carries screen coordinates, while the button message has client ones. It
        // is sent to this window first, and climbs to the parent through the case above if it
        // comes back here.
        ClientToScreen(Wnd, &p);
        SendMessage(Wnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Wnd), MAKELPARAM(p.x, p.y));
        return 0;
    }
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCLBUTTONDBLCLK:
        return ZQDefNcMouse(w, Msg, WParam, POINT{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)});
    case WM_SYSCOMMAND:
        // The platform keeps the low four bits of the command for itself, so they are masked off:
        // 0xF063 closes the window just as 0xF060 does.
        if ((WParam & 0xFFF0) == 0xF060)
            SendMessage(Wnd, WM_CLOSE, 0, 0);
        else if ((WParam & 0xFFF0) == SC_KEYMENU)
            ZQMenuKeyMenu(ZQTopLevelOf(w), char32_t(LParam));
        return 0;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_KEYUP: return ZQDefMenuKey(w, Msg, WORD(WParam));
    // A window that wants to ask before closing has to handle WM_CLOSE itself and not pass it on.
    case WM_CLOSE: DestroyWindow(Wnd); return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR: {
        // The background colour set in the DC matches the brush returned, so that text drawn
        // opaque doesn't stand out from the filled area. It is a system brush, which the caller
        // must not delete.
        HDC dc = reinterpret_cast<HDC>(WParam);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(Msg == WM_CTLCOLOREDIT ? COLOR_WINDOW : COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(
            GetSysColorBrush(Msg == WM_CTLCOLOREDIT ? COLOR_WINDOW : COLOR_BTNFACE));
    }
    case WM_GETMINMAXINFO: return 0;
    }
    return 0;
}
