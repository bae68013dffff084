// Input events of the presenter's window, fed to the window system the way tests feed it.
#include "platform/sdl/SdlInput.h"

#include <cctype>

#include "platform/sdl/SdlKeyMap.h"
#include "platform/win/Screen.h"
#include "platform/win/WinConsts.h"

namespace {
// Where the pointer is over the window now. While files are dragged in from another program SDL
// reports no motion, so the last motion event may be far from the drop point; ask the desktop.
// Answers the point in the window's coordinates; false when the pointer is not over it.
bool PointerInWindow(Uint32 WindowId, POINT& At)
{
    SDL_Window* w = SDL_GetWindowFromID(WindowId);
    if (!w)
        return false;
    int gx, gy, wx, wy, ww, wh;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(w, &wx, &wy);
    SDL_GetWindowSize(w, &ww, &wh);
    At = POINT{gx - wx, gy - wy};
    return At.x >= 0 && At.y >= 0 && At.x < ww && At.y < wh;
}
} // namespace

bool TSdlInput::Handle(const SDL_Event& Event)
{
    switch (Event.type) {
    case SDL_MOUSEMOTION:
        FPointer = OnScreen(Event.motion.windowID, Event.motion.x, Event.motion.y);
        ZQInputMouseMove(FPointer.x, FPointer.y);
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        FPointer = OnScreen(Event.button.windowID, Event.button.x, Event.button.y);
        TZQMouseButton b;
        switch (Event.button.button) {
        case SDL_BUTTON_LEFT: b = zmbLeft; break;
        case SDL_BUTTON_RIGHT: b = zmbRight; break;
        case SDL_BUTTON_MIDDLE: b = zmbMiddle; break;
        default: return true; // side buttons have no message here
        }
        // Event.button.clicks is ignored: the window system tells double clicks apart itself, with
        // its own time and distance rules and the window class's CS_DBLCLKS.
        ZQInputMouseButton(FPointer.x, FPointer.y, b, Event.type == SDL_MOUSEBUTTONDOWN);
        return true;
    }
    case SDL_MOUSEWHEEL: {
        int notches = Event.wheel.y;
        if (Event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            notches = -notches;
        if (notches)
            ZQInputWheel(FPointer.x, FPointer.y, WHEEL_DELTA * notches);
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: Key(Event.key); return true;
    case SDL_TEXTINPUT: Text(Event.text.text); return true;
    case SDL_TEXTEDITING: Composition(Event.edit.text, Event.edit.start); return true;
#if SDL_VERSION_ATLEAST(2, 0, 22)
    case SDL_TEXTEDITING_EXT:
        Composition(Event.editExt.text, Event.editExt.start);
        SDL_free(Event.editExt.text);
        return true;
#endif
    case SDL_DROPBEGIN:
        FDropping = true;
        FDropped.clear();
        return true;
    case SDL_DROPFILE: DropFile(Event.drop); return true;
    case SDL_DROPTEXT:
        SDL_free(Event.drop.file); // dragged text is not a file; the window system has no use for it
        return true;
    case SDL_DROPCOMPLETE: FinishDrop(Event.drop.windowID); return true;
    }
    return false;
}

void TSdlInput::Key(const SDL_KeyboardEvent& Event)
{
    WORD vk = ZQSdlVirtKey(Event.keysym);
    if (!vk)
        return;
    bool down = Event.state == SDL_PRESSED;
    WORD generic = ZQSdlGenericModifier(vk);
    if (!generic) {
        if (down)
            FLastKeySym = Event.keysym.sym;
        SendKey(vk, down);
        return;
    }
    // The platform reports a modifier by its generic code and keeps the sided one in the key state;
    // both go in, the generic one first, and it goes up only when neither side is held.
    WORD otherSide = WORD(vk ^ 1);
    if (down) {
        SendKey(generic, true);
        SendKey(vk, true);
    } else {
        SendKey(vk, false);
        if (!FHeld[otherSide])
            SendKey(generic, false);
        if (vk == VK_RMENU && FAltGr) {
            FAltGr = false;
            SendKey(VK_LCONTROL, false);
            SendKey(VK_CONTROL, false);
        }
    }
}

POINT TSdlInput::OnScreen(Uint32 WindowId, int X, int Y) const
{
    POINT o = Origin ? Origin(WindowId) : POINT{0, 0};
    return POINT{o.x + X, o.y + Y};
}

void TSdlInput::Composition(const char* Utf8, int Cursor)
{
    std::string text = Utf8 ? Utf8 : "";
    if (text.empty() && !FComposing)
        return;
    FComposing = !text.empty();
    // SDL counts the cursor in characters, as the window system does.
    ZQInputComposition(text, Cursor);
}

void TSdlInput::Text(const char* Utf8)
{
    // A commit replaces the composition, whether or not the input method said that it ended.
    if (FComposing) {
        FComposing = false;
        ZQInputComposition(std::string(), 0);
    }
    for (char32_t ch : ZQUtf8CodePoints(Utf8)) {
        // The desktop reports AltGr as a right Alt, and a character typed with Alt held is a
        // mnemonic (WM_SYSCHAR) to the window system. When right Alt alone gives a character that
        // is not the key's own, it was AltGr, which the platform reports as Control+Alt; hold a
        // Control until the right Alt goes up, so the character arrives as text.
        bool ownChar = char32_t(FLastKeySym) == ch ||
                       (ch < 128 && char32_t(FLastKeySym) == char32_t(std::tolower(int(ch))));
        if (!FAltGr && FHeld[VK_RMENU] && !FHeld[VK_LMENU] && !FHeld[VK_LCONTROL] && !FHeld[VK_RCONTROL] &&
            !ownChar) {
            FAltGr = true;
            SendKey(VK_CONTROL, true);
            SendKey(VK_LCONTROL, true);
        }
        ZQInputChar(ch);
    }
}

void TSdlInput::SendKey(WORD VirtKey, bool Down)
{
    FHeld[VirtKey & 0xFF] = Down;
    ZQInputKey(VirtKey, Down);
}

void TSdlInput::ReleaseKeys()
{
    FAltGr = false;
    // Generic modifiers last, the order in which a user's fingers would leave the keys.
    auto isGeneric = [](int vk) { return vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU; };
    for (int vk = 0; vk < 256; ++vk)
        if (FHeld[vk] && !isGeneric(vk))
            SendKey(WORD(vk), false);
    for (WORD vk : {VK_SHIFT, VK_CONTROL, VK_MENU})
        if (FHeld[vk])
            SendKey(vk, false);
}

void TSdlInput::DropFile(const SDL_DropEvent& Event)
{
    if (Event.file) {
        FDropped.emplace_back(Event.file);
        SDL_free(Event.file);
    }
    // A drop that SDL does not bracket with BEGIN/COMPLETE is a group of one.
    if (!FDropping)
        FinishDrop(Event.windowID);
}

void TSdlInput::FinishDrop(Uint32 WindowId)
{
    FDropping = false;
    if (FDropped.empty())
        return;
    std::vector<std::string> files;
    files.swap(FDropped);
    POINT at = FPointer, inWindow;
    if (PointerInWindow(WindowId, inWindow))
        at = OnScreen(WindowId, inWindow.x, inWindow.y);
    ZQInputDropFiles(at.x, at.y, files);
}
