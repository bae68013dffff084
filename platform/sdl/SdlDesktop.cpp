// Mirroring the window system's top-level windows as desktop windows.
#include "platform/sdl/SdlDesktop.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/win/Window.h"

namespace {
// How long after showing or raising a window its focus counts as the answer to that.
constexpr Uint32 FocusEchoMs = 500;

// The desktop's answer for a point of a window, from the window's own WM_NCHITTEST: the caption
// moves the window and the frame sizes it, both done by the window manager.
SDL_HitTestResult SDLCALL HitTest(SDL_Window*, const SDL_Point* Pt, void* Data)
{
    HWND wnd = static_cast<HWND>(Data);
    // A disabled window (behind a modal form) takes the click itself, and refuses it.
    if (!IsWindow(wnd) || !IsWindowEnabled(wnd))
        return SDL_HITTEST_NORMAL;
    // A press whose button is up again already (a tap) is no drag: handed to the window manager,
    // its move would begin after the release and keep the window on the pointer until the next
    // click. The window system's own loop takes the tap and its queued release instead.
    if (!(SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK))
        return SDL_HITTEST_NORMAL;
    RECT r;
    GetWindowRect(wnd, &r);
    LRESULT hit = SendMessage(wnd, WM_NCHITTEST, 0, MAKELPARAM(r.left + Pt->x, r.top + Pt->y));
    switch (hit) {
    case HTCAPTION: return SDL_HITTEST_DRAGGABLE;
    case HTLEFT: return SDL_HITTEST_RESIZE_LEFT;
    case HTRIGHT: return SDL_HITTEST_RESIZE_RIGHT;
    case HTTOP: return SDL_HITTEST_RESIZE_TOP;
    case HTBOTTOM: return SDL_HITTEST_RESIZE_BOTTOM;
    case HTTOPLEFT: return SDL_HITTEST_RESIZE_TOPLEFT;
    case HTTOPRIGHT: return SDL_HITTEST_RESIZE_TOPRIGHT;
    case HTBOTTOMLEFT: return SDL_HITTEST_RESIZE_BOTTOMLEFT;
    case HTBOTTOMRIGHT: return SDL_HITTEST_RESIZE_BOTTOMRIGHT;
    default: return SDL_HITTEST_NORMAL;
    }
}

// Top-level windows from the bottom of the z-order to the top, the order in which desktop windows
// must be shown so that they stack alike.
std::vector<HWND> TopLevelBottomUp()
{
    std::vector<HWND> list;
    for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT))
        list.push_back(h);
    std::reverse(list.begin(), list.end());
    return list;
}

bool IsTopLevel(HWND Wnd)
{
    return IsWindow(Wnd) && !(GetWindowLong(Wnd, GWL_STYLE) & WS_CHILD);
}

std::string TextOf(HWND Wnd)
{
    std::string text(size_t(std::max(0, GetWindowTextLength(Wnd))) + 1, '\0');
    text.resize(size_t(std::max(0, GetWindowText(Wnd, text.data(), int(text.size())))));
    return text;
}

void SetScreenToDesktop()
{
    // The virtual screen spans every display, from the desktop's origin.
    int w = 0, h = 0;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect b;
        if (SDL_GetDisplayBounds(i, &b) == 0) {
            w = std::max(w, b.x + b.w);
            h = std::max(h, b.y + b.h);
        }
    }
    if (w > 0 && h > 0)
        ZQScreenSetSize(w, h);
}
} // namespace

TZQDesktopKind ZQDesktopKindOf(DWORD Style, DWORD ExStyle, bool Owned)
{
    if ((Style & WS_CAPTION) == WS_CAPTION)
        return zdkWindow;
    if ((ExStyle & WS_EX_TOOLWINDOW) && (ExStyle & WS_EX_NOACTIVATE))
        return zdkTooltip;
    if (Owned || (ExStyle & WS_EX_NOACTIVATE))
        return zdkPopup;
    return zdkWindow;
}

TSdlDesktop::TSdlDesktop()
{
    SetScreenToDesktop();
    ZQSetTopLevelObserver(this);
}

TSdlDesktop::~TSdlDesktop()
{
    ZQSetTopLevelObserver(nullptr);
    for (auto& [wnd, shown] : FShown)
        Destroy(shown);
}

void TSdlDesktop::DisplaysChanged()
{
    SetScreenToDesktop();
}

void TSdlDesktop::TopLevelChanged(HWND Wnd, TZQTopLevelChange Change)
{
    FDirty = true;
    if (Change == ztcActivated)
        FActivated = Wnd;
}

