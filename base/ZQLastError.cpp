/*
 * Puts the call's name into the message and throws it.
 */
#include "base/ZQLastError.h"

void ZQRaiseLastError(const String& FailedCall)
{
    throw EOSError("System error: " + FailedCall + " failed");
}
