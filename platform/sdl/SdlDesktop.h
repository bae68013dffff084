// The presenter's desktop mode: every visible top-level window of the window system is a desktop
// window of its own at its screen position, painted from its backing image. Forms are borderless
// desktop windows whose caption and frame the window system draws and the window manager moves
// and sizes through SDL's hit test; lists and hints are popup windows above their owner. Changes
// in the window system arrive through its top-level observer and are mirrored at the next pump;
// moves, sizes, focus and closing by the desktop are fed back.
#pragma once

#include <SDL.h>

#include <map>
#include <string>

#include "platform/win/Screen.h"

// How a top-level window is shown on the desktop.
enum TZQDesktopKind {
    zdkWindow,  // a form or dialog: a taskbar entry, moved and sized by the window manager
    zdkPopup,   // an owned window without caption (a list, a menu): a popup menu window
    zdkTooltip, // a hint: a tooltip window
};
// From the window's styles: a caption makes a window; without one, a tool window that never
// activates is a hint, and an owned or never-activating one a popup.
TZQDesktopKind ZQDesktopKindOf(DWORD Style, DWORD ExStyle, bool Owned);

class TSdlDesktop : public IZQTopLevelObserver
{
public:
    TSdlDesktop();
    ~TSdlDesktop();
    TSdlDesktop(const TSdlDesktop&) = delete;
    TSdlDesktop& operator=(const TSdlDesktop&) = delete;

    void TopLevelChanged(HWND Wnd, TZQTopLevelChange Change) override;
    // Creates, moves, shows and hides desktop windows to match the window system.
    void Sync();
    // Shows what changed in the backing images.
    void Present();
    // A desktop window's event; false when it is none of ours.
    bool WindowEvent(const SDL_WindowEvent& Event);
    // After a batch of events, follows where the desktop's keyboard focus went: a form the user
    // focused is activated; when no window of ours has the keyboard any more, the application lost
    // the focus, and the answer is true.
    bool SettleFocus();
    // A display came, went or changed: the virtual screen follows the desktop.
    void DisplaysChanged();
    // The screen position of a desktop window's top-left pixel ({0, 0} for a foreign id).
    POINT Origin(Uint32 WindowId) const;
    // The desktop window showing a top-level window, or nullptr; and the other way round.
    SDL_Window* DesktopWindowOf(HWND TopLevel) const;
    HWND HandleOf(Uint32 WindowId) const;

private:
    struct TShown
    {
        SDL_Window* Window = nullptr;
        TZQDesktopKind Kind = zdkWindow;
        RECT Bounds{}; // where the desktop has the window, screen coordinates
        bool Visible = false;
        bool MustPresent = true;
        Uint32 FocusEchoUntil = 0; // a focus arriving before this answers our own show or raise
        std::string Title;
    };
    TShown* Create(HWND Wnd);
    void Destroy(TShown& S);
    void Mirror(HWND Wnd, TShown& S);
    void RaiseActive();
    void Show(TShown& S);

    std::map<HWND, TShown> FShown;
    bool FDirty = true;
    HWND FActivated = nullptr;        // activated in the window system since the last sync
    HWND FFocusedByDesktop = nullptr; // activated because the desktop gave it the focus
    HWND FDesktopFocus = nullptr;     // the window that had the desktop's keyboard focus
    uint64_t FPresentedGeneration = 0;
};
