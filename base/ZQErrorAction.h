// Asking whether to go on after an error: a loader that can skip a broken entry asks the user
// and carries on or gives up by the answer.
#pragma once

#include "platform/vcl/SysUtils.h"

// What ZQAskExceptionContinue does with an error.
enum TZQErrorAction {
    eaStop,     // go no further: answers false without asking
    eaAsk,      // shows the error with the prompt and answers the user's Yes or No
    eaContinue, // goes on: answers true without asking
};

// With eaAsk, a confirmation message dialog shows the exception's message and Prompt as a
// question, with the buttons Yes and No; true when the user chose Yes.
bool ZQAskExceptionContinue(const Exception& E, TZQErrorAction Action, const String& Prompt);
