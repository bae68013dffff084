// The tree view's tool tip: a label cut off by the right edge of the view shows in full in a
// small popup over it while the mouse rests on it. The popup lets the mouse through
// (HTTRANSPARENT), never takes the activation and goes at a click, a key, scrolling or when the
// mouse leaves the label.
#include "platform/win/TreeViewState.h"
#include "platform/win/WindowObject.h"

namespace {
constexpr const char* TipClassName = "ZQTreeViewTip";

LRESULT TipWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    switch (Msg) {
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(Wnd, &ps);
        RECT r;
        GetClientRect(Wnd, &r);
        FillRect(dc, &r, GetSysColorBrush(COLOR_INFOBK));
        auto tree = reinterpret_cast<HWND>(GetWindowLongPtr(Wnd, GWL_USERDATA));
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessage(tree, WM_GETFONT, 0, 0)));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
        int len = GetWindowTextLength(Wnd);
        std::string text(size_t(len) + 1, '\0');
        GetWindowText(Wnd, text.data(), len + 1);
        text.resize(size_t(len));
        r.left += 2;
        DrawText(dc, text.c_str(), int(text.size()), &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        EndPaint(Wnd, &ps);
        return 0;
    }
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

void RegisterTipClass()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    WNDCLASS wc;
    wc.lpfnWndProc = TipWndProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = TipClassName;
    RegisterClass(&wc);
}
} // namespace

void TreeHideToolTip(TTreeState& S)
{
    S.TipItem = nullptr;
    if (S.Tip && IsWindowVisible(S.Tip))
        ShowWindow(S.Tip, SW_HIDE);
}

void TreeUpdateToolTip(TTreeState& S, TTreeItem* Item, UINT HitFlags)
{
    if ((TreeStyle(S) & TVS_NOTOOLTIPS) || S.Edit || !(HitFlags & TVHT_ONITEMLABEL) || !Item) {
        TreeHideToolTip(S);
        return;
    }
    if (Item == S.TipItem)
        return;
    RECT label, client;
    GetClientRect(S.Wnd, &client);
    if (!TreeItemRect(S, Item, true, label) || label.right <= client.right) {
        TreeHideToolTip(S); // the whole label shows already
        return;
    }
    RegisterTipClass();
    if (!S.Tip) {
        S.Tip = CreateWindowEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE, TipClassName, "", WS_POPUP | WS_BORDER, 0, 0,
                               1, 1, S.Wnd, nullptr, nullptr, nullptr);
        SetWindowLongPtr(S.Tip, GWL_USERDATA, reinterpret_cast<LONG_PTR>(S.Wnd));
    }
    POINT at{label.left, label.top};
    ClientToScreen(S.Wnd, &at);
    const std::string& text = TreeItemText(S, Item);
    SetWindowText(S.Tip, text.c_str());
    int width = TreeMeasureText(S, Item) + 6;
    SetWindowPos(S.Tip, nullptr, at.x - 1, at.y, width, label.bottom - label.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(S.Tip, nullptr, TRUE);
    ShowWindow(S.Tip, SW_SHOWNA);
    S.TipItem = Item;
}
