/*
 * Text, notification and label editing helpers shared by controls. A control makes an edit window
 * over a label with ZQCreateLabelEdit and routes that window's messages through
 * ZQLabelEditMessage, which ends the edit by a callback on Enter, Escape or loss of focus.
 * ZQNotifyParent reports to the parent and hands back its answer.
 */
#include "platform/win/CommonControlText.h"

#include <algorithm>
#include <cctype>

#include "platform/win/Window.h"

// Takes the shortest form that fits: U+20AC needs three bytes, E2 82 AC.
std::string ZQCodePointToUtf8(char32_t C)
{
    std::string s;
    if (C < 0x80) {
        s += char(C);
    } else if (C < 0x800) {
        s += char(0xC0 | (C >> 6));
        s += char(0x80 | (C & 0x3F));
    } else if (C < 0x10000) {
        s += char(0xE0 | (C >> 12));
        s += char(0x80 | ((C >> 6) & 0x3F));
        s += char(0x80 | (C & 0x3F));
    } else {
        s += char(0xF0 | (C >> 18));
        s += char(0x80 | ((C >> 12) & 0x3F));
        s += char(0x80 | ((C >> 6) & 0x3F));
        s += char(0x80 | (C & 0x3F));
    }
    return s;
}

int ZQCompareNoCase(const std::string& A, const std::string& B)
{
    size_t n = std::min(A.size(), B.size());
    for (size_t i = 0; i < n; ++i) {
        // tolower needs a non-negative value, and the bytes of UTF-8 text can be negative as char.
        int a = std::tolower(static_cast<unsigned char>(A[i]));
        int b = std::tolower(static_cast<unsigned char>(B[i]));
        if (a != b)
            return a < b ? -1 : 1;
    }
    // With an equal common part, the shorter text comes first.
    return A.size() < B.size() ? -1 : A.size() > B.size() ? 1 : 0;
}

bool ZQStartsWithNoCase(const std::string& Text, const std::string& Prefix)
{
    return Prefix.size() <= Text.size() && ZQCompareNoCase(Text.substr(0, Prefix.size()), Prefix) == 0;
}

LRESULT ZQNotifyParent(HWND Wnd, int Code, NMHDR* Header)
{
    Header->hwndFrom = Wnd;
    Header->idFrom = UINT_PTR(GetWindowLongPtr(Wnd, GWL_ID));
    Header->code = Code;
    HWND parent = GetParent(Wnd);
    if (!parent)
        return 0;
    // SendMessage returns after the parent has handled it, so Header may live on the caller's
    // stack.
    return SendMessage(parent, WM_NOTIFY, Header->idFrom, reinterpret_cast<LPARAM>(Header));
}

HWND ZQCreateLabelEdit(HWND Parent, const std::string& Text, const RECT& Bounds, HFONT Font, WNDPROC Subclass,
                       WNDPROC& Previous)
{
    // Created without WS_VISIBLE, so it stays hidden until shown.
    HWND e = CreateWindowEx(0, "EDIT", Text.c_str(), WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, Bounds.left,
                            Bounds.top, Bounds.right - Bounds.left, Bounds.bottom - Bounds.top, Parent,
                            nullptr, nullptr, nullptr);
    if (!e)
        return nullptr;
    SendMessage(e, WM_SETFONT, reinterpret_cast<WPARAM>(Font), 0);
    SendMessage(e, EM_SETSEL, 0, -1);
    // Previous is set only once this call returns.
    Previous =
        reinterpret_cast<WNDPROC>(SetWindowLongPtr(e, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(Subclass)));
    return e;
}

LRESULT ZQLabelEditMessage(HWND Edit, UINT Msg, WPARAM WParam, LPARAM LParam, WNDPROC Base,
                           const std::function<void(bool Cancel)>& EndEdit)
{
    switch (Msg) {
    // Keeps a dialog from taking Enter and Escape for its buttons.
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS | CallWindowProc(Base, Edit, Msg, WParam, LParam);
    case WM_KEYDOWN:
        if (WParam == VK_RETURN || WParam == VK_ESCAPE) {
            EndEdit(WParam == VK_ESCAPE);
            return 0;
        }
        break;
    case WM_CHAR:
        // The key press has already ended the edit; its character is swallowed.
        if (WParam == '\r' || WParam == 0x1B)
            return 0;
        break;
    case WM_KILLFOCUS: {
        // The edit control finishes first, since EndEdit may destroy it.
        LRESULT r = CallWindowProc(Base, Edit, Msg, WParam, LParam);
        EndEdit(false);
        return r;
    }
    }
    return CallWindowProc(Base, Edit, Msg, WParam, LParam);
}
