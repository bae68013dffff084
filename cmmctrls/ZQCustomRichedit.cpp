/*
 * Sends WM_DROPFILES to WMDropFiles and other messages to the base classes; the drop action loads
 * the first file and ignores the rest.
 */
#include "cmmctrls/ZQCustomRichedit.h"

#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TZQCustomRichedit, TCustomRichEdit, ZQ_NO_PROPERTIES)

void TZQCustomRichedit::DroppedFilesAction(const TStrings* Files)
{
    if (Files && Files->GetCount() > 0)
        GetLines()->LoadFromFile(Files->Get(0));
}

void TZQCustomRichedit::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_DROPFILES: WMDropFiles(Message); break;
    default: TZQRicheditBase::Dispatch(Message);
    }
}
