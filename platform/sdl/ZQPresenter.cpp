// The presenter's window: its lifetime, the event pump, presenting the screen, cursor and clipboard.
#include "platform/sdl/ZQPresenter.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlKeyMap.h"
#include "platform/win/Screen.h"
#include "platform/win/Window.h"

namespace {
// The longest wait while no timer is pending, so the screen is shown soon after whatever changed it.
constexpr int IdleWakeMs = 50;

struct TPresenter
{
    SDL_Window* Window = nullptr;
    SDL_Renderer* Renderer = nullptr;
    SDL_Texture* Texture = nullptr;
    int TextureWidth = 0, TextureHeight = 0;
    bool MustPresent = true; // the first frame, and after the desktop lost the window's pixels
    uint64_t PresentedGeneration = 0;
    SDL_Cursor* Cursors[SDL_NUM_SYSTEM_CURSORS] = {};
    int ShownCursor = -1;
    TSdlInput Input;
};

TPresenter* Current = nullptr;

std::function<void()>& QuitHandler()
{
    static std::function<void()> h;
    return h;
}

void DefaultQuit()
{
    if (HWND active = GetActiveWindow())
        PostMessage(active, WM_CLOSE, 0, 0);
    else
        PostQuitMessage(0);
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

void PresentIfChanged(TPresenter& P)
{
    if (P.MustPresent || ZQScreenGeneration() != P.PresentedGeneration)
        Present(P);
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
    switch (E.event) {
    case SDL_WINDOWEVENT_CLOSE:
        if (QuitHandler())
            QuitHandler()();
        else
            DefaultQuit();
        break;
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
    // SDL_QUIT follows the close of the last window, which the close handler has answered already;
    // signals do not reach here, since SDL installs no handlers for them.
    P.Input.Handle(E);
}

void SetClipboardText(const std::string& Text)
{
    SDL_SetClipboardText(Text.c_str());
}

bool GetClipboardText(std::string& Text)
{
    if (!SDL_HasClipboardText())
        return false;
    char* t = SDL_GetClipboardText();
    if (!t)
        return false;
    Text = t;
    SDL_free(t);
    return true;
}

void Destroy(TPresenter& P)
{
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
} // namespace

bool ZQPresenterStart(const char* Title, int Width, int Height)
{
    if (Current)
        return true;
    std::string drivers = VideoDrivers();
    if (drivers.empty()) {
        std::fprintf(stderr, "zq presenter: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
        return false;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A click that activates the window also reaches the control under it, as on the platform.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "zq presenter: cannot open the display: %s\n", SDL_GetError());
        return false;
    }
    auto* p = new TPresenter;
    p->Window = SDL_CreateWindow(Title ? Title : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 std::max(1, Width), std::max(1, Height), SDL_WINDOW_RESIZABLE);
    if (p->Window) {
        p->Renderer = SDL_CreateRenderer(p->Window, -1, 0);
        if (!p->Renderer)
            p->Renderer = SDL_CreateRenderer(p->Window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!p->Renderer) {
        std::fprintf(stderr, "zq presenter: cannot open a window: %s\n", SDL_GetError());
        Destroy(*p);
        delete p;
        return false;
    }
    // The window manager may have given another size than asked for.
    int w, h;
    SDL_GetWindowSize(p->Window, &w, &h);
    ZQScreenSetSize(w, h);
    SDL_StartTextInput();
    Current = p;
    ZQSetWaitHook(ZQPresenterPump);
    ZQSetClipboardHooks(TZQClipboardHooks{SetClipboardText, GetClipboardText});
    return true;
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
    }
    ShowCursor(*Current);
    PresentIfChanged(*Current);
}
