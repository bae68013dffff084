/*
 * Wraps an EDIT window and carries its settings across the window's life. CreateParams turns the
 * fields into styles, CreateWnd sends what styles cannot express, and DestroyWnd reads the
 * modified flag and the selection back so that the next window starts where the last one stopped.
 * Setters for creation-time styles recreate the window, while the length limit and read-only are
 * sent to the live one. Edits come back as EN_CHANGE and reach OnChange through CNCommand and
 * Change.
 */
#include "platform/vcl/CustomEdit.h"

#include "platform/win/Windows.h"

const std::vector<String> EditCharCaseNames{"ecNormal", "ecUpperCase", "ecLowerCase"};

ZQ_IMPLEMENT_CLASS(TCustomEdit, TWinControl, ZQ_NO_PROPERTIES)

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner)
{
    TControlStyle style = GetControlStyle();
    style >> csSetCaption;
    style << csFramed << csDoubleClicks;
    SetControlStyle(style);
    FColor = clWindow;
    SetParentColor(false);
    SetTabStop(true);
    SetAutoSize(true);
    SetBounds(FLeft, FTop, 121, 21);
}

void TCustomEdit::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    CreateSubClass(Params, "EDIT");
    Params.Style |= ES_AUTOHSCROLL | ES_AUTOVSCROLL;
    if (FBorderStyle == bsSingle) {
        if (GetCtl3D())
            Params.ExStyle |= WS_EX_CLIENTEDGE;
        else
            Params.Style |= WS_BORDER;
    }
    if (FPasswordChar)
        Params.Style |= ES_PASSWORD;
    if (FReadOnly)
        Params.Style |= ES_READONLY;
    if (FCharCase == ecUpperCase)
        Params.Style |= ES_UPPERCASE;
    if (FCharCase == ecLowerCase)
        Params.Style |= ES_LOWERCASE;
    // An EDIT window hides its selection on losing the focus by default, so the style is needed
    // for the opposite case.
    if (!FHideSelection)
        Params.Style |= ES_NOHIDESEL;
    if (FOEMConvert)
        Params.Style |= ES_OEMCONVERT;
}

void TCustomEdit::CreateWnd()
{
    // Filling the new window can raise EN_CHANGE, which is no edit by the user; CNCommand drops it
    // while this is set. The guard clears the flag even if creation throws.
    FCreating = true;
    TScopeGuard done([this] { FCreating = false; });
    TWinControl::CreateWnd();
    HWND h = GetHandleNoCreate();
    // A limit of 0 makes the EDIT window use its largest length; it does not forbid text.
    SendMessage(h, EM_LIMITTEXT, WPARAM(FMaxLength), 0);
    if (FPasswordChar)
        SendMessage(h, EM_SETPASSWORDCHAR, WPARAM(FPasswordChar), 0);
    SendMessage(h, EM_SETMODIFY, FModified, 0);
    // The window wants start and end, the fields hold start and length: 3 and 4 are sent as 3 and
    // 7.
    SendMessage(h, EM_SETSEL, WPARAM(FSelStart), LPARAM(FSelStart + FSelLength));
    AdjustHeight();
}

