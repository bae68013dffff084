// What the common controls' window classes share about text and their parents: the UTF-8 form of
// a typed character, case-blind comparisons for typing to find an item, and the WM_NOTIFY that
// carries a notification to the parent, and the EDIT child that edits an item's label.
#pragma once

#include <functional>
#include <string>

#include "platform/win/CommCtrl.h"

std::string ZQCodePointToUtf8(char32_t C);
// Without letter case (ASCII letters), as typing to find an item compares.
bool ZQStartsWithNoCase(const std::string& Text, const std::string& Prefix);
int ZQCompareNoCase(const std::string& A, const std::string& B);
// Fills the header (the window, its id, Code) and sends WM_NOTIFY to the parent; 0 without one.
LRESULT ZQNotifyParent(HWND Wnd, int Code, NMHDR* Header);
// The EDIT child in which a label is edited: Bounds in the parent's client coordinates, the text
// selected, Subclass put before the class's procedure (which goes into Previous); still hidden, so
// that the caller records it before showing and focusing it. Null when the window cannot be made.
HWND ZQCreateLabelEdit(HWND Parent, const std::string& Text, const RECT& Bounds, HFONT Font, WNDPROC Subclass,
                       WNDPROC& Previous);
// A message to that EDIT child, for its subclass procedure: it takes every key, Enter ends the edit
// and Escape cancels it (EndEdit(Cancel)), neither beeps, and losing the focus ends it too; the rest
// goes to Base, the EDIT class's procedure.
LRESULT ZQLabelEditMessage(HWND Edit, UINT Msg, WPARAM WParam, LPARAM LParam, WNDPROC Base,
                           const std::function<void(bool Cancel)>& EndEdit);
