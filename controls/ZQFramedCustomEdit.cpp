/*
 * Makes a multi-line edit window behave as a single-line one with a vertically centred text band.
 * CreateParams sets the multi-line style, without which ZQSetEditRect does nothing. The band is
 * placed after the window is created and again after each size message, while the message handlers
 * drop the Enter character and leave the dialog keys to the dialog.
 */
#include "controls/ZQFramedCustomEdit.h"

#include <cstdlib>

#include "controls/ZQMessages.h"
#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TZQFramedCustomEdit, TCustomEdit, ZQ_NO_PROPERTIES)

void ZQSetEditRect(HWND Handle, int FontHeight, int RightSpace)
{
    if (!Handle || !(GetWindowLong(Handle, GWL_STYLE) & ES_MULTILINE))
        return;
    RECT c;
    GetClientRect(Handle, &c);
    RECT current;
    SendMessage(Handle, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&current));
    // The band never gets lower than the current rectangle: one from 5 to 19 is stretched to 21
    // when that rectangle is 16 high. A negative top is moved to 0 first, so a small edit cuts the
    // text at the bottom only.
    int h0 = current.bottom - current.top;
    TRect r = ZQCenterExtendInRect(c.right - c.left, std::abs(FontHeight) + 1, c);
    if (r.top < 0)
        OffsetRect(&r, 0, -r.top);
    r.bottom = std::max(r.bottom, r.top + h0);
    RECT band{c.left + 1, r.top, c.right - 1 - RightSpace, r.bottom};
    SendMessage(Handle, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&band));
}

TZQFramedCustomEdit::TZQFramedCustomEdit(TComponent* AOwner) : TZQFramedEditBase(AOwner) {}

void TZQFramedCustomEdit::SetAbout(const String&) {}

int TZQFramedCustomEdit::EditRectRightSpace()
{
    return 0;
}

void TZQFramedCustomEdit::DoFilesDropped(const TStrings* Files)
{
    if (Files && Files->GetCount() > 0)
        SetText(Files->Get(0));
}

void TZQFramedCustomEdit::CreateParams(TCreateParams& Params)
{
    TZQFramedEditBase::CreateParams(Params);
    // The frame object draws the border; the multi-line style lets the edit take a formatting
    // rectangle.
    Params.Style &= ~WS_BORDER;
    Params.Style |= ES_MULTILINE;
    Params.ExStyle &= ~WS_EX_CLIENTEDGE;
}

void TZQFramedCustomEdit::UpdateEditRect()
{
    // Before the window exists the handle is null and the call does nothing; CreateWnd places the
    // band later.
    ZQSetEditRect(GetHandleNoCreate(), TControl::GetFont()->GetHeight(), EditRectRightSpace());
}

void TZQFramedCustomEdit::CreateWnd()
{
    // The drop-target base registers the window again with the stored flag.
    TZQFramedEditBase::CreateWnd();
    UpdateEditRect();
}

void TZQFramedCustomEdit::WMSize(TWMSize Message)
{
    // The edit window resets its formatting rectangle when it handles the new size, so the band
    // has to be set after that.
    TZQFramedEditBase::Dispatch(Message);
    UpdateEditRect();
}

void TZQFramedCustomEdit::WMChar(TWMKey Message)
{
    // The multi-line window would insert a line break.
    if (Message.CharCode() == 13)
        return;
    TZQFramedEditBase::Dispatch(Message);
}

void TZQFramedCustomEdit::WMGetDlgCode(TMessage& Message)
{
    TZQFramedEditBase::Dispatch(Message);
    // As a single-line edit: Tab, Enter and Esc go to the dialog.
    Message.Result = DLGC_WANTARROWS | DLGC_HASSETSEL | DLGC_WANTCHARS;
}

void TZQFramedCustomEdit::UMEmptyControl(TMessage&)
{
    SetText(String());
}

void TZQFramedCustomEdit::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_SIZE: WMSize(TWMSize{Message}); break;
    case WM_DROPFILES: WMDropFiles(Message); break;
    case WM_CHAR: WMChar(TWMKey{Message}); break;
    case WM_GETDLGCODE: WMGetDlgCode(Message); break;
    case UM_EMPTYCONTROL: UMEmptyControl(Message); break;
    default: TZQFramedEditBase::Dispatch(Message);
    }
}