TSdlDesktop::TShown* TSdlDesktop::Create(HWND Wnd)
{
    DWORD style = DWORD(GetWindowLong(Wnd, GWL_STYLE)), ex = DWORD(GetWindowLong(Wnd, GWL_EXSTYLE));
    bool owned = GetWindow(Wnd, GW_OWNER) != nullptr;
    TZQDesktopKind kind = ZQDesktopKindOf(style, ex, owned);
    // The window system draws every frame itself, so no desktop window has the desktop's.
    Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
    switch (kind) {
    case zdkWindow:
        if (style & WS_THICKFRAME)
            flags |= SDL_WINDOW_RESIZABLE;
        // A dialog shares its owner's taskbar entry, as a tool window has none.
        if ((ex & WS_EX_TOOLWINDOW) || owned)
            flags |= SDL_WINDOW_SKIP_TASKBAR;
        if (ex & WS_EX_TOPMOST)
            flags |= SDL_WINDOW_ALWAYS_ON_TOP;
        break;
    case zdkPopup: flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_ALWAYS_ON_TOP; break;
    case zdkTooltip: flags |= SDL_WINDOW_TOOLTIP | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_ALWAYS_ON_TOP; break;
    }
    RECT r;
    GetWindowRect(Wnd, &r);
    std::string title = TextOf(Wnd);
    SDL_Window* win = SDL_CreateWindow(title.c_str(), r.left, r.top, std::max(1, int(r.right - r.left)),
                                       std::max(1, int(r.bottom - r.top)), flags);
    if (!win) {
        std::fprintf(stderr, "zq presenter: cannot open a desktop window: %s\n", SDL_GetError());
        return nullptr;
    }
    if (kind == zdkWindow)
        SDL_SetWindowHitTest(win, HitTest, Wnd);
    TShown& s = FShown[Wnd];
    s.Window = win;
    s.Kind = kind;
    s.Bounds = r;
    s.Title = title;
    // A dialog stays above the form that owns it: the window manager keeps it there.
    if (kind == zdkWindow)
        if (SDL_Window* owner = DesktopWindowOf(GetWindow(Wnd, GW_OWNER)))
            SDL_SetWindowModalFor(win, owner);
    return &s;
}

void TSdlDesktop::Destroy(TShown& S)
{
    if (S.Window)
        SDL_DestroyWindow(S.Window);
    S.Window = nullptr;
}

void TSdlDesktop::Show(TShown& S)
{
    // The desktop may place it elsewhere than asked; that arrives as a move event. It may also
    // give it the focus (without a window manager SDL does so itself), which is no activation by
    // the user: the window system chose the active window already.
    SDL_ShowWindow(S.Window);
    S.Visible = true;
    S.MustPresent = true;
    S.FocusEchoUntil = SDL_GetTicks() + FocusEchoMs;
}

void TSdlDesktop::Mirror(HWND Wnd, TShown& S)
{
    RECT r;
    GetWindowRect(Wnd, &r);
    if (r.left != S.Bounds.left || r.top != S.Bounds.top)
        SDL_SetWindowPosition(S.Window, r.left, r.top);
    if (r.right - r.left != S.Bounds.right - S.Bounds.left ||
        r.bottom - r.top != S.Bounds.bottom - S.Bounds.top) {
        SDL_SetWindowSize(S.Window, std::max(1, int(r.right - r.left)), std::max(1, int(r.bottom - r.top)));
        S.MustPresent = true;
    }
    S.Bounds = r;
    std::string title = TextOf(Wnd);
    if (title != S.Title) {
        SDL_SetWindowTitle(S.Window, title.c_str());
        S.Title = title;
    }
}

void TSdlDesktop::Sync()
{
    if (!FDirty)
        return;
    FDirty = false;
    // Windows that are gone, or became children, leave the desktop.
    for (auto it = FShown.begin(); it != FShown.end();) {
        if (IsTopLevel(it->first)) {
            ++it;
            continue;
        }
        Destroy(it->second);
        it = FShown.erase(it);
    }
    for (HWND wnd : TopLevelBottomUp()) {
        auto it = FShown.find(wnd);
        bool visible = IsWindowVisible(wnd);
        if (!visible) {
            if (it != FShown.end() && it->second.Visible) {
                SDL_HideWindow(it->second.Window);
                it->second.Visible = false;
            }
            continue;
        }
        TShown* s = it != FShown.end() ? &it->second : Create(wnd);
        if (!s)
            continue;
        Mirror(wnd, *s);
        if (!s->Visible)
            Show(*s);
    }
    RaiseActive();
}

void TSdlDesktop::RaiseActive()
{
    HWND activated = std::exchange(FActivated, nullptr);
    HWND byDesktop = std::exchange(FFocusedByDesktop, nullptr);
    // The desktop raised the window it focused already; one activated by the program is raised
    // here, so that a form shown or activated in code comes to the front as it does on the platform.
    if (!activated || activated == byDesktop || activated != GetActiveWindow())
        return;
    auto it = FShown.find(activated);
    if (it != FShown.end() && it->second.Visible && it->second.Kind == zdkWindow) {
        SDL_RaiseWindow(it->second.Window);
        it->second.FocusEchoUntil = SDL_GetTicks() + FocusEchoMs;
    }
}

