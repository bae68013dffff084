// Check states of check boxes and radio buttons: what BM_SETCHECK accepts, and what a click (mouse
// release over the button, Space released, BM_CLICK) does to the automatic types before the parent
// hears BN_CLICKED:
//
//   type                  a click
//   BS_AUTOCHECKBOX       unchecked -> checked -> unchecked
//   BS_AUTO3STATE         unchecked -> checked -> indeterminate -> unchecked
//   BS_AUTORADIOBUTTON    checked; the other automatic radio buttons of its group unchecked
//   the other types       nothing: the parent decides what BN_CLICKED means
//
// A radio button's group runs among its siblings (in the window system's sibling order) from the
// nearest one at or before it with WS_GROUP, or the first sibling, up to the next one with WS_GROUP.
#include <algorithm>
#include <vector>

#include "platform/win/ButtonState.h"

namespace {

WPARAM MaxCheck(DWORD Type)
{
    if (Type == BS_3STATE || Type == BS_AUTO3STATE)
        return BST_INDETERMINATE;
    return (ButtonIsCheckBox(Type) || ButtonIsRadio(Type)) ? BST_CHECKED : BST_UNCHECKED;
}

bool StartsGroup(HWND Wnd)
{
    return (GetWindowLong(Wnd, GWL_STYLE) & WS_GROUP) != 0;
}

std::vector<HWND> GroupOf(HWND Wnd)
{
    HWND first = Wnd;
    while (!StartsGroup(first))
        if (HWND prev = GetWindow(first, GW_HWNDPREV))
            first = prev;
        else
            break;
    std::vector<HWND> group{first};
    for (HWND h = GetWindow(first, GW_HWNDNEXT); h && !StartsGroup(h); h = GetWindow(h, GW_HWNDNEXT))
        group.push_back(h);
    return group;
}

// Siblings are asked, not looked into: any window that says it is a radio button and has the
// automatic style takes part, whoever subclasses it.
bool IsAutoRadio(HWND Wnd)
{
    return (SendMessage(Wnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) &&
           (DWORD(GetWindowLong(Wnd, GWL_STYLE)) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

void CheckInGroup(TButtonState& S)
{
    HWND self = S.Wnd;
    // The group is collected before anyone hears of a change, so handlers that reorder or destroy
    // windows cannot disturb the walk.
    for (HWND h : GroupOf(self))
        if (h != self && IsWindow(h) && IsAutoRadio(h) && SendMessage(h, BM_GETCHECK, 0, 0) != BST_UNCHECKED)
            SendMessage(h, BM_SETCHECK, BST_UNCHECKED, 0);
    if (ButtonStateOf(self) == &S)
        ButtonSetCheck(S, BST_CHECKED);
}

} // namespace

bool ButtonIsCheckBox(DWORD Type)
{
    return Type == BS_CHECKBOX || Type == BS_AUTOCHECKBOX || Type == BS_3STATE || Type == BS_AUTO3STATE;
}

bool ButtonIsRadio(DWORD Type)
{
    return Type == BS_RADIOBUTTON || Type == BS_AUTORADIOBUTTON;
}

void ButtonSetCheck(TButtonState& S, WPARAM Value)
{
    DWORD type = ButtonType(S.Wnd);
    Value = std::min(Value, MaxCheck(type));
    if (ButtonIsRadio(type)) {
        // Only the checked button of a radio group is a tab stop, so Tab lands on the choice made.
        LONG style = GetWindowLong(S.Wnd, GWL_STYLE);
        LONG wanted = Value ? (style | LONG(WS_TABSTOP)) : (style & ~LONG(WS_TABSTOP));
        if (wanted != style)
            SetWindowLong(S.Wnd, GWL_STYLE, wanted);
    }
    if (S.Check == Value)
        return;
    S.Check = Value;
    InvalidateRect(S.Wnd, nullptr, FALSE);
}

void ButtonClickCheck(TButtonState& S)
{
    switch (ButtonType(S.Wnd)) {
    case BS_AUTOCHECKBOX: ButtonSetCheck(S, S.Check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED); break;
    case BS_AUTO3STATE: ButtonSetCheck(S, (S.Check + 1) % 3); break;
    case BS_AUTORADIOBUTTON: CheckInGroup(S); break;
    default: break;
    }
}
