// Key, cursor and text translation for the presenter.
#include "platform/sdl/SdlKeyMap.h"

#include "platform/win/WinConsts.h"

namespace {
struct TScanKey
{
    SDL_Scancode Scan;
    WORD VirtKey;
};

// Keys that mean the same on every layout, by position. Codes the window system's constants do
// not name yet are written as numbers with the platform's name beside them.
constexpr TScanKey FixedKeys[] = {
    {SDL_SCANCODE_RETURN, VK_RETURN},
    {SDL_SCANCODE_ESCAPE, VK_ESCAPE},
    {SDL_SCANCODE_BACKSPACE, VK_BACK},
    {SDL_SCANCODE_TAB, VK_TAB},
    {SDL_SCANCODE_SPACE, VK_SPACE},
    {SDL_SCANCODE_CAPSLOCK, VK_CAPITAL},
    {SDL_SCANCODE_PRINTSCREEN, 0x2C}, // VK_SNAPSHOT
    {SDL_SCANCODE_SCROLLLOCK, 0x91},  // VK_SCROLL
    {SDL_SCANCODE_PAUSE, VK_PAUSE},
    {SDL_SCANCODE_INSERT, VK_INSERT},
    {SDL_SCANCODE_HOME, VK_HOME},
    {SDL_SCANCODE_PAGEUP, VK_PRIOR},
    {SDL_SCANCODE_DELETE, VK_DELETE},
    {SDL_SCANCODE_END, VK_END},
    {SDL_SCANCODE_PAGEDOWN, VK_NEXT},
    {SDL_SCANCODE_RIGHT, VK_RIGHT},
    {SDL_SCANCODE_LEFT, VK_LEFT},
    {SDL_SCANCODE_DOWN, VK_DOWN},
    {SDL_SCANCODE_UP, VK_UP},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x90}, // VK_NUMLOCK
    {SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE},
    {SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY},
    {SDL_SCANCODE_KP_MINUS, VK_SUBTRACT},
    {SDL_SCANCODE_KP_PLUS, VK_ADD},
    {SDL_SCANCODE_KP_ENTER, VK_RETURN},
    {SDL_SCANCODE_APPLICATION, 0x5D}, // VK_APPS
    {SDL_SCANCODE_LSHIFT, VK_LSHIFT},
    {SDL_SCANCODE_RSHIFT, VK_RSHIFT},
    {SDL_SCANCODE_LCTRL, VK_LCONTROL},
    {SDL_SCANCODE_RCTRL, VK_RCONTROL},
    {SDL_SCANCODE_LALT, VK_LMENU},
    {SDL_SCANCODE_RALT, VK_RMENU},
    {SDL_SCANCODE_LGUI, 0x5B}, // VK_LWIN
    {SDL_SCANCODE_RGUI, 0x5C}, // VK_RWIN
};

// The number pad with Num Lock off is a second cursor block, as on the platform.
constexpr TScanKey KeypadNavigation[] = {
    {SDL_SCANCODE_KP_1, VK_END},    {SDL_SCANCODE_KP_2, VK_DOWN},        {SDL_SCANCODE_KP_3, VK_NEXT},
    {SDL_SCANCODE_KP_4, VK_LEFT},   {SDL_SCANCODE_KP_5, VK_CLEAR},       {SDL_SCANCODE_KP_6, VK_RIGHT},
    {SDL_SCANCODE_KP_7, VK_HOME},   {SDL_SCANCODE_KP_8, VK_UP},          {SDL_SCANCODE_KP_9, VK_PRIOR},
    {SDL_SCANCODE_KP_0, VK_INSERT}, {SDL_SCANCODE_KP_PERIOD, VK_DELETE},
};

// The punctuation keys by the character the layout puts on them (unshifted)...
struct TCharKey
{
    SDL_Keycode Sym;
    WORD VirtKey;
};
// One key a line, so that each number keeps its name beside it.
// clang-format off
constexpr TCharKey PunctuationByChar[] = {
    {';', 0xBA},          // VK_OEM_1
    {'=', VK_OEM_PLUS},
    {'+', VK_OEM_PLUS},   // layouts with + unshifted on that key
    {',', VK_OEM_COMMA},
    {'-', VK_OEM_MINUS},
    {'.', VK_OEM_PERIOD},
    {'/', 0xBF},          // VK_OEM_2
    {'`', 0xC0},          // VK_OEM_3
    {'[', 0xDB},          // VK_OEM_4
    {'\\', 0xDC},         // VK_OEM_5
    {']', 0xDD},          // VK_OEM_6
    {'\'', 0xDE},         // VK_OEM_7
};

// ...and, where the layout puts something else there, by their place on a US keyboard.
constexpr TScanKey PunctuationByPlace[] = {
    {SDL_SCANCODE_SEMICOLON, 0xBA},      // VK_OEM_1
    {SDL_SCANCODE_EQUALS, VK_OEM_PLUS},
    {SDL_SCANCODE_COMMA, VK_OEM_COMMA},
    {SDL_SCANCODE_MINUS, VK_OEM_MINUS},
    {SDL_SCANCODE_PERIOD, VK_OEM_PERIOD},
    {SDL_SCANCODE_SLASH, 0xBF},          // VK_OEM_2
    {SDL_SCANCODE_GRAVE, 0xC0},          // VK_OEM_3
    {SDL_SCANCODE_LEFTBRACKET, 0xDB},    // VK_OEM_4
    {SDL_SCANCODE_BACKSLASH, 0xDC},      // VK_OEM_5
    {SDL_SCANCODE_NONUSHASH, 0xDC},      // VK_OEM_5, the ISO keyboard's key beside Enter
    {SDL_SCANCODE_RIGHTBRACKET, 0xDD},   // VK_OEM_6
    {SDL_SCANCODE_APOSTROPHE, 0xDE},     // VK_OEM_7
    {SDL_SCANCODE_NONUSBACKSLASH, 0xE2}, // VK_OEM_102
};
// clang-format on

