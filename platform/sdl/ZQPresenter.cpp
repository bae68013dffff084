// The presenter: its lifetime, the event pump, the single-window mode's presenting of the whole
// screen, the cursor, the clipboard and primary selection, and the input method's caret.
#include "platform/sdl/ZQPresenter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/sdl/SdlDesktop.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlKeyMap.h"
#include "platform/sdl/SdlSound.h"
#include "platform/win/Ime.h"
#include "platform/win/Screen.h"
#include "platform/win/Window.h"

namespace {
// The longest wait while no timer is pending, so the screen is shown soon after whatever changed it.
constexpr int IdleWakeMs = 50;

struct TPresenter
{
    std::unique_ptr<TSdlDesktop> Desktop; // the desktop mode; otherwise the single window below
    SDL_Window* Window = nullptr;
    SDL_Renderer* Renderer = nullptr;
    SDL_Texture* Texture = nullptr;
    int TextureWidth = 0, TextureHeight = 0;
    bool MustPresent = true; // the first frame, and after the desktop lost the window's pixels
    uint64_t PresentedGeneration = 0;
    SDL_Cursor* Cursors[SDL_NUM_SYSTEM_CURSORS] = {};
    int ShownCursor = -1;
    SDL_Rect TextInputRect{-1, -1, 0, 0};
    TSdlInput Input;
};

TPresenter* Current = nullptr;

std::function<void()>& QuitHandler()
{
    static std::function<void()> h;
    return h;
}

void DefaultQuit(HWND Closed)
{
    if (HWND target = Closed ? Closed : GetActiveWindow())
        PostMessage(target, WM_CLOSE, 0, 0);
    else
        PostQuitMessage(0);
}

void Quit(HWND Closed)
{
    if (QuitHandler())
        QuitHandler()();
    else
        DefaultQuit(Closed);
}

bool IsSet(const char* Name)
{
    const char* v = std::getenv(Name);
    return v && *v;
}

// The drivers SDL may try. A driver the user chose is the user's call (the dummy and offscreen ones
// need no display). Otherwise only the desktop's: left to itself, SDL falls back to drivers that
// show nothing or take over the console, and the program would seem to run with no window.
std::string VideoDrivers()
{
    if (IsSet("SDL_VIDEODRIVER"))
        return std::getenv("SDL_VIDEODRIVER");
    std::string list;
    if (IsSet("DISPLAY"))
        list = "x11";
    if (IsSet("WAYLAND_DISPLAY"))
        list += list.empty() ? "wayland" : ",wayland";
    return list;
}

void Present(TPresenter& P)
{
    uint64_t generation = ZQScreenGeneration();
    cairo_surface_t* screen = ZQComposeScreen();
    int w = cairo_image_surface_get_width(screen), h = cairo_image_surface_get_height(screen);
    if (!P.Texture || w != P.TextureWidth || h != P.TextureHeight) {
        if (P.Texture)
            SDL_DestroyTexture(P.Texture);
        // Cairo's RGB24 is a native-endian 32-bit xRGB word, which is SDL's ARGB8888.
        P.Texture =
            SDL_CreateTexture(P.Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!P.Texture) {
            std::fprintf(stderr, "zq presenter: cannot create a %dx%d texture: %s\n", w, h, SDL_GetError());
            P.TextureWidth = P.TextureHeight = 0;
            return;
        }
        // Cairo gives no promise about the unused x byte: it must not be read as alpha.
        SDL_SetTextureBlendMode(P.Texture, SDL_BLENDMODE_NONE);
        P.TextureWidth = w;
        P.TextureHeight = h;
    }
    cairo_surface_flush(screen);
    SDL_UpdateTexture(P.Texture, nullptr, cairo_image_surface_get_data(screen),
                      cairo_image_surface_get_stride(screen));
    SDL_SetRenderDrawColor(P.Renderer, 0, 0, 0, 255);
    SDL_RenderClear(P.Renderer);
    // One screen pixel to one window pixel: between a resize and the next frame the two sizes may
    // differ for a moment, and a stretched frame would blur.
    SDL_Rect dst{0, 0, w, h};
    SDL_RenderCopy(P.Renderer, P.Texture, nullptr, &dst);
    SDL_RenderPresent(P.Renderer);
    P.PresentedGeneration = generation;
    P.MustPresent = false;
}

// Where the focus window's caret is, for the input method's candidate window.
void ShowTextInputRect(TPresenter& P)
{
    RECT caret;
    if (!ZQImeCaretRectOnScreen(caret))
        return;
    POINT origin{0, 0};
    if (P.Desktop) {
        RECT top;
        GetWindowRect(GetAncestorTopLevel(GetFocus()), &top);
        origin = POINT{top.left, top.top};
    }
    SDL_Rect r{int(caret.left - origin.x), int(caret.top - origin.y), int(caret.right - caret.left),
               int(caret.bottom - caret.top)};
    if (r.x == P.TextInputRect.x && r.y == P.TextInputRect.y && r.w == P.TextInputRect.w &&
        r.h == P.TextInputRect.h)
        return;
    SDL_SetTextInputRect(&r);
    P.TextInputRect = r;
}

void PresentIfChanged(TPresenter& P)
{
    if (P.Desktop) {
        P.Desktop->Sync();
        P.Desktop->Present();
    } else if (P.MustPresent || ZQScreenGeneration() != P.PresentedGeneration) {
        Present(P);
    }
    ShowTextInputRect(P);
}

void ShowCursor(TPresenter& P)
{
    SDL_SystemCursor id = ZQSdlSystemCursor(ZQCursorId(GetCursor()));
    if (int(id) == P.ShownCursor)
        return;
    if (!P.Cursors[id])
        P.Cursors[id] = SDL_CreateSystemCursor(id);
    if (P.Cursors[id])
        SDL_SetCursor(P.Cursors[id]);
    P.ShownCursor = int(id);
}

void WindowEvent(TPresenter& P, const SDL_WindowEvent& E)
{
    if (E.event == SDL_WINDOWEVENT_CLOSE) {
        Quit(P.Desktop ? P.Desktop->HandleOf(E.windowID) : nullptr);
        return;
    }
    if (P.Desktop) {
        P.Desktop->WindowEvent(E);
        return;
    }
    switch (E.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: ZQScreenSetSize(E.data1, E.data2); break;
    case SDL_WINDOWEVENT_EXPOSED: P.MustPresent = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: P.Input.ReleaseKeys(); break;
    }
}

void Dispatch(TPresenter& P, const SDL_Event& E)
{
    if (E.type == SDL_WINDOWEVENT) {
        WindowEvent(P, E.window);
        return;
    }
    if (E.type == SDL_DISPLAYEVENT && P.Desktop) {
        P.Desktop->DisplaysChanged();
        return;
    }
    // SDL_QUIT follows the close of the last window, which the close handler has answered already;
    // signals do not reach here, since SDL installs no handlers for them.
    P.Input.Handle(E);
}

// The desktop's clipboard and primary selection, each through SDL's three calls for it.
template <int (*Set)(const char*), SDL_bool (*Has)(), char* (*Get)()> struct TDesktopText
{
    static void SetText(const std::string& Text) { Set(Text.c_str()); }
    static bool GetText(std::string& Text)
    {
        if (!Has())
            return false;
        char* t = Get();
        if (!t)
            return false;
        Text = t;
        SDL_free(t);
        return true;
    }
};
using TDesktopClipboard = TDesktopText<SDL_SetClipboardText, SDL_HasClipboardText, SDL_GetClipboardText>;
using TDesktopPrimary =
    TDesktopText<SDL_SetPrimarySelectionText, SDL_HasPrimarySelectionText, SDL_GetPrimarySelectionText>;

void Destroy(TPresenter& P)
{
    P.Desktop.reset();
    for (SDL_Cursor*& c : P.Cursors)
        if (c) {
            SDL_FreeCursor(c);
            c = nullptr;
        }
    if (P.Texture)
        SDL_DestroyTexture(P.Texture);
    if (P.Renderer)
        SDL_DestroyRenderer(P.Renderer);
    if (P.Window)
        SDL_DestroyWindow(P.Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool InitVideo()
{
    std::string drivers = VideoDrivers();
    if (drivers.empty()) {
        std::fprintf(stderr, "zq presenter: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
        return false;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A click that activates the window also reaches the control under it, as on the platform.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Composition text longer than an event's buffer arrives whole.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "zq presenter: cannot open the display: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

bool OpenSingleWindow(TPresenter& P, const char* Title, int Width, int Height)
{
    P.Window = SDL_CreateWindow(Title ? Title : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, Width), std::max(1, Height), SDL_WINDOW_RESIZABLE);
    if (P.Window) {
        P.Renderer = SDL_CreateRenderer(P.Window, -1, 0);
        if (!P.Renderer)
            P.Renderer = SDL_CreateRenderer(P.Window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!P.Renderer) {
        std::fprintf(stderr, "zq presenter: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    // The window manager may have given another size than asked for.
    int w, h;
    SDL_GetWindowSize(P.Window, &w, &h);
    ZQScreenSetSize(w, h);
    return true;
}
} // namespace

bool ZQPresenterStart(const char* Title, int Width, int Height, TZQPresenterMode Mode)
{
    if (Current)
        return true;
    if (!InitVideo())
        return false;
    auto* p = new TPresenter;
    if (Mode == zpmDesktopWindows) {
        p->Desktop = std::make_unique<TSdlDesktop>();
        TSdlDesktop* desktop = p->Desktop.get();
        p->Input.Origin = [desktop](Uint32 WindowId) { return desktop->Origin(WindowId); };
    } else if (!OpenSingleWindow(*p, Title, Width, Height)) {
        Destroy(*p);
        delete p;
        return false;
    }
    SDL_StartTextInput();
    Current = p;
    ZQSetWaitHook(ZQPresenterPump);
    ZQSetClipboardHooks(TZQClipboardHooks{TDesktopClipboard::SetText, TDesktopClipboard::GetText,
                                          TDesktopPrimary::SetText, TDesktopPrimary::GetText});
    ZQSetSoundDriver(&ZQSdlSoundDriver());
    return true;
}

double ZQScaleFromEnvironment()
{
    const char* env = std::getenv("ZQ_SCALE");
    double v = env && *env ? std::atof(env) : 0;
    return v > 0 ? v : 0;
}

double ZQPresenterDisplayScale()
{
    if (double v = ZQScaleFromEnvironment(); v > 0)
        return v;
    if (!Current && VideoDrivers().empty())
        return 1;
    if (!Current && !InitVideo())
        return 1;
    float ddpi = 0, hdpi = 0, vdpi = 0;
    double scale = 1;
    if (SDL_GetDisplayDPI(0, &ddpi, &hdpi, &vdpi) == 0 && hdpi > 0)
        scale = std::max(1.0, std::round(hdpi / 96.0 * 4) / 4);
    if (!Current)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return scale;
}

void ZQPresenterStop()
{
    TPresenter* p = Current;
    if (!p)
        return;
    // Keys still down would stay down for the window system once nothing reports their release.
    p->Input.ReleaseKeys();
    Current = nullptr;
    ZQSetWaitHook(nullptr);
    ZQSetClipboardHooks(TZQClipboardHooks{});
    ZQSetSoundDriver(nullptr);
    SDL_StopTextInput();
    Destroy(*p);
    delete p;
}

bool ZQPresenterRunning()
{
    return Current != nullptr;
}

void ZQPresenterSetQuitHandler(std::function<void()> Handler)
{
    QuitHandler() = std::move(Handler);
}

void ZQPresenterPump(int TimeoutMs)
{
    if (!Current)
        return;
    // What the message loop has painted since the last wait is shown before waiting again.
    PresentIfChanged(*Current);
    int wait = TimeoutMs < 0 ? IdleWakeMs : TimeoutMs;
    SDL_Event e;
    if (wait > 0 ? SDL_WaitEventTimeout(&e, wait) : SDL_PollEvent(&e)) {
        do {
            Dispatch(*Current, e);
            if (!Current)
                return; // a handler stopped the presenter
        } while (SDL_PollEvent(&e));
        if (Current->Desktop && Current->Desktop->SettleFocus())
            Current->Input.ReleaseKeys();
    }
    ShowCursor(*Current);
    PresentIfChanged(*Current);
}
