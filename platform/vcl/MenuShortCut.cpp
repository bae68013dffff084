// Shortcut values and their texts: "Ctrl+O", "Shift+Ctrl+F5", "Alt+Enter".
#include <cctype>
#include <utility>

#include "platform/vcl/Menus.h"

namespace {
// Names of the keys whose text is not the key's own character.
const std::pair<Word, const char*> KeyNames[] = {
    {VK_BACK, "BkSp"},  {VK_TAB, "Tab"},     {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"}, {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"},   {VK_END, "End"},      {VK_HOME, "Home"},  {VK_LEFT, "Left"},
    {VK_UP, "Up"},      {VK_RIGHT, "Right"}, {VK_DOWN, "Down"},    {VK_INSERT, "Ins"}, {VK_DELETE, "Del"},
};

// This order fixes the order in the text: Ctrl and Shift with O always read "Shift+Ctrl+O".
const std::pair<TShortCut, const char*> Modifiers[] = {
    {scShift, "Shift+"}, {scCtrl, "Ctrl+"}, {scAlt, "Alt+"}};

// An empty result means the key has no text; both conversions below rely on that.
String KeyText(Word Key)
{
    for (auto& [k, name] : KeyNames)
        if (k == Key)
            return name;
    // The virtual key codes of letters and digits equal their ASCII characters, capitals for the
    // letters.
    if ((Key >= 'A' && Key <= 'Z') || (Key >= '0' && Key <= '9'))
        return String(1, char(Key));
    // Covers F1 to F24: VK_F1 + 4 gives "F5".
    if (Key >= VK_F1 && Key <= VK_F1 + 23)
        return "F" + std::to_string(Key - VK_F1 + 1);
    return String();
}

bool StartsWithNoCase(const String& Text, size_t At, const String& Prefix)
{
    // At must not exceed the text's size, or this unsigned subtraction would wrap; TextToShortCut
    // only advances past a prefix that matched.
    if (Text.size() - At < Prefix.size())
        return false;
    for (size_t i = 0; i < Prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(Text[At + i])) !=
            std::tolower(static_cast<unsigned char>(Prefix[i])))
            return false;
    return true;
}
} // namespace

TShortCut ShortCut(Word Key, TShiftState Shift)
{
    // The modifier bits live in the high byte, so a key code that reaches into it would be read as
    // modifiers. Ctrl with O is 0x4F | 0x4000 = 0x404F.
    if (Key & 0xFF00)
        return 0;
    TShortCut sc = Key;
    if (Shift.Contains(ssShift))
        sc |= scShift;
    if (Shift.Contains(ssCtrl))
        sc |= scCtrl;
    if (Shift.Contains(ssAlt))
        sc |= scAlt;
    return sc;
}

String ShortCutToText(TShortCut Value)
{
    String key = KeyText(Word(Value & 0xFF));
    if (key.empty())
        return String();
    String text;
    for (auto& [bit, name] : Modifiers)
        if (Value & bit)
            text += name;
    return text + key;
}

TShortCut TextToShortCut(const String& Text)
{
    TShortCut mods = 0;
    size_t at = 0;
    // Passes repeat until one finds nothing, so modifiers may come in any order. "Ctrl+Shift+F5"
    // takes Ctrl in the first pass and Shift in the second, leaving "F5".
    for (bool found = true; found;) {
        found = false;
        for (auto& [bit, name] : Modifiers)
            if (StartsWithNoCase(Text, at, name)) {
                mods |= bit;
                at += String(name).size();
                found = true;
            }
    }
    String rest = Text.substr(at);
    // The key whose text this is; a key text compares without letter case.
    for (int key = 1; key < 256; ++key) {
        String name = KeyText(Word(key));
        // Equal sizes make this a whole match, so "F1" does not answer for "F12"; a text of
        // modifiers alone matches no key and gives 0.
        if (!name.empty() && name.size() == rest.size() && StartsWithNoCase(rest, 0, name))
            return TShortCut(mods | key);
    }
    return 0;
}