template <typename Table, typename Key> WORD Lookup(const Table& T, Key K)
{
    for (const auto& e : T)
        if (e.Sym == K)
            return e.VirtKey;
    return 0;
}

template <typename Table> WORD LookupScan(const Table& T, SDL_Scancode S)
{
    for (const auto& e : T)
        if (e.Scan == S)
            return e.VirtKey;
    return 0;
}

constexpr WORD VkF13 = 0x7C; // VK_F13 .. VK_F24 follow on
} // namespace

WORD ZQSdlVirtKey(const SDL_Keysym& Key)
{
    const SDL_Scancode s = Key.scancode;
    const SDL_Keycode sym = Key.sym;
    if (sym >= SDLK_a && sym <= SDLK_z)
        return WORD('A' + (sym - SDLK_a));
    if (WORD vk = LookupScan(FixedKeys, s))
        return vk;
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return WORD(VK_F1 + (s - SDL_SCANCODE_F1));
    if (s >= SDL_SCANCODE_F13 && s <= SDL_SCANCODE_F24)
        return WORD(VkF13 + (s - SDL_SCANCODE_F13));
    if ((s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_0) || s == SDL_SCANCODE_KP_PERIOD) {
        if (!(Key.mod & KMOD_NUM))
            return LookupScan(KeypadNavigation, s);
        if (s == SDL_SCANCODE_KP_PERIOD)
            return VK_DECIMAL;
        return s == SDL_SCANCODE_KP_0 ? VK_NUMPAD0 : WORD(VK_NUMPAD0 + 1 + (s - SDL_SCANCODE_KP_1));
    }
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return WORD('0' + (sym - SDLK_0));
    if (WORD vk = Lookup(PunctuationByChar, sym))
        return vk;
    // The layout gave a character we do not know (a Cyrillic letter, an accented one): the
    // platform then names the key by its place.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return WORD('A' + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return WORD('1' + (s - SDL_SCANCODE_1));
    if (s == SDL_SCANCODE_0)
        return '0';
    return LookupScan(PunctuationByPlace, s);
}

WORD ZQSdlGenericModifier(WORD VirtKey)
{
    switch (VirtKey) {
    case VK_LSHIFT:
    case VK_RSHIFT: return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL: return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU: return VK_MENU;
    }
    return 0;
}

SDL_SystemCursor ZQSdlSystemCursor(int CursorId)
{
    switch (CursorId) {
    case IDC_IBEAM: return SDL_SYSTEM_CURSOR_IBEAM;
    case IDC_WAIT: return SDL_SYSTEM_CURSOR_WAIT;
    case IDC_APPSTARTING: return SDL_SYSTEM_CURSOR_WAITARROW;
    case IDC_CROSS: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case IDC_SIZEWE:
    case IDC_ZQHSPLIT: return SDL_SYSTEM_CURSOR_SIZEWE;
    case IDC_SIZENS:
    case IDC_ZQVSPLIT: return SDL_SYSTEM_CURSOR_SIZENS;
    case IDC_SIZENWSE: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case IDC_SIZENESW: return SDL_SYSTEM_CURSOR_SIZENESW;
    case IDC_SIZEALL: return SDL_SYSTEM_CURSOR_SIZEALL;
    case IDC_NO: return SDL_SYSTEM_CURSOR_NO;
    case IDC_HAND: return SDL_SYSTEM_CURSOR_HAND;
    }
    return SDL_SYSTEM_CURSOR_ARROW;
}

std::vector<char32_t> ZQUtf8CodePoints(std::string_view Text)
{
    // The lead byte says how many continuation bytes follow and which shortest value they encode.
    struct TForm
    {
        unsigned char Mask, Lead;
        int Extra;
        char32_t Least;
    };
    static constexpr TForm Forms[] = {
        {0x80, 0x00, 0, 0}, {0xE0, 0xC0, 1, 0x80}, {0xF0, 0xE0, 2, 0x800}, {0xF8, 0xF0, 3, 0x10000}};
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < Text.size()) {
        const auto lead = static_cast<unsigned char>(Text[i]);
        const TForm* form = nullptr;
        for (const TForm& f : Forms)
            if ((lead & f.Mask) == f.Lead)
                form = &f;
        bool ok = form && i + size_t(form->Extra) < Text.size();
        char32_t cp = ok ? char32_t(lead & ~form->Mask & 0xFF) : 0;
        for (int k = 1; ok && k <= form->Extra; ++k) {
            const auto c = static_cast<unsigned char>(Text[i + size_t(k)]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past the last plane are not characters.
        ok = ok && cp >= form->Least && !(cp >= 0xD800 && cp <= 0xDFFF) && cp <= 0x10FFFF;
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(form->Extra) + 1;
    }
    return out;
}
