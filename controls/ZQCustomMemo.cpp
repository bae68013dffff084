#include "controls/ZQCustomMemo.h"

#include "controls/ZQMessages.h"

ZQ_IMPLEMENT_CLASS(TZQCustomMemo, TCustomMemo, ZQ_NO_PROPERTIES)

TZQCustomMemo::TZQCustomMemo(TComponent* AOwner) : TZQMemoBase(AOwner) {}

void TZQCustomMemo::DroppedFilesAction(const TStrings* Files)
{
    // A file that cannot be read raises the framework's file error; the lines stay as they were.
    if (Files && Files->GetCount() > 0)
        GetLines()->LoadFromFile(Files->Get(0));
}

void TZQCustomMemo::UMEmptyControl(TMessage&)
{
    GetLines()->Clear();
}

void TZQCustomMemo::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_DROPFILES: WMDropFiles(Message); break;
    case UM_EMPTYCONTROL: UMEmptyControl(Message); break;
    default: TZQMemoBase::Dispatch(Message);
    }
}