void TCustomEdit::DestroyWnd()
{
    HWND h = GetHandleNoCreate();
    // The flag and the selection live in the window, so both must be read before the inherited
    // call destroys it.
    FModified = SendMessage(h, EM_GETMODIFY, 0, 0) != 0;
    DWORD s = 0, e = 0;
    SendMessage(h, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    FSelStart = int(s);
    FSelLength = int(e - s);
    TWinControl::DestroyWnd();
}

void TCustomEdit::SetBorderStyle(TBorderStyle Value)
{
    if (FBorderStyle == Value)
        return;
    FBorderStyle = Value;
    // The border is part of the height: going from a 3D bsSingle to bsNone takes off 4 pixels of
    // border and 4 of air.
    AdjustHeight();
    RecreateWnd();
}

void TCustomEdit::SetCharCase(TEditCharCase Value)
{
    if (FCharCase == Value)
        return;
    FCharCase = Value;
    RecreateWnd();
}

void TCustomEdit::SetHideSelection(bool Value)
{
    if (FHideSelection == Value)
        return;
    FHideSelection = Value;
    RecreateWnd();
}

void TCustomEdit::SetMaxLength(int Value)
{
    if (FMaxLength == Value)
        return;
    FMaxLength = Value;
    // Without a window the field is enough, since CreateWnd sends it later.
    if (HandleAllocated())
        SendMessage(GetHandleNoCreate(), EM_LIMITTEXT, WPARAM(Value), 0);
}

void TCustomEdit::SetOEMConvert(bool Value)
{
    if (FOEMConvert == Value)
        return;
    FOEMConvert = Value;
    RecreateWnd();
}

void TCustomEdit::SetPasswordChar(Char Value)
{
    if (FPasswordChar == Value)
        return;
    FPasswordChar = Value;
    if (HandleAllocated()) {
        SendMessage(GetHandleNoCreate(), EM_SETPASSWORDCHAR, WPARAM(Value), 0);
        // The password style is fixed at creation on the platform.
        RecreateWnd();
    }
}

String TCustomEdit::GetPasswordCharText() const
{
    return FPasswordChar ? CharToUtf8(FPasswordChar) : String();
}

void TCustomEdit::SetPasswordCharText(const String& Value)
{
    std::u32string u = Utf8ToUtf32(Value);
    // Just the first code point counts: "ab" gives 'a', and an empty string gives 0, which turns
    // masking off.
    SetPasswordChar(u.empty() ? 0 : u[0]);
}

void TCustomEdit::SetReadOnly(bool Value)
{
    if (FReadOnly == Value)
        return;
    FReadOnly = Value;
    if (HandleAllocated())
        SendMessage(GetHandleNoCreate(), EM_SETREADONLY, Value, 0);
}

bool TCustomEdit::GetModified() const
{
    // Typing sets the window's own flag without touching FModified, so the window is asked while
    // it exists.
    if (HandleAllocated())
        return SendMessage(GetHandleNoCreate(), EM_GETMODIFY, 0, 0) != 0;
    return FModified;
}

void TCustomEdit::SetModified(bool Value)
{
    FModified = Value;
    if (HandleAllocated())
        SendMessage(GetHandleNoCreate(), EM_SETMODIFY, Value, 0);
}

int TCustomEdit::GetSelStart()
{
    DWORD s = 0;
    // Asks the window and not FSelStart, which is refreshed only in DestroyWnd.
    SendMessage(GetHandle(), EM_GETSEL, reinterpret_cast<WPARAM>(&s), 0);
    return int(s);
}

void TCustomEdit::SetSelStart(int Value)
{
    // Start and end are equal, so this also drops any selection. Set the start first and the
    // length after it.
    SendMessage(GetHandle(), EM_SETSEL, WPARAM(Value), LPARAM(Value));
}

int TCustomEdit::GetSelLength()
{
    DWORD s = 0, e = 0;
    SendMessage(GetHandle(), EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    return int(e - s);
}

void TCustomEdit::SetSelLength(int Value)
{
    int start = GetSelStart();
    // The end is counted from the current start: start 3 and Value 4 select positions 3 up to, but
    // not including, 7.
    SendMessage(GetHandle(), EM_SETSEL, WPARAM(start), LPARAM(start + Value));
    // EM_SETSEL does not scroll, so the caret is brought into view separately.
    SendMessage(GetHandle(), EM_SCROLLCARET, 0, 0);
}

String TCustomEdit::GetSelText()
{
    // Decoded first so that the cut counts code points; cutting the UTF-8 bytes could split a
    // character.
    std::u32string text = Utf8ToUtf32(GetText());
    int start = GetSelStart(), len = GetSelLength();
    // substr throws when the start lies beyond the text; a length that runs too far is merely
    // clipped.
    if (start < 0 || start > int(text.size()))
        return String();
    return Utf32ToUtf8(text.substr(size_t(start), size_t(len)));
}

void TCustomEdit::SetSelText(const String& Value)
{
    // The 0 makes the replacement one that cannot be undone. With nothing selected, the text is
    // inserted at the caret.
    SendMessage(GetHandle(), EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(Value.c_str()));
}

bool TCustomEdit::CanUndo()
{
    return SendMessage(GetHandle(), EM_CANUNDO, 0, 0) != 0;
}
void TCustomEdit::Undo()
{
    SendMessage(GetHandle(), WM_UNDO, 0, 0);
}
void TCustomEdit::ClearUndo()
{
    SendMessage(GetHandle(), EM_EMPTYUNDOBUFFER, 0, 0);
}
void TCustomEdit::Clear()
{
    SetText(String());
}
void TCustomEdit::ClearSelection()
{
    SendMessage(GetHandle(), WM_CLEAR, 0, 0);
}
void TCustomEdit::CopyToClipboard()
{
    SendMessage(GetHandle(), WM_COPY, 0, 0);
}
void TCustomEdit::CutToClipboard()
{
    SendMessage(GetHandle(), WM_CUT, 0, 0);
}
void TCustomEdit::PasteFromClipboard()
{
    SendMessage(GetHandle(), WM_PASTE, 0, 0);
}
void TCustomEdit::SelectAll()
{
    // 0 and -1 are the EDIT window's form for the whole text, so its length is not needed.
    SendMessage(GetHandle(), EM_SETSEL, 0, -1);
}

void TCustomEdit::Change()
{
    if (OnChange)
        OnChange(this);
}

bool TCustomEdit::CanAutoSize(int&, int&)
{
    // Keeps the size proposed by the general autosizing out; AdjustHeight sets the height, and the
    // width stays as assigned.
    return false;
}

void TCustomEdit::AdjustHeight()
{
    if (!GetAutoSize() || IsLoading())
        return;
    // The screen's DC serves for measuring, so this works before the control has a window.
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, FFont->GetHandle());
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    // The font must be out of the DC before the DC is released.
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    // Room for the border: the client edge takes two pixels a side, a plain border one; the text
    // gets a little air above and below.
    int border = FBorderStyle == bsSingle ? (GetCtl3D() ? 4 : 2) : 0;
    int air = FBorderStyle == bsSingle ? 4 : 0;
    // With a text height of 16 this gives 24 for a 3D border, 22 for a plain one and 16 for none.
    SetHeight(tm.tmHeight + border + air);
}

void TCustomEdit::CNCommand(TWMCommand Message)
{
    if (Message.NotifyCode() == EN_CHANGE && !FCreating)
        Change();
}

void TCustomEdit::CMTextChanged(TMessage& Message)
{
    // A single-line window already answers new text with EN_CHANGE, so calling Change for it below
    // would report one change twice.
    TWinControl::Dispatch(Message);
    // A multi-line window does not report text set from code, nor does a missing window.
    if (!HandleAllocated() || (GetWindowLong(GetHandleNoCreate(), GWL_STYLE) & ES_MULTILINE))
        Change();
}

void TCustomEdit::CMEnter(TMessage& Message)
{
    // Entered by the keyboard (not by a click into it): the whole text is selected.
    if (FAutoSelect && !(GetKeyState(VK_LBUTTON) < 0))
        SelectAll();
    // Dispatched after the selection is made, so a selection set during the inherited handling is
    // not overwritten here.
    TWinControl::Dispatch(Message);
}

void TCustomEdit::CMFontChanged(TMessage& Message)
{
    TWinControl::Dispatch(Message);
    AdjustHeight();
}

void TCustomEdit::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CN_COMMAND: CNCommand(TWMCommand{Message}); break;
    case CM_ENTER: CMEnter(Message); break;
    case CM_TEXTCHANGED: CMTextChanged(Message); break;
    case CM_FONTCHANGED: CMFontChanged(Message); break;
    default: TWinControl::Dispatch(Message);
    }
}
