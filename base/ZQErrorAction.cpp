/*
 * Turns an error into a yes or no on going on, asking the user only for eaAsk.
 */
#include "base/ZQErrorAction.h"

#include "platform/vcl/Dialogs.h"

bool ZQAskExceptionContinue(const Exception& E, TZQErrorAction Action, const String& Prompt)
{
    switch (Action) {
    case eaStop: return false;
    case eaContinue: return true;
    case eaAsk: break;
    }
    String text = E.Message();
    if (!Prompt.empty())
        text += "\n\n" + Prompt + "?";
    // Any result other than Yes, such as a closed dialog, counts as No.
    return MessageDlg(text, mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 0) == mrYes;
}
