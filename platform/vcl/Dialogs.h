// Unit Dialogs: message dialogs, a modal form of our own with an icon, the word-wrapped message
// and a row of buttons.
#pragma once

#include <functional>

#include "platform/vcl/Form.h"

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp
};
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

// Shows the dialog modally and answers the modal result of the button pressed (mrCancel when it
// was closed otherwise). With a hook set, the hook answers instead and nothing is shown.
int MessageDlg(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx);
// The dialog form, not yet shown; the caller owns it.
TForm* CreateMessageDialog(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons);

// A process-wide answer to message dialogs (tests, scripted runs); an empty hook shows them.
using TZQMessageDlgHook =
    std::function<int(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx)>;
void ZQSetMessageDlgHook(TZQMessageDlgHook Hook);
