// Window-menu entries: one item per window under an application's window menu, identified by a
// number the add answers, with a check mark that shows whether the window is visible.
#pragma once

#include "platform/vcl/Menus.h"

// Appends an entry captioned Caption under Parent and answers its id (never 0); Checked is its
// first check state. With no Parent nothing is added and the answer is 0.
uint16_t ZQAddWindowMenuEntry(TMenuItem* Parent, const String& Caption, TNotifyEvent OnClick, bool Checked);
// Sets the entry's check mark, and its caption unless Caption is empty (a change of the check
// state alone passes an empty one). An id that names no entry under Parent changes nothing.
void ZQChangeWindowMenuEntry(TMenuItem* Parent, uint16_t Id, bool Checked, const String& Caption);
// Frees the entry; an unknown id, or no Parent, does nothing.
void ZQRemoveWindowMenuEntry(TMenuItem* Parent, uint16_t Id);
// The entry with that id under Parent; nullptr when there is none.
TMenuItem* ZQFindWindowMenuEntry(TMenuItem* Parent, uint16_t Id);