void TSdlDesktop::Present()
{
    uint64_t generation = ZQScreenGeneration();
    bool changed = generation != FPresentedGeneration;
    FPresentedGeneration = generation;
    for (auto& [wnd, s] : FShown) {
        if (!s.Visible || !(changed || s.MustPresent))
            continue;
        cairo_surface_t* image = ZQWindowImage(wnd);
        SDL_Surface* dst = SDL_GetWindowSurface(s.Window);
        if (!image || !dst)
            continue;
        cairo_surface_flush(image);
        // Between a resize and the window manager's answer the two sizes may differ for a moment;
        // the common part is shown one pixel to one pixel, never stretched.
        int w = std::min(dst->w, cairo_image_surface_get_width(image));
        int h = std::min(dst->h, cairo_image_surface_get_height(image));
        if (SDL_MUSTLOCK(dst))
            SDL_LockSurface(dst);
        // Cairo's RGB24 is a native-endian 32-bit xRGB word, which is SDL's ARGB8888.
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(image),
                          cairo_image_surface_get_stride(image), dst->format->format, dst->pixels,
                          dst->pitch);
        if (SDL_MUSTLOCK(dst))
            SDL_UnlockSurface(dst);
        SDL_UpdateWindowSurface(s.Window);
        s.MustPresent = false;
    }
}

HWND TSdlDesktop::HandleOf(Uint32 WindowId) const
{
    SDL_Window* win = SDL_GetWindowFromID(WindowId);
    if (!win)
        return nullptr;
    for (auto& [wnd, s] : FShown)
        if (s.Window == win)
            return wnd;
    return nullptr;
}

SDL_Window* TSdlDesktop::DesktopWindowOf(HWND TopLevel) const
{
    auto it = FShown.find(TopLevel);
    return it == FShown.end() ? nullptr : it->second.Window;
}

POINT TSdlDesktop::Origin(Uint32 WindowId) const
{
    // The window system's own position: the desktop window shows the backing image from there,
    // even while the window manager's latest move is still on its way.
    HWND wnd = HandleOf(WindowId);
    RECT r{};
    if (wnd)
        GetWindowRect(wnd, &r);
    return POINT{r.left, r.top};
}

bool TSdlDesktop::WindowEvent(const SDL_WindowEvent& E)
{
    HWND wnd = HandleOf(E.windowID);
    if (!wnd)
        return false;
    TShown& s = FShown[wnd];
    RECT r;
    GetWindowRect(wnd, &r);
    switch (E.event) {
    case SDL_WINDOWEVENT_MOVED:
        // Moved by the window manager (a caption drag, or its own placement).
        OffsetRect(&s.Bounds, E.data1 - s.Bounds.left, E.data2 - s.Bounds.top);
        if (E.data1 != r.left || E.data2 != r.top)
            SetWindowPos(wnd, nullptr, E.data1, E.data2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        FDirty = true;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        s.Bounds.right = s.Bounds.left + E.data1;
        s.Bounds.bottom = s.Bounds.top + E.data2;
        if (E.data1 != r.right - r.left || E.data2 != r.bottom - r.top)
            SetWindowPos(wnd, nullptr, 0, 0, E.data1, E.data2, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The window system may refuse the size (constraints); the next sync puts it back.
        FDirty = true;
        s.MustPresent = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED: s.MustPresent = true; break;
    }
    return true;
}

bool TSdlDesktop::SettleFocus()
{
    // Only where the focus ends after a batch counts: without a window manager SDL focuses every
    // window it maps, one after the other.
    SDL_Window* focused = SDL_GetKeyboardFocus();
    HWND wnd = focused ? HandleOf(SDL_GetWindowID(focused)) : nullptr;
    if (wnd == FDesktopFocus)
        return false;
    HWND before = std::exchange(FDesktopFocus, wnd);
    auto previous = FShown.find(before);
    if (!wnd && previous != FShown.end() && previous->second.Kind != zdkWindow && !IsWindowVisible(before)) {
        // A popup that had the keyboard closed, and the desktop gave the focus to nobody: it goes
        // back to the active window.
        auto active = FShown.find(GetActiveWindow());
        if (active != FShown.end() && active->second.Visible) {
            SDL_SetWindowInputFocus(active->second.Window);
            active->second.FocusEchoUntil = SDL_GetTicks() + FocusEchoMs;
            return false;
        }
    }
    if (!wnd) {
        // Another program has the keyboard: the active window is deactivated, which closes the
        // popups that belong to it.
        SetActiveWindow(nullptr);
        return true;
    }
    TShown& s = FShown[wnd];
    // Popups never take activation, and a focus that answers our own show or raise is none.
    if (s.Kind != zdkWindow || !SDL_TICKS_PASSED(SDL_GetTicks(), s.FocusEchoUntil))
        return false;
    if (IsWindowEnabled(wnd)) {
        FFocusedByDesktop = wnd;
        SetActiveWindow(wnd);
    } else {
        // Behind a modal form: the active window comes to the front instead.
        FActivated = GetActiveWindow();
        FDirty = true;
    }
    return false;
}
